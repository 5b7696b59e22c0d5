// Back end of a port's trigger chain: the camera-control lines (none to four)
// and the trigger outputs (four or eight), as many of each as the applet
// profile has, each a source select with a polarity inverter, plus the output
// statistics and the output-event source.
#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "params/TriggerInternal.h"
#include "profile/EnumTables.h"

namespace qx {

using namespace trigger;

namespace {

// Notes a write of a line's source (`source`) or polarity flag: its value,
// and the line's bit among the lines written since a caller's set began.
void noteLineWrite(HandlerContext& applet, int camera, TriggerLineKind kind, int line, bool source,
                   uint32_t value) {
  PortValues& pv = applet.portValues(camera);
  const bool cc = kind == TriggerLineKind::CameraControl;
  PortValues::TriggerLines::Line& l = cc ? pv.triggerLines.cc[line] : pv.triggerLines.out[line];
  (source ? l.source : l.inverted) = static_cast<uint8_t>(value);
  PortValues::TriggerLinesWatch& watch = pv.triggerLinesWatch;
  (source ? (cc ? watch.ccSource : watch.outSource) : (cc ? watch.ccInverted : watch.outInverted)) |= outputBit(line);
}

const DesignKey& sourceKey(TriggerLineKind kind, int line) {
  return kind == TriggerLineKind::CameraControl ? ccSelectKey(line) : outSelectKey(line);
}

const DesignKey& polarityKey(TriggerLineKind kind, int line) {
  return kind == TriggerLineKind::CameraControl ? ccPolarityKey(line) : outPolarityKey(line);
}

void writeSelect(HandlerContext& applet, int port, TriggerLineKind kind, int line, int32_t select) {
  writeLineSource(applet, port, kind, line, static_cast<uint32_t>(selectSourceCode(select)), port);
  writeLinePolarity(applet, port, kind, line, static_cast<uint32_t>(selectIsInverted(select)), port);
}

// A line the applet does not have is an invalid parameter.
void checkLine(int line, int lines) {
  if (line < 0 || line >= lines) raise(kErrInvalidParameter);
}

}  // namespace

void trigger::writeLineSource(HandlerContext& applet, int camera, TriggerLineKind kind, int line,
                              uint32_t source, int dma) {
  designWriteU32(applet, sourceKey(kind, line), camera, source, dma);
  noteLineWrite(applet, camera, kind, line, true, source);
}

void trigger::writeLinePolarity(HandlerContext& applet, int camera, TriggerLineKind kind, int line,
                                uint32_t inverted, int dma) {
  designWriteU32(applet, polarityKey(kind, line), camera, inverted, dma);
  noteLineWrite(applet, camera, kind, line, false, inverted);
}

// A configuration load rests its outputs at the idle levels of the selects it
// keeps: the file's, or the one a refusal puts back, stored while the line
// rests.  Other resting lines keep their level until the outputs are
// switched on.  A line that the digital output of a legacy port loaded before
// this one drives rests at that output's level, which the load gave it
// already: a switch-on of this port's outputs on the way to rest wrote its
// select only for a moment.  A line a digital output holds keeps its level
// while a port is in the legacy interface, whose digital output the load
// writes over it; where none is, no digital output holds the line after the
// load, and it rests at its select as in a fresh object.
void trigger::restOutputForLoad(HandlerContext& applet, int port, int line, int32_t select,
                                bool anew) {
  PortValues& pv = applet.portValues(port);
  const uint8_t bit = outputBit(line);
  LoadScope* load = applet.loadScope(port);
  if (load == nullptr || ((pv.digitalOutputLines & bit) && anyPortInLegacyInterface(applet))) return;
  const bool inverted = selectIsInverted(select) != 0;
  if (!anew && (!(load->linesRestedByLoad & bit) || inverted == ((load->restedLinesInverted & bit) != 0)))
    return;
  if (const int level = earlierDigitalOutputLevel(applet, *load, port, line); level >= 0) {
    writeLinePolarity(applet, port, TriggerLineKind::Output, line, static_cast<uint32_t>(level), port);
    pv.digitalOutputLines |= bit;
    load->linesRestedByLoad &= static_cast<uint8_t>(~bit);
    return;
  }
  writeLinePolarity(applet, port, TriggerLineKind::Output, line, inverted ? 1u : 0u, port);
  pv.digitalOutputLines &= static_cast<uint8_t>(~bit);
  load->linesRestedByLoad |= bit;
  load->restedLinesInverted = static_cast<uint8_t>(inverted ? load->restedLinesInverted | bit
                                                             : load->restedLinesInverted & ~bit);
}

void setTriggerCcSelect(HandlerContext& applet, int port, int line, ParamValue value,
                        bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  const int lines = cameraControlLineCount(applet);
  const bool known = line >= 0 && line < lines;
  int validation = known ? checkEnum(triggerCcSelectTable, v) : kErrInvalidParameter;
  setField(pv.triggerCcSelect[known ? line : 0], v, validation, throwOnError, [&] {
    newTriggerGate(pv);
    // Written in every trigger state: while the trigger is stopped no pulses
    // flow, so a select set then fixes the line's level (a camera input held
    // at GND or Vcc).
    writeSelect(applet, port, TriggerLineKind::CameraControl, line, v);
  });
}

void setTriggerOutSelect(HandlerContext& applet, int port, int line, ParamValue value,
                         bool throwOnError) {
  setTriggerOutSelectAs(applet, port, line, value, throwOnError, false);
}

void trigger::setTriggerOutSelectAs(HandlerContext& applet, int port, int line, ParamValue value,
                                    bool throwOnError, bool switchingOn) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  const int lines = triggerOutputCount(applet);
  const bool known = line >= 0 && line < lines;
  int validation = known ? checkEnum(triggerOutSelectTable, v) : kErrInvalidParameter;
  setField(pv.triggerOutSelect[known ? line : 0], v, validation, throwOnError, [&] {
    checkLine(line, lines);
    newTriggerGate(pv);
    // While asynchronously stopped the outputs rest at constant level; the
    // value reaches the design when the outputs are switched on again.  A
    // start that failed after switching them on leaves them running in
    // Async Stop: no later switch-on is bound to follow (a start from Sync
    // Stop in generator mode switches on only resting outputs), so the value
    // is written at once there.
    if (pv.triggerState == TS_ASYNC_STOP && pv.triggerOutputsParked) {
      restOutputForLoad(applet, port, line, v, false);
      return;
    }
    const uint8_t bit = outputBit(line);
    // The legacy interface maps onto outputs the digital output never holds;
    // one it holds keeps its level until a select reaches it as the outputs
    // are switched on (or as a setter of the new interface writes it).
    if (pv.legacyMappingActive && !switchingOn && (pv.digitalOutputLines & bit)) return;
    // The line follows its select from the first write on.
    pv.digitalOutputLines &= static_cast<uint8_t>(~bit);
    if (LoadScope* load = applet.loadScope(port)) load->linesRestedByLoad &= static_cast<uint8_t>(~bit);
    writeSelect(applet, port, TriggerLineKind::Output, line, v);
  });
}

void setTriggerOutStatsSource(HandlerContext& applet, int port, ParamValue value,
                              bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerOutStatsSource, v, checkEnum(pulseGenTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, outStatsSelect(), port, static_cast<uint32_t>(v));
  });
}

void setTriggerOutStatsPulseCountClear(HandlerContext& applet, int port, ParamValue value,
                                       bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerOutStatsPulseCountClear, v, checkEnum(applyTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, outStatsClearPulses(), port, 2);
  });
}

void setTriggerOutputEventSelect(HandlerContext& applet, int port, ParamValue value,
                                 bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerOutputEventSelect, v, checkEnum(pulseGenTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, outputEventSelect(), port, static_cast<uint32_t>(v));
  });
}

void getTriggerOutStatsSource(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerOutStatsSource, out);
}
void getTriggerOutStatsPulseCountClear(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerOutStatsPulseCountClear, out);
}
void getTriggerOutputEventSelect(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerOutputEventSelect, out);
}

void getTriggerOutStatsPulseCount(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  designRead(applet, outStatsPulses(), port, out, port, kDesignInt, true);
}

void getTriggerCcSelect(HandlerContext& applet, int port, int line, void* out) {
  checkLine(line, cameraControlLineCount(applet));
  getField(applet.portValues(port).triggerCcSelect[line], out);
}

void getTriggerOutSelect(HandlerContext& applet, int port, int line, void* out) {
  checkLine(line, triggerOutputCount(applet));
  getField(applet.portValues(port).triggerOutSelect[line], out);
}

}  // namespace qx
