// Set and get dispatch of every applet, driven by the parameter table the
// plug-in dispatches on: every settable parameter round-trips a value on both
// ports and refuses a bad one with its code, every read-only one refuses a
// set; names, indexes, counts and help texts follow the registry.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

TEST_P(ParameterSuite, EverySettableParameterHasACase) {
  std::map<int, int> cases;
  for (const NumericCase& c : applet().numericCases) ++cases[c.id];
  std::map<int, int> pointers;
  for (int id : applet().pointerIds) ++pointers[id];
  for (const ParameterDef& def : applet().parameters()) {
    if (def.set == nullptr) continue;
    if (pointers.count(def.id) != 0) {
      EXPECT_EQ(ValueForm::Pointer, def.form) << def.name;
      EXPECT_EQ(0, cases.count(def.id)) << def.name;
      pointers.erase(def.id);
      continue;
    }
    EXPECT_EQ(1, cases[def.id]) << def.name << " has no case (or more than one)";
    cases.erase(def.id);
  }
  for (const auto& left : cases)
    ADD_FAILURE() << "case for a parameter that is not settable: " << left.first;
  for (const auto& left : pointers)
    ADD_FAILURE() << "pointer case for a parameter that is not settable: " << left.first;
}

TEST_P(ParameterSuite, SettableParametersRoundTripAndRefuseBadValuesOnBothPorts) {
  // The trigger generators report their last pulse done with an empty queue.
  for (const DesignPath& path : applet().designPaths()) {
    const std::string name = path.path;
    if (name.find("_Generators_Generator_MaximumReached_Status") != std::string::npos)
      boardsim::scriptValue(name, boardsim::Value::u(1));
  }
  for (const NumericCase& c : applet().numericCases) {
    const ParameterDef* def = row(c.id);
    ASSERT_NE(nullptr, def) << c.id;
    ASSERT_NE(nullptr, def->set) << def->name;
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE(std::string(def->name) + " port " + std::to_string(port));
      for (const Pre& p : c.pre) {
        ASSERT_NE(nullptr, row(p.id)) << p.id;
        ASSERT_EQ(0, setNumber(cell, p.id, p.value, port)) << "precondition " << row(p.id)->name;
      }
      ASSERT_EQ(0, setNumber(cell, c.id, c.good, port));
      int rc = 0;
      double v = getNumber(cell, c.id, port, &rc);
      ASSERT_EQ(0, rc);
      EXPECT_NEAR(asStored(c.id, c.good), v, 1e-9);
      EXPECT_EQ(c.badCode, setNumber(cell, c.id, c.bad, port));
      EXPECT_EQ(c.badCode, x().Fg_getLastErrorNumber(cell));
      v = getNumber(cell, c.id, port, &rc);
      ASSERT_EQ(0, rc);
      EXPECT_NEAR(asStored(c.id, c.good), v, 1e-9) << "a refused value changed the parameter";
    }
    x().Fg_FreeGrabber(cell);
  }
}

TEST_P(ParameterSuite, ReadOnlyParametersRefuseASetOnBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const ParameterDef& def : applet().parameters()) {
    if (def.set != nullptr) continue;
    for (int port = 0; port < applet().ports; ++port) {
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

// The named parameters and the help-text query reach the dispatch, the same
// on both ports.
TEST_P(ParameterSuite, TheDispatchServesItsIdentifiersOnBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int settable = 0, readOnly = 0;
  for (const ParameterDef& def : applet().parameters()) (def.set != nullptr ? settable : readOnly)++;
  // The answer is the help text, written over the name: room for the
  // longest text, as the host gives.
  char name[1024] = "FG_WIDTH";
  for (int port = 0; port < applet().ports; ++port) {
    std::strcpy(name, "FG_WIDTH");
    EXPECT_EQ(-12, x().Fg_setParameterWithType(cell, FG_PARAMETER_HELP_TEXT, name, port, 6));
    EXPECT_EQ(0, x().Fg_getParameterWithType(cell, FG_PARAMETER_HELP_TEXT, name, port, 6));
  }
  if (row(FG_PARAMETER_HELP_TEXT) == nullptr) ++readOnly;  // the unnamed help-text query
  EXPECT_EQ(applet().settableCount, settable);
  EXPECT_EQ(applet().readOnlyCount, readOnly);
}

TEST_P(ParameterSuite, NamesIndexesAndCountsFollowTheRegistry) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int count = applet().registryCount;
  ASSERT_EQ(count, x().Fg_getNrOfParameter(cell));
  ASSERT_EQ(static_cast<size_t>(count), applet().parameters().count);
  int index = 0;
  for (const ParameterDef& def : applet().parameters()) {
    SCOPED_TRACE(def.name);
    const char* name = x().Fg_getParameterName(cell, index);
    ASSERT_NE(nullptr, name);
    EXPECT_STREQ(def.name, name);
    EXPECT_EQ(def.id, x().Fg_getParameterIdByName(cell, def.name));
    EXPECT_EQ(def.id, x().Fg_getParameterId(cell, index));
    ++index;
  }
  EXPECT_STREQ("FG_TIMEOUT", x().Fg_getParameterName(cell, 0));
  const TableRef<ParameterDef> table = applet().parameters();
  EXPECT_STREQ(table.rows[table.count - 1].name, x().Fg_getParameterName(cell, count - 1));
  for (const IndexedName& n : applet().namesAt)
    EXPECT_STREQ(n.name, x().Fg_getParameterName(cell, n.index)) << n.index;
  for (int bad : {count, -1}) {
    EXPECT_EQ(nullptr, x().Fg_getParameterName(cell, bad));
    EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
    EXPECT_EQ(-2070, x().Fg_getParameterId(cell, bad));
    EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
  }
  EXPECT_EQ(600, x().Fg_getParameterId(cell, 0));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
  EXPECT_EQ(100, x().Fg_getParameterIdByName(cell, "FG_WIDTH"));
  EXPECT_EQ(-2070, x().Fg_getParameterIdByName(cell, "FG_NOT_A_PARAMETER"));
  for (const NamedId& n : applet().idsByName)
    EXPECT_EQ(n.id, x().Fg_getParameterIdByName(cell, n.name)) << n.name;
}

// The help table names the registry's parameters in registry order.
TEST_P(ParameterSuite, TheHelpTableFollowsTheRegistry) {
  const auto parameters = applet().parameters();
  const auto texts = applet().helpTexts();
  ASSERT_EQ(parameters.count, texts.count);
  for (size_t i = 0; i < parameters.count; ++i)
    EXPECT_STREQ(parameters.rows[i].name, texts.rows[i].name) << i;
}

TEST_P(ParameterSuite, HelpTextsAreAnsweredPerPortByName) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  auto help = [&](const char* name, int port) {
    std::vector<char> buffer(1024, 'x');
    std::strcpy(buffer.data(), name);
    const int rc = x().Fg_getParameterWithType(cell, FG_PARAMETER_HELP_TEXT, buffer.data(), port, 6);
    if (rc != 0) {
      EXPECT_STREQ(name, buffer.data()) << "a refused query changed the buffer";
      return "<" + std::to_string(rc) + ">";
    }
    return std::string(buffer.data());
  };
  // Every parameter has a text, and both ports answer the same one.
  for (const HelpTextDef& h : applet().helpTexts())
    for (int port = 0; port < applet().ports; ++port) EXPECT_EQ(h.text, help(h.name, port)) << h.name << " port " << port;
  for (const HelpCase& c : applet().helpCases) EXPECT_EQ(c.text, help(c.name, c.port)) << c.name;
  EXPECT_EQ("<-2070>", help("FG_UNKNOWN", 0));
  EXPECT_EQ("<-2070>", help("FG_WIDTH", 2));
}

// The texts left to the application: one sentence that says what the
// parameter does.
TEST_P(ParameterSuite, HelpTextsLeftToTheApplicationSaySomething) {
  int empty = 0, ownName = 0, written = 0;
  for (const HelpTextDef& h : applet().helpTexts()) {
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
    bool exempt = false;
    for (const std::string& name : applet().writtenWithoutFullStop) exempt = exempt || name == h.name;
    EXPECT_TRUE(exempt || text.back() == '.') << h.name;
  }
  EXPECT_EQ(applet().emptyHelpTexts, empty);
  EXPECT_EQ(applet().ownNameHelpTexts, ownName);
  EXPECT_EQ(applet().writtenHelpTexts, written);
}

TEST_P(ParameterSuite, HostParametersAreAskedWithTheCallersDmaIndex) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int host = 0;
  for (const ParameterDef& def : applet().parameters()) {
    if ((def.flags & kParamHostGet) == 0) continue;
    ++host;
    EXPECT_EQ(nullptr, def.get) << def.name;
    boardsim::clearLog();
    int32_t v = -1;
    const int last = applet().ports - 1;
    ASSERT_EQ(0, getInt(cell, def.id, &v, last)) << def.name;
    const auto gets = boardsim::log(boardsim::Op::HostGet);
    ASSERT_EQ(1u, gets.size()) << def.name;
    EXPECT_EQ(def.id, gets[0].id);
    EXPECT_EQ(last, gets[0].dma);
  }
  EXPECT_EQ(applet().hostCount, host);
  int32_t dmas = 0;
  ASSERT_EQ(0, getInt(cell, FG_NR_OF_DMAS, &dmas, 0));
  EXPECT_EQ(applet().ports, dmas);
}

TEST_P(ParameterSuite, ForeignIdentifiersAndUnknownPortsAnswerInvalidParameter) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int32_t v = 0;
  std::vector<int> ids = applet().foreignIds;
  ids.push_back(101);
  for (int id : ids) {
    for (int port = 0; port < applet().ports; ++port) {
      EXPECT_EQ(-2070, setInt(cell, id, 1, port)) << id;
      EXPECT_EQ(-2070, getInt(cell, id, &v, port)) << id;
    }
  }
  EXPECT_EQ(-2070, setInt(cell, FG_WIDTH, 512, 2));
  EXPECT_EQ(-2070, getInt(cell, FG_WIDTH, &v, -1));
  EXPECT_EQ(-2070, getInt(cell, FG_PIXELDEPTH, &v, 2));
  EXPECT_EQ(-2070, setInt(cell, 1000000, 1, 0));  // never a register without direct access
  EXPECT_EQ(-12, setInt(cell, FG_PIXELDEPTH, 8, 0));
  for (int port = 0; port < applet().ports; ++port) {
    ASSERT_EQ(0, getInt(cell, FG_PIXELDEPTH, &v, port));
    EXPECT_EQ(applet().pixelDepth, v);
    EXPECT_EQ(applet().name + ".hap", getText(cell, FG_HAP_FILE, port));
    EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, FG_HAP_FILE, nullptr, port, 6));
    for (int id : {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME})
      EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, id, nullptr, port, 6)) << id;
  }
}

TEST_P(ParameterSuite, TheGeneratorIsOneUnitForBothPorts) {
  if (row(FG_GEN_WIDTH) == nullptr) GTEST_SKIP() << "no image generator";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 800, applet().ports - 1));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_GEN_WIDTH, &v, 0));
  EXPECT_EQ(800, v);
}

TEST_P(ParameterSuite, LutEntriesRoundTripPerPortAndChannel) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Entry {
    uint32_t value, index;
  };
  auto setEntry = [&](int id, uint32_t index, uint32_t value, int port) {
    Entry e{value, index};
    return x().Fg_setParameterWithType(cell, id, &e, port, 0x1002);
  };
  auto getEntry = [&](int id, uint32_t index, int port, int* rc) {
    Entry e{0xDEADu, index};
    *rc = x().Fg_getParameterWithType(cell, id, &e, port, 0x1002);
    return e.value;
  };
  const uint32_t n = applet().lutEntries;
  ASSERT_EQ(applet().lutIds.size(), applet().lutTables.size());
  for (size_t c = 0; c < applet().lutIds.size(); ++c) {
    const int id = applet().lutIds[c];
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE("channel " + std::to_string(c) + " port " + std::to_string(port));
      const uint32_t cu = static_cast<uint32_t>(c), pu = static_cast<uint32_t>(port);
      // The last entry, with the write it makes.
      boardsim::clearLog();
      const uint32_t last = n - 1 - 40 * cu - pu;
      ASSERT_EQ(0, setEntry(id, n - 1, last, port));
      int rc = -1;
      EXPECT_EQ(last, getEntry(id, n - 1, port, &rc));
      EXPECT_EQ(0, rc);
      const auto sets = boardsim::log(boardsim::Op::DesignSet);
      ASSERT_EQ(1u, sets.size());
      EXPECT_EQ(pn(port, applet().lutTables[c]), sets[0].path);
      EXPECT_EQ(port, sets[0].dma);
      EXPECT_EQ(0x1002, sets[0].valueType);
      EXPECT_EQ(n - 1, sets[0].value.index);
      // An entry inside; refused indexes and values change nothing.
      const uint32_t index = 5 + cu, value = 17 + 40 * cu + pu;
      ASSERT_EQ(0, setEntry(id, index, value, port));
      EXPECT_EQ(-6000, setEntry(id, n, 1, port));
      const uint32_t max = applet().lutMaxValue != 0 ? applet().lutMaxValue : n - 1;
      EXPECT_EQ(-6000, setEntry(id, index, max + 1, port));
      EXPECT_EQ(value, getEntry(id, index, port, &rc));
      EXPECT_EQ(0, rc);
      getEntry(id, n, port, &rc);
      EXPECT_EQ(-2070, rc);
      EXPECT_EQ(-2070, x().Fg_setParameterWithType(cell, id, nullptr, port, 0x1002));
    }
  }
}

TEST_P(ParameterSuite, PathParametersRoundTripPerPort) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  for (int id : {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME, FG_LUT_SAVE_FILE,
                 FG_LUT_CUSTOM_FILE}) {
    if (row(id) == nullptr) continue;  // the applet has no such file
    if (!applet().shading && (id == FG_SHADING_BLACK_FILENAME || id == FG_SHADING_GRAY_FILENAME))
      continue;
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE("id " + std::to_string(id) + " port " + std::to_string(port));
      const std::string path = id == FG_LUT_CUSTOM_FILE
                                   ? std::string()
                                   : dir.file("p" + std::to_string(port) + "_" + std::to_string(id));
      ASSERT_EQ(0, setText(cell, id, path, port));
      EXPECT_EQ(path, getText(cell, id, port));
      EXPECT_EQ(-2070, x().Fg_setParameterWithType(cell, id, nullptr, port, 6));
    }
  }
  if (applet().shading && row(FG_SHADING_GRAY_FILENAME) != nullptr) {
    const int last = applet().ports - 1;
    EXPECT_EQ(dir.file("p" + std::to_string(last) + "_300101"),
              getText(cell, FG_SHADING_GRAY_FILENAME, last));
    EXPECT_EQ(dir.file("p0_300101"), getText(cell, FG_SHADING_GRAY_FILENAME, 0));
  }
  // With the custom LUT in use, a custom file that does not exist is refused
  // and not taken.
  ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, 0));
  EXPECT_EQ(-2076, setText(cell, FG_LUT_CUSTOM_FILE, dir.file("missing.lut"), 0));
  EXPECT_EQ("", getText(cell, FG_LUT_CUSTOM_FILE, 0));
}

// The LUT entries of every channel of a port, read through their getters.
std::vector<std::vector<uint32_t>> lutEntries(const frametest::Exports& x, void** cell,
                                              const AppletRecord& a, int port) {
  struct Entry {
    uint32_t value, index;
  };
  std::vector<std::vector<uint32_t>> out;
  for (int id : a.lutIds) {
    std::vector<uint32_t> t;
    for (uint32_t i = 0; i < a.lutEntries; ++i) {
      Entry e{0xDEADu, i};
      EXPECT_EQ(0, x.Fg_getParameterWithType(cell, id, &e, port, 0x1002));
      t.push_back(e.value);
    }
    out.push_back(t);
  }
  return out;
}

// Replaces the entry line "<index>,...;" of the first section by `line`
// (nothing: the line goes).
std::string withEntryLine(std::string text, int index, const std::string& line) {
  const std::string key = "\n" + std::to_string(index) + ",";
  const size_t at = text.find(key);
  EXPECT_NE(std::string::npos, at);
  if (at == std::string::npos) return text;
  const size_t end = text.find('\n', at + 1);
  text.replace(at + 1, end - at, line.empty() ? std::string() : line + "\n");
  return text;
}

TEST_P(ParameterSuite, LutFilesAreCheckedWholeBeforeAnythingChanges) {
  if (applet().lutIds.empty()) GTEST_SKIP() << "no full LUT";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  int32_t outBits = 0;
  ASSERT_EQ(0, getInt(cell, FG_LUT_OUT_BITS, &outBits, 0));
  for (int port = 0; port < applet().ports; ++port) {
    SCOPED_TRACE("port " + std::to_string(port));
    // A curve in the tables, saved as the good file.
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 2.0, port));
    const std::string good = dir.file("good" + std::to_string(port) + ".lut");
    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, good, port));
    const std::string text = frametest::readFile(good);
    ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));
    const auto before = lutEntries(x(), cell, applet(), port);

    std::string lastSection = text.substr(text.rfind('['));
    lastSection = lastSection.substr(0, lastSection.find(']') + 1);
    std::string noSection = text;
    noSection.replace(noSection.rfind(lastSection), lastSection.size(), "[none]");
    const struct {
      const char* what;
      std::string text;
    } bad[] = {
        {"without its last section", noSection},
        {"missing entry line", withEntryLine(text, 5, "")},
        {"malformed entry line", withEntryLine(text, 5, "5,abc;")},
        {"entry line out of order", withEntryLine(text, 5, "6,1;")},
        {"value above the output range",
         withEntryLine(text, 5, "5," + std::to_string((uint64_t{1} << outBits)) + ";")},
        {"negative value", withEntryLine(text, 5, "5,-1;")},
        {"empty file", ""},
    };
    for (const auto& b : bad) {
      SCOPED_TRACE(b.what);
      const std::string path = dir.file("bad.lut");
      frametest::writeFile(path, b.text);
      boardsim::clearLog();
      EXPECT_EQ(-5001, setText(cell, FG_LUT_CUSTOM_FILE, path, port));
      EXPECT_EQ("", getText(cell, FG_LUT_CUSTOM_FILE, port));
      EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty()) << "the hardware was written";
      EXPECT_EQ(before, lutEntries(x(), cell, applet(), port));
    }
    // The good file with one entry changed loads whole.
    const std::string changed = dir.file("changed.lut");
    frametest::writeFile(changed, withEntryLine(text, 5, "5,1;"));
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, changed, port));
    auto expected = before;
    expected[0][5] = 1;  // the first section's entry
    EXPECT_EQ(expected, lutEntries(x(), cell, applet(), port));
    // A last section that ends early loads: its missing entries are 0.
    const size_t cut = text.find("\n10,", text.rfind('['));
    ASSERT_NE(std::string::npos, cut);
    const std::string shortened = dir.file("short.lut");
    frametest::writeFile(shortened, text.substr(0, cut + 1));
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, shortened, port));
    expected = before;
    std::fill(expected.back().begin() + 10, expected.back().end(), 0u);
    EXPECT_EQ(expected, lutEntries(x(), cell, applet(), port));
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, "", port));
  }
}

// A FIFO or a directory as the custom LUT file (table or knee) is refused at
// once as a file that cannot be read (-5001), set directly or taken by the
// LUT type: the load never waits for a FIFO's writer, and nothing changes.
TEST_P(ParameterSuite, ALutFileThatIsNoRegularFileIsRefusedAtOnce) {
  if (row(FG_LUT_CUSTOM_FILE) == nullptr || row(FG_LUT_TYPE) == nullptr)
    GTEST_SKIP() << "no LUT file";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string fifo = dir.file("fifo.lut");
  ASSERT_TRUE(frametest::makeFifo(fifo));
  const std::string folder = dir.file("folder.lut");
  ASSERT_EQ(0, mkdir(folder.c_str(), 0700));
  for (const std::string& path : {fifo, folder}) {
    SCOPED_TRACE(path);
    boardsim::clearLog();
    int direct = 0, byType = 0;
    int32_t type = -1;
    EXPECT_TRUE(frametest::returnsWithoutAWriter(fifo, [&] {
      ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 3, 0));
      ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, path, 0));  // stored only
      byType = setInt(cell, FG_LUT_TYPE, 0, 0);
      ASSERT_EQ(0, getInt(cell, FG_LUT_TYPE, &type, 0));
      ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, "", 0));
      ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, 0));
      boardsim::clearLog();
      direct = setText(cell, FG_LUT_CUSTOM_FILE, path, 0);
    }));
    EXPECT_EQ(-5001, byType);
    EXPECT_EQ(3, type);
    EXPECT_EQ(-5001, direct);
    EXPECT_EQ("", getText(cell, FG_LUT_CUSTOM_FILE, 0));
    EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty()) << "the hardware was written";
  }
}

TEST_P(ParameterSuite, LutUploadsCommitTogether) {
  if (applet().lutIds.empty()) GTEST_SKIP() << "no full LUT";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const size_t channels = applet().lutTables.size();
  for (int port = 0; port < applet().ports; ++port) {
    SCOPED_TRACE("port " + std::to_string(port));
    const std::string lastTable = pn(port, applet().lutTables.back());
    // A file holding the curve of gain 2, and the tables of gain 1 in use.
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 2.0, port));
    const std::string file = dir.file("gain2_" + std::to_string(port) + ".lut");
    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, file, port));
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 1.0, port));
    const auto before = lutEntries(x(), cell, applet(), port);

    // The last channel's upload fails: a new curve, then a file.
    boardsim::failPath(lastTable, -4242, 1, boardsim::Access::Write);
    boardsim::clearLog();
    EXPECT_EQ(-4242, setDouble(cell, FG_PROCESSING_GAIN, 3.0, port));
    double gain = 0;
    ASSERT_EQ(0, getDouble(cell, FG_PROCESSING_GAIN, &gain, port));
    EXPECT_EQ(1.0, gain);
    EXPECT_EQ(before, lutEntries(x(), cell, applet(), port));
    // The channels written before the failure hold their old tables again.
    for (size_t c = 0; c + 1 < channels; ++c) {
      const boardsim::Value v = lastWrite(pn(port, applet().lutTables[c]), port);
      ASSERT_EQ(applet().lutEntries, v.elementCount()) << c;
      for (uint32_t i = 0; i < applet().lutEntries; ++i)
        ASSERT_EQ(before[c][i], v.intElements[i]) << "channel " << c << " entry " << i;
    }

    ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));
    boardsim::failPath(lastTable, -4243, 1, boardsim::Access::Write);
    EXPECT_EQ(-4243, setText(cell, FG_LUT_CUSTOM_FILE, file, port));
    EXPECT_EQ("", getText(cell, FG_LUT_CUSTOM_FILE, port));
    EXPECT_EQ(before, lutEntries(x(), cell, applet(), port));
    // Without the failure the same file is taken.
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, file, port));
    EXPECT_NE(before, lutEntries(x(), cell, applet(), port));
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, "", port));
    ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 3, port));
  }
  boardsim::clearFailures();
}

using frametest::FileSizeLimit;
using frametest::filesIn;

// A LUT save that cannot be completed (the disk full, the file size limited)
// answers -5001 and leaves the previous file byte for byte, with nothing
// beside it; the same save goes through once it can.
TEST_P(ParameterSuite, AFailedLutSaveLeavesThePreviousFileAsItWas) {
  if (row(FG_LUT_SAVE_FILE) == nullptr) GTEST_SKIP() << "no LUT save";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  for (int port = 0; port < applet().ports; ++port) {
    SCOPED_TRACE("port " + std::to_string(port));
    const std::string path = dir.file("table" + std::to_string(port) + ".lut");
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 2.0, port));
    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, path, port));
    ASSERT_EQ(0, chmod(path.c_str(), 0640));
    const std::string previous = frametest::readFile(path);
    ASSERT_GT(previous.size(), 64u);
    const std::set<std::string> files = filesIn(dir.path());
    // Other tables: a complete save would change the file.
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 1.0, port));
    int answer = 0;
    bool limited = false;
    {
      // Nothing else is written while the limit holds.
      FileSizeLimit limit(previous.size() / 2);
      limited = limit.set();
      answer = setText(cell, FG_LUT_SAVE_FILE, path, port);
    }
    ASSERT_TRUE(limited);
    EXPECT_EQ(-5001, answer);
    EXPECT_EQ(previous, frametest::readFile(path)) << "the previous file was lost";
    EXPECT_EQ(files, filesIn(dir.path())) << "a partial file was left behind";
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);

    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, path, port));
    EXPECT_NE(previous, frametest::readFile(path));
    EXPECT_EQ(files, filesIn(dir.path()));
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777) << "the saved file keeps the permissions of the one it replaced";
  }
}

}  // namespace
}  // namespace applettest
