// What every applet does at the edges of its design and its interface: a
// design that lacks a path or a generator register the applet uses, registers
// whose direct-access identifier would leave its own range, generator timings
// at the edge of what the registers hold, start-up state steps whose hardware
// write fails, event look-ups without a name, and GenICam node names.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "capcore5.h"
#include "hapimage.h"
#include "params/ParameterIds.h"

namespace qx {
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace applettest {
namespace {

using boardsim::LogEntry;
using boardsim::Op;
using boardsim::hap::DesignDef;
using namespace qx;

constexpr int kInjected = -4343;

// While it lives, objects start on the applet's own image changed by
// `change`: the image is written as the applet's external image file into a
// temporary working directory, where the forced external load finds it.
class ChangedDesign {
 public:
  ChangedDesign(const std::string& applet, const std::function<void(DesignDef&)>& change) {
    DesignDef design;
    EXPECT_TRUE(boardsim::hap::decode(qx::kHapImage, qx::kHapImageSize, design));
    change(design);
    EXPECT_EQ("", boardsim::hap::validate(design));
    const std::vector<uint8_t> image = boardsim::hap::encode(design);
    std::ofstream out(dir_.file(applet + ".hap"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    out.close();
    into_ = std::make_unique<frametest::ChangeDir>(dir_.path());
    setenv("__KOVA_FORCE_EXTERNAL_HAP", "1", 1);
  }
  ~ChangedDesign() {
    unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
    into_.reset();
  }

  static void dropRegister(DesignDef& d, const std::string& name) {
    for (auto it = d.registers.begin(); it != d.registers.end(); ++it) {
      if (it->name == name) {
        d.registers.erase(it);
        return;
      }
    }
    ADD_FAILURE() << "the design has no register " << name;
  }
  static void addRegister(DesignDef& d, const std::string& name, uint32_t address) {
    boardsim::hap::RegisterDef r;
    r.name = name;
    r.address = address;
    r.width = 32;
    d.registers.push_back(r);
  }
  static void dropPath(DesignDef& d, const std::string& path) {
    for (auto it = d.params.begin(); it != d.params.end(); ++it) {
      if (it->path == path) {
        d.params.erase(it);
        return;
      }
    }
    ADD_FAILURE() << "the design has no path " << path;
  }

 private:
  frametest::TempDir dir_;
  std::unique_ptr<frametest::ChangeDir> into_;
};

// The generator's timing at the edges of its ranges, through both ports: the
// frequencies closest to 125 MHz (and two ticks at 100 MHz) make every tick
// active, so the passive register receives no ticks less one, all bits set,
// and FG_GEN_PASSIVE reads 0.  The accuracy's published minimum is
// ceil(62.5 / frequency): 1 from 62.5 MHz up, where a period of one active
// tick is taken.  The frequency reads back as stored, the tick counts as
// written.  A configuration file's pair loads within the published range.
TEST_P(ParameterSuite, GeneratorTimingAtTheEdgesFollowsTheTickRule) {
  if (row(FG_GEN_FREQ) == nullptr) GTEST_SKIP() << "no image generator";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int last = lastPort();
  struct Case {
    int id;
    double value;
    int port;
    int code;
    int32_t active, passive;  // FG_GEN_ACTIVE and FG_GEN_PASSIVE afterwards
    uint32_t accuracyMin;     // published on every port afterwards
    double frequencyMin;
  };
  const Case cases[] = {
      {FG_GEN_FREQ, 125.0, 0, 0, 25, 0, 1, 3},  // accuracy 25
      {FG_GEN_FREQ, 122.5, last, 0, 25, 0, 1, 3},
      {FG_GEN_FREQ, 100.0, 0, 0, 20, 5, 1, 3},
      {FG_GEN_ACCURACY, 2, last, 0, 2, 0, 1, 32},  // 2.1 rounds to two active ticks
      {FG_GEN_ACCURACY, 1, 0, 0, 1, 0, 1, 63},
      {FG_GEN_ACCURACY, 0, 0, -6000, 1, 0, 1, 63},
      {FG_GEN_FREQ, 40.0, last, -6000, 1, 0, 1, 63},
      {FG_GEN_ACCURACY, 3, 0, 0, 2, 1, 1, 21},
      {FG_GEN_FREQ, 125.0, last, 0, 3, 0, 1, 21},
      {FG_GEN_ACCURACY, 25, 0, 0, 25, 0, 1, 3},
      {FG_GEN_FREQ, 40.0, 0, 0, 8, 17, 2, 3},
      {FG_GEN_ACCURACY, 1, last, -6000, 8, 17, 2, 3},
      // The largest double below ceil(62.5 / 25): its 12 digits read as 3,
      // which a load takes as the bound; a set does not.
      {FG_GEN_FREQ, std::nextafter(3.0, 0.0), 0, -6000, 8, 17, 2, 3},
  };
  double frequency = 40.0;
  int32_t accuracy = 25;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(row(c.id)->name) + " " + std::to_string(c.value) + " port " +
                 std::to_string(c.port));
    boardsim::clearLog();
    EXPECT_EQ(c.code, setNumber(cell, c.id, c.value, c.port));
    const std::vector<LogEntry> writes = boardsim::log(Op::RegisterWrite);
    if (c.code != 0) {
      EXPECT_TRUE(writes.empty());
    } else {
      if (c.id == FG_GEN_FREQ) frequency = c.value;
      else accuracy = static_cast<int32_t>(c.value);
      // The active, then the passive ticks, each less one as a 64-bit value.
      ASSERT_EQ(2u, writes.size());
      EXPECT_EQ(static_cast<uint64_t>(int64_t{c.active} - 1), writes[0].registerValue);
      EXPECT_EQ(static_cast<uint64_t>(int64_t{c.passive} - 1), writes[1].registerValue);
    }
    int32_t active = 0, passive = 0, nowAccuracy = 0;
    double nowFrequency = 0;
    ASSERT_EQ(0, getInt(cell, FG_GEN_ACTIVE, &active, 0));
    ASSERT_EQ(0, getInt(cell, FG_GEN_PASSIVE, &passive, last));
    ASSERT_EQ(0, getDouble(cell, FG_GEN_FREQ, &nowFrequency, last));
    ASSERT_EQ(0, getInt(cell, FG_GEN_ACCURACY, &nowAccuracy, 0));
    EXPECT_EQ(c.active, active);
    EXPECT_EQ(c.passive, passive);
    EXPECT_EQ(frequency, nowFrequency);
    EXPECT_EQ(accuracy, nowAccuracy);
    for (int port = 0; port < applet().ports; ++port) {
      const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
      const ParameterInfoNode* accuracyNode = findTreeNode(roots, FG_GEN_ACCURACY);
      const ParameterInfoNode* frequencyNode = findTreeNode(roots, FG_GEN_FREQ);
      ASSERT_NE(nullptr, accuracyNode);
      ASSERT_NE(nullptr, frequencyNode);
      EXPECT_EQ(c.accuracyMin, accuracyNode->data.u32.min) << "port " << port;
      EXPECT_EQ(c.frequencyMin, frequencyNode->data.dbl.min) << "port " << port;
    }
  }

  // Pairs a file gives: a load takes a pair every set takes, and one the sets
  // took in the other order (an accuracy lowered after the frequency, whose
  // set bound the frequency then undercuts), but never a frequency outside
  // the published range of 1 MHz up to 125 MHz: such a pair is refused
  // together and both values stay, while the load answers 0.
  frametest::TempDir dir;
  const std::string path = dir.file("pair.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
  const std::string saved = frametest::readFile(path);
  struct FilePair {
    const char* frequency;
    const char* accuracy;
    bool taken;
    int32_t active, passive, accuracyMin;  // afterwards
  };
  const FilePair pairs[] = {
      {"125", "25", true, 25, 0, 1},
      {"3.75", "17", true, 1, 16, 17},  // 62.5 / 17 = 3.68 <= 3.75 < ceil(3.68)
      {"1", "65535", true, 524, 65011, 63},
      {"0.5", "65535", false, 8, 17, 2},  // above 62.5 / 65535, below 1 MHz
      {"125.5", "25", false, 8, 17, 2},
  };
  for (const FilePair& pair : pairs) {
    SCOPED_TRACE(std::string("FG_GEN_FREQ=") + pair.frequency + " FG_GEN_ACCURACY=" + pair.accuracy);
    std::string text = editConfigKey(saved, 0, "FG_GEN_FREQ", pair.frequency);
    text = editConfigKey(text, 0, "FG_GEN_ACCURACY", pair.accuracy);
    frametest::writeFile(path, text);
    void** fresh = open();
    ASSERT_NE(nullptr, *fresh);
    ASSERT_EQ(0, x().Fg_loadConfig(fresh, path.c_str()));
    double loaded = 0;
    int32_t loadedAccuracy = 0, active = 0, passive = 0;
    ASSERT_EQ(0, getDouble(fresh, FG_GEN_FREQ, &loaded, 0));
    ASSERT_EQ(0, getInt(fresh, FG_GEN_ACCURACY, &loadedAccuracy, 0));
    ASSERT_EQ(0, getInt(fresh, FG_GEN_ACTIVE, &active, 0));
    ASSERT_EQ(0, getInt(fresh, FG_GEN_PASSIVE, &passive, 0));
    EXPECT_EQ(pair.taken ? std::strtod(pair.frequency, nullptr) : 40.0, loaded);
    EXPECT_EQ(pair.taken ? std::atoi(pair.accuracy) : 25, loadedAccuracy);
    EXPECT_EQ(pair.active, active);
    EXPECT_EQ(pair.passive, passive);
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(fresh, 0);
    const ParameterInfoNode* accuracyNode = findTreeNode(roots, FG_GEN_ACCURACY);
    const ParameterInfoNode* frequencyNode = findTreeNode(roots, FG_GEN_FREQ);
    ASSERT_NE(nullptr, accuracyNode);
    ASSERT_NE(nullptr, frequencyNode);
    EXPECT_EQ(static_cast<uint32_t>(pair.accuracyMin), accuracyNode->data.u32.min);
    // Within the range every set keeps (the class-6 pair lies below its
    // accuracy's own minimum, as the sets that reached it leave it).
    EXPECT_LE(1.0, loaded);
    EXPECT_GE(frequencyNode->data.dbl.max, loaded);
    x().Fg_FreeGrabber(fresh);
    *fresh = nullptr;
  }

  // A slave sets no frequency: its description keeps the row's minimum, 1.
  if (applet().ports < 2) return;  // single-camera applets have no slave
  void** slave = open(1);
  ASSERT_NE(nullptr, *slave);
  for (int port = 0; port < applet().ports; ++port) {
    const ParameterInfoNode* accuracyNode =
        findTreeNode(x().Fg_getParameterInfo(slave, port), FG_GEN_ACCURACY);
    ASSERT_NE(nullptr, accuracyNode);
    EXPECT_EQ(1u, accuracyNode->data.u32.min) << "port " << port;
  }
}

// A generator register the hardware applet does not have is never written:
// not at start-up (the zeroing and the defaults skip it) and not by a setter,
// which answers -2075 and keeps its value; the other registers work.
TEST_P(StartupSuite, AnAbsentGeneratorRegisterIsNeverWritten) {
  if (row(FG_GEN_ROLL) == nullptr) GTEST_SKIP() << "no image generator";
  void** cell = nullptr;
  {
    ChangedDesign design(applet().name, [](DesignDef& d) {
      ChangedDesign::dropRegister(d, "AAGenRoll");
      ChangedDesign::dropRegister(d, "AAGenPassive");
    });
    cell = open();
  }
  ASSERT_NE(nullptr, *cell);
  std::set<uint32_t> written;
  for (const LogEntry& e : boardsim::log(Op::RegisterWrite)) {
    EXPECT_EQ(0, e.result) << "write at " << e.address;
    written.insert(e.address);
  }
  EXPECT_EQ(7u, written.size()) << "the seven registers the design has";

  boardsim::clearLog();
  EXPECT_EQ(-2075, setInt(cell, FG_GEN_ROLL, 3, 0));
  EXPECT_EQ(-2075, setDouble(cell, FG_GEN_FREQ, 50.0, lastPort()));
  EXPECT_EQ(-2075, setInt(cell, FG_GEN_ACCURACY, 30, 0));
  EXPECT_TRUE(boardsim::log(Op::RegisterWrite).empty()) << "no register of the timing pair either";
  int32_t roll = -1;
  double frequency = 0;
  ASSERT_EQ(0, getInt(cell, FG_GEN_ROLL, &roll, 0));
  ASSERT_EQ(0, getDouble(cell, FG_GEN_FREQ, &frequency, 0));
  EXPECT_EQ(0, roll);
  EXPECT_EQ(40.0, frequency);
  EXPECT_EQ(0, setInt(cell, FG_GEN_WIDTH, 640, 0));
  EXPECT_EQ(0, setInt(cell, FG_GEN_TAP2, 0, 0));
  EXPECT_EQ(3u, boardsim::log(Op::RegisterWrite).size()) << "width, line width and mask";
}

// The texts of a design are as long as its image lets them be (65536 bytes)
// and the host hands them over whole: a long text, one at a time, neither
// stops the start-up nor reaches past the plug-in's buffer.  Each keeps its
// own beginning, so the texts read before and after it stay usable.
TEST_P(StartupSuite, LongDesignTextsAreReadSafely) {
  DesignDef original;
  ASSERT_TRUE(boardsim::hap::decode(qx::kHapImage, qx::kHapImageSize, original));
  std::vector<std::string> texts;
  for (const auto& p : original.params)
    if (p.type == boardsim::hap::kTypeString) texts.push_back(p.path);
  if (texts.empty()) GTEST_SKIP() << "no design texts";
  for (const std::string& path : texts) {
    for (size_t length : {size_t{6000}, size_t{boardsim::hap::kMaxStringLength}}) {
      SCOPED_TRACE(path + " of " + std::to_string(length) + " characters");
      void** cell = nullptr;
      {
        ChangedDesign design(applet().name, [&](DesignDef& d) {
          for (auto& p : d.params)
            if (p.path == path) p.initText.resize(length, ' ');
        });
        int error = 1;
        cell = open(0, &error);
        EXPECT_EQ(0, error);
      }
      ASSERT_NE(nullptr, *cell);
      int32_t width = 0;
      EXPECT_EQ(0, getInt(cell, FG_WIDTH, &width, 0));
      EXPECT_EQ(0, x().Fg_FreeGrabber(cell));
    }
  }
}

// Direct register access offers only registers whose identifier stays in its
// own range: address 0 would be the base (an ordinary parameter identifier)
// and addresses above 1000000 would reach the host's design parameters.
TEST_P(StartupSuite, DirectRegistersOutsideTheirRangeAreNotOffered) {
  void** cell = nullptr;
  {
    setenv("KOVA_ENABLE_DRA", "1", 1);
    ChangedDesign design(applet().name, [](DesignDef& d) {
      ChangedDesign::addRegister(d, "EdgeAtBase", 0);
      ChangedDesign::addRegister(d, "EdgeTop", 1000000);
      ChangedDesign::addRegister(d, "EdgeHigh", 1000001);
      ChangedDesign::addRegister(d, "EdgeHighest", 0xFFFFFFFFu);
    });
    cell = open();
    unsetenv("KOVA_ENABLE_DRA");
  }
  ASSERT_NE(nullptr, *cell);
  for (const char* name : {"DRA_EdgeAtBase", "DRA_EdgeHigh", "DRA_EdgeHighest"})
    EXPECT_EQ(-2070, x().Fg_getParameterIdByName(cell, name)) << name;
  EXPECT_EQ(2000000, x().Fg_getParameterIdByName(cell, "DRA_EdgeTop"));
  const int count = x().Fg_getNrOfParameter(cell);
  for (int i = 0; i < count + 8; ++i) {
    const char* name = x().Fg_getParameterName(cell, i);
    if (name == nullptr) continue;
    const std::string n = name;
    EXPECT_TRUE(n != "DRA_EdgeAtBase" && n != "DRA_EdgeHigh" && n != "DRA_EdgeHighest") << n;
  }
  for (int port = 0; port < applet().ports; ++port) {
    std::vector<const ParameterInfoNode*> categories, parameters;
    collectTreeNodes(x().Fg_getParameterInfo(cell, port), &categories, &parameters);
    bool top = false;
    for (const ParameterInfoNode* node : parameters) {
      const std::string n = node->name != nullptr ? node->name : "";
      EXPECT_TRUE(n != "DRA_EdgeAtBase" && n != "DRA_EdgeHigh" && n != "DRA_EdgeHighest") << n;
      if (n == "DRA_EdgeTop") {
        top = true;
        EXPECT_EQ(2000000, node->id);
      }
    }
    EXPECT_TRUE(top) << "port " << port;
  }
  // The offered one is written at its address.
  boardsim::clearLog();
  uint32_t v = 7;
  ASSERT_EQ(0, x().Fg_setParameterWithType(cell, 2000000, &v, 0, 2));
  const auto writes = boardsim::log(Op::RegisterWrite);
  ASSERT_EQ(1u, writes.size());
  EXPECT_EQ(1000000u, writes[0].address);
  EXPECT_TRUE(boardsim::log(Op::HostSet).empty());
}

// Each start-up state step stands on its own: a failing default-gain write
// (in applets with shading) and a failing output select leave the later steps
// in place, in particular the read-only access of the legacy trigger group on
// both ports.
TEST_P(StartupSuite, AFailingStateStepLeavesTheOtherStepsInPlace) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "the applet has no area trigger states";
  bool hasGain = false;
  for (const DesignPath& row : applet().designPaths())
    hasGain = hasGain || p0("Shading_EnableGain_Default_Value") == row.path;
  if (hasGain)
    boardsim::failPath(p0("Shading_EnableGain_Default_Value"), kInjected, 1, boardsim::Access::Write);
  boardsim::failPath(trig("TriggerCam0_TriggerOutput_Select0_Select_Select"), kInjected, 1,
                     boardsim::Access::Write);
  int error = 777;
  void** cell = open(0, &error);
  boardsim::clearFailures();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, error);
  if (hasGain && applet().ports > 1) {
    EXPECT_FALSE(designSets(p1("Shading_EnableGain_Default_Value")).empty()) << "port 1's states ran";
  }
  for (int port = 0; port < applet().ports; ++port) {
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
    ASSERT_NE(nullptr, roots);
    for (int id : {FG_TRIGGERMODE, FG_EXSYNCON, FG_FLASHON, FG_EXPOSURE, FG_PRESCALER, FG_CCSEL0,
                   FG_CCSEL3, FG_DIGIO_OUTPUT}) {
      const ParameterInfoNode* node = findTreeNode(roots, id);
      ASSERT_NE(nullptr, node) << id;
      EXPECT_EQ(1, node->accessMode) << "id " << id << " port " << port;
    }
  }
}

// A design path the host does not know is never written with identifier 0
// (which a real host may take for another parameter): its writes fail with
// the code of the failed look-up and the value stays.
TEST_P(StartupSuite, AnUnresolvedDesignPathIsNeverWritten) {
  // The DVAL switch, under either of the names the designs give it.
  std::string missing;
  for (const std::string& name : {p0("Camera_UseDval"), p0("Camera_DvalMode")}) {
    for (const DesignPath& row : applet().designPaths())
      if (missing.empty() && name == row.path) missing = name;
  }
  if (missing.empty()) GTEST_SKIP() << "the applet has no DVAL switch";
  void** cell = nullptr;
  {
    ChangedDesign design(applet().name, [&](DesignDef& d) { ChangedDesign::dropPath(d, missing); });
    cell = open();
  }
  ASSERT_NE(nullptr, *cell);
  int32_t before = -1;
  ASSERT_EQ(0, getInt(cell, FG_USEDVAL, &before, 0));
  const int32_t other = before == 0 ? 1 : 0;
  EXPECT_EQ(QXSIM_ERR_UNKNOWN_PARAMETER, setInt(cell, FG_USEDVAL, other, 0));
  EXPECT_EQ(QXSIM_ERR_UNKNOWN_PARAMETER, x().Fg_getLastErrorNumber(cell));
  int32_t now = -1;
  ASSERT_EQ(0, getInt(cell, FG_USEDVAL, &now, 0));
  EXPECT_EQ(before, now);
  if (applet().ports > 1) {
    EXPECT_EQ(0, setInt(cell, FG_USEDVAL, other, 1)) << "port 1's path is there";
  }
  for (const LogEntry& e : boardsim::log()) {
    if (e.op == Op::DesignSet || e.op == Op::DesignGet) {
      EXPECT_NE(0, e.id) << e.function;
    }
  }
}

// Events answer by name; no name is answered like an unknown one.
TEST_P(InfoSuite, EventMasksAnswerByNameAndRefuseNoName) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int found = 0;
  for (int bit = 0; bit < 64; ++bit) {
    const uint64_t mask = uint64_t{1} << bit;
    const char* name = x().Fg_getEventName(cell, mask);
    if (name == nullptr) continue;
    ++found;
    const std::string copy = name;
    EXPECT_EQ(mask, x().Fg_getEventMask(cell, copy.c_str())) << copy;
    EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
  }
  EXPECT_GT(found, 0);
  EXPECT_EQ(0u, x().Fg_getEventMask(cell, nullptr));
  EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
  EXPECT_EQ(0u, x().Fg_getEventMask(cell, "NoSuchEvent"));
  EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
}

// The names of a GenICam document's nodes: in one name space, so each is
// used once, and each starts with a letter; enumeration entries carry their
// constant as the symbolic name.
TEST_P(GenICamSuite, NodeNamesAreUniqueAndStartWithALetter) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < applet().ports; ++port) {
    SCOPED_TRACE(port);
    size_t length = 0;
    ASSERT_EQ(0, x().Fg_getParameterInfoXML(cell, port, nullptr, &length));
    std::vector<char> buffer(length, 'x');
    ASSERT_EQ(0, x().Fg_getParameterInfoXML(cell, port, buffer.data(), &length));
    const std::string xml(buffer.data());
    std::set<std::string> names;
    int entries = 0;
    for (size_t at = xml.find(" Name="); at != std::string::npos; at = xml.find(" Name=", at + 1)) {
      const char quote = xml[at + 6];
      const size_t end = xml.find(quote, at + 7);
      ASSERT_NE(std::string::npos, end);
      const std::string name = xml.substr(at + 7, end - at - 7);
      ASSERT_FALSE(name.empty());
      EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(name[0]))) << name;
      EXPECT_TRUE(names.insert(name).second) << "two nodes named " << name;
      if (xml.compare(xml.rfind('<', at), 10, "<EnumEntry") == 0) {
        ++entries;
        const size_t close = xml.find("</EnumEntry>", at);
        const size_t symbolic = xml.find("<Symbolic>", at);
        EXPECT_LT(symbolic, close) << name << " has no symbolic name";
      }
    }
    EXPECT_GT(entries, 0);
    EXPECT_NE(std::string::npos, xml.find("<Symbolic>FG_ON</Symbolic>"));
  }
}

}  // namespace
}  // namespace applettest
