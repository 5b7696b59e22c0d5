// Area trigger mode and trigger state of a port: the transition procedure,
// the trigger actions it is made of, and the access groups of the trigger
// parameters in the port's description.
//
// The transitions are data: one table for state changes within a mode and
// one for mode changes within a state, each row naming the actions to run in
// order.  A change that no row names runs no action; the access step follows
// whenever the actions complete.
#include <cstddef>

#include "params/ParameterIds.h"
#include "params/Trigger.h"
#include "params/TriggerInternal.h"
#include "profile/EnumTables.h"

namespace qx {

using namespace trigger;

namespace {

enum class Action : uint8_t {
  None = 0,           // end of a list
  OutputsOff,         // O-
  OutputsOn,          // O+
  OutputsOnIfParked,  // O+ when the outputs rest at constant level
  GeneratorStart,     // G+
  GeneratorHold,      // G-
  Restart,            // R
  ResetCounters,      // C
  ClearInDownscale,   // D
  ClearGenDownscale,  // E
  ExternalOn,         // X1
  ExternalOff,        // X0
  SlaveOn,            // S1
  SlaveOff,           // S0
  PulseFormOn,        // P1
  PulseFormOff,       // P0
  QueueMode,          // Q  the stored queue mode paces the generator
  StoredRate,         // T  the stored rate paces the generator
};

constexpr int kMaxActions = 9;
using Actions = Action[kMaxActions];

constexpr int32_t GEN = ATM_GENERATOR, EXT = ATM_EXTERNAL, SW = ATM_SOFTWARE,
                  SYNC = ATM_SYNCHRONIZED;
constexpr int32_t ACT = TS_ACTIVE, ASYNC = TS_ASYNC_STOP, SYNCST = TS_SYNC_STOP;

using A = Action;
constexpr A Oo = A::OutputsOff, Oi = A::OutputsOn, Op = A::OutputsOnIfParked,
            Gi = A::GeneratorStart, Go = A::GeneratorHold, R = A::Restart, C = A::ResetCounters,
            D = A::ClearInDownscale, E = A::ClearGenDownscale, X1 = A::ExternalOn,
            X0 = A::ExternalOff, S1 = A::SlaveOn, S0 = A::SlaveOff, P1 = A::PulseFormOn,
            P0 = A::PulseFormOff, Q = A::QueueMode, T = A::StoredRate;

// State changes with the mode unchanged.
struct StateChange {
  int32_t mode, from, to;
  Actions actions;
};
// Coming back to Active from Sync Stop in generator mode switches the outputs
// on again when they rest at constant level (left so by an earlier Async Stop,
// by a change into synchronised mode while stopped, or by a change that
// failed after switching them off).
const StateChange kStateChanges[] = {
    {GEN, ACT, ASYNC, {Oo, Go}},
    {GEN, ACT, SYNCST, {Go}},
    {GEN, ASYNC, ACT, {C, Oi, Gi}},
    {GEN, SYNCST, ACT, {C, Op, Gi}},
    {GEN, SYNCST, ASYNC, {Oo}},
    {EXT, ACT, ASYNC, {Oo, X0}},
    {EXT, ACT, SYNCST, {X0}},
    {EXT, ASYNC, ACT, {D, R, E, C, Oi, X1}},
    {EXT, SYNCST, ACT, {Oo, D, R, E, C, Oi, X1}},
    {EXT, SYNCST, ASYNC, {Oo}},
    {SW, ACT, ASYNC, {Oo}},
    {SW, ASYNC, ACT, {D, R, E, C, Oi}},
    {SW, SYNCST, ACT, {Oo, D, R, E, C, Oi}},
    {SW, SYNCST, ASYNC, {Oo}},
    {SYNC, ACT, ASYNC, {Oo, P0}},
    {SYNC, ACT, SYNCST, {P0}},
    {SYNC, ASYNC, ACT, {C, Oi, P1}},
    {SYNC, SYNCST, ACT, {Oo, C, Oi, P1}},
    {SYNC, SYNCST, ASYNC, {Oo}},
};

// Mode changes with the state unchanged.
struct ModeChange {
  int32_t state, from, to;
  Actions actions;
};
// A port leaving synchronised mode while stopped leaves slave mode at once
// (and holds its generator when it goes to generator mode, as the other modes
// do), so that a later start does not run as camera 0's slave.
//
// Every mode change ends with the generator's pacing of the new mode in every
// state, so that the design depends on the stored values alone: a mode fed by
// the queue takes the stored queue mode (Q), and the free-running generator
// the stored rate (T), which its start (G+) writes where the change starts it.
const ModeChange kModeChanges[] = {
    {ACT, GEN, EXT, {Oo, D, R, E, C, Oi, X1, Q}},
    {ACT, GEN, SW, {Oo, D, R, E, C, Oi, Q}},
    {ACT, GEN, SYNC, {Oo, S1, C, Oi, P1, Q}},
    {ACT, EXT, GEN, {X0, Oo, C, Oi, Gi}},
    {ACT, EXT, SW, {X0, Oo, D, R, E, C, Oi, Q}},
    {ACT, EXT, SYNC, {X0, Oo, S1, C, Oi, P1, Q}},
    {ACT, SW, GEN, {Oo, C, Oi, Gi}},
    {ACT, SW, EXT, {Oo, D, R, E, C, Oi, X1, Q}},
    {ACT, SW, SYNC, {Oo, S1, C, Oi, P1, Q}},
    {ACT, SYNC, GEN, {Oo, S0, C, Oi, Gi}},
    {ACT, SYNC, EXT, {Oo, S0, D, R, E, C, Oi, X1, Q}},
    {ACT, SYNC, SW, {Oo, S0, D, R, E, C, Oi, Q}},

    {ASYNC, GEN, EXT, {Q}},
    {ASYNC, GEN, SW, {Q}},
    {ASYNC, GEN, SYNC, {S1, P0, Q}},
    {ASYNC, EXT, GEN, {Go, T}},
    {ASYNC, EXT, SW, {Q}},
    {ASYNC, EXT, SYNC, {S1, P0, Q}},
    {ASYNC, SW, GEN, {Go, T}},
    {ASYNC, SW, EXT, {Q}},
    {ASYNC, SW, SYNC, {S1, P0, Q}},
    {ASYNC, SYNC, GEN, {S0, Go, T}},
    {ASYNC, SYNC, EXT, {S0, Q}},
    {ASYNC, SYNC, SW, {S0, Q}},

    {SYNCST, GEN, EXT, {Q}},
    {SYNCST, GEN, SW, {Q}},
    {SYNCST, GEN, SYNC, {Oo, S1, P0, Q}},
    {SYNCST, EXT, GEN, {Go, T}},
    {SYNCST, EXT, SW, {Q}},
    {SYNCST, EXT, SYNC, {Oo, S1, P0, Q}},
    {SYNCST, SW, GEN, {Go, T}},
    {SYNCST, SW, EXT, {Q}},
    {SYNCST, SW, SYNC, {Oo, S1, P0, Q}},
    {SYNCST, SYNC, GEN, {S0, Go, T}},
    {SYNCST, SYNC, EXT, {S0, Q}},
    {SYNCST, SYNC, SW, {S0, Q}},
};

const Action* findActions(int32_t oldMode, int32_t oldState, int32_t newMode, int32_t newState) {
  if (oldMode == newMode && oldState != newState) {
    for (const StateChange& row : kStateChanges) {
      if (row.mode == oldMode && row.from == oldState && row.to == newState) return row.actions;
    }
  } else if (oldState == newState && oldMode != newMode) {
    for (const ModeChange& row : kModeChanges) {
      if (row.state == oldState && row.from == oldMode && row.to == newMode) return row.actions;
    }
  }
  return nullptr;
}

void runAction(HandlerContext& applet, int port, Action action) {
  switch (action) {
    case Action::None: break;
    case Action::OutputsOff: enableTriggerOutputs(applet, port, false); break;
    case Action::OutputsOn: enableTriggerOutputs(applet, port, true); break;
    case Action::OutputsOnIfParked:
      if (applet.portValues(port).triggerOutputsParked) enableTriggerOutputs(applet, port, true);
      break;
    case Action::GeneratorStart: enableTriggerGenerator(applet, port, true); break;
    case Action::GeneratorHold: enableTriggerGenerator(applet, port, false); break;
    case Action::Restart: restartTriggerGenerator(applet, port); break;
    case Action::ResetCounters: resetTriggerPulseCounters(applet, port); break;
    case Action::ClearInDownscale: clearTriggerInDownscale(applet, port); break;
    case Action::ClearGenDownscale: clearGeneratorDownscale(applet, port); break;
    case Action::ExternalOn: writeTriggerSelectExternal(applet, port, true); break;
    case Action::ExternalOff: writeTriggerSelectExternal(applet, port, false); break;
    case Action::SlaveOn: writeSynchronizeSlaveMode(applet, port, true); break;
    case Action::SlaveOff: writeSynchronizeSlaveMode(applet, port, false); break;
    case Action::PulseFormOn: writePulseFormGeneratorsEnable(applet, port, true); break;
    case Action::PulseFormOff: writePulseFormGeneratorsEnable(applet, port, false); break;
    case Action::QueueMode: applyTriggerQueue(applet, port); break;
    case Action::StoredRate: {
      const PortValues& pv = applet.portValues(port);
      setTriggerFramesPerSecond(applet, port, ParamValue::ofDouble(reportedRate(pv)), true);
      break;
    }
  }
}

// Starts the generator free-running (queue off) or from the queue.
void startGenerator(HandlerContext& applet, int port, bool fromQueue) {
  PortValues& pv = applet.portValues(port);
  write(applet, clearQueuePulse(), port, 1);
  write(applet, enableQueue(), port, fromQueue ? 1u : 0u);
  setTriggerFramesPerSecond(applet, port, ParamValue::ofDouble(reportedRate(pv)), true);
  write(applet, pulseFormEnable(), port, 1);
  write(applet, clearQueuePulse(), port, 0);
}

const EnumTable& modeTable(const HandlerContext& applet, int port) {
  // Camera 1 of a two-camera applet can follow camera 0.
  if (port == 1 && applet.profile().cameraCount >= 2) return port1AreaTriggerModeTable;
  return areaTriggerModeTable;
}

}  // namespace

// ---------------------------------------------------------------- actions

namespace {

// The trigger outputs at constant level, each at the idle level a load gives
// it (below).
void restOutputs(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  const int outputs = triggerOutputCount(applet);
  for (int line = 0; line < outputs; ++line) {
    restOutputForLoad(applet, port, line, pv.triggerOutSelect[line], true);
    writeLineSource(applet, port, TriggerLineKind::Output, line, 5, port);
  }
}

}  // namespace

void enableTriggerOutputs(HandlerContext& applet, int port, bool on) {
  PortValues& pv = applet.portValues(port);
  const int lines = cameraControlLineCount(applet);
  const int outputs = triggerOutputCount(applet);
  if (on) {
    // Every line written from its stored select.  Only a switch-on that
    // wrote every line takes the outputs off constant level; one that failed
    // part way leaves lines resting.
    for (int line = 0; line < lines; ++line)
      setTriggerCcSelect(applet, port, line, ParamValue::ofInt(pv.triggerCcSelect[line]), true);
    for (int line = 0; line < outputs; ++line)
      setTriggerOutSelectAs(applet, port, line, ParamValue::ofInt(pv.triggerOutSelect[line]), true,
                            true);
    pv.triggerOutputsParked = false;
    return;
  }
  // Constant level; the polarity flags stay, so each line rests at the idle
  // level of the source it was last switched to.  The outputs count as
  // resting from the first write on, so a switch-off that fails part way
  // leaves them marked as resting too.
  pv.triggerOutputsParked = true;
  // A configuration load gives the outputs the file's selects, which the
  // saved lines had been switched to: they rest at the idle levels of those,
  // not of the sources the loading object last used.  A line the digital
  // output set last keeps that level, as every switch-off leaves it.
  for (int line = 0; line < lines; ++line)
    writeLineSource(applet, port, TriggerLineKind::CameraControl, line, 5, port);
  restOutputs(applet, port);
}

void enableTriggerGenerator(HandlerContext& applet, int port, bool on) {
  if (on) {
    startGenerator(applet, port, false);
  } else {
    write(applet, clearQueuePulse(), port, 1);
  }
}

void parkTriggerOutputs(HandlerContext& applet, int port) {
  enableTriggerOutputs(applet, port, false);
}

void stopTriggerGenerator(HandlerContext& applet, int port) {
  enableTriggerGenerator(applet, port, false);
}

void reapplyTriggerOutputs(HandlerContext& applet, int port) {
  enableTriggerOutputs(applet, port, true);
}

void restartTriggerGenerator(HandlerContext& applet, int port) { startGenerator(applet, port, true); }

void resetTriggerPulseCounters(HandlerContext& applet, int port) {
  write(applet, resetMissing(), port, 2);
  for (int k = 0; k < kPulseFormGenerators; ++k) {
    write(applet, pulseFormKey(k, PulseFormField::ClearDownscale), port, 2);
  }
}

void clearTriggerInDownscale(HandlerContext& applet, int port) {
  write(applet, inDownscaleClear(), port, 2);
}

void clearGeneratorDownscale(HandlerContext& applet, int port) {
  write(applet, generatorClearDownscale(), port, 2);
}

void writeTriggerSelectExternal(HandlerContext& applet, int port, bool on) {
  write(applet, selectExternal(), port, on ? 1u : 0u);
}

void writeSynchronizeSlaveMode(HandlerContext& applet, int port, bool on) {
  write(applet, slaveMode(), port, on ? 1u : 0u);
}

void writePulseFormGeneratorsEnable(HandlerContext& applet, int port, bool on) {
  write(applet, pulseFormEnable(), port, on ? 1u : 0u);
}

// ---------------------------------------------------------------- access groups

void enableTriggerParameterAccess(HandlerContext& applet, int port) {
  static const int kHead[] = {
      FG_AREATRIGGERMODE, FG_TRIGGERSTATE, FG_TRIGGER_FRAMESPERSECOND,
      FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD,
      FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, FG_TRIGGER_OUTPUT_EVENT_SELECT,
      FG_TRIGGERIN_DEBOUNCE, FG_TRIGGERIN_SRC, FG_TRIGGERIN_POLARITY, FG_SENDSOFTWARETRIGGER,
      FG_TRIGGERIN_DOWNSCALE, FG_TRIGGERIN_DOWNSCALE_PHASE, FG_TRIGGER_MULTIPLY_PULSES,
      FG_TRIGGERQUEUE_MODE};
  for (int id : kHead) setNodeAccess(applet, port, id, kReadWrite);
  for (int id = FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE; id <= FG_TRIGGER_PULSEFORMGEN3_WIDTH; ++id) {
    setNodeAccess(applet, port, id, kReadWrite);
  }
  const int lines = cameraControlLineCount(applet);
  for (int line = 0; line < lines; ++line) setNodeAccess(applet, port, ccSelectId(line), kReadWrite);
  const int outputs = triggerOutputCount(applet);
  for (int line = 0; line < outputs; ++line) {
    setNodeAccess(applet, port, outSelectId(line), kReadWrite);
  }
  setNodeAccess(applet, port, FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, kReadWrite);
}

void enableExternalTriggerParameterAccess(HandlerContext& applet, int port) {
  enableTriggerParameterAccess(applet, port);
  // External events only: no software pulses.
  setNodeAccess(applet, port, FG_SENDSOFTWARETRIGGER, kReadOnly);
}

// ---------------------------------------------------------------- transition

namespace {

// The actions of a change, in the order of its row.
void runTransition(HandlerContext& applet, int port, int32_t oldMode, int32_t oldState,
                   int32_t newMode, int32_t newState) {
  const Action* actions = findActions(oldMode, oldState, newMode, newState);
  if (actions == nullptr) return;
  for (int i = 0; i < kMaxActions && actions[i] != Action::None; ++i)
    runAction(applet, port, actions[i]);
}

}  // namespace

void applyTriggerModeTransition(HandlerContext& applet, int port, int32_t oldMode,
                                int32_t oldState, int32_t newMode, int32_t newState) {
  PortValues& pv = applet.portValues(port);
  // A change that fails goes back to the old mode or state, but the writes
  // it made stay in the design, and whether the outputs rest stays as its
  // actions left them.
  runTransition(applet, port, oldMode, oldState, newMode, newState);
  // Every change into Async Stop switches the outputs to constant level.  A
  // configuration load that changes the mode of a port resting there already
  // rests its outputs anew, at the idle levels of the file's selects: the
  // levels they rested at belong to the state before the load.  The
  // camera-control lines stay where their selects routed them.
  if (applet.loadingConfiguration() && oldState == TS_ASYNC_STOP && newState == TS_ASYNC_STOP &&
      oldMode != newMode && pv.triggerOutputsParked)
    restOutputs(applet, port);
  // A legacy port that a load's driven state takes from Async Stop to Sync
  // Stop holds its outputs as the interface switch leaves them there, each
  // written from its select: no legacy set leaves them resting in Sync Stop.
  if (applet.loadingConfiguration() && pv.triggerLegacyMode == 1 && oldState == TS_ASYNC_STOP &&
      newState == TS_SYNC_STOP && pv.triggerOutputsParked && !pv.outputsParkedBySwitch)
    reapplyTriggerOutputs(applet, port);
  // While the legacy interface is in force the new parameters stay described
  // as read-only: their setters refuse callers there.
  if (pv.triggerLegacyMode == 1) return;
  if (newMode == ATM_EXTERNAL) {
    enableExternalTriggerParameterAccess(applet, port);
  } else {
    enableTriggerParameterAccess(applet, port);
  }
}

// ---------------------------------------------------------------- mode and state

void setAreaTriggerMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  const int32_t old = pv.areaTriggerMode;
  setField(pv.areaTriggerMode, v, checkEnum(modeTable(applet, port), v), throwOnError, [&] {
    newTriggerGate(pv);
    applyTriggerModeTransition(applet, port, old, pv.triggerState, v, pv.triggerState);
  });
}

namespace {

// A line back at its source and polarity flag as kept, where a write since
// changed them.
void restoreLine(HandlerContext& applet, int port, TriggerLineKind kind, int line,
                 const PortValues::TriggerLines::Line& now,
                 const PortValues::TriggerLines::Line& kept) {
  using Lines = PortValues::TriggerLines;
  if (kept.source != Lines::kUnwritten && now.source != kept.source)
    writeLineSource(applet, port, kind, line, kept.source, port);
  if (kept.inverted != Lines::kUnwritten && now.inverted != kept.inverted)
    writeLinePolarity(applet, port, kind, line, kept.inverted, port);
}

}  // namespace

PortValues::TriggerLinesKept trigger::triggerLinesAsTheyStand(HandlerContext& applet, int port) {
  const PortValues& pv = applet.portValues(port);
  const LoadScope* load = applet.loadScope(port);
  const LoadScope marks = load != nullptr ? *load : LoadScope{};
  return {pv.triggerLines, pv.triggerOutputsParked, pv.digitalOutputLines, marks.linesRestedByLoad,
          marks.restedLinesInverted};
}

void trigger::bringTriggerLinesBack(HandlerContext& applet, int port, const PortValues::TriggerLinesKept& kept) {
  PortValues& pv = applet.portValues(port);
  // The marks first: they tell what the lines carry as they were kept, also
  // where a write below fails.
  pv.triggerOutputsParked = kept.outputsParked;
  pv.digitalOutputLines = kept.digitalOutputLines;
  if (LoadScope* load = applet.loadScope(port)) {
    load->linesRestedByLoad = kept.linesRestedByLoad;
    load->restedLinesInverted = kept.restedLinesInverted;
  }
  const int lines = cameraControlLineCount(applet);
  const int outputs = triggerOutputCount(applet);
  for (int line = 0; line < lines; ++line)
    restoreLine(applet, port, TriggerLineKind::CameraControl, line, pv.triggerLines.cc[line],
                kept.lines.cc[line]);
  for (int line = 0; line < outputs; ++line)
    restoreLine(applet, port, TriggerLineKind::Output, line, pv.triggerLines.out[line],
                kept.lines.out[line]);
}

void keepTriggerLines(HandlerContext& applet, int port) {
  applet.portValues(port).triggerLinesAtLoadStart = triggerLinesAsTheyStand(applet, port);
}

void restoreTriggerLines(HandlerContext& applet, int port) {
  const PortValues::TriggerLinesKept kept = applet.portValues(port).triggerLinesAtLoadStart;
  bringTriggerLinesBack(applet, port, kept);
}

void watchTriggerLines(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  pv.triggerLinesWatch = {pv.triggerOutputsParked, pv.digitalOutputLines};
}

namespace {

// Each field of a line that the set wrote is kept as the set wrote it;
// answers the lines written (a bit per line).
uint8_t followLines(const PortValues::TriggerLines::Line* now, PortValues::TriggerLines::Line* kept, int lines,
                    uint8_t sourceWritten, uint8_t invertedWritten) {
  for (int line = 0; line < lines; ++line) {
    if (sourceWritten & outputBit(line)) kept[line].source = now[line].source;
    if (invertedWritten & outputBit(line)) kept[line].inverted = now[line].inverted;
  }
  return static_cast<uint8_t>(sourceWritten | invertedWritten);
}

// The bits of a mark the set changed, and those of the lines it wrote.
void followMark(uint8_t now, uint8_t before, uint8_t written, uint8_t& kept) {
  const uint8_t taken = static_cast<uint8_t>((now ^ before) | written);
  kept = static_cast<uint8_t>((kept & ~taken) | (now & taken));
}

}  // namespace

void followTriggerLines(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  const PortValues::TriggerLinesWatch& w = pv.triggerLinesWatch;
  PortValues::TriggerLinesKept& kept = pv.triggerLinesAtLoadStart;
  followLines(pv.triggerLines.cc, kept.lines.cc, kCameraControlLines, w.ccSource, w.ccInverted);
  const uint8_t written =
      followLines(pv.triggerLines.out, kept.lines.out, kMaxTriggerOutputs, w.outSource, w.outInverted);
  if (pv.triggerOutputsParked != w.outputsParked) kept.outputsParked = pv.triggerOutputsParked;
  followMark(pv.digitalOutputLines, w.digitalOutputLines, written, kept.digitalOutputLines);
  // No load runs: a line the set wrote is no line a load rested.
  kept.linesRestedByLoad &= static_cast<uint8_t>(~written);
  kept.restedLinesInverted &= static_cast<uint8_t>(~written);
}

void getAreaTriggerMode(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).areaTriggerMode, out);
}

void setTriggerState(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  const int32_t old = pv.triggerState;
  setField(pv.triggerState, v, checkEnum(triggerStateTable, v), throwOnError, [&] {
    newTriggerGate(pv);
    applyTriggerModeTransition(applet, port, pv.areaTriggerMode, old, pv.areaTriggerMode, v);
  });
}

void getTriggerState(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).triggerState, out);
}

// ---------------------------------------------------------------- start-up

void initTriggerStates(HandlerContext& applet, int port) {
  enableTriggerOutputs(applet, port, false);
  enableTriggerGenerator(applet, port, false);
  enableTriggerOutputs(applet, port, true);
  for (int id : kLegacyTriggerGroup) setNodeAccess(applet, port, id, kReadOnly);
}

}  // namespace qx
