// Back end of a port's trigger chain: the four camera-control lines and the
// trigger outputs (four or eight, after the applet profile), each a source
// select with a polarity inverter, plus the output statistics and the
// output-event source.
#include "params/EnumTables.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "params/TriggerInternal.h"

namespace qx {

using namespace trigger;

namespace {

void writeSelect(FgQeWrapperImpl& applet, int port, const DesignKey& source,
                 const DesignKey& polarity, int32_t select) {
  write(applet, source, port, static_cast<uint32_t>(selectSourceCode(select)));
  write(applet, polarity, port, static_cast<uint32_t>(selectIsInverted(select)));
}

// A line the applet does not have is an invalid parameter.
void checkLine(int line, int lines) {
  if (line < 0 || line >= lines) raise(kErrInvalidParameter);
}

}  // namespace

void setTriggerCcSelect(FgQeWrapperImpl& applet, int port, int line, ParamValue value,
                        bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  int validation = checkEnum(triggerCcSelectTable, v);
  if (line < 0 || line >= kCameraControlLines) validation = kErrInvalidParameter;
  setField(pv.triggerCcSelect[line < 0 || line >= kCameraControlLines ? 0 : line], v, validation,
           throwOnError, [&] {
             newTriggerGate(pv);
             writeSelect(applet, port, ccSelectKey(line), ccPolarityKey(line), v);
           });
}

void setTriggerOutSelect(FgQeWrapperImpl& applet, int port, int line, ParamValue value,
                         bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  const int lines = triggerOutputCount(applet);
  const bool known = line >= 0 && line < lines;
  int validation = known ? checkEnum(triggerOutSelectTable, v) : kErrInvalidParameter;
  setField(pv.triggerOutSelect[known ? line : 0], v, validation, throwOnError, [&] {
    checkLine(line, lines);
    newTriggerGate(pv);
    // While asynchronously stopped the outputs rest; the value reaches the
    // design when the outputs are applied again.
    if (pv.triggerState == TS_ASYNC_STOP) return;
    writeSelect(applet, port, outSelectKey(line), outPolarityKey(line), v);
  });
}

void setTriggerOutStatsSource(FgQeWrapperImpl& applet, int port, ParamValue value,
                              bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerOutStatsSource, v, checkEnum(pulseGenTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, outStatsSelect(), port, static_cast<uint32_t>(v));
  });
}

void setTriggerOutStatsPulseCountClear(FgQeWrapperImpl& applet, int port, ParamValue value,
                                       bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerOutStatsPulseCountClear, v, checkEnum(applyTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, outStatsClearPulses(), port, 2);
  });
}

void setTriggerOutputEventSelect(FgQeWrapperImpl& applet, int port, ParamValue value,
                                 bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  setField(pv.triggerOutputEventSelect, v, checkEnum(pulseGenTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    write(applet, outputEventSelect(), port, static_cast<uint32_t>(v));
  });
}

void getTriggerOutStatsSource(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).triggerOutStatsSource, out);
}
void getTriggerOutStatsPulseCountClear(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).triggerOutStatsPulseCountClear, out);
}
void getTriggerOutputEventSelect(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).triggerOutputEventSelect, out);
}

void getTriggerOutStatsPulseCount(FgQeWrapperImpl& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  designRead(applet, outStatsPulses(), port, out, port, kDesignInt, true);
}

// Named forms of the lines.
#define QX_CC_SELECT(n)                                                                  \
  void setTriggerCcSelect##n(FgQeWrapperImpl& a, int port, ParamValue v, bool t) {       \
    setTriggerCcSelect(a, port, n, v, t);                                                \
  }                                                                                      \
  void getTriggerCcSelect##n(FgQeWrapperImpl& a, int port, void* out) {                  \
    getField(a.portValues(port).triggerCcSelect[n], out);                                \
  }
#define QX_OUT_SELECT(n)                                                                 \
  void setTriggerOutSelect##n(FgQeWrapperImpl& a, int port, ParamValue v, bool t) {      \
    setTriggerOutSelect(a, port, n, v, t);                                               \
  }                                                                                      \
  void getTriggerOutSelect##n(FgQeWrapperImpl& a, int port, void* out) {                 \
    getField(a.portValues(port).triggerOutSelect[n], out);                               \
  }

QX_CC_SELECT(0)
QX_CC_SELECT(1)
QX_CC_SELECT(2)
QX_CC_SELECT(3)
QX_OUT_SELECT(0)
QX_OUT_SELECT(1)
QX_OUT_SELECT(2)
QX_OUT_SELECT(3)
QX_OUT_SELECT(4)
QX_OUT_SELECT(5)
QX_OUT_SELECT(6)
QX_OUT_SELECT(7)

#undef QX_CC_SELECT
#undef QX_OUT_SELECT

}  // namespace qx
