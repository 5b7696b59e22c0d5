// The configuration lists of alder through Fg_saveConfig / Fg_loadConfig.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "AlderFixture.h"

namespace alderdesc {
namespace {

// Port 0's section, in file order.
const std::vector<std::string> kPort0Keys = {
    "FG_TIMEOUT", "FG_TURBO_DMA_MODE", "FG_CAMERA_LINK_CAMTYPE", "FG_USEDVAL", "FG_WIDTH",
    "FG_HEIGHT", "FG_XOFFSET", "FG_YOFFSET", "FG_FORMAT", "FG_BITALIGNMENT", "FG_GEN_ENABLE",
    "FG_GEN_START", "FG_GEN_WIDTH", "FG_GEN_HEIGHT", "FG_GEN_LINE_GAP", "FG_GEN_FREQ",
    "FG_GEN_ACCURACY", "FG_GEN_TAP1", "FG_GEN_TAP2", "FG_GEN_TAP3", "FG_GEN_TAP4", "FG_GEN_ROLL",
    "FG_IMG_SELECT_PERIOD", "FG_IMG_SELECT", "FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE",
    "FG_PROCESSING_OFFSET", "FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_INVERT",
    "FG_BAYERINIT", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
    "FG_SHADING_OFFSET_ENABLE", "FG_SHADING_GAIN_ENABLE", "FG_SHADING_BLACK_FILENAME",
    "FG_SHADING_GRAY_FILENAME", "FG_SHADING_GAIN_CORRECTION_MODE",
    "FG_SHADING_GAIN_NORMALIZATION_VALUE", "FG_AREATRIGGERMODE", "FG_TRIGGERSTATE",
    "FG_TRIGGER_FRAMESPERSECOND", "FG_TRIGGERIN_DEBOUNCE", "FG_TRIGGERIN_SRC",
    "FG_TRIGGERIN_POLARITY", "FG_TRIGGERIN_DOWNSCALE", "FG_TRIGGERIN_DOWNSCALE_PHASE",
    "FG_TRIGGERIN_BYPASS_SRC", "FG_TRIGGER_MULTIPLY_PULSES", "FG_TRIGGERQUEUE_MODE",
    "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD",
    "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN0_DELAY",
    "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN1_DELAY",
    "FG_TRIGGER_PULSEFORMGEN1_WIDTH", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN2_DELAY",
    "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE",
    "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", "FG_TRIGGER_PULSEFORMGEN3_DELAY",
    "FG_TRIGGER_PULSEFORMGEN3_WIDTH", "FG_TRIGGERCC_SELECT0", "FG_TRIGGERCC_SELECT1",
    "FG_TRIGGERCC_SELECT2", "FG_TRIGGERCC_SELECT3", "FG_TRIGGEROUT_SELECT0",
    "FG_TRIGGEROUT_SELECT1", "FG_TRIGGEROUT_SELECT2", "FG_TRIGGEROUT_SELECT3",
    "FG_TRIGGEROUT_STATS_SOURCE", "FG_TRIGGER_OUTPUT_EVENT_SELECT", "FG_TRIGGER_LEGACY_MODE",
    "FG_TRIGGERMODE", "FG_EXSYNCON", "FG_FLASHON", "FG_EXPOSURE", "FG_EXSYNCDELAY",
    "FG_EXSYNCPOLARITY", "FG_STROBEPULSEDELAY", "FG_FLASH_POLARITY", "FG_PRESCALER", "FG_CCSEL0",
    "FG_CCSEL1", "FG_CCSEL2", "FG_CCSEL3", "FG_DIGIO_OUTPUT",
};

// Drops the names that start with FG_GEN_, because a save lists the generator keys in port A's
// section only. The remaining names keep the order of kPort0Keys, so the result can be compared
// element by element with sectionKeys. 12 of the 94 names are generator keys, which leaves 82.
std::vector<std::string> port1Keys() {
  std::vector<std::string> out;
  for (const auto& k : kPort0Keys) {
    if (k.rfind("FG_GEN_", 0) != 0) out.push_back(k);
  }
  return out;
}

// Adds the port number to the letter, so port 1 gives "[Port B]". sectionKeys and editKey compare
// a whole line with this text, so a header with anything after the bracket would not open its
// section.
std::string sectionLine(int port) { return std::string("[Port ") + char('A' + port) + "]"; }

// getline drops the newline and yields no extra empty line for a newline at the very end. editKey
// puts one newline after each line it keeps, so it rebuilds a text that ends in a newline exactly.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Names of the key lines of a port's section, in order.
std::vector<std::string> sectionKeys(const std::string& text, int port) {
  std::vector<std::string> out;
  // Worked out anew at each line that starts with a bracket, so any other header ends the section,
  // not only the one of the other port.
  bool inside = false;
  for (const std::string& line : lines(text)) {
    if (!line.empty() && line[0] == '[') {
      inside = line == sectionLine(port);
      continue;
    }
    // The name ends at the first equals sign, so one inside a value does no harm. Lines without
    // one are passed over, and doubled keys stay doubled, so the tests that compare whole lists
    // notice them.
    const size_t eq = line.find('=');
    if (inside && eq != std::string::npos) out.push_back(line.substr(0, eq));
  }
  return out;
}

// Replaces (value given) or removes (nullptr) the key's line in a port's section.
std::string editKey(const std::string& text, int port, const std::string& key, const char* value) {
  std::string out;
  bool inside = false, done = false;
  for (const std::string& line : lines(text)) {
    if (!line.empty() && line[0] == '[') inside = line == sectionLine(port);
    // The equals sign belongs to the search text: without it FG_IMG_SELECT would also match the
    // line of FG_IMG_SELECT_PERIOD. Once done is set, later lines with the same key are copied
    // unchanged.
    if (inside && !done && line.rfind(key + "=", 0) == 0) {
      done = true;
      if (value == nullptr) continue;
      // The value goes in as given, followed by the closing semicolon. A text value therefore has
      // to bring its own quotes, as the file names in kRefusals do.
      out += key + "=" + value + ";\n";
      continue;
    }
    out += line + "\n";
  }
  // EXPECT rather than ASSERT, since an ASSERT cannot stand in a function that returns a value. A
  // key that is not found marks the test as failed, and the text comes back without the edit.
  EXPECT_TRUE(done) << key << " not in section " << port;
  return out;
}

// Generator keys stand in port 0's section whichever port a case is about, so FG_GEN_ROLL gives 0
// even for port 1, while FG_WIDTH keeps the port asked for.
int keyPort(const std::string& key, int port) { return key.rfind("FG_GEN_", 0) == 0 ? 0 : port; }

// (path, dma) -> last value written to the design by the objects of a board.
std::map<std::pair<std::string, int>, boardsim::Value> designState(void* board) {
  std::map<std::pair<std::string, int>, boardsim::Value> out;
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet)) {
    // Assignment replaces the value of an earlier entry, so what stays for each path and dma is
    // the latest write. Only entries since the last clearLog can be seen here.
    if (e.board == board) out[{e.path, e.dma}] = e.value;
  }
  return out;
}

// Counts every write to the design, also those that repeat the value already there. Two equal
// counts around a call show that it wrote nothing, which equal getter answers alone would not.
size_t designWritesOf(void* board) {
  size_t n = 0;
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet)) n += e.board == board ? 1 : 0;
  return n;
}

class AlderConfig : public AlderTest {
 protected:
  // Every getter answer of the keys of both sections.
  std::map<std::string, std::string> answers(void** cell) {
    std::map<std::string, std::string> out;
    for (int port = 0; port < 2; ++port) {
      // The two branches differ in kind, one a named list and one a temporary, so the expression
      // makes a new vector. The range-for keeps that vector alive until the loop ends.
      for (const auto& key : port == 0 ? kPort0Keys : port1Keys()) {
        // The port is part of the map key, so "FG_WIDTH@0" and "FG_WIDTH@1" stay apart. Generator
        // keys are asked for through port 0 only and appear once.
        out[key + "@" + std::to_string(port)] = get(cell, key, port);
      }
    }
    return out;
  }

  std::string save(void** cell, const std::string& path) {
    EXPECT_EQ(0, x().Fg_saveConfig(cell, path.c_str()));
    return readFile(path);
  }

  TempDir dir_;
};

// Comparing the whole lists catches missing, extra, doubled and misplaced keys alike. The two
// literal counts also pin the expected lists themselves: a name dropped from both kPort0Keys and
// the applet would otherwise pass unnoticed.
TEST_F(AlderConfig, SaveWritesEveryKeyOfEachPortInFileOrder) {
  void** a = open(&gBoardA);
  const std::string text = save(a, dir_.file("a.qcf"));
  EXPECT_EQ(kPort0Keys, sectionKeys(text, 0));
  EXPECT_EQ(port1Keys(), sectionKeys(text, 1));
  EXPECT_EQ(94u, sectionKeys(text, 0).size());
  EXPECT_EQ(82u, sectionKeys(text, 1).size());
  // Port B follows port A.
  EXPECT_LT(text.find(sectionLine(0)), text.find(sectionLine(1)));
}

// Values that differ from the defaults, set on the first object.
struct Change {
  const char* key;
  int port;
  char kind;  // 'i' integer, 'd' double, 's' text
  // Holds integers as well. A double carries each 32-bit integer exactly, so the cast back to
  // int32_t in the set helper loses nothing.
  double number;
  const char* text;
};
// The rows are set from top to bottom, so port 1's period of 4 comes before its selected image 2,
// which has to lie below the period. The two FG_TIMEOUT rows give the ports different values, so a
// load that mixed up the sections would show.
const Change kChanges[] = {
    {"FG_TIMEOUT", 0, 'i', 1234, nullptr},
    {"FG_TIMEOUT", 1, 'i', 4321, nullptr},
    {"FG_WIDTH", 0, 'i', 1024, nullptr},
    {"FG_HEIGHT", 1, 'i', 768, nullptr},
    {"FG_XOFFSET", 1, 'i', 64, nullptr},
    {"FG_YOFFSET", 0, 'i', 33, nullptr},
    {"FG_GEN_ROLL", 1, 'i', 7, nullptr},  // one set for both ports
    {"FG_GEN_WIDTH", 0, 'i', 1000, nullptr},
    {"FG_IMG_SELECT_PERIOD", 1, 'i', 4, nullptr},
    {"FG_IMG_SELECT", 1, 'i', 2, nullptr},
    {"FG_SCALINGFACTOR_RED", 0, 'd', 1.25, nullptr},
    {"FG_SCALINGFACTOR_BLUE", 1, 'd', 0.5, nullptr},
    {"FG_PROCESSING_GAMMA", 0, 'd', 1.5, nullptr},
    {"FG_PROCESSING_GAIN", 1, 'd', 2.0, nullptr},
    {"FG_BAYERINIT", 1, 'i', 2, nullptr},
};

class AlderRoundTrip : public AlderConfig {
 protected:
  // Picks the setter by the kind letter and hands back its result, which the tests expect to be 0.
  // A letter other than 'd' and 's' is treated as an integer.
  int set(void** cell, const Change& c) {
    switch (c.kind) {
      case 'd': return setDouble(cell, c.key, c.number, c.port);
      case 's': return setText(cell, c.key, c.text, c.port);
      default: return setInt(cell, c.key, static_cast<int32_t>(c.number), c.port);
    }
  }
};

// Board A reaches its state through single setters, board B through the load alone. Getter answers
// and design writes are then compared, because an object could report the right value without
// having passed it on to the hardware.
TEST_F(AlderRoundTrip, LoadIntoAFreshObjectGivesTheSameValuesAndDesignState) {
  void** a = open(&gBoardA);
  for (const Change& c : kChanges) ASSERT_EQ(0, set(a, c)) << c.key << " on port " << c.port;
  const std::string path = dir_.file("roundtrip.qcf");
  save(a, path);

  void** b = open(&gBoardB);
  ASSERT_EQ(0, x().Fg_loadConfig(b, path.c_str()));
  EXPECT_EQ(answers(a), answers(b));
  // The answers are also held against the table itself: if a setter or the save had changed a
  // value, both objects could agree on the wrong one.
  for (const Change& c : kChanges) {
    const std::string got = get(b, c.key, c.port);
    if (c.kind == 'd') {
      EXPECT_DOUBLE_EQ(c.number, std::stod(got)) << c.key;
    } else {
      EXPECT_EQ(std::to_string(static_cast<int>(c.number)), got) << c.key;
    }
  }

  // The hardware of the second board ends where the first one is.
  const auto stateA = designState(&gBoardA);
  const auto stateB = designState(&gBoardB);
  // Runs over the first board's writes only, so paths that the load alone wrote on the second
  // board are no failure. What has to hold is that nothing written on A is missing or different on
  // B.
  for (const auto& [where, value] : stateA) {
    if (value.kind == boardsim::Value::Kind::String) continue;  // temporary file names
    auto it = stateB.find(where);
    // Has to stop the test here, since the iterator is dereferenced right after.
    ASSERT_NE(stateB.end(), it) << where.first << " dma " << where.second << " never written";
    EXPECT_EQ(value, it->second) << where.first << " dma " << where.second;
  }
}

TEST_F(AlderRoundTrip, LoadingTheSameFileTwiceWritesTheSameTrace) {
  void** a = open(&gBoardA);
  for (const Change& c : kChanges) ASSERT_EQ(0, set(a, c));
  const std::string path = dir_.file("trace.qcf");
  save(a, path);

  auto traceOf = [&](void* board) {
    void** cell = open(board);
    // Cleared after the open, so the writes of the object's start-up stay out of the trace. The
    // log is then read without a board filter, which works because nothing but the load runs in
    // between.
    boardsim::clearLog();
    EXPECT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
    std::vector<std::tuple<std::string, int, boardsim::Value>> trace;
    for (const auto& e : boardsim::log(boardsim::Op::DesignSet)) {
      if (e.value.kind != boardsim::Value::Kind::String) trace.emplace_back(e.path, e.dma, e.value);
    }
    return trace;
  };
  // Each load gets a board that this test has not used yet, so the second trace cannot be shorter
  // because the first load had already set the values.
  const auto first = traceOf(&gBoardB);
  const auto second = traceOf(&gBoardC);
  // Two empty traces would compare equal, so there must be something to compare.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

TEST_F(AlderConfig, AFileOfAnotherAppletIsRefusedAndChangesNothing) {
  void** a = open(&gBoardA);
  ASSERT_EQ(0, setInt(a, "FG_WIDTH", 512, 0));
  std::string text = save(a, dir_.file("other.qcf"));
  const size_t at = text.find("Typ='alder'");
  ASSERT_NE(std::string::npos, at);
  // The 11 characters are the length of the text searched for, quotes included. The new name has
  // as many letters, so nothing else in the file moves.
  text.replace(at, 11, "Typ='birch'");
  writeFile(dir_.file("other.qcf"), text);

  void** b = open(&gBoardB);
  const auto before = answers(b);
  // Kept beside the answers because a load that wrote values and then put them back would leave
  // the answers equal but raise this count.
  const size_t writes = designWritesOf(&gBoardB);
  EXPECT_EQ(-5000, x().Fg_loadConfig(b, dir_.file("other.qcf").c_str()));
  EXPECT_EQ(-5000, x().Fg_getLastErrorNumber(b));
  EXPECT_EQ(before, answers(b));
  EXPECT_EQ(writes, designWritesOf(&gBoardB));
}

// A value that its setter refuses is put back to what it was before the load;
// the rest of the file is still loaded.
struct Refusal {
  const char* what;
  // Chooses the section that is edited and also the board, see RefusedValuesArePutBack. Generator
  // keys still go to port 0 through keyPort.
  int port;
  // The text is written as the file needs it, quotes included. "@DIR@" stands for the test's own
  // directory, which is not known until the test runs.
  std::vector<std::pair<const char*, std::string>> edits;  // key, value text
  std::vector<const char*> unchanged;                      // keys that keep their value
  std::vector<const char*> fromFile = {};                  // keys that take the file's value
};

// The width rows each break one rule only: 4100 is a multiple of the step 4 but above the maximum
// 4096, while 1026 is inside the range but two above a multiple of 4. Rows without a fourth list
// expect nothing to be taken from the file.
const Refusal kRefusals[] = {
    {"roll out of range", 0, {{"FG_GEN_ROLL", "300"}}, {"FG_GEN_ROLL"}},
    {"width beyond the sensor", 1, {{"FG_WIDTH", "4100"}}, {"FG_WIDTH"}},
    {"width off the step", 0, {{"FG_WIDTH", "1026"}}, {"FG_WIDTH"}},
    {"white balance gain too large", 1, {{"FG_SCALINGFACTOR_RED", "9"}}, {"FG_SCALINGFACTOR_RED"}},
    {"debounce out of range", 0, {{"FG_TRIGGERIN_DEBOUNCE", "99"}}, {"FG_TRIGGERIN_DEBOUNCE"}},
    {"user LUT file missing", 0,
     {{"FG_LUT_TYPE", "0"}, {"FG_LUT_CUSTOM_FILE", "'@DIR@/missing.lut'"}},
     {"FG_LUT_TYPE", "FG_LUT_CUSTOM_FILE"}},
    // The shading apply fails, but the names and values it uses are what the
    // file asks for: they stay for the next apply.
    {"shading reference missing", 1,
     {{"FG_SHADING_GRAY_FILENAME", "'@DIR@/missing.tif'"}, {"FG_SHADING_GAIN_CORRECTION_MODE", "2"}},
     {"FG_SHADING_APPLY_SETTINGS"},
     {"FG_SHADING_GRAY_FILENAME", "FG_SHADING_GAIN_CORRECTION_MODE"}},
};

TEST_F(AlderConfig, RefusedValuesArePutBack) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.what);
    void** b = open(r.port == 0 ? &gBoardB : &gBoardC);
    // The starting text comes from the same object, so every line that is not edited asks for the
    // value the object already holds.
    std::string text = save(b, dir_.file("base.qcf"));
    for (const auto& [key, raw] : r.edits) {
      std::string value = raw;
      const size_t at = value.find("@DIR@");
      if (at != std::string::npos) value.replace(at, 5, dir_.path());
      text = editKey(text, keyPort(key, r.port), key, value.c_str());
    }
    // A value that is taken, after the refused ones in the file.
    text = editKey(text, r.port, "FG_IMG_SELECT_PERIOD", "9");
    writeFile(dir_.file("edited.qcf"), text);

    std::map<std::string, std::string> before;
    // Read through the getters just before the load rather than written into the table, so the
    // rows do not depend on what the defaults are.
    for (const char* key : r.unchanged) before[key] = get(b, key, keyPort(key, r.port));
    // A refused value does not fail the load as a whole, so the result is still 0.
    ASSERT_EQ(0, x().Fg_loadConfig(b, dir_.file("edited.qcf").c_str()));
    for (const char* key : r.unchanged) EXPECT_EQ(before[key], get(b, key, keyPort(key, r.port))) << key;
    for (const char* key : r.fromFile) {
      // Looks up the edit of the key and expands it a second time in the same way, so the expected
      // text carries the same directory as the file.
      for (const auto& [edited, raw] : r.edits) {
        if (std::string(edited) != key) continue;
        std::string value = raw;
        const size_t at = value.find("@DIR@");
        if (at != std::string::npos) value.replace(at, 5, dir_.path());
        // The getter answers without the quotes of the file, so they are cut off here. A plain "2"
        // does not start with a quote and stays as it is.
        if (value.size() >= 2 && value.front() == '\'') value = value.substr(1, value.size() - 2);
        EXPECT_EQ(value, get(b, key, keyPort(key, r.port))) << key;
      }
    }
    EXPECT_EQ("9", get(b, "FG_IMG_SELECT_PERIOD", r.port));
    // Freed in every round, because all rows of one port open the same board again.
    x().Fg_FreeGrabber(b);
  }
}

// A key that cannot be read fails the load; values applied before stay, the
// values read but not applied yet are put back.
TEST_F(AlderConfig, AKeyMissingFromPort0FailsBeforeAnythingIsApplied) {
  void** b = open(&gBoardB);
  std::string text = save(b, dir_.file("base.qcf"));
  text = editKey(text, 0, "FG_GEN_ROLL", nullptr);
  // FG_WIDTH and FG_GEN_TAP4 stand before the missing FG_GEN_ROLL in the file. A loader that
  // applied each value as it read it would have changed both before it met the gap.
  text = editKey(text, 0, "FG_WIDTH", "2048");
  text = editKey(text, 0, "FG_GEN_TAP4", "0");
  text = editKey(text, 1, "FG_WIDTH", "2048");
  writeFile(dir_.file("missing.qcf"), text);
  const auto before = answers(b);
  EXPECT_EQ(-5000, x().Fg_loadConfig(b, dir_.file("missing.qcf").c_str()));
  EXPECT_EQ(before, answers(b));
}

TEST_F(AlderConfig, AKeyMissingFromPort1FailsTheLoadBeforeAnythingChanges) {
  void** b = open(&gBoardB);
  std::string text = save(b, dir_.file("base.qcf"));
  text = editKey(text, 1, "FG_AREATRIGGERMODE", nullptr);
  // The edited period stands in port 0's section, which is complete. It may still not be applied,
  // so the sections of both ports have to be read before the first value is set.
  text = editKey(text, 0, "FG_IMG_SELECT_PERIOD", "5");
  text = editKey(text, 1, "FG_WIDTH", "2048");
  text = editKey(text, 1, "FG_SHADING_GAIN_CORRECTION_MODE", "2");
  writeFile(dir_.file("missing.qcf"), text);
  const std::string period = get(b, "FG_IMG_SELECT_PERIOD", 0);
  const std::string width = get(b, "FG_WIDTH", 1);
  const std::string mode = get(b, "FG_SHADING_GAIN_CORRECTION_MODE", 1);
  // Cleared after the getters above and directly before the load, so an empty log afterwards means
  // that the load wrote nothing at all, not even a value the design already had.
  boardsim::clearLog();
  EXPECT_EQ(-5000, x().Fg_loadConfig(b, dir_.file("missing.qcf").c_str()));
  EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
  EXPECT_EQ(period, get(b, "FG_IMG_SELECT_PERIOD", 0));
  EXPECT_EQ(width, get(b, "FG_WIDTH", 1));
  EXPECT_EQ(mode, get(b, "FG_SHADING_GAIN_CORRECTION_MODE", 1));
}

// The legacy mode is switched before any trigger parameter of the port is
// applied, so the file's new-trigger values are taken although the object
// was in legacy mode.
TEST_F(AlderConfig, TriggerLegacyModeIsAppliedFirst) {
  void** a = open(&gBoardA);
  // In the saved file the FG_TRIGGER_LEGACY_MODE line comes well after FG_TRIGGERIN_SRC, so a
  // loader that kept to the order of the lines would give the source while legacy mode is still
  // on.
  ASSERT_EQ(0, setInt(a, "FG_TRIGGER_LEGACY_MODE", 0, 0));
  ASSERT_EQ(0, setInt(a, "FG_TRIGGERIN_SRC", 3, 0));
  save(a, dir_.file("legacy.qcf"));

  void** b = open(&gBoardB);
  ASSERT_EQ(0, setInt(b, "FG_TRIGGER_LEGACY_MODE", 1, 0));
  // Makes sure that the 3 expected at the end can only come from the file.
  ASSERT_NE("3", get(b, "FG_TRIGGERIN_SRC", 0));
  ASSERT_EQ(0, x().Fg_loadConfig(b, dir_.file("legacy.qcf").c_str()));
  EXPECT_EQ("0", get(b, "FG_TRIGGER_LEGACY_MODE", 0));
  EXPECT_EQ("3", get(b, "FG_TRIGGERIN_SRC", 0));
}

// A value read back from the design for the save that cannot be read is
// saved as the applet holds it; the file stays complete and loads.
TEST_F(AlderConfig, AGetterThatFailsSavesTheHeldValue) {
  void** a = open(&gBoardA);
  const int delayId = id(a, "FG_TRIGGER_PULSEFORMGEN0_DELAY");
  for (int port = 0; port < 2; ++port) {
    // Finds the design path behind the getter by clearing the log, asking once and taking the last
    // read that was logged. This is done for each port on its own, so both reads fail during the
    // save.
    boardsim::clearLog();
    double delay = 0;
    ASSERT_EQ(0, x().Fg_getParameterWithType(a, delayId, &delay, port, 5));
    const auto reads = boardsim::log(boardsim::Op::DesignGet);
    // Taking the last element of an empty list is undefined, so the test has to stop here if the
    // getter read nothing from the design.
    ASSERT_FALSE(reads.empty());
    boardsim::failPath(reads.back().path, -77, -1, boardsim::Access::Read);
  }

  const std::string text = save(a, dir_.file("partial.qcf"));
  // The injected failures have to be gone before the second object is opened, or its load would
  // meet them too.
  boardsim::clearFailures();
  for (int port = 0; port < 2; ++port) {
    EXPECT_EQ(port == 0 ? kPort0Keys : port1Keys(), sectionKeys(text, port));
  }
  void** b = open(&gBoardB);
  EXPECT_EQ(0, x().Fg_loadConfig(b, dir_.file("partial.qcf").c_str()));
}

}  // namespace
}  // namespace alderdesc
