// The trigger system's test applet: every area trigger and legacy trigger
// parameter of the shared runtime, served by the shared handlers through a
// small dispatch table, with a description node per parameter and port.
//
// Built twice: triggertest (two cameras, four trigger outputs each) and, with
// QX_TRIGGERTEST_SINGLE, triggertest_single (one camera, eight outputs).
//
// Start-up: the trigger states of each port are initialised (outputs parked,
// generator held, outputs applied, legacy group read-only), then the trigger
// defaults are written through the setters without raising.
#include <cstring>
#include <string>
#include <vector>

#include "describe/Fg_ConfigFileParser.h"
#include "describe/ParameterInfoRegistry.h"
#include "frame/AppletDefinition.h"
#include "frame/FgQeWrapperImpl.h"
#include "profile/AppletProfile.h"
#include "../../support/TestProfile.h"
#include "params/Contract.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace qx {
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace qx {
namespace {

#ifdef QX_TRIGGERTEST_SINGLE
constexpr int kCameras = 1;
constexpr int kOutputs = 8;
const char* const kPaths[] = {
#include "triggertest_single_paths.inc"
};
#else
constexpr int kCameras = 2;
constexpr int kOutputs = 4;
const char* const kPaths[] = {
#include "triggertest_paths.inc"
};
#endif

// Tells how many bytes setParameterById copies from the caller, eight for Double and four for Int,
// and which kind of description node is built.
enum class Form { Int, Double, ReadOnlyInt, ReadOnlyDouble };

// One parameter with its handlers. The form has to agree with the type the handlers work in,
// because the caller's untyped pointer is read according to it.
struct Row {
  int id;
  const char* name;
  // Null marks a read-only parameter: a set throws -12 and the description node gets access 1.
  RowSetter set;
  RowGetter get;
  Form form;
};

// The identifier is also turned into the name text, and the second argument is pasted onto "set"
// and "get". RW(FG_EXPOSURE, Exposure) becomes {FG_EXPOSURE, "FG_EXPOSURE", setExposure,
// getExposure, Form::Int}.
#define RW(id, fn) {id, #id, set##fn, get##fn, Form::Int}
#define RWD(id, fn) {id, #id, set##fn, get##fn, Form::Double}
// A row of an indexed family: the family's handlers bound to index n.
#define RWI(id, fn, n) {id, #id, RowSetter(set##fn, n), RowGetter(get##fn, n), Form::Int}
// RWDI(FG_TRIGGER_PULSEFORMGEN2_DELAY, TriggerPulseFormGenDelay, 2) binds both delay handlers to
// generator 2, so one pair of functions serves all four generators.
#define RWDI(id, fn, n) {id, #id, RowSetter(set##fn, n), RowGetter(get##fn, n), Form::Double}
#define RO(id, fn) {id, #id, nullptr, get##fn, Form::ReadOnlyInt}
#define ROD(id, fn) {id, #id, nullptr, get##fn, Form::ReadOnlyDouble}

// The one list behind setting, getting, naming and describing parameters; a parameter without a
// row here is unknown to all four. Identifiers must be unique, because findRow stops at the first
// match. The order fixes the index in parameterNameByIndex, so the four extra output rows of the
// single-camera build move every later row up by four.
const Row kRows[] = {
    RWD(FG_TRIGGER_FRAMESPERSECOND, TriggerFramesPerSecond),
    RW(FG_TRIGGERMODE, TriggerMode),
    RW(FG_TRIGGERIN_SRC, TriggerInSrc),
    RW(FG_TRIGGERIN_POLARITY, TriggerInPolarity),
    RW(FG_EXSYNCON, ExsyncOn),
    RWD(FG_EXSYNCDELAY, ExsyncDelay),
    RW(FG_EXSYNCPOLARITY, ExsyncPolarity),
    RW(FG_FLASHON, FlashOn),
    RWD(FG_STROBEPULSEDELAY, StrobePulseDelay),
    RW(FG_SENDSOFTWARETRIGGER, SendSoftwareTrigger),
    RO(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, SoftwareTriggerQueueFillLevel),
    RW(FG_EXPOSURE, Exposure),
    RWD(FG_PRESCALER, Prescaler),
    RWI(FG_CCSEL0, CcSel, 0),
    RWI(FG_CCSEL1, CcSel, 1),
    RWI(FG_CCSEL2, CcSel, 2),
    RWI(FG_CCSEL3, CcSel, 3),
    RO(FG_DIGIO_INPUT, DigIoInput),
    RW(FG_DIGIO_OUTPUT, DigIoOutput),
    RW(FG_FLASH_POLARITY, FlashPolarity),
    RO(FG_SOFTWARETRIGGER_IS_BUSY, SoftwareTriggerIsBusy),
    RW(FG_AREATRIGGERMODE, AreaTriggerMode),
    RW(FG_TRIGGERSTATE, TriggerState),
    RO(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, TriggerExceededPeriodLimits),
    RW(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, TriggerExceededPeriodLimitsClear),
    RWD(FG_TRIGGERIN_DEBOUNCE, TriggerInDebounce),
    RW(FG_TRIGGERIN_DOWNSCALE, TriggerInDownscale),
    RW(FG_TRIGGERIN_DOWNSCALE_PHASE, TriggerInDownscalePhase),
    RO(FG_TRIGGERIN_STATS_PULSECOUNT, TriggerInStatsPulseCount),
    RW(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, TriggerInStatsPulseCountClear),
    ROD(FG_TRIGGERIN_STATS_FREQUENCY, TriggerInStatsFrequency),
    ROD(FG_TRIGGERIN_STATS_MINFREQUENCY, TriggerInStatsMinFrequency),
    ROD(FG_TRIGGERIN_STATS_MAXFREQUENCY, TriggerInStatsMaxFrequency),
    RW(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, TriggerInStatsMinMaxFrequencyClear),
    RW(FG_TRIGGER_MULTIPLY_PULSES, TriggerMultiplyPulses),
    RW(FG_TRIGGERQUEUE_MODE, TriggerQueueMode),
    RO(FG_TRIGGERQUEUE_FILLLEVEL, TriggerQueueFillLevel),
    RWI(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, TriggerPulseFormGenDownscale, 0),
    RWI(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, TriggerPulseFormGenDownscalePhase, 0),
    RWDI(FG_TRIGGER_PULSEFORMGEN0_DELAY, TriggerPulseFormGenDelay, 0),
    RWDI(FG_TRIGGER_PULSEFORMGEN0_WIDTH, TriggerPulseFormGenWidth, 0),
    RWI(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, TriggerPulseFormGenDownscale, 1),
    RWI(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, TriggerPulseFormGenDownscalePhase, 1),
    RWDI(FG_TRIGGER_PULSEFORMGEN1_DELAY, TriggerPulseFormGenDelay, 1),
    RWDI(FG_TRIGGER_PULSEFORMGEN1_WIDTH, TriggerPulseFormGenWidth, 1),
    RWI(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, TriggerPulseFormGenDownscale, 2),
    RWI(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, TriggerPulseFormGenDownscalePhase, 2),
    RWDI(FG_TRIGGER_PULSEFORMGEN2_DELAY, TriggerPulseFormGenDelay, 2),
    RWDI(FG_TRIGGER_PULSEFORMGEN2_WIDTH, TriggerPulseFormGenWidth, 2),
    RWI(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, TriggerPulseFormGenDownscale, 3),
    RWI(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, TriggerPulseFormGenDownscalePhase, 3),
    RWDI(FG_TRIGGER_PULSEFORMGEN3_DELAY, TriggerPulseFormGenDelay, 3),
    RWDI(FG_TRIGGER_PULSEFORMGEN3_WIDTH, TriggerPulseFormGenWidth, 3),
    RWI(FG_TRIGGEROUT_SELECT0, TriggerOutSelect, 0),
    RWI(FG_TRIGGEROUT_SELECT1, TriggerOutSelect, 1),
    RWI(FG_TRIGGEROUT_SELECT2, TriggerOutSelect, 2),
    RWI(FG_TRIGGEROUT_SELECT3, TriggerOutSelect, 3),
#ifdef QX_TRIGGERTEST_SINGLE
    RWI(FG_TRIGGEROUT_SELECT4, TriggerOutSelect, 4),
    RWI(FG_TRIGGEROUT_SELECT5, TriggerOutSelect, 5),
    RWI(FG_TRIGGEROUT_SELECT6, TriggerOutSelect, 6),
    RWI(FG_TRIGGEROUT_SELECT7, TriggerOutSelect, 7),
#endif
    RW(FG_TRIGGEROUT_STATS_SOURCE, TriggerOutStatsSource),
    RO(FG_TRIGGEROUT_STATS_PULSECOUNT, TriggerOutStatsPulseCount),
    RW(FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, TriggerOutStatsPulseCountClear),
    RW(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, TriggerQueueFillLevelEventOnThreshold),
    RW(FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, TriggerQueueFillLevelEventOffThreshold),
    RW(FG_TRIGGER_OUTPUT_EVENT_SELECT, TriggerOutputEventSelect),
    RW(FG_TRIGGERIN_BYPASS_SRC, TriggerInBypassSrc),
    RO(FG_MISSING_CAMERA_FRAME_RESPONSE, MissingCameraFrameResponse),
    RW(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, MissingCameraFrameResponseClear),
    RWI(FG_TRIGGERCC_SELECT0, TriggerCcSelect, 0),
    RWI(FG_TRIGGERCC_SELECT1, TriggerCcSelect, 1),
    RWI(FG_TRIGGERCC_SELECT2, TriggerCcSelect, 2),
    RWI(FG_TRIGGERCC_SELECT3, TriggerCcSelect, 3),
    RW(FG_TRIGGER_LEGACY_MODE, TriggerLegacyMode),
};

#undef RW
#undef RWD
#undef RWI
#undef RWDI
#undef RO
#undef ROD

// Linear search. Null means the id has no row, which both callers turn into -2070.
const Row* findRow(int id) {
  for (const Row& r : kRows) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

// Defaults written at start-up, in order, per port.
struct Default {
  RowSetter set;
  // Selects the kind of value handed to the setter. The number itself is held as a double in
  // either case, and integers such as 2047 survive the conversion back exactly.
  bool isDouble;
  double value;
};
// These values repeat those that initValues puts in the value block, for instance width 4000 for
// generator 0 and 4 for the others, so a change to one belongs in the other too. Legacy values
// such as exposure and prescaler have no entry and come from initValues alone. Outputs 4 to 7 are
// listed only in the build that has them.
const Default kDefaults[] = {
    {setAreaTriggerMode, false, 1},
    {setTriggerState, false, 2},
    {setTriggerFramesPerSecond, true, 8.0},
    {setTriggerInDebounce, true, 1.0},
    {setTriggerInSrc, false, 0},
    {setTriggerInPolarity, false, 0},
    {setTriggerInDownscale, false, 1},
    {setTriggerInDownscalePhase, false, 0},
    {setTriggerInBypassSrc, false, 0},
    {setTriggerInStatsPulseCountClear, false, 1},
    {setTriggerMultiplyPulses, false, 1},
    {setTriggerQueueMode, false, 0},
    {setTriggerQueueFillLevelEventOnThreshold, false, 2047},
    {setTriggerQueueFillLevelEventOffThreshold, false, 2},
    {{setTriggerPulseFormGenDownscale, 0}, false, 1},
    {{setTriggerPulseFormGenDownscalePhase, 0}, false, 0},
    {{setTriggerPulseFormGenDelay, 0}, true, 0.0},
    {{setTriggerPulseFormGenWidth, 0}, true, 4000.0},
    {{setTriggerPulseFormGenDownscale, 1}, false, 1},
    {{setTriggerPulseFormGenDownscalePhase, 1}, false, 0},
    {{setTriggerPulseFormGenDelay, 1}, true, 0.0},
    {{setTriggerPulseFormGenWidth, 1}, true, 4.0},
    {{setTriggerPulseFormGenDownscale, 2}, false, 1},
    {{setTriggerPulseFormGenDownscalePhase, 2}, false, 0},
    {{setTriggerPulseFormGenDelay, 2}, true, 0.0},
    {{setTriggerPulseFormGenWidth, 2}, true, 4.0},
    {{setTriggerPulseFormGenDownscale, 3}, false, 1},
    {{setTriggerPulseFormGenDownscalePhase, 3}, false, 0},
    {{setTriggerPulseFormGenDelay, 3}, true, 0.0},
    {{setTriggerPulseFormGenWidth, 3}, true, 4.0},
    {{setTriggerCcSelect, 0}, false, 6},
    {{setTriggerCcSelect, 1}, false, 5},
    {{setTriggerCcSelect, 2}, false, 5},
    {{setTriggerCcSelect, 3}, false, 5},
    {{setTriggerOutSelect, 0}, false, 6},
    {{setTriggerOutSelect, 1}, false, 7},
    {{setTriggerOutSelect, 2}, false, 5},
    {{setTriggerOutSelect, 3}, false, 5},
#ifdef QX_TRIGGERTEST_SINGLE
    {{setTriggerOutSelect, 4}, false, 5},
    {{setTriggerOutSelect, 5}, false, 5},
    {{setTriggerOutSelect, 6}, false, 5},
    {{setTriggerOutSelect, 7}, false, 5},
#endif
    {setTriggerOutStatsSource, false, 0},
    {setTriggerOutputEventSelect, false, 0},
};

// Fills each port's value block directly, without going through the setters, so no range check
// runs. Fields that are not assigned here, such as the downscale phase, keep what the block
// already holds.
void initValues(FgQeWrapperImpl& applet) {
  for (int port = 0; port < applet.portCount(); ++port) {
    // Must be a reference; a copy would lose every assignment below.
    PortValues& pv = applet.handlerContext().portValues(port);
    pv.areaTriggerMode = 1;
    pv.triggerState = 2;
    pv.triggerFramesPerSecond = 8.0;
    pv.triggerExceededPeriodLimitsClear = 1;
    pv.triggerInDebounce = 1.0;
    pv.triggerInDownscale = 1;
    pv.sendSoftwareTrigger = 1;
    pv.triggerInStatsPulseCountClear = 1;
    pv.triggerInStatsMinMaxFrequencyClear = 1;
    pv.triggerMultiplyPulses = 1;
    pv.triggerQueueFillLevelEventOnThreshold = 2047;
    pv.triggerQueueFillLevelEventOffThreshold = 2;
    for (int k = 0; k < kPulseFormGenerators; ++k) {
      // Downscale 1, phase 0, delay 0, then the width: 4000 for generator 0 and 4 for the other
      // three.
      pv.pulseFormGen[k] = PulseFormGenValues{1, 0, 0.0, k == 0 ? 4000.0 : 4.0};
    }
    const int32_t cc[4] = {6, 5, 5, 5};
    for (int i = 0; i < 4; ++i) pv.triggerCcSelect[i] = cc[i];
    // Covers every slot of the array, even in the build with four outputs. The special values for
    // outputs 0 and 1 must follow the loop, or it would overwrite 6 and 7 with 5.
    for (int i = 0; i < kMaxTriggerOutputs; ++i) pv.triggerOutSelect[i] = 5;
    pv.triggerOutSelect[0] = 6;
    pv.triggerOutSelect[1] = 7;
    pv.triggerOutStatsPulseCountClear = 1;
    pv.missingCameraFrameResponseClear = 1;
    pv.exposure = 4000;
    pv.prescaler = 10.0;
    const int32_t ccSel[4] = {0, 5, 5, 5};
    for (int i = 0; i < 4; ++i) pv.ccSel[i] = ccSel[i];
    // Both bits set. With eight outputs this means outputs 3 and 7 are high, which agrees with
    // their select value 5.
    pv.digIoOutput = 3;
  }
}

// Builds the lookups from kRows. DMA index and port are the same number in this applet, so DMA 1
// belongs to port 1.
void initParameterTables(FgQeWrapperImpl& applet) {
  applet.lookups().dmaToPort.clear();
  for (int port = 0; port < applet.portCount(); ++port) applet.lookups().dmaToPort[port] = port;
  // Indexes run without gaps from 0 in table order: 0 is FG_TRIGGER_FRAMESPERSECOND and 1 is
  // FG_TRIGGERMODE.
  int index = 0;
  for (const Row& r : kRows) {
    applet.lookups().parameterIdByName[r.name] = r.id;
    applet.lookups().parameterNameByIndex[index++] = r.name;
  }
}

// Built once, on the first call, and kept for the life of the module. The reference is not const
// because resolveDesignNodes stores a port in each entry; nothing is added later, so pointers to
// the entries stay valid.
std::vector<DesignPath>& designPaths() {
  static std::vector<DesignPath> paths = [] {
    std::vector<DesignPath> v;
    for (const char* p : kPaths) v.push_back(DesignPath{p, nullptr, 0});
    return v;
  }();
  return paths;
}

void resolveDesignNodes(FgQeWrapperImpl& applet) {
  // Ports follow from the camera digit of the path; the key is derived.
  std::vector<DesignPath>& paths = designPaths();
  for (DesignPath& p : paths) {
    const std::string s = p.path;
    // "TriggerCam1_OutputEvent_Select_Select" gives port 1, and a path naming neither camera gives
    // -1. The digit is matched as plain text, which is enough for at most two cameras.
    p.port = s.find("Cam1") != std::string::npos ? 1
             : s.find("Cam0") != std::string::npos ? 0
                                                   : -1;
  }
  // Runs only after the loop has set every port, since the entries are passed on as they stand.
  // Their storage is the static list, so it outlives this call.
  applet.handlerContext().designNodes().resolve(applet.handlerContext(), paths.data(), paths.size());
}

// Creates one "Trigger" category per port and, below it, one node per row, so each port has its
// own access modes. A port whose category could not be created is left out and the others still
// get theirs.
void buildParameterInfo(FgQeWrapperImpl& applet) {
  ParameterInfoRegistry& registry = applet.getParameterInfoRegistry();
  for (int port = 0; port < applet.portCount(); ++port) {
    ParameterInfoNode* root = registry.addCategory(port, nullptr, "Trigger");
    if (root == nullptr) continue;
    for (const Row& r : kRows) {
      // The starting access: 7 for rows with a setter, 1 for rows without. It can change later, as
      // the legacy switch makes parameters read-only or writable.
      const int access = r.set != nullptr ? 7 : 1;
      ParameterInfoNode* node = nullptr;
      if (r.form == Form::Double || r.form == Form::ReadOnlyDouble) {
        node = registry.addDouble(root, r.name, r.name, 0.0, 1e9, 0.0, access, 0, 1, "", r.id, port);
      } else {
        // Every integer node starts with the full unsigned 32-bit range. The real limits are
        // checked by the setters: a select of 12 fits this range and is still refused with -6000.
        node = registry.addInteger(root, r.name, r.name, 0, 4294967295u, 1, access, 0, 1, "", r.id,
                                   port);
      }
      // Makes the node reachable by port and id without a search through the tree.
      applet.parameterNodes[port][r.id] = node;
    }
  }
}

void initParameterStates(FgQeWrapperImpl& applet) {
  // Handlers report errors by throwing an int code. It is swallowed here so that start-up
  // continues; as the try encloses the loop, a throw also ends the initialisation of the ports
  // after it.
  try {
    for (int port = 0; port < applet.portCount(); ++port) initTriggerStates(applet.handlerContext(), port);
  } catch (int) {
  }
}

// Runs the whole list for port 0 before port 1 starts. The final false asks the setters not to
// raise, so one refused default does not stop those after it.
void writeDefaultValues(FgQeWrapperImpl& applet) {
  for (int port = 0; port < applet.portCount(); ++port) {
    for (const Default& d : kDefaults) {
      d.set(applet.handlerContext(), port,
            d.isDouble ? ParamValue::ofDouble(d.value)
                       : ParamValue::ofInt(static_cast<int32_t>(d.value)),
            false);
    }
  }
}

// Test-only identifiers: a raw value straight into the value block.
enum : int { kRawInDownscalePhase = 999001, kRawPulseFormDownscale0, kRawFramesPerSecond };

// Resolves the port first, then the id, then hands a typed value to the row's setter. Failures
// leave as thrown int codes: -2070 for an unknown id, -12 for a read-only one, or the code the
// setter raises. The caller's pointer must refer to as many bytes as the row's form needs.
void setParameterById(FgQeWrapperImpl& applet, int id, const void* value, int dmaIndex) {
  const int port = applet.getPortOfDma(dmaIndex);
  PortValues& pv = applet.handlerContext().portValues(port);
  switch (id) {
    // The raw identifiers have no row, so they must be handled before findRow. They copy four or
    // eight bytes, by the field's size, and return without a range check or a design write. Their
    // numbers have to stay equal to the constants in TriggerTestSupport.h.
    case kRawInDownscalePhase: std::memcpy(&pv.triggerInDownscalePhase, value, 4); return;
    case kRawPulseFormDownscale0: std::memcpy(&pv.pulseFormGen[0].downscale, value, 4); return;
    case kRawFramesPerSecond: std::memcpy(&pv.triggerFramesPerSecond, value, 8); return;
    default: break;
  }
  const Row* r = findRow(id);
  if (r == nullptr) throw -2070;
  if (r->set == nullptr) throw -12;
  ParamValue v;
  // Testing for Double alone is enough, because read-only doubles have already left through the
  // -12 above.
  if (r->form == Form::Double) {
    double d = 0;
    // Copying the bytes avoids any assumption about the alignment of the caller's untyped pointer.
    std::memcpy(&d, value, sizeof d);
    v = ParamValue::ofDouble(d);
  } else {
    int32_t i = 0;
    std::memcpy(&i, value, sizeof i);
    v = ParamValue::ofInt(i);
  }
  // The final true lets the setter raise its error code, unlike the start-up defaults.
  r->set(applet.handlerContext(), port, v, true);
}

// The getter writes its result straight to the caller's memory, which must have room for the
// parameter's type. The raw test identifiers have no row, so they can be set but a get throws
// -2070.
void getParameterById(FgQeWrapperImpl& applet, int id, void* value, int dmaIndex) {
  const int port = applet.getPortOfDma(dmaIndex);
  const Row* r = findRow(id);
  if (r == nullptr) throw -2070;
  r->get(applet.handlerContext(), port, value);
}

// No parameter is stored in a configuration file, so saving adds nothing and loading reports
// success without reading anything.
void saveParameterValues(FgQeWrapperImpl&, Fg_ConfigFileParser&) {}
bool loadParameterValues(FgQeWrapperImpl&, Fg_ConfigFileParser&) { return true; }

int info(int, uint32_t, uint32_t, void*, void*) { return -2070; }

// Starts from the shared test profile and overrides what this applet needs. The camera and output
// counts come from the build switch: two cameras with four outputs, or one with eight.
AppletProfile makeProfile() {
  AppletProfile p = testprofile::baseTestProfile();
  p.cameraCount = kCameras;
  p.triggerOutputs = kOutputs;
  p.hasShading = false;
  p.lutChannels = 1;
  p.lutEntries = 16;
  return p;
}

AppletDefinition makeDefinition() {
  // Static because the definition keeps the profile's address; a plain local would be gone once
  // this function returns.
  static const AppletProfile profile = makeProfile();
  // The braces zero every member, so a field without an assignment below is null, zero or false
  // instead of undefined.
  AppletDefinition d{};
#ifdef QX_TRIGGERTEST_SINGLE
  d.name = "triggertest_single";
  d.hapFileName = "triggertest_single.hap";
  d.singleCameraEntry = true;
#else
  d.name = "triggertest";
  d.hapFileName = "triggertest.hap";
  d.singleCameraEntry = false;
#endif
  d.vendorName = "Korvane Works GmbH";
  d.appletVersion = "0.1";
  d.loadAppletId = 0;
  d.boardCode = 2628;
  d.hapImage = kHapImage;
  d.hapImageSize = kHapImageSize;
  d.profile = &profile;
  d.tables = nullptr;
  // From here on the hooks are plain function pointers. They carry no state of their own and
  // receive the applet they work on as an argument, apart from info, which answers -2070 to every
  // query.
  d.initValues = initValues;
  d.initParameterTables = initParameterTables;
  d.resolveDesignNodes = resolveDesignNodes;
  d.buildParameterInfo = buildParameterInfo;
  d.initParameterStates = initParameterStates;
  d.writeDefaultValues = writeDefaultValues;
  d.setParameterById = setParameterById;
  d.getParameterById = getParameterById;
  d.saveParameterValues = saveParameterValues;
  d.loadParameterValues = loadParameterValues;
  d.info = info;
  return d;
}

}  // namespace

// The one function here with external linkage, through which code outside reaches the applet. The
// definition is built on the first call and the same object is returned afterwards, so the
// reference stays valid.
const AppletDefinition& thisApplet() {
  static const AppletDefinition definition = makeDefinition();
  return definition;
}

}  // namespace qx
