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
#include "params/AppletProfile.h"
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

enum class Form { Int, Double, ReadOnlyInt, ReadOnlyDouble };

struct Row {
  int id;
  const char* name;
  Setter set;
  Getter get;
  Form form;
};

#define RW(id, fn) {id, #id, set##fn, get##fn, Form::Int}
#define RWD(id, fn) {id, #id, set##fn, get##fn, Form::Double}
#define RO(id, fn) {id, #id, nullptr, get##fn, Form::ReadOnlyInt}
#define ROD(id, fn) {id, #id, nullptr, get##fn, Form::ReadOnlyDouble}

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
    RW(FG_CCSEL0, CcSel0),
    RW(FG_CCSEL1, CcSel1),
    RW(FG_CCSEL2, CcSel2),
    RW(FG_CCSEL3, CcSel3),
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
    RW(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, TriggerPulseFormGen0Downscale),
    RW(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, TriggerPulseFormGen0DownscalePhase),
    RWD(FG_TRIGGER_PULSEFORMGEN0_DELAY, TriggerPulseFormGen0Delay),
    RWD(FG_TRIGGER_PULSEFORMGEN0_WIDTH, TriggerPulseFormGen0Width),
    RW(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, TriggerPulseFormGen1Downscale),
    RW(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, TriggerPulseFormGen1DownscalePhase),
    RWD(FG_TRIGGER_PULSEFORMGEN1_DELAY, TriggerPulseFormGen1Delay),
    RWD(FG_TRIGGER_PULSEFORMGEN1_WIDTH, TriggerPulseFormGen1Width),
    RW(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, TriggerPulseFormGen2Downscale),
    RW(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, TriggerPulseFormGen2DownscalePhase),
    RWD(FG_TRIGGER_PULSEFORMGEN2_DELAY, TriggerPulseFormGen2Delay),
    RWD(FG_TRIGGER_PULSEFORMGEN2_WIDTH, TriggerPulseFormGen2Width),
    RW(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, TriggerPulseFormGen3Downscale),
    RW(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, TriggerPulseFormGen3DownscalePhase),
    RWD(FG_TRIGGER_PULSEFORMGEN3_DELAY, TriggerPulseFormGen3Delay),
    RWD(FG_TRIGGER_PULSEFORMGEN3_WIDTH, TriggerPulseFormGen3Width),
    RW(FG_TRIGGEROUT_SELECT0, TriggerOutSelect0),
    RW(FG_TRIGGEROUT_SELECT1, TriggerOutSelect1),
    RW(FG_TRIGGEROUT_SELECT2, TriggerOutSelect2),
    RW(FG_TRIGGEROUT_SELECT3, TriggerOutSelect3),
#ifdef QX_TRIGGERTEST_SINGLE
    RW(FG_TRIGGEROUT_SELECT4, TriggerOutSelect4),
    RW(FG_TRIGGEROUT_SELECT5, TriggerOutSelect5),
    RW(FG_TRIGGEROUT_SELECT6, TriggerOutSelect6),
    RW(FG_TRIGGEROUT_SELECT7, TriggerOutSelect7),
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
    RW(FG_TRIGGERCC_SELECT0, TriggerCcSelect0),
    RW(FG_TRIGGERCC_SELECT1, TriggerCcSelect1),
    RW(FG_TRIGGERCC_SELECT2, TriggerCcSelect2),
    RW(FG_TRIGGERCC_SELECT3, TriggerCcSelect3),
    RW(FG_TRIGGER_LEGACY_MODE, TriggerLegacyMode),
};

#undef RW
#undef RWD
#undef RO
#undef ROD

const Row* findRow(int id) {
  for (const Row& r : kRows) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

// Defaults written at start-up, in order, per port.
struct Default {
  Setter set;
  bool isDouble;
  double value;
};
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
    {setTriggerPulseFormGen0Downscale, false, 1},
    {setTriggerPulseFormGen0DownscalePhase, false, 0},
    {setTriggerPulseFormGen0Delay, true, 0.0},
    {setTriggerPulseFormGen0Width, true, 4000.0},
    {setTriggerPulseFormGen1Downscale, false, 1},
    {setTriggerPulseFormGen1DownscalePhase, false, 0},
    {setTriggerPulseFormGen1Delay, true, 0.0},
    {setTriggerPulseFormGen1Width, true, 4.0},
    {setTriggerPulseFormGen2Downscale, false, 1},
    {setTriggerPulseFormGen2DownscalePhase, false, 0},
    {setTriggerPulseFormGen2Delay, true, 0.0},
    {setTriggerPulseFormGen2Width, true, 4.0},
    {setTriggerPulseFormGen3Downscale, false, 1},
    {setTriggerPulseFormGen3DownscalePhase, false, 0},
    {setTriggerPulseFormGen3Delay, true, 0.0},
    {setTriggerPulseFormGen3Width, true, 4.0},
    {setTriggerCcSelect0, false, 6},
    {setTriggerCcSelect1, false, 5},
    {setTriggerCcSelect2, false, 5},
    {setTriggerCcSelect3, false, 5},
    {setTriggerOutSelect0, false, 6},
    {setTriggerOutSelect1, false, 7},
    {setTriggerOutSelect2, false, 5},
    {setTriggerOutSelect3, false, 5},
#ifdef QX_TRIGGERTEST_SINGLE
    {setTriggerOutSelect4, false, 5},
    {setTriggerOutSelect5, false, 5},
    {setTriggerOutSelect6, false, 5},
    {setTriggerOutSelect7, false, 5},
#endif
    {setTriggerOutStatsSource, false, 0},
    {setTriggerOutputEventSelect, false, 0},
};

void initValues(FgQeWrapperImpl& applet) {
  for (int port = 0; port < applet.portCount(); ++port) {
    PortValues& pv = applet.portValues(port);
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
      pv.pulseFormGen[k] = PulseFormGenValues{1, 0, 0.0, k == 0 ? 4000.0 : 4.0};
    }
    const int32_t cc[4] = {6, 5, 5, 5};
    for (int i = 0; i < 4; ++i) pv.triggerCcSelect[i] = cc[i];
    for (int i = 0; i < kMaxTriggerOutputs; ++i) pv.triggerOutSelect[i] = 5;
    pv.triggerOutSelect[0] = 6;
    pv.triggerOutSelect[1] = 7;
    pv.triggerOutStatsPulseCountClear = 1;
    pv.missingCameraFrameResponseClear = 1;
    pv.exposure = 4000;
    pv.prescaler = 10.0;
    const int32_t ccSel[4] = {0, 5, 5, 5};
    for (int i = 0; i < 4; ++i) pv.ccSel[i] = ccSel[i];
    pv.digIoOutput = 3;
  }
}

void initParameterTables(FgQeWrapperImpl& applet) {
  applet.dmaToPort.clear();
  for (int port = 0; port < applet.portCount(); ++port) applet.dmaToPort[port] = port;
  int index = 0;
  for (const Row& r : kRows) {
    applet.parameterIdByName[r.name] = r.id;
    applet.parameterNameByIndex[index++] = r.name;
  }
}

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
    p.port = s.find("Cam1") != std::string::npos ? 1
             : s.find("Cam0") != std::string::npos ? 0
                                                   : -1;
  }
  applet.designNodes().resolve(applet, paths.data(), paths.size());
}

void buildParameterInfo(FgQeWrapperImpl& applet) {
  ParameterInfoRegistry& registry = applet.getParameterInfoRegistry();
  for (int port = 0; port < applet.portCount(); ++port) {
    ParameterInfoNode* root = registry.addCategory(port, nullptr, "Trigger");
    if (root == nullptr) continue;
    for (const Row& r : kRows) {
      const int access = r.set != nullptr ? 7 : 1;
      ParameterInfoNode* node = nullptr;
      if (r.form == Form::Double || r.form == Form::ReadOnlyDouble) {
        node = registry.addDouble(root, r.name, r.name, 0.0, 1e9, 0.0, access, 0, 1, "", r.id, port);
      } else {
        node = registry.addInteger(root, r.name, r.name, 0, 4294967295u, 1, access, 0, 1, "", r.id,
                                   port);
      }
      applet.parameterNodes[port][r.id] = node;
    }
  }
}

void initParameterStates(FgQeWrapperImpl& applet) {
  try {
    for (int port = 0; port < applet.portCount(); ++port) initTriggerStates(applet, port);
  } catch (int) {
  }
}

void writeDefaultValues(FgQeWrapperImpl& applet) {
  for (int port = 0; port < applet.portCount(); ++port) {
    for (const Default& d : kDefaults) {
      d.set(applet, port,
            d.isDouble ? ParamValue::ofDouble(d.value)
                       : ParamValue::ofInt(static_cast<int32_t>(d.value)),
            false);
    }
  }
}

// Test-only identifiers: a raw value straight into the value block.
enum : int { kRawInDownscalePhase = 999001, kRawPulseFormDownscale0, kRawFramesPerSecond };

void setParameterById(FgQeWrapperImpl& applet, int id, const void* value, int dmaIndex) {
  const int port = applet.getPortOfDma(dmaIndex);
  PortValues& pv = applet.portValues(port);
  switch (id) {
    case kRawInDownscalePhase: std::memcpy(&pv.triggerInDownscalePhase, value, 4); return;
    case kRawPulseFormDownscale0: std::memcpy(&pv.pulseFormGen[0].downscale, value, 4); return;
    case kRawFramesPerSecond: std::memcpy(&pv.triggerFramesPerSecond, value, 8); return;
    default: break;
  }
  const Row* r = findRow(id);
  if (r == nullptr) throw -2070;
  if (r->set == nullptr) throw -12;
  ParamValue v;
  if (r->form == Form::Double) {
    double d = 0;
    std::memcpy(&d, value, sizeof d);
    v = ParamValue::ofDouble(d);
  } else {
    int32_t i = 0;
    std::memcpy(&i, value, sizeof i);
    v = ParamValue::ofInt(i);
  }
  r->set(applet, port, v, true);
}

void getParameterById(FgQeWrapperImpl& applet, int id, void* value, int dmaIndex) {
  const int port = applet.getPortOfDma(dmaIndex);
  const Row* r = findRow(id);
  if (r == nullptr) throw -2070;
  r->get(applet, port, value);
}

void saveParameterValues(FgQeWrapperImpl&, Fg_ConfigFileParser&) {}
bool loadParameterValues(FgQeWrapperImpl&, Fg_ConfigFileParser&) { return true; }

int info(int, uint32_t, uint32_t, void*, void*) { return -2070; }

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
  static const AppletProfile profile = makeProfile();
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

const AppletDefinition& thisApplet() {
  static const AppletDefinition definition = makeDefinition();
  return definition;
}

}  // namespace qx
