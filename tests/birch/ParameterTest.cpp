// birch's set and get dispatch, driven by the parameter table the plug-in
// dispatches on: every settable parameter round-trips a value on both ports
// and refuses a bad one with its code, every read-only one refuses a set; the
// names, counts and help texts of the registry.
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "BirchTables.h"
#include "BirchTestSupport.h"
#include "frame/AppletDefinition.h"
#include "params/ParameterIds.h"

namespace birchtest {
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
      {FG_CAMERA_LINK_CAMTYPE, 500, 8, -6000, {}},
      {FG_USEDVAL, 0, 2, -6000, {}},
      {FG_WIDTH, 512, 4100, -6000, {}},
      {FG_HEIGHT, 480, 1, -6000, {}},
      {FG_XOFFSET, 16, 2, -7080, {}},
      {FG_YOFFSET, 7, 4096, -6000, {}},
      {FG_FORMAT, 6, 3, -6000, {}},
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
      {FG_PROCESSING_GAIN, 200.0, 300.0, -6000, {}},
      {FG_PROCESSING_GAMMA, 2.2, 1001.0, -6000, {}},
      {FG_PROCESSING_INVERT, 1, 2, -6000, {}},
      {FG_SCALINGFACTOR_RED, 1.5, 4.0, -6000, {}},
      {FG_SCALINGFACTOR_BLUE, 0.25, -0.5, -6000, {}},
      {FG_SCALINGFACTOR_GREEN, 3.99, 4.5, -6000, {}},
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

class Dispatch : public BirchTest {
 protected:
  int set(void** cell, const ParameterDef& def, double v, int port) {
    return def.form == ValueForm::Double
               ? setDouble(cell, def.id, v, port)
               : setInt(cell, def.id, static_cast<int32_t>(static_cast<int64_t>(v)), port);
  }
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
  for (const ParameterDef& def : birch::parameters()) {
    if (def.set == nullptr) continue;
    if (pointerCase(def.id)) {
      EXPECT_EQ(ValueForm::Pointer, def.form) << def.name;
      continue;
    }
    EXPECT_EQ(1, cases[def.id]) << def.name << " has no case (or more than one)";
    cases.erase(def.id);
  }
  for (const auto& left : cases)
    ADD_FAILURE() << "case for a parameter that is not settable: " << left.first;
}

TEST_F(Dispatch, SettableParametersRoundTripAndRefuseBadValuesOnBothPorts) {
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
  for (const ParameterDef& def : birch::parameters()) {
    if (def.set != nullptr) continue;
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE(std::string(def.name) + " port " + std::to_string(port));
      boardsim::clearLog();
      char value[256] = {};
      EXPECT_EQ(-12, x().Fg_setParameterWithType(cell, def.id, value, port, 1));
      EXPECT_EQ(-12, x().Fg_getLastErrorNumber(cell));
      EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
      EXPECT_TRUE(boardsim::log(boardsim::Op::HostSet).empty());
      char out[256] = {};
      EXPECT_EQ(0, x().Fg_getParameterWithType(cell, def.id, out, port, 1));
    }
  }
}

// 138 named parameters and the unnamed help-text query reach the dispatch:
// 104 settable, 35 read-only, the same on both ports.
TEST_F(Dispatch, TheDispatchServes139IdentifiersOnBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int settable = 0, readOnly = 0;
  for (const ParameterDef& def : birch::parameters()) (def.set != nullptr ? settable : readOnly)++;
  char name[64] = "FG_WIDTH";
  for (int port = 0; port < 2; ++port) {
    std::strcpy(name, "FG_WIDTH");
    EXPECT_EQ(-12, x().Fg_setParameterWithType(cell, FG_PARAMETER_HELP_TEXT, name, port, 6));
    EXPECT_EQ(0, x().Fg_getParameterWithType(cell, FG_PARAMETER_HELP_TEXT, name, port, 6));
  }
  ++readOnly;  // the help-text query
  EXPECT_EQ(104, settable);
  EXPECT_EQ(35, readOnly);
  EXPECT_EQ(139, settable + readOnly);
}

TEST_F(Dispatch, NamesIndexesAndCountsFollowTheRegistry) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(138, x().Fg_getNrOfParameter(cell));
  int index = 0;
  for (const ParameterDef& def : birch::parameters()) {
    SCOPED_TRACE(def.name);
    const char* name = x().Fg_getParameterName(cell, index);
    ASSERT_NE(nullptr, name);
    EXPECT_STREQ(def.name, name);
    EXPECT_EQ(def.id, x().Fg_getParameterIdByName(cell, def.name));
    EXPECT_EQ(def.id, x().Fg_getParameterId(cell, index));
    ++index;
  }
  EXPECT_STREQ("FG_TIMEOUT", x().Fg_getParameterName(cell, 0));
  EXPECT_STREQ("FG_SCALINGFACTOR_RED", x().Fg_getParameterName(cell, 57));
  EXPECT_STREQ("FG_SCALINGFACTOR_BLUE", x().Fg_getParameterName(cell, 58));
  EXPECT_STREQ("FG_SCALINGFACTOR_GREEN", x().Fg_getParameterName(cell, 59));
  EXPECT_STREQ("FG_DIGIO_OUTPUT", x().Fg_getParameterName(cell, 137));
  for (int bad : {138, -1}) {
    EXPECT_EQ(nullptr, x().Fg_getParameterName(cell, bad));
    EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
    EXPECT_EQ(-2070, x().Fg_getParameterId(cell, bad));
    EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
  }
  EXPECT_EQ(600, x().Fg_getParameterId(cell, 0));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
  struct Named {
    const char* name;
    int id;
  };
  for (const Named& n : {Named{"FG_SCALINGFACTOR_RED", 13000}, Named{"FG_SCALINGFACTOR_BLUE", 13010},
                         Named{"FG_SCALINGFACTOR_GREEN", 13030}, Named{"FG_LUT_VALUE_BLUE", 300011},
                         Named{"FG_BAYERINIT", -2070}, Named{"FG_NOISEFILTER", -2070},
                         Named{"FG_LUT_VALUE", -2070}})
    EXPECT_EQ(n.id, x().Fg_getParameterIdByName(cell, n.name)) << n.name;
}

TEST_F(Dispatch, HelpTextsAreAnsweredPerPortByName) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // Every parameter has a text, and both ports answer the same one.
  for (const HelpTextDef& h : birch::helpTexts()) {
    for (int port = 0; port < 2; ++port) {
      std::vector<char> buffer(1024, '\0');
      std::strcpy(buffer.data(), h.name);
      ASSERT_EQ(0, x().Fg_getParameterWithType(cell, FG_PARAMETER_HELP_TEXT, buffer.data(), port, 6))
          << h.name;
      EXPECT_STREQ(h.text, buffer.data()) << h.name;
    }
  }
  auto help = [&](const char* name, int port) {
    std::vector<char> buffer(1024, '\0');
    std::strcpy(buffer.data(), name);
    const int rc = x().Fg_getParameterWithType(cell, FG_PARAMETER_HELP_TEXT, buffer.data(), port, 6);
    return rc == 0 ? std::string(buffer.data()) : "<" + std::to_string(rc) + ">";
  };
  EXPECT_EQ("", help("FG_GEN_WIDTH", 0));
  EXPECT_EQ("FG_CCSEL1", help("FG_CCSEL1", 1));
  EXPECT_EQ("Internal framegrabber image timeout. This is independend of the runtime timeout value.",
            help("FG_TIMEOUT", 0));
  EXPECT_EQ("Blue gain of the Rgb white balancing.", help("FG_SCALINGFACTOR_BLUE", 1));
  EXPECT_EQ("Select the output source. Note the differing pin allocation for each camera.",
            help("FG_TRIGGEROUT_SELECT2", 0));
  EXPECT_EQ("<-2070>", help("FG_BAYERINIT", 0));
  EXPECT_EQ("<-2070>", help("DRA_AAGenEnable", 0));
}

// The texts left to us: one sentence that says what the parameter does.
TEST_F(Dispatch, HelpTextsLeftToTheApplicationSaySomething) {
  int empty = 0, ownName = 0, written = 0;
  for (const HelpTextDef& h : birch::helpTexts()) {
    const std::string text = h.text;
    if (text.empty()) {
      ++empty;
      continue;
    }
    if (text == h.name) {
      ++ownName;
      continue;
    }
    ++written;
    EXPECT_GT(text.size(), 10u) << h.name;
    EXPECT_TRUE(text.back() == '.' || std::string(h.name) == "FG_CAMSTATUS_EXTENDED") << h.name;
  }
  EXPECT_EQ(21, empty);
  EXPECT_EQ(14, ownName);
  EXPECT_EQ(103, written);
}

TEST_F(Dispatch, HostParametersAreAskedWithTheCallersDmaIndex) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int host = 0;
  for (const ParameterDef& def : birch::parameters()) {
    if ((def.flags & kParamHostGet) == 0) continue;
    ++host;
    EXPECT_EQ(nullptr, def.get) << def.name;
    boardsim::clearLog();
    int32_t v = -1;
    ASSERT_EQ(0, getInt(cell, def.id, &v, 1)) << def.name;
    const auto gets = boardsim::log(boardsim::Op::HostGet);
    ASSERT_EQ(1u, gets.size()) << def.name;
    EXPECT_EQ(def.id, gets[0].id);
    EXPECT_EQ(1, gets[0].dma);
  }
  EXPECT_EQ(7, host);
}

TEST_F(Dispatch, OtherAppletsIdentifiersAndUnknownPortsAnswerInvalidParameter) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int32_t v = 0;
  for (int id : {13020, 110016, 300001, 101}) {
    for (int port = 0; port < 2; ++port) {
      EXPECT_EQ(-2070, setInt(cell, id, 1, port)) << id;
      EXPECT_EQ(-2070, getInt(cell, id, &v, port)) << id;
    }
  }
  EXPECT_EQ(-2070, setInt(cell, FG_WIDTH, 512, 2));
  EXPECT_EQ(-2070, getInt(cell, FG_PIXELDEPTH, &v, 2));
  EXPECT_EQ(-12, setInt(cell, FG_PIXELDEPTH, 8, 0));
  for (int port = 0; port < 2; ++port) {
    ASSERT_EQ(0, getInt(cell, FG_PIXELDEPTH, &v, port));
    EXPECT_EQ(8, v);
    EXPECT_EQ("birch.hap", getText(cell, FG_HAP_FILE, port));
    EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, FG_HAP_FILE, nullptr, port, 6));
  }
  EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, FG_SHADING_GRAY_FILENAME, nullptr, 1, 6));
}

TEST_F(Dispatch, TheGeneratorIsOneUnitForBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 800, 1));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_GEN_WIDTH, &v, 0));
  EXPECT_EQ(800, v);
}

TEST_F(Dispatch, ColourLutEntriesRoundTripPerPortAndColour) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const char* tables[] = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent",
                          "LookupTable_B_LUTcontent"};
  for (int colour = 0; colour < 3; ++colour) {
    const int id = FG_LUT_VALUE_RED + colour;
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE(std::to_string(id) + " port " + std::to_string(port));
      boardsim::clearLog();
      ASSERT_EQ(0, setEntry(cell, id, 255, 200u + static_cast<uint32_t>(colour), port));
      EXPECT_EQ(200u + static_cast<uint32_t>(colour), getEntry(cell, id, 255, port));
      const auto sets = boardsim::log(boardsim::Op::DesignSet);
      ASSERT_EQ(1u, sets.size());
      EXPECT_EQ(pn(port, tables[colour]), sets[0].path);
      EXPECT_EQ(0x1002, sets[0].valueType);
      EXPECT_EQ(255u, sets[0].value.index);
      EXPECT_EQ(-6000, setEntry(cell, id, 256, 1, port));
      EXPECT_EQ(-6000, setEntry(cell, id, 7, 256, port));
      EXPECT_EQ(-2070, x().Fg_setParameterWithType(cell, id, nullptr, port, 0x1002));
    }
  }
}

TEST_F(Dispatch, PathParametersRoundTripPerPort) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  for (int id : {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME, FG_LUT_SAVE_FILE,
                 FG_LUT_CUSTOM_FILE}) {
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("id " + std::to_string(id) + " port " + std::to_string(port));
      const std::string path = id == FG_LUT_CUSTOM_FILE
                                   ? std::string()
                                   : dir.file("p" + std::to_string(port) + "_" + std::to_string(id));
      ASSERT_EQ(0, setText(cell, id, path, port));
      EXPECT_EQ(path, getText(cell, id, port));
      EXPECT_EQ(-2070, x().Fg_setParameterWithType(cell, id, nullptr, port, 6));
    }
  }
  EXPECT_EQ(dir.file("p1_300101"), getText(cell, FG_SHADING_GRAY_FILENAME, 1));
  EXPECT_EQ(dir.file("p0_300101"), getText(cell, FG_SHADING_GRAY_FILENAME, 0));
}

}  // namespace
}  // namespace birchtest
