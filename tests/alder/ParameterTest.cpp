// alder's set and get dispatch, driven by the parameter table the plug-in
// dispatches on: every settable parameter round-trips a value on both ports
// and refuses a bad one with its code, every read-only one refuses a set.
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "AlderTables.h"
#include "frame/AppletDefinition.h"
#include "AlderTestSupport.h"
#include "params/ParameterIds.h"

namespace aldertest {
namespace {

using namespace qx;

// A value to set first (state the case needs).
struct Pre {
  int id;
  double value;
};

// One settable parameter: a value to take, a value to refuse with its code.
struct Case {
  int id;
  double good;
  double bad;
  int badCode;
  std::vector<Pre> pre;
};

const std::vector<Pre> kLegacy = {{FG_TRIGGER_LEGACY_MODE, 1}};

std::vector<Case> numericCases() {
  std::vector<Case> c = {
      {FG_TIMEOUT, 500, 1, -6000, {}},
      {FG_TURBO_DMA_MODE, 1, 2, -6000, {}},
      {FG_CAMERA_LINK_CAMTYPE, 8, 9, -6000, {}},
      {FG_USEDVAL, 0, 2, -6000, {}},
      {FG_WIDTH, 512, 4100, -6000, {}},
      {FG_HEIGHT, 480, 1, -6000, {}},
      {FG_XOFFSET, 16, 18, -7080, {}},
      {FG_YOFFSET, 7, 4096, -6000, {}},
      {FG_FORMAT, 2, 3, -6000, {}},
      {FG_BITALIGNMENT, 0, 2, -6000, {}},
      {FG_GEN_ENABLE, 1, 2, -6000, {}},
      {FG_GEN_START, 0, 2, -6000, {}},
      {FG_GEN_WIDTH, 640, 65536, -6000, {}},
      {FG_GEN_HEIGHT, 480, 65536, -6000, {}},
      {FG_GEN_LINE_GAP, 8, 65536, -6000, {}},
      {FG_GEN_FREQ, 50.0, 200.0, -6000, {}},
      {FG_GEN_ACCURACY, 10, 0, -6000, {}},
      {FG_GEN_TAP1, 0, 2, -6000, {}},
      {FG_GEN_TAP2, 0, 2, -6000, {}},
      {FG_GEN_TAP3, 0, 2, -6000, {}},
      {FG_GEN_TAP4, 0, 2, -6000, {}},
      {FG_GEN_ROLL, 3, 256, -6000, {}},
      {FG_IMG_SELECT_PERIOD, 4, 0, -6000, {}},
      {FG_IMG_SELECT, 2, 4, -6000, {{FG_IMG_SELECT_PERIOD, 4}}},
      {FG_LUT_TYPE, 0, 1, -6000, {}},
      {FG_PROCESSING_OFFSET, 0.25, 1.5, -6000, {}},
      {FG_PROCESSING_GAIN, 2.0, 300.0, -6000, {}},
      {FG_PROCESSING_GAMMA, 2.2, 1001.0, -6000, {}},
      {FG_PROCESSING_INVERT, 1, 2, -6000, {}},
      {FG_BAYERINIT, 1, 4, -6000, {}},
      {FG_SCALINGFACTOR_GREEN, 2.5, 4.0, -6000, {}},
      {FG_SCALINGFACTOR_RED, 0.5, -0.1, -6000, {}},
      {FG_SCALINGFACTOR_BLUE, 3.9990234375, 4.0, -6000, {}},
      {FG_SHADING_OFFSET_ENABLE, 1, 2, -6000, {}},
      {FG_SHADING_GAIN_ENABLE, 1, 2, -6000, {}},
      {FG_SHADING_GAIN_CORRECTION_MODE, 3, 4, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 100.0, 256.0, -6000, {}},
      {FG_SHADING_APPLY_SETTINGS, 1, 0, -6000, {}},
      {FG_AREATRIGGERMODE, 2, 5, -6000, {}},
      {FG_TRIGGERSTATE, 0, 3, -6000, {}},
      {FG_TRIGGER_FRAMESPERSECOND, 10.0, 0.0, -6000, {}},
      {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 1, 0, -6000, {}},
      {FG_TRIGGERIN_DEBOUNCE, 0.48, 5.0, -6000, {}},
      {FG_TRIGGERIN_SRC, 3, 8, -6000, {}},
      {FG_TRIGGERIN_POLARITY, 1, 2, -6000, {}},
      {FG_TRIGGERIN_DOWNSCALE, 4, 0, -6000, {}},
      {FG_TRIGGERIN_DOWNSCALE_PHASE, 2, -1, -6000, {{FG_TRIGGERIN_DOWNSCALE, 4}}},
      {FG_TRIGGERIN_BYPASS_SRC, 5, 8, -6000, {}},
      {FG_SENDSOFTWARETRIGGER, 1, 2, -6000, {{FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}}},
      {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1, 0, -6000, {}},
      {FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, 0, -6000, {}},
      {FG_TRIGGER_MULTIPLY_PULSES, 3, 0, -6000, {}},
      {FG_TRIGGERQUEUE_MODE, 1, 2, -6000, {}},
      {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 1000, 1, -6000, {}},
      {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 10, 2048, -6000, {}},
      {FG_TRIGGEROUT_STATS_SOURCE, 2, 4, -6000, {}},
      {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 1, 0, -6000, {}},
      {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 1, 0, -6000, {}},
      {FG_TRIGGER_OUTPUT_EVENT_SELECT, 3, 4, -6000, {}},
      {FG_TRIGGER_LEGACY_MODE, 1, 2, -6000, {}},
      {FG_TRIGGERMODE, 1, 3, -6000, kLegacy},
      {FG_EXSYNCON, 1, 2, -6000, kLegacy},
      {FG_FLASHON, 1, 2, -6000, kLegacy},
      {FG_EXPOSURE, 1000, 1005, -7080, kLegacy},
      {FG_EXSYNCDELAY, 20.0, 20000.0, -6000, kLegacy},
      {FG_EXSYNCPOLARITY, 1, 2, -6000, kLegacy},
      {FG_STROBEPULSEDELAY, 20.0, 20000.0, -6000, kLegacy},
      {FG_FLASH_POLARITY, 1, 2, -6000, kLegacy},
      {FG_PRESCALER, 1.0, 2000.0, -6000, kLegacy},
      {FG_CCSEL0, 6, 1, -6000, kLegacy},
      {FG_CCSEL1, 6, 1, -6000, kLegacy},
      {FG_CCSEL2, 6, 1, -6000, kLegacy},
      {FG_CCSEL3, 6, 1, -6000, kLegacy},
      {FG_DIGIO_OUTPUT, 2, 4, -6000, kLegacy},
  };
  for (int g = 0; g < 4; ++g) {
    const int base = FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * g;
    c.push_back({base, 3, 8, -6000, {}});
    c.push_back({base + 1, 2, 7, -6000, {{base, 3}}});
    c.push_back({base + 2, 10.0, -1.0, -6000, {}});
    c.push_back({base + 3, 8.0, 0.5, -6000, {}});
  }
  for (int i = 0; i < 4; ++i) {
    c.push_back({FG_TRIGGERCC_SELECT0 + i, 10, 12, -6000, {}});
    c.push_back({FG_TRIGGEROUT_SELECT0 + i, 10, 12, -6000, {}});
  }
  return c;
}

// Parameters whose value is a pointer (paths and LUT entries) have cases of
// their own below.
bool pointerCase(int id) {
  switch (id) {
    case FG_LUT_VALUE_RED:
    case FG_LUT_VALUE_GREEN:
    case FG_LUT_VALUE_BLUE:
    case FG_LUT_CUSTOM_FILE:
    case FG_LUT_SAVE_FILE:
    case FG_SHADING_BLACK_FILENAME:
    case FG_SHADING_GRAY_FILENAME:
      return true;
    default:
      return false;
  }
}

class Dispatch : public AlderTest {
 protected:
  int set(void** cell, const ParameterDef& def, double v, int port) {
    return def.form == ValueForm::Double ? setDouble(cell, def.id, v, port)
                                         : setInt(cell, def.id, static_cast<int32_t>(static_cast<int64_t>(v)), port);
  }
  // The value a get answers, as a double.
  double get(void** cell, const ParameterDef& def, int port, int* rc) {
    if (def.form == ValueForm::Double) {
      double v = NAN;
      *rc = getDouble(cell, def.id, &v, port);
      return v;
    }
    int32_t v = -12345;
    *rc = getInt(cell, def.id, &v, port);
    return v;
  }
  double asStored(const ParameterDef& def, double v) {
    if (def.form == ValueForm::Double) return v;
    return static_cast<double>(static_cast<int32_t>(static_cast<int64_t>(v)));
  }
};

TEST_F(Dispatch, EverySettableParameterHasACase) {
  std::map<int, int> cases;
  for (const Case& c : numericCases()) ++cases[c.id];
  for (const ParameterDef& def : alder::parameters()) {
    if (def.set == nullptr) continue;
    if (pointerCase(def.id)) {
      EXPECT_EQ(ValueForm::Pointer, def.form) << def.name;
      continue;
    }
    EXPECT_EQ(1, cases[def.id]) << def.name << " has no case (or more than one)";
    cases.erase(def.id);
  }
  for (const auto& left : cases) ADD_FAILURE() << "case for a parameter that is not settable: " << left.first;
}

TEST_F(Dispatch, SettableParametersRoundTripAndRefuseBadValuesOnBothPorts) {
  // The trigger generators report their last pulse done with an empty queue.
  for (int cam = 0; cam < 2; ++cam)
    boardsim::scriptValue("Device1_Process2_Trigger_TriggerCam" + std::to_string(cam) +
                              "_Generators_Generator_MaximumReached_Status",
                          boardsim::Value::u(1));
  for (const Case& c : numericCases()) {
    const ParameterDef* def = findParameter(*thisApplet().tables, c.id);
    ASSERT_NE(nullptr, def) << c.id;
    ASSERT_NE(nullptr, def->set) << def->name;
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE(std::string(def->name) + " port " + std::to_string(port));
      for (const Pre& p : c.pre) {
        const ParameterDef* pd = findParameter(*thisApplet().tables, p.id);
        ASSERT_EQ(0, set(cell, *pd, p.value, port)) << "precondition " << pd->name;
      }
      ASSERT_EQ(0, set(cell, *def, c.good, port));
      int rc = 0;
      double v = get(cell, *def, port, &rc);
      ASSERT_EQ(0, rc);
      EXPECT_NEAR(asStored(*def, c.good), v, 1e-9);
      EXPECT_EQ(c.badCode, set(cell, *def, c.bad, port));
      EXPECT_EQ(c.badCode, x().Fg_getLastErrorNumber(cell));
      v = get(cell, *def, port, &rc);
      ASSERT_EQ(0, rc);
      EXPECT_NEAR(asStored(*def, c.good), v, 1e-9) << "a refused value changed the parameter";
    }
    x().Fg_FreeGrabber(cell);
  }
}

TEST_F(Dispatch, ReadOnlyParametersRefuseASetOnBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const ParameterDef& def : alder::parameters()) {
    if (def.set != nullptr) continue;
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE(std::string(def.name) + " port " + std::to_string(port));
      boardsim::clearLog();
      char value[256] = {};
      EXPECT_EQ(-12, x().Fg_setParameterWithType(cell, def.id, value, port, 1));
      EXPECT_EQ(-12, x().Fg_getLastErrorNumber(cell));
      EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
      EXPECT_TRUE(boardsim::log(boardsim::Op::HostSet).empty());
      // It still answers a get.
      char out[256] = {};
      EXPECT_EQ(0, x().Fg_getParameterWithType(cell, def.id, out, port, 1));
    }
  }
}

TEST_F(Dispatch, HostParametersAreAskedWithTheCallersDmaIndex) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const ParameterDef& def : alder::parameters()) {
    if ((def.flags & kParamHostGet) == 0) continue;
    EXPECT_EQ(nullptr, def.get) << def.name;
    boardsim::clearLog();
    int32_t v = -1;
    ASSERT_EQ(0, getInt(cell, def.id, &v, 1)) << def.name;
    const auto gets = boardsim::log(boardsim::Op::HostGet);
    ASSERT_EQ(1u, gets.size()) << def.name;
    EXPECT_EQ(def.id, gets[0].id);
    EXPECT_EQ(1, gets[0].dma);
  }
  int32_t dmas = 0;
  ASSERT_EQ(0, getInt(cell, FG_NR_OF_DMAS, &dmas, 0));
  EXPECT_EQ(2, dmas);
}

TEST_F(Dispatch, UnknownIdentifiersAndDmaIndexesAnswerInvalidParameter) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int32_t v = 0;
  EXPECT_EQ(-2070, setInt(cell, 101, 1, 0));
  EXPECT_EQ(-2070, getInt(cell, 101, &v, 0));
  EXPECT_EQ(-2070, setInt(cell, FG_WIDTH, 512, 2));
  EXPECT_EQ(-2070, getInt(cell, FG_WIDTH, &v, -1));
  EXPECT_EQ(-2070, setInt(cell, 1000000, 1, 0));  // never a register without direct access
  EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, FG_SHADING_BLACK_FILENAME, nullptr, 1, 6));
}

TEST_F(Dispatch, TheGeneratorIsOneUnitForBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 800, 1));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_GEN_WIDTH, &v, 0));
  EXPECT_EQ(800, v);
}

TEST_F(Dispatch, LutEntriesRoundTripPerPortAndChannel) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Entry {
    uint32_t value, index;
  };
  const int ids[] = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  for (int port = 0; port < 2; ++port) {
    for (int c = 0; c < 3; ++c) {
      SCOPED_TRACE("channel " + std::to_string(c) + " port " + std::to_string(port));
      Entry e{static_cast<uint32_t>(17 + 40 * c + port), static_cast<uint32_t>(5 + c)};
      ASSERT_EQ(0, x().Fg_setParameterWithType(cell, ids[c], &e, port, 0x1002));
      Entry back{0, e.index};
      ASSERT_EQ(0, x().Fg_getParameterWithType(cell, ids[c], &back, port, 0x1002));
      EXPECT_EQ(e.value, back.value);
      Entry bad{1, 256};
      EXPECT_EQ(-6000, x().Fg_setParameterWithType(cell, ids[c], &bad, port, 0x1002));
      Entry tooLarge{256, e.index};
      EXPECT_EQ(-6000, x().Fg_setParameterWithType(cell, ids[c], &tooLarge, port, 0x1002));
      back = Entry{0, e.index};
      ASSERT_EQ(0, x().Fg_getParameterWithType(cell, ids[c], &back, port, 0x1002));
      EXPECT_EQ(e.value, back.value);
    }
  }
}

TEST_F(Dispatch, PathParametersRoundTripPerPort) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const int ids[] = {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME, FG_LUT_SAVE_FILE,
                     FG_LUT_CUSTOM_FILE};
  for (int id : ids) {
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("id " + std::to_string(id) + " port " + std::to_string(port));
      const std::string path =
          id == FG_LUT_CUSTOM_FILE ? std::string() : dir.file("p" + std::to_string(port) + "_" + std::to_string(id));
      ASSERT_EQ(0, x().Fg_setParameterWithType(cell, id, path.c_str(), port, 6));
      char out[512] = "garbage";
      ASSERT_EQ(0, x().Fg_getParameterWithType(cell, id, out, port, 6));
      EXPECT_EQ(path, std::string(out));
      EXPECT_EQ(-2070, x().Fg_setParameterWithType(cell, id, nullptr, port, 6));
    }
  }
  // With the custom LUT in use, a custom file that does not exist is refused
  // and not taken.
  ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, 0));
  const std::string missing = dir.file("missing.lut");
  EXPECT_EQ(-2076, x().Fg_setParameterWithType(cell, FG_LUT_CUSTOM_FILE, missing.c_str(), 0, 6));
  char out[512] = "garbage";
  ASSERT_EQ(0, x().Fg_getParameterWithType(cell, FG_LUT_CUSTOM_FILE, out, 0, 6));
  EXPECT_STREQ("", out);
}

}  // namespace
}  // namespace aldertest
