// Set and get dispatch of every applet, driven by the parameter table the
// plug-in dispatches on: every settable parameter round-trips a value on both
// ports and refuses a bad one with its code, every read-only one refuses a
// set; names, indexes, counts and help texts follow the registry.
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AppletSuite.h"
#include "OpenWatch.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

// Both tallies are consumed while the table is walked: a settable parameter must take its id out
// of exactly one of them. What is left at the end are ids that match no settable parameter, and
// each of those is reported by the two loops below.
TEST_P(ParameterSuite, EverySettableParameterHasACase) {
  std::map<int, int> cases;
  for (const NumericCase& c : applet().numericCases) ++cases[c.id];
  std::map<int, int> pointers;
  for (int id : applet().pointerIds) ++pointers[id];
  for (const ParameterDef& def : applet().parameters()) {
    if (def.set == nullptr) continue;
    // A parameter served by pointer is not comparable as a number, so it must be declared with the
    // pointer form and must not have a numeric case as well. It is then taken out of the tally,
    // and the numeric check below is skipped for it.
    if (pointers.count(def.id) != 0) {
      EXPECT_EQ(ValueForm::Pointer, def.form) << def.name;
      EXPECT_EQ(0, cases.count(def.id)) << def.name;
      pointers.erase(def.id);
      continue;
    }
    // Indexing the map inserts a zero for an id that is not there, so a parameter without a case
    // reads 0 and one listed twice reads 2; both fail against 1. The erase also removes the entry
    // just inserted, which keeps it out of the leftovers.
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
  // A case names its parameter, the preconditions, one good value, one bad value and the code that
  // the bad one must answer.
  for (const NumericCase& c : applet().numericCases) {
    const ParameterDef* def = row(c.id);
    ASSERT_NE(nullptr, def) << c.id;
    ASSERT_NE(nullptr, def->set) << def->name;
    // Each case opens a grabber of its own, so the preconditions set for one case are not made on
    // the handle the next one uses. The ports of one case share the handle.
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE(std::string(def->name) + " port " + std::to_string(port));
      // Preconditions are set in list order on the port under test, ahead of the value itself. The
      // row is looked up first because the failure message of the second assertion reads its name.
      for (const Pre& p : c.pre) {
        ASSERT_NE(nullptr, row(p.id)) << p.id;
        ASSERT_EQ(0, setNumber(cell, p.id, p.value, port)) << "precondition " << row(p.id)->name;
      }
      // The good value goes in before the bad one, so there is a known value that the refusal
      // could damage. The same comparison is made twice, once after the accepted set and once
      // after the refused one.
      ASSERT_EQ(0, setNumber(cell, c.id, c.good, port));
      int rc = 0;
      double v = getNumber(cell, c.id, port, &rc);
      ASSERT_EQ(0, rc);
      // The expectation passes through asStored because the value read back may differ from the
      // one given, depending on the parameter. The tolerance only absorbs floating-point noise.
      EXPECT_NEAR(asStored(c.id, c.good), v, 1e-9);
      EXPECT_EQ(c.badCode, setNumber(cell, c.id, c.bad, port));
      // The last error is read directly after the refused set, before the next get, so that no
      // other call comes between the refusal and the code it stored.
      EXPECT_EQ(c.badCode, x().Fg_getLastErrorNumber(cell));
      v = getNumber(cell, c.id, port, &rc);
      ASSERT_EQ(0, rc);
      EXPECT_NEAR(asStored(c.id, c.good), v, 1e-9) << "a refused value changed the parameter";
    }
    x().Fg_FreeGrabber(cell);
  }
}

// A parameter is read-only here when its table row has no set function. The refusal must come from
// the dispatch alone: code -12 as answer and as last error, with no write logged for the design or
// for the host.
TEST_P(ParameterSuite, ReadOnlyParametersRefuseASetOnBothPorts) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (const ParameterDef& def : applet().parameters()) {
    if (def.set != nullptr) continue;
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE(std::string(def.name) + " port " + std::to_string(port));
      // Clearing inside the port loop makes the two empty-log checks speak of this one set. With
      // one clear at the top, a write caused by an earlier parameter would be blamed on all that
      // follow.
      boardsim::clearLog();
      // The type argument is 1 for each parameter, whatever form its row declares, so the buffer
      // is made far larger than a single number and zeroed.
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
  // The settable and read-only totals are counted from the table itself and compared with the
  // figures recorded for the applet, so a row that gains or loses its set function shows up even
  // if every single parameter still behaves consistently.
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int settable = 0, readOnly = 0;
  // The conditional yields one of the two counters itself, not a copy, so the increment lands in
  // the counter that was chosen.
  for (const ParameterDef& def : applet().parameters()) (def.set != nullptr ? settable : readOnly)++;
  // The answer is the help text, written over the name: room for the
  // longest text, as the host gives.
  char name[1024] = "FG_WIDTH";
  for (int port = 0; port < applet().ports; ++port) {
    // The get below overwrites the name with the answer, so the name has to be written again for
    // each port. Without this the second pass would ask for the help text of a help text.
    std::strcpy(name, "FG_WIDTH");
    // The refused set runs first and hands over the same buffer. The get that follows succeeds
    // only if the name is still in it.
    EXPECT_EQ(-12, x().Fg_setParameterWithType(cell, FG_PARAMETER_HELP_TEXT, name, port, 6));
    EXPECT_EQ(0, x().Fg_getParameterWithType(cell, FG_PARAMETER_HELP_TEXT, name, port, 6));
  }
  // The help-text query is answered by the dispatch even when the table has no row for it. It is
  // then added by hand, so that the total agrees with the recorded count; with a row of its own it
  // was already counted in the loop.
  if (row(FG_PARAMETER_HELP_TEXT) == nullptr) ++readOnly;  // the unnamed help-text query
  EXPECT_EQ(applet().settableCount, settable);
  EXPECT_EQ(applet().readOnlyCount, readOnly);
}

// Three sources must agree: the recorded count, the parameter table and the lookups of the
// plug-in. The position of a row in the table is its index, its name leads to its id, and its
// index leads to the same id.
TEST_P(ParameterSuite, NamesIndexesAndCountsFollowTheRegistry) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int count = applet().registryCount;
  // Both counts are asserted before the walk. The loop takes its index from the table rows, so a
  // table of another length would otherwise produce one misleading failure per row.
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
  // The two ends are checked by position as well: index 0 against a fixed name, and the last index
  // against the last row of the table.
  const TableRef<ParameterDef> table = applet().parameters();
  EXPECT_STREQ(table.rows[table.count - 1].name, x().Fg_getParameterName(cell, count - 1));
  for (const IndexedName& n : applet().namesAt)
    EXPECT_STREQ(n.name, x().Fg_getParameterName(cell, n.index)) << n.index;
  // The count is the first index past the end and -1 lies just below the start. A name lookup
  // reports both by a null pointer, an id lookup by the code itself, and each stores -2070 as the
  // last error.
  for (int bad : {count, -1}) {
    EXPECT_EQ(nullptr, x().Fg_getParameterName(cell, bad));
    EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
    EXPECT_EQ(-2070, x().Fg_getParameterId(cell, bad));
    EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
  }
  // This success comes straight after failed lookups, so the zero checked next shows that a
  // successful lookup resets the last error and does not merely leave it alone.
  EXPECT_EQ(600, x().Fg_getParameterId(cell, 0));
  EXPECT_EQ(0, x().Fg_getLastErrorNumber(cell));
  EXPECT_EQ(100, x().Fg_getParameterIdByName(cell, "FG_WIDTH"));
  EXPECT_EQ(-2070, x().Fg_getParameterIdByName(cell, "FG_NOT_A_PARAMETER"));
  for (const NamedId& n : applet().idsByName)
    EXPECT_EQ(n.id, x().Fg_getParameterIdByName(cell, n.name)) << n.name;
}

// The last error after every lookup, allocation and configuration file
// export: a success stores 0, a failure its own code (a configuration file
// that is not there -5000), and the parameter count and the description tree
// leave it as it was.  Before each call the last error holds a code none of
// them stores (a forwarded call the host refused).
TEST_P(ParameterSuite, LookupsAllocationsAndConfigurationFilesStoreTheirOwnLastError) {
  // The test is table driven. Each row holds a call, its expected answer and the last error it
  // must leave, and the loop at the end puts a known error in place before it runs the row.
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string saved = dir.file("saved.qcf");
  constexpr int kSeed = -4242;
  // The marker shares a field with real codes, so it must be a value that no row expects to be
  // stored. The codes in the table are zero or negative, which leaves 1 free.
  constexpr int kKept = 1;  // the call leaves the last error alone
  const int count = x().Fg_getNrOfParameter(cell);
  uint64_t mask = 0;
  std::string event;
  // The event names differ between applets, so the first bit that has a name is searched for. The
  // loop stops as soon as a name is found, and the pair of mask and name then serves the event
  // rows in both directions.
  for (int bit = 0; bit < 64 && event.empty(); ++bit) {
    const char* name = x().Fg_getEventName(cell, uint64_t{1} << bit);
    if (name != nullptr) {
      mask = uint64_t{1} << bit;
      event = name;
    }
  }
  ASSERT_FALSE(event.empty());
  const bool shading = applet().shading;
  // Captured by reference in the rows below: the row that allocates shading for port 0 fills it,
  // the two access rows after it read it, and the end of the test frees it. On an applet without
  // shading it stays null.
  void* access = nullptr;
  auto number = [](int64_t v) { return std::to_string(v); };
  auto text = [](const char* t) { return t != nullptr ? std::string(t) : std::string("(null)"); };
  // Answers are compared as text so that ids, names, masks and pointers fit in one table. A null
  // name becomes "(null)", and a pointer whose value cannot be predicted is reduced to a word such
  // as "tree" or "object".
  struct Case {
    std::string what;
    std::function<std::string()> call;
    std::string answer;
    int lastError;  // or kKept
  };
  // The order of the rows matters. The configuration is saved before it is loaded, and shading is
  // allocated before access is asked for twice. Answer and last error are separate columns because
  // they can differ: loading a missing configuration file answers -2076 but stores -5000.
  const Case cases[] = {
      {"Fg_getParameterId 0", [&] { return number(x().Fg_getParameterId(cell, 0)); }, "600", 0},
      {"Fg_getParameterId past the last",
       [&] { return number(x().Fg_getParameterId(cell, count)); }, "-2070", -2070},
      {"Fg_getParameterId -1", [&] { return number(x().Fg_getParameterId(cell, -1)); }, "-2070",
       -2070},
      {"Fg_getParameterName 0", [&] { return text(x().Fg_getParameterName(cell, 0)); },
       "FG_TIMEOUT", 0},
      {"Fg_getParameterName past the last",
       [&] { return text(x().Fg_getParameterName(cell, count)); }, "(null)", -2070},
      {"Fg_getParameterName -1", [&] { return text(x().Fg_getParameterName(cell, -1)); }, "(null)",
       -2070},
      {"Fg_getParameterIdByName FG_WIDTH",
       [&] { return number(x().Fg_getParameterIdByName(cell, "FG_WIDTH")); }, "100", 0},
      {"Fg_getParameterIdByName unknown",
       [&] { return number(x().Fg_getParameterIdByName(cell, "FG_NOT_A_PARAMETER")); }, "-2070",
       -2070},
      {"Fg_getParameterIdByName empty",
       [&] { return number(x().Fg_getParameterIdByName(cell, "")); }, "-2070", -2070},
      {"Fg_getParameterIdByName no name",
       [&] { return number(x().Fg_getParameterIdByName(cell, nullptr)); }, "-2070", -2070},
      {"Fg_getEventMask " + event,
       [&] { return number(static_cast<int64_t>(x().Fg_getEventMask(cell, event.c_str()))); },
       number(static_cast<int64_t>(mask)), 0},
      {"Fg_getEventMask unknown",
       [&] { return number(static_cast<int64_t>(x().Fg_getEventMask(cell, "NoSuchEvent"))); }, "0",
       -2070},
      {"Fg_getEventMask no name",
       [&] { return number(static_cast<int64_t>(x().Fg_getEventMask(cell, nullptr))); }, "0",
       -2070},
      {"Fg_getEventName of " + event, [&] { return text(x().Fg_getEventName(cell, mask)); }, event,
       0},
      {"Fg_getEventName of no single event", [&] { return text(x().Fg_getEventName(cell, 0)); },
       "(null)", -2070},
      {"Fg_getNrOfParameter", [&] { return number(x().Fg_getNrOfParameter(cell)); }, number(count),
       kKept},
      {"Fg_getParameterInfo 0",
       [&] { return std::string(x().Fg_getParameterInfo(cell, 0) != nullptr ? "tree" : "none"); },
       "tree", kKept},
      {"Fg_getParameterInfo 4",
       [&] { return std::string(x().Fg_getParameterInfo(cell, 4) != nullptr ? "tree" : "none"); },
       "none", kKept},
      {"Fg_saveConfig", [&] { return number(x().Fg_saveConfig(cell, saved.c_str())); }, "0", 0},
      {"Fg_saveConfig without the extension",
       [&] { return number(x().Fg_saveConfig(cell, dir.file("saved.txt").c_str())); }, "-5001",
       -5001},
      {"Fg_loadConfig", [&] { return number(x().Fg_loadConfig(cell, saved.c_str())); }, "0", 0},
      {"Fg_loadConfig of a file that is not there",
       [&] { return number(x().Fg_loadConfig(cell, dir.file("missing.qcf").c_str())); }, "-2076",
       -5000},
      {"Fg_AllocShading past the last port",
       [&] { return std::string(x().Fg_AllocShading(cell, 0, applet().ports) ? "object" : "none"); },
       "none", -1},
      {"Fg_AllocShading 0",
       [&] {
         // The pointer is kept outside the row because the access rows need the same object. With
         // shading the first access answers 0 and the second -2070; without it the pointer is null
         // and both answer -2130.
         access = x().Fg_AllocShading(cell, 0, 0);
         return std::string(access != nullptr ? "object" : "none");
       },
       shading ? "object" : "none", shading ? 0 : -1},
      {"Shad_GetAccess", [&] { return number(x().Shad_GetAccess(cell, access)); },
       shading ? "0" : "-2130", shading ? 0 : -2130},
      {"Shad_GetAccess again", [&] { return number(x().Shad_GetAccess(cell, access)); },
       shading ? "-2070" : "-2130", shading ? -2070 : -2130},
  };
  // For example, after the seed -4242 a lookup of index 0 must leave 0, a lookup past the end must
  // leave -2070, and the parameter count must leave -4242 untouched.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The failure is armed anew for each row, since each row needs the refused acquire again. The
    // two assertions after it make sure the seed really is the last error, or a call that stores
    // nothing could pass as one that stores 0.
    boardsim::failFunction("Fg_AcquireEx", kSeed, 1);
    ASSERT_EQ(kSeed, x().Fg_AcquireEx(cell, 0, 1, 0, nullptr));
    ASSERT_EQ(kSeed, x().Fg_getLastErrorNumber(cell));
    // The call runs inside the comparison, and the last error is read right after it with no
    // plug-in call between them.
    EXPECT_EQ(c.answer, c.call());
    EXPECT_EQ(c.lastError == kKept ? kSeed : c.lastError, x().Fg_getLastErrorNumber(cell));
  }
  // Dropped without an upload.
  if (access != nullptr) x().Fg_FreeShading(cell, access);
}

// The help table names the registry's parameters in registry order.
TEST_P(ParameterSuite, TheHelpTableFollowsTheRegistry) {
  // Equal counts are asserted first because the loop indexes both tables with the same position.
  const auto parameters = applet().parameters();
  const auto texts = applet().helpTexts();
  ASSERT_EQ(parameters.count, texts.count);
  for (size_t i = 0; i < parameters.count; ++i)
    EXPECT_STREQ(parameters.rows[i].name, texts.rows[i].name) << i;
}

// What a parameter's help text must be about: one of its alternatives must
// hold, each a list of terms joined by "+", every term in the text (case
// aside), a term starting with "!" not in it.  The words tell similar
// parameters apart, so that two texts swapped between them fail.
struct HelpSubject {
  // The exact parameter name. Subjects whose name is not in the applet's table are skipped by the
  // test, so one list serves applets with different parameters.
  std::string name;
  std::vector<std::string> alternatives;
};

// The terms are written in lower case because the matcher compares them with a lower-case text; a
// capital letter in a term would never be found. Where two parameters have similar texts, a term
// with "!" keeps them apart, as with the pulse counters and the parameters that clear them.
std::vector<HelpSubject> helpSubjects() {
  std::vector<HelpSubject> s = {
      {"FG_TIMEOUT", {"timeout"}},
      {"FG_WIDTH", {"width of the acquisition"}},
      {"FG_HEIGHT", {"height of the acquisition"}},
      {"FG_XOFFSET", {"x-offset", "horizontal offset"}},
      {"FG_YOFFSET", {"y-offset", "vertical offset"}},
      {"FG_CAMERA_WIDTH", {"width of the source camera"}},
      {"FG_CAMERA_HEIGHT", {"height of the source camera"}},
      {"FG_DEVICETAPGEOMETRY", {"tap geometry"}},
      {"FG_FORMAT", {"pixel format"}},
      {"FG_PIXELDEPTH", {"processing bit depth"}},
      {"FG_BITALIGNMENT", {"aligned"}},
      {"FG_CUSTOM_BIT_SHIFT_RIGHT", {"bit shift"}},
      {"FG_CAMERA_LINK_CAMTYPE", {"camera link mode", "camera link format", "camera link tap"}},
      {"FG_USEDVAL", {"dval"}},
      {"FG_GEN_ENABLE", {"generator"}},
      {"FG_IMG_SELECT_PERIOD", {"length of"}},
      {"FG_IMG_SELECT", {"which image", "index of the image"}},
      {"FG_NOISEFILTER", {"noise"}},
      {"FG_TURBO_DMA_MODE", {"dma performance", "turbo", "fastest"}},
      {"FG_DMASTATUS", {"status of the dma"}},
      {"FG_CAMSTATUS", {"status of a connected"}},
      {"FG_CAMSTATUS_EXTENDED", {"extended status"}},
      {"FG_FILLLEVEL", {"fill level"}},
      {"FG_OVERFLOW", {"overflow", "fill level of the buffers"}},
      {"FG_APPLET_ID", {"applet id", "identification"}},
      {"FG_APPLET_VERSION", {"version"}},
      {"FG_APPLET_REVISION", {"revision"}},
      {"FG_HAP_FILE", {"hardware-applet"}},
      {"FG_LUT_TYPE", {"custom values", "computed by", "computed from"}},
      {"FG_LUT_CUSTOM_FILE", {"custom lookup", "is loaded"}},
      {"FG_LUT_SAVE_FILE", {"save", "written"}},
      {"FG_LUT_IN_BITS", {"lut input", "lookup table input"}},
      {"FG_LUT_OUT_BITS", {"lut output", "lookup table output"}},
      {"FG_LUT_IMPLEMENTATION_TYPE", {"implement"}},
      {"FG_LUT_VALUE_RED", {"red lut", "red lookup"}},
      {"FG_LUT_VALUE_GREEN", {"green lut", "green lookup"}},
      {"FG_LUT_VALUE_BLUE", {"blue lut", "blue lookup"}},
      {"FG_LUT_VALUE", {"lut values"}},
      {"FG_LUT_BASEPOINTS", {"base points"}},
      {"FG_PROCESSING_GAIN", {"gain correction value", "gain factor"}},
      {"FG_PROCESSING_GAMMA", {"gamma"}},
      {"FG_PROCESSING_OFFSET", {"offset correction value", "offset added"}},
      {"FG_PROCESSING_INVERT", {"invert"}},
      {"FG_SCALINGFACTOR_RED", {"red gain"}},
      {"FG_SCALINGFACTOR_GREEN", {"green gain"}},
      {"FG_SCALINGFACTOR_BLUE", {"blue gain"}},
      {"FG_BAYERINIT", {"bayer pattern"}},
      {"FG_SHADING_BLACK_FILENAME", {"black"}},
      {"FG_SHADING_GRAY_FILENAME", {"gray image", "gray reference"}},
      {"FG_SHADING_APPLY_SETTINGS", {"load files", "loads the reference"}},
      {"FG_SHADING_OFFSET_ENABLE", {"enables the offset correction"}},
      {"FG_SHADING_GAIN_ENABLE", {"enables the gain correction"}},
      {"FG_SHADING_GAIN_CORRECTION_MODE", {"mode", "how the target level"}},
      {"FG_SHADING_GAIN_NORMALIZATION_VALUE", {"normaliz", "target level+values"}},
      {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", {"dead pixel interpolation"}},
      {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", {"threshold"}},
      {"FG_AREATRIGGERMODE", {"area trigger", "area camera", "trigger pulses of the camera"}},
      {"FG_TRIGGERSTATE", {"state of the trigger", "starts or stops"}},
      {"FG_TRIGGER_LEGACY_MODE", {"legacy"}},
      {"FG_TRIGGER_FRAMESPERSECOND", {"frame rate", "generated trigger pulses", "frames per second"}},
      {"FG_TRIGGERIN_SRC", {"external trigger mode"}},
      {"FG_TRIGGERIN_BYPASS_SRC", {"bypass", "external trigger mode"}},
      {"FG_TRIGGERIN_POLARITY", {"polarity", "active level", "active at"}},
      {"FG_TRIGGERIN_DEBOUNCE", {"debounce"}},
      {"FG_TRIGGERIN_DOWNSCALE", {"downscale of the trigger", "of which one"}},
      {"FG_TRIGGERIN_DOWNSCALE_PHASE", {"pulse index", "index of the input pulse"}},
      {"FG_TRIGGERIN_STATS_FREQUENCY", {"current frequency"}},
      {"FG_TRIGGERIN_STATS_MAXFREQUENCY", {"maximum", "highest"}},
      {"FG_TRIGGERIN_STATS_MINFREQUENCY", {"minimum", "lowest"}},
      {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", {"minimum and maximum", "lowest and highest"}},
      {"FG_TRIGGERIN_STATS_PULSECOUNT", {"count+input+!clear"}},
      {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", {"clear+input"}},
      {"FG_TRIGGEROUT_STATS_PULSECOUNT", {"pulse count+!input+!clear", "pulses counted at the selected"}},
      {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", {"clear+counter+!input"}},
      {"FG_TRIGGEROUT_STATS_SOURCE", {"analyzed", "whose output pulses"}},
      {"FG_TRIGGER_OUTPUT_EVENT_SELECT", {"event"}},
      {"FG_TRIGGERQUEUE_MODE", {"limitation"}},
      {"FG_TRIGGERQUEUE_FILLLEVEL", {"trigger queue"}},
      {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", {"pulses in queue", "software trigger pulses waiting"}},
      {"FG_SENDSOFTWARETRIGGER", {"add pulses", "generates a software trigger", "pulses added"}},
      {"FG_SOFTWARETRIGGER_IS_BUSY", {"still"}},
      {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", {"fill level on event"}},
      {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", {"fill level off event"}},
      {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", {"exceed+!clear", "faster"}},
      {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", {"clear+exceeded"}},
      {"FG_MISSING_CAMERA_FRAME_RESPONSE", {"no frame"}},
      {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", {"clear+missing"}},
      {"FG_TRIGGER_MULTIPLY_PULSES", {"upscale"}},
      {"FG_DIGIO_INPUT", {"input"}},
      {"FG_DIGIO_OUTPUT", {"output"}},
      {"FG_LINETRIGGERMODE", {"line trigger"}},
      {"FG_LINETRIGGERINPOLARITY", {"polarity of the line trigger"}},
      {"FG_LINETRIGGERDEBOUNCING", {"line trigger debouncing"}},
      {"FG_LINETRIGGERDELAY", {"delay of the exsync"}},
      {"FG_LINEPERIODE", {"exsync period"}},
      {"FG_LINEEXPOSURE", {"exsync signal pulse"}},
      {"FG_IMGTRIGGERMODE", {"image generation"}},
      {"FG_IMGTRIGGERINPOLARITY", {"polarity of the image trigger"}},
      {"FG_IMGTRIGGERDEBOUNCING", {"debouncing+!line"}},
      {"FG_IMGTRIGGERGATEDELAY", {"image gate"}},
      {"FG_IMGTRIGGERINSRC", {"image trigger input signal source"}},
      {"FG_IMGTRIGGERON", {"image trigger module"}},
      {"FG_IMGTRIGGER_ASYNC_HEIGHT", {"async"}},
      {"FG_IMGTRIGGER_IS_BUSY", {"image trigger is busy"}},
      {"FG_LINETRIGGERINSRC", {"exsync generation"}},
      {"FG_LINE_DOWNSCALE", {"downscale factor of the trigger"}},
      {"FG_LINE_DOWNSCALEINIT", {"phase of the downscaling"}},
      {"FG_LUT_ENABLE", {"lut and processing"}},
      {"FG_SENSORREADOUT", {"sensor readout"}},
      {"FG_SETSOFTWARETRIGGER", {"software trigger signal on"}},
      {"FG_SHAFTENCODERINSRC", {"source b"}},
      {"FG_SHAFTENCODERLEADING", {"leading"}},
      {"FG_SHAFTENCODERMODE", {"shaft encoder mode"}},
      {"FG_SHAFTENCODERON", {"encoder filter"}},
      // Legacy trigger parameters: their own name, or a text of their own.
      {"FG_EXSYNCON", {"fg_exsyncon", "exsync signal output"}},
      {"FG_EXSYNCPOLARITY", {"fg_exsyncpolarity", "polarity of the exsync"}},
      {"FG_FLASHON", {"fg_flashon", "flash signal on"}},
      {"FG_FLASH_POLARITY", {"fg_flash_polarity", "flash signal polarity"}},
      {"FG_STROBEPULSEDELAY", {"fg_strobepulsedelay", "delay of the flash"}},
  };
  // The families, one row per member; texts shared by a whole family
  // cannot be told apart, those naming their member can.
  for (int g = 0; g < 4; ++g) {
    // Names count from 0 while the camera control outputs in the texts count from 1. For g = 2 the
    // parameter FG_TRIGGERCC_SELECT2 may be recognised by "cc3" and FG_CCSEL2 by "cc 3", whereas
    // the generator texts use "generator 2".
    const std::string n = std::to_string(g), gen = "FG_TRIGGER_PULSEFORMGEN" + n;
    s.push_back({gen + "_DELAY", {"delay between the input", "delay+generator " + n}});
    s.push_back({gen + "_WIDTH", {"signal output width", "width+generator " + n}});
    s.push_back({gen + "_DOWNSCALE", {"downscale factor of the pulse form", "which pulse form generator " + n}});
    s.push_back({gen + "_DOWNSCALE_PHASE", {"select the pulse index", "generator " + n + " passes on"}});
    const std::string cc = "cc" + std::to_string(g + 1);
    s.push_back({"FG_TRIGGERCC_SELECT" + n, {"output source+!pin", cc}});
    s.push_back({"FG_CCSEL" + n, {"fg_ccsel" + n, "cc " + std::to_string(g + 1)}});
  }
  // All eight members share one term that does not name the member, so a swap among them goes
  // unnoticed by the subject words.
  for (int o = 0; o < 8; ++o) s.push_back({"FG_TRIGGEROUT_SELECT" + std::to_string(o), {"pin allocation"}});
  return s;
}

std::string lowerCase(std::string text) {
  // The conversion to unsigned char comes first because tolower is undefined for negative values
  // other than EOF, and a plain char above 127 can be negative.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Whether a (lower-case) text is about the subject.
bool isAbout(const std::string& text, const HelpSubject& subject) {
  // The first alternative whose terms all hold decides. Take "count+input+!clear" and the text
  // "clears the input count": "count" and "input" are found, but "clear" is found too although it
  // must be absent, so this alternative fails and the next one is tried.
  for (const std::string& alternative : subject.alternatives) {
    bool holds = true;
    size_t start = 0;
    // The bound includes the size so that the term after the last plus sign is still read. After
    // that term the start becomes the size plus one and the loop ends.
    while (holds && start <= alternative.size()) {
      size_t end = alternative.find('+', start);
      if (end == std::string::npos) end = alternative.size();
      std::string term = alternative.substr(start, end - start);
      const bool absent = !term.empty() && term[0] == '!';
      if (absent) term.erase(0, 1);
      // One comparison covers both kinds of term: a plain term holds when it is found, a negated
      // one when it is not found. The mark was erased above, so only the word itself is searched
      // for.
      holds = (text.find(term) == std::string::npos) == absent;
      start = end + 1;
    }
    if (holds) return true;
  }
  return false;
}

TEST_P(ParameterSuite, HelpTextsAreAnsweredPerPortByName) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // The helper returns either the help text or the refusal code in angle brackets, such as
  // "<-2070>". A refusal can then be compared like a text and is not mistaken for an empty help
  // text, which is a valid answer.
  auto help = [&](const char* name, int port) {
    // The buffer is filled with a letter instead of zeros. If an answer longer than the name came
    // without its terminator, the letters behind it would show up in the result.
    std::vector<char> buffer(1024, 'x');
    // The buffer works in both directions: it carries the parameter name into the query and the
    // help text out of it.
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

  // Each text is about its own parameter, on every port: the subject words
  // hold, and a text that is a parameter's name is its own name.
  std::set<std::string> names;
  // All parameter names are collected so that a text which is merely a name can be recognised,
  // whichever parameter it belongs to.
  for (const ParameterDef& def : applet().parameters()) names.insert(def.name);
  const std::vector<HelpSubject> subjects = helpSubjects();
  for (int port = 0; port < applet().ports; ++port) {
    for (const HelpTextDef& h : applet().helpTexts()) {
      const std::string text = help(h.name, port);
      // Some texts consist only of a parameter name. Such a text must be the name of the parameter
      // asked for; another parameter's name means that two rows are mixed up.
      if (names.count(text) != 0) {
        EXPECT_EQ(h.name, text) << "port " << port;
      }
    }
    std::vector<std::pair<const HelpSubject*, std::string>> texts;  // subject, lower-case text
    for (const HelpSubject& subject : subjects) {
      // The subject list covers more parameters than one applet has to offer, and asking for a
      // missing one would only yield the refusal code.
      if (names.count(subject.name) == 0) continue;
      const std::string text = help(subject.name.c_str(), port);
      const bool about = isAbout(lowerCase(text), subject);
      EXPECT_TRUE(about) << subject.name << " port " << port << " answers \"" << text << "\"";
      // Only texts that match their own subject go on to the pairwise comparison. One that already
      // failed would add further failures that say nothing new. The stored pointer stays valid
      // because the subject list is constant for the whole test.
      if (about) texts.emplace_back(&subject, lowerCase(text));
    }
    // The words tell the applet's texts apart: two different texts, swapped,
    // fail at least one of their subjects.
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) {
        // Identical texts, as shared by a whole family, cannot be told apart by any words, and
        // swapping them would change nothing.
        if (texts[i].second == texts[j].second) continue;
        // A pair is reported only if each text also fits the subject of the other. If just one
        // direction fails, a swap of the two would be noticed by the subject check above.
        EXPECT_FALSE(isAbout(texts[j].second, *texts[i].first) &&
                     isAbout(texts[i].second, *texts[j].first))
            << "the subject words cannot tell " << texts[i].first->name << " from "
            << texts[j].first->name << " (port " << port << ")";
      }
  }
}

// The texts left to the application: one sentence that says what the
// parameter does.
TEST_P(ParameterSuite, HelpTextsLeftToTheApplicationSaySomething) {
  // Each text falls into exactly one of three classes: empty, the parameter's own name, or
  // written. The totals are compared with the applet's record, so a text that moves from one class
  // to another is noticed even if it is well formed.
  int empty = 0, ownName = 0, written = 0;
  for (const HelpTextDef& h : applet().helpTexts()) {
    const std::string text = h.text;
    // The empty texts have to leave the loop here, because the last character is read further down
    // and an empty string has none.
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
    // The applet's record lists the parameters whose written text may lack the full stop. The
    // minimum length still applies to them.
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
  // Counts the rows flagged as answered by the host. The total is compared with the applet's
  // record, so a lost flag cannot quietly shrink the set that is checked.
  int host = 0;
  for (const ParameterDef& def : applet().parameters()) {
    if ((def.flags & kParamHostGet) == 0) continue;
    ++host;
    // A host parameter has no get function of its own, as the dispatch is expected to forward the
    // question.
    EXPECT_EQ(nullptr, def.get) << def.name;
    boardsim::clearLog();
    int32_t v = -1;
    // The last port is used because on an applet with two ports its index is 1. A dispatch that
    // passed a fixed 0 to the host would go unnoticed if port 0 were asked.
    const int last = applet().ports - 1;
    ASSERT_EQ(0, getInt(cell, def.id, &v, last)) << def.name;
    const auto gets = boardsim::log(boardsim::Op::HostGet);
    // Exactly one forwarded get is expected, with the caller's id and index. The log was cleared
    // for this parameter, so its first entry belongs to this call.
    ASSERT_EQ(1u, gets.size()) << def.name;
    EXPECT_EQ(def.id, gets[0].id);
    EXPECT_EQ(last, gets[0].dma);
  }
  EXPECT_EQ(applet().hostCount, host);
  int32_t dmas = 0;
  // The number of DMA channels that the host reports must equal the port count on which the loops
  // of this suite rely.
  ASSERT_EQ(0, getInt(cell, FG_NR_OF_DMAS, &dmas, 0));
  EXPECT_EQ(applet().ports, dmas);
}

TEST_P(ParameterSuite, ForeignIdentifiersAndUnknownPortsAnswerInvalidParameter) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int32_t v = 0;
  std::vector<int> ids = applet().foreignIds;
  // Identifier 101 is added to the applet's own list of foreign ones, so it is tested on every
  // applet.
  ids.push_back(101);
  for (int id : ids) {
    for (int port = 0; port < applet().ports; ++port) {
      EXPECT_EQ(-2070, setInt(cell, id, 1, port)) << id;
      EXPECT_EQ(-2070, getInt(cell, id, &v, port)) << id;
    }
  }
  // Known parameters are now asked on ports that do not exist, above and below the range. They
  // answer the same code as an unknown identifier, for sets and gets alike.
  EXPECT_EQ(-2070, setInt(cell, FG_WIDTH, 512, 2));
  EXPECT_EQ(-2070, getInt(cell, FG_WIDTH, &v, -1));
  EXPECT_EQ(-2070, getInt(cell, FG_PIXELDEPTH, &v, 2));
  EXPECT_EQ(-2070, setInt(cell, 1000000, 1, 0));  // never a register without direct access
  // A contrast to the lines above: identifier and port are valid here, and only the set is not
  // allowed, so the code is -12 and not -2070.
  EXPECT_EQ(-12, setInt(cell, FG_PIXELDEPTH, 8, 0));
  for (int port = 0; port < applet().ports; ++port) {
    ASSERT_EQ(0, getInt(cell, FG_PIXELDEPTH, &v, port));
    EXPECT_EQ(applet().pixelDepth, v);
    EXPECT_EQ(applet().name + ".hap", getText(cell, FG_HAP_FILE, port));
    // A null buffer is refused with the invalid-parameter code even though identifier, port and
    // type are the ones a text query uses.
    EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, FG_HAP_FILE, nullptr, port, 6));
    for (int id : {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME})
      EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, id, nullptr, port, 6)) << id;
  }
}

TEST_P(ParameterSuite, TheGeneratorIsOneUnitForBothPorts) {
  if (row(FG_GEN_WIDTH) == nullptr) GTEST_SKIP() << "no image generator";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // Written through the last port and read through port 0. With two ports the value 800 can only
  // arrive if both reach the same generator width; with a single port this is a plain round trip.
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 800, applet().ports - 1));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_GEN_WIDTH, &v, 0));
  EXPECT_EQ(800, v);
}

TEST_P(ParameterSuite, LutEntriesRoundTripPerPortAndChannel) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Entry {
    // The value comes first and the index second. The calls below pass the address of this pair
    // with type 0x1002, so the order of the fields is part of what the plug-in expects.
    uint32_t value, index;
  };
  auto setEntry = [&](int id, uint32_t index, uint32_t value, int port) {
    Entry e{value, index};
    return x().Fg_setParameterWithType(cell, id, &e, port, 0x1002);
  };
  auto getEntry = [&](int id, uint32_t index, int port, int* rc) {
    // The value starts as 0xDEAD, so a get that reports success without filling the field does not
    // look like a stored entry.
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
      // The value depends on channel and port, so a write that lands in the wrong table is seen.
      // With 1024 entries, channel 1 on port 1 gets 1023 - 40 - 1 = 982. The arithmetic is
      // unsigned, so the table must be large enough for the subtraction.
      const uint32_t last = n - 1 - 40 * cu - pu;
      ASSERT_EQ(0, setEntry(id, n - 1, last, port));
      int rc = -1;
      EXPECT_EQ(last, getEntry(id, n - 1, port, &rc));
      EXPECT_EQ(0, rc);
      const auto sets = boardsim::log(boardsim::Op::DesignSet);
      // One entry must cause one write, to the table of this channel and port, with the entry's
      // index kept. The get in between must not have written anything either.
      ASSERT_EQ(1u, sets.size());
      EXPECT_EQ(pn(port, applet().lutTables[c]), sets[0].path);
      EXPECT_EQ(port, sets[0].dma);
      EXPECT_EQ(0x1002, sets[0].valueType);
      EXPECT_EQ(n - 1, sets[0].value.index);
      // An entry inside; refused indexes and values change nothing.
      const uint32_t index = 5 + cu, value = 17 + 40 * cu + pu;
      ASSERT_EQ(0, setEntry(id, index, value, port));
      // Index n is the first one past the end, as entries run from 0 to n - 1.
      EXPECT_EQ(-6000, setEntry(id, n, 1, port));
      // A recorded maximum of 0 means that the applet states none; the highest entry index then
      // serves as the largest value. The value tested is one above the limit.
      const uint32_t max = applet().lutMaxValue != 0 ? applet().lutMaxValue : n - 1;
      EXPECT_EQ(-6000, setEntry(id, index, max + 1, port));
      // Reading the entry again shows that neither refused set has touched it. A set past the end
      // answers -6000, while the get past the end below answers -2070.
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
      // The custom LUT file is loaded when it is set, so a name without a file behind it could be
      // refused; the empty path is round-tripped for it instead. The other names contain port and
      // identifier, for example p1_300101, so no two parameters or ports share a path.
      const std::string path = id == FG_LUT_CUSTOM_FILE
                                   ? std::string()
                                   : dir.file("p" + std::to_string(port) + "_" + std::to_string(id));
      ASSERT_EQ(0, setText(cell, id, path, port));
      EXPECT_EQ(path, getText(cell, id, port));
      EXPECT_EQ(-2070, x().Fg_setParameterWithType(cell, id, nullptr, port, 6));
    }
  }
  // This runs after the loop has set every port. Port 0 must still return its own path, which
  // would fail if the ports shared one stored name. The number in the file names is the identifier
  // of the gray image parameter.
  if (applet().shading && row(FG_SHADING_GRAY_FILENAME) != nullptr) {
    const int last = applet().ports - 1;
    EXPECT_EQ(dir.file("p" + std::to_string(last) + "_300101"),
              getText(cell, FG_SHADING_GRAY_FILENAME, last));
    EXPECT_EQ(dir.file("p0_300101"), getText(cell, FG_SHADING_GRAY_FILENAME, 0));
  }
  // With the custom LUT in use, a custom file that does not exist is refused
  // and not taken.
  ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, 0));
  // The refusal must leave the stored name as it was, which is empty since the round trip above
  // set it so.
  EXPECT_EQ(-2076, setText(cell, FG_LUT_CUSTOM_FILE, dir.file("missing.lut"), 0));
  EXPECT_EQ("", getText(cell, FG_LUT_CUSTOM_FILE, 0));
}

// The LUT entries of every channel of a port, read through their getters.
std::vector<std::vector<uint32_t>> lutEntries(const frametest::Exports& x, void** cell,
                                              const AppletRecord& a, int port) {
  struct Entry {
    uint32_t value, index;
  };
  // The outer position follows the order of the applet's channel ids, the inner one is the entry
  // index. Two results can therefore be compared as a whole with one operator.
  std::vector<std::vector<uint32_t>> out;
  for (int id : a.lutIds) {
    std::vector<uint32_t> t;
    for (uint32_t i = 0; i < a.lutEntries; ++i) {
      Entry e{0xDEADu, i};
      // A non-fatal check is needed here, because the fatal assertions of GoogleTest can only be
      // used in functions that return void.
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
  // The newline in front keeps index 5 from matching inside "15,". The search starts at the top of
  // the text, so the first section that has such a line is the one changed.
  const std::string key = "\n" + std::to_string(index) + ",";
  const size_t at = text.find(key);
  EXPECT_NE(std::string::npos, at);
  if (at == std::string::npos) return text;
  const size_t end = text.find('\n', at + 1);
  // The replaced range begins after the leading newline and includes the one that ends the line.
  // In "\n5,7;\n" the line break before the 5 stays and "5,7;\n" goes, so removing a line leaves
  // no blank one behind.
  text.replace(at + 1, end - at, line.empty() ? std::string() : line + "\n");
  return text;
}

// The file with the entry lines of index `from` on left out of its first
// section (with `everySection`, of every section).
std::string withSectionsEndingAt(const std::string& text, int from, bool everySection) {
  std::string out;
  // Starts at -1 so that the first bracket line opens section 0. Lines before it belong to no
  // section.
  int section = -1;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    // The end is moved past the newline so that copied lines keep it. A last line without one runs
    // to the end of the text.
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(at, end - at);
    if (line[0] == '[') ++section;
    const bool entry = line.find(',') != std::string::npos;
    // The conversion to a number stops at the comma, so it yields the entry index. With a start of
    // 10, the line of entry 9 is kept and that of entry 10 is dropped. Lines without a comma, such
    // as the section headers, are copied in any case.
    if (!(entry && (everySection || section == 0) && std::atoi(line.c_str()) >= from)) out += line;
    at = end;
  }
  return out;
}

// Holds about 8 bytes for every page of the process's address space, and
// reports the size 0.
constexpr const char* kPageMap = "/proc/self/pagemap";

TEST_P(ParameterSuite, LutFilesAreCheckedWholeBeforeAnythingChanges) {
  if (applet().lutIds.empty()) GTEST_SKIP() << "no full LUT";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  // The output width gives the first value that does not fit: with 8 bits that is 1 shifted left
  // by 8, or 256. One of the bad files below uses it.
  int32_t outBits = 0;
  ASSERT_EQ(0, getInt(cell, FG_LUT_OUT_BITS, &outBits, 0));
  for (int port = 0; port < applet().ports; ++port) {
    SCOPED_TRACE("port " + std::to_string(port));
    // A curve in the tables, saved as the good file.
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 2.0, port));
    const std::string good = dir.file("good" + std::to_string(port) + ".lut");
    // Setting the save file name is what writes the file. The text read back from it is the
    // pattern from which the bad files and the altered good ones are made.
    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, good, port));
    const std::string text = frametest::readFile(good);
    ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));
    // Read after the switch to the custom type, so that this is the state each refused file must
    // leave in place.
    const auto before = lutEntries(x(), cell, applet(), port);

    // Cuts out the header of the last section, from its opening to its closing bracket. Renaming
    // that header makes the section impossible to find while its entry lines remain in the file.
    std::string lastSection = text.substr(text.rfind('['));
    lastSection = lastSection.substr(0, lastSection.find(']') + 1);
    std::string noSection = text;
    noSection.replace(noSection.rfind(lastSection), lastSection.size(), "[none]");
    struct Bad {
      // The constructor lets a row give only a label and a text. Reads then do not fail and the
      // text is written to a scratch file; a row with a path of its own uses that file as it is.
      Bad(const char* w, std::string t, off_t from = -1, std::string p = std::string())
          : what(w), text(std::move(t)), failFrom(from), path(std::move(p)) {}
      const char* what;
      std::string text;
      off_t failFrom;    // reads of the file fail from this byte on (-1: none)
      std::string path;  // another file instead of the text
    };
    std::vector<Bad> bad = {
        {"without its last section", noSection},
        {"missing entry line", withEntryLine(text, 5, "")},
        {"malformed entry line", withEntryLine(text, 5, "5,abc;")},
        {"entry line out of order", withEntryLine(text, 5, "6,1;")},
        {"value above the output range",
         withEntryLine(text, 5, "5," + std::to_string((uint64_t{1} << outBits)) + ";")},
        {"negative value", withEntryLine(text, 5, "5,-1;")},
        {"empty file", ""},
        // A disk error inside the last section is no end of the file.
        {"a read that fails inside the last section", text,
         static_cast<off_t>(text.find("\n10,", text.rfind('[')))},
    };
    // A first section that ends early, followed by sections that hold its
    // missing entries.
    if (applet().lutIds.size() > 1)
      bad.push_back(
          {"short first section, then whole ones", withSectionsEndingAt(text, 10, false)});
    // A file of the system whose status gives no size while it holds far
    // more than the limit is refused once the load has read the limit.
    if (port == 0 && access(kPageMap, R_OK) == 0)
      bad.push_back({"a file that holds more than its size tells", "", -1, kPageMap});
    for (const auto& b : bad) {
      SCOPED_TRACE(b.what);
      // All texts share one scratch name, rewritten for each case, so each load must really read
      // the file again instead of relying on the name.
      const std::string path = b.path.empty() ? dir.file("bad.lut") : b.path;
      if (b.path.empty()) frametest::writeFile(path, b.text);
      // Owned by the loop body, so the read failure ends with its own case and the next file is
      // read normally.
      std::unique_ptr<openwatch::ReadFault> fault;
      if (b.failFrom >= 0) {
        fault = std::make_unique<openwatch::ReadFault>(path, b.failFrom);
        ASSERT_TRUE(fault->armed());
      }
      boardsim::clearLog();
      EXPECT_EQ(-5001, setText(cell, FG_LUT_CUSTOM_FILE, path, port));
      if (fault) {
        // Without this check the case could pass for another reason, since a refusal alone does
        // not tell whether the load got as far as the failing bytes.
        EXPECT_LT(0, fault->failures()) << "no read reached the failing part";
      }
      EXPECT_EQ("", getText(cell, FG_LUT_CUSTOM_FILE, port));
      // The hardware must not be written even for a moment. Comparing the tables alone would miss
      // an upload that was taken back afterwards.
      EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty()) << "the hardware was written";
      EXPECT_EQ(before, lutEntries(x(), cell, applet(), port));
    }
    // The good file with one entry changed loads whole.
    const std::string changed = dir.file("changed.lut");
    frametest::writeFile(changed, withEntryLine(text, 5, "5,1;"));
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, changed, port));
    // Only entry 5 of the first section was changed in the file, so only the first table may
    // differ from the earlier state, and only there.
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
    // Entries 0 to 9 come from the file and the rest become 0 rather than keeping what the table
    // held. This applies to the section at the end of the file; a short first section followed by
    // whole ones was among the refused files above.
    std::fill(expected.back().begin() + 10, expected.back().end(), 0u);
    EXPECT_EQ(expected, lutEntries(x(), cell, applet(), port));
    // Every section ending early loads: each table gets its first 10 values
    // and zeros.
    const std::string everyShort = dir.file("every-short.lut");
    frametest::writeFile(everyShort, withSectionsEndingAt(text, 10, true));
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, everyShort, port));
    expected = before;
    for (auto& t : expected) std::fill(t.begin() + 10, t.end(), 0u);
    EXPECT_EQ(expected, lutEntries(x(), cell, applet(), port));
    // Clears the custom file so that the port is left without one.
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, "", port));
  }
}

// A LUT saved through the plug-in loads back whole: every entry of every
// channel, the last one included, comes back into the tables and the design.
// The tables are followed through the design's uploads (reading every entry
// through its getter would cost more than the rest of the case).
TEST_P(ParameterSuite, ASavedLutLoadsBackEveryEntryOfEveryChannel) {
  if (applet().lutIds.empty()) GTEST_SKIP() << "no full LUT";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  struct Entry {
    uint32_t value, index;
  };
  const uint32_t n = applet().lutEntries;
  const size_t channels = applet().lutIds.size();
  ASSERT_EQ(channels, applet().lutTables.size());
  // Collects the last table written to the design for each channel of a port. It depends on whole
  // tables having been uploaded, which is why it is called after a change of curve or a file load
  // and not after single entries were set.
  auto uploaded = [&](int port) {
    std::vector<std::vector<uint64_t>> tables;
    for (const std::string& table : applet().lutTables)
      tables.push_back(lastWrite(pn(port, table), port).intElements);
    return tables;
  };
  auto entry = [&](size_t c, uint32_t index, int port) {
    Entry e{0xDEADu, index};
    EXPECT_EQ(0, x().Fg_getParameterWithType(cell, applet().lutIds[c], &e, port, 0x1002));
    return uint64_t{e.value};
  };
  for (int port = 0; port < applet().ports; ++port) {
    SCOPED_TRACE("port " + std::to_string(port));
    // An inverted curve, with the first and the last entry of each channel
    // its own: no two channels alike, and no entry where a fresh curve has it.
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_PROCESSING_INVERT, 1, port));
    auto saved = uploaded(port);
    for (size_t c = 0; c < channels; ++c) {
      ASSERT_EQ(n, saved[c].size()) << "channel " << c;
      const uint32_t cu = static_cast<uint32_t>(c), pu = static_cast<uint32_t>(port);
      // With 1024 entries, channel 1 on port 0 gets the value 8 in its last entry and 513 in entry
      // 0. The offsets differ per channel and port, so exchanged channels or a last entry that was
      // dropped are both detected.
      for (Entry e : {Entry{3 + 5 * cu + pu, n - 1}, Entry{n / 2 + cu + 2 * pu, 0}}) {
        ASSERT_EQ(0, x().Fg_setParameterWithType(cell, applet().lutIds[c], &e, port, 0x1002)) << c;
        // Single-entry sets are not whole-table uploads, so the remembered copy is patched by hand
        // to match what the tables now hold.
        saved[c][e.index] = e.value;
      }
    }
    const std::string path = dir.file("whole" + std::to_string(port) + ".lut");
    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, path, port));

    // Other tables, then the file.
    ASSERT_EQ(0, setInt(cell, FG_PROCESSING_INVERT, 0, port));
    // Makes sure the tables really have changed before the file is loaded. If they had not, a load
    // that did nothing would pass.
    ASSERT_NE(saved, uploaded(port));
    ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));
    boardsim::clearLog();
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, path, port));
    const auto loaded = uploaded(port);
    for (size_t c = 0; c < channels; ++c) {
      SCOPED_TRACE("channel " + std::to_string(c));
      ASSERT_EQ(n, loaded[c].size());
      // A fatal check ends the test at the first wrong entry, where a plain one could print a line
      // for each of them.
      for (uint32_t i = 0; i < n; ++i) ASSERT_EQ(saved[c][i], loaded[c][i]) << "entry " << i;
      // The uploads show what the design received; these three samples show that the getters
      // answer from the same tables.
      for (uint32_t i : {0u, n / 2, n - 1}) EXPECT_EQ(saved[c][i], entry(c, i, port)) << "entry " << i;
    }
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, "", port));
    // Returns the port to type 3, the type under which a custom file name is only stored and not
    // loaded.
    ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 3, port));
  }
}

// A colour LUT file that a save replaces (a new file put in its place) while
// a load reads it gives the tables of one version whole, never sections of
// both.  Here the file is replaced by the other of two versions right after
// every open of it.
TEST_P(ParameterSuite, ALutFileReplacedWhileItLoadsGivesOneVersionWhole) {
  // At least two channels are needed, because a mixture of versions can only show between the
  // sections of one file.
  if (applet().lutIds.size() < 2) GTEST_SKIP() << "no colour LUT";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const int port = 0;
  // Two versions, saved through the plug-in.
  const std::string versions[2] = {dir.file("version0.lut"), dir.file("version1.lut")};
  std::vector<std::vector<uint32_t>> tables[2];
  ASSERT_EQ(0, setInt(cell, FG_PROCESSING_INVERT, 1, port));
  ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, versions[0], port));
  // The tables are read right after each save, so each set is exactly what its file holds. The two
  // sets must differ, or a mixture could not be recognised.
  tables[0] = lutEntries(x(), cell, applet(), port);
  ASSERT_EQ(0, setInt(cell, FG_PROCESSING_INVERT, 0, port));
  ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 2.0, port));
  ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, versions[1], port));
  tables[1] = lutEntries(x(), cell, applet(), port);
  ASSERT_NE(tables[0], tables[1]);
  ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 1.0, port));
  ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));

  const std::string path = dir.file("loaded.lut");
  const std::string next = dir.file("next.lut");
  int current = 0;
  // The name to load starts as a hard link to one version, so exchanging the file never rewrites
  // the contents of either version.
  ASSERT_EQ(0, link(versions[current].c_str(), path.c_str()));
  bool replaced = true;
  // Renaming swaps the directory entry in one step, while a descriptor that is already open keeps
  // reading the old file. Each call switches to the other version; this also matters because a
  // rename between two links to the same file does nothing and would leave the temporary name
  // behind.
  openwatch::AfterOpen replace("/loaded.lut", [&] {
    current = 1 - current;
    replaced = replaced && link(versions[current].c_str(), next.c_str()) == 0 &&
               rename(next.c_str(), path.c_str()) == 0;
  });
  // Several loads are made so that both versions get their turn as the file that is opened. Either
  // version is accepted, only a mixture is not.
  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE("load " + std::to_string(load));
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, path, port));
    const auto loaded = lutEntries(x(), cell, applet(), port);
    EXPECT_TRUE(loaded == tables[0] || loaded == tables[1]) << "sections of both versions";
  }
  EXPECT_TRUE(replaced);
  // Shows that the replacement really ran. If no open had been noticed, the file would have stayed
  // the same and the test would prove nothing.
  EXPECT_LT(0, replace.opens());
  ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, "", port));
  ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 3, port));
}

// A FIFO or a directory as the custom LUT file (table or knee) is refused at
// once as a file that cannot be read (-5001), set directly or taken by the
// LUT type: the load never waits for a FIFO's writer, and nothing changes.
TEST_P(ParameterSuite, ALutFileThatIsNoRegularFileIsRefusedAtOnce) {
  if (row(FG_LUT_CUSTOM_FILE) == nullptr || row(FG_LUT_TYPE) == nullptr)
    GTEST_SKIP() << "no LUT file";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const frametest::NonRegularFiles odd(".lut");
  ASSERT_TRUE(odd.made());
  for (const std::string& path : odd.paths()) {
    SCOPED_TRACE(path);
    boardsim::clearLog();
    // The results leave the timed function through these variables. A fatal assertion inside it
    // only ends that function, so the zeros then remain and fail the checks for -5001 below.
    int direct = 0, byType = 0;
    int32_t type = -1;
    EXPECT_TRUE(odd.returnsAtOnce([&] {
      // Two ways lead to a load. First the name is stored under type 3 and the switch to type 0
      // has to read it; then, with type 0 in force, setting the name reads it directly.
      ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 3, 0));
      ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, path, 0));  // stored only
      byType = setInt(cell, FG_LUT_TYPE, 0, 0);
      ASSERT_EQ(0, getInt(cell, FG_LUT_TYPE, &type, 0));
      // The name has to be cleared before type 0 can be chosen, as the switch would otherwise meet
      // the same unreadable path again.
      ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, "", 0));
      ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, 0));
      // The accepted switch to type 0 may write to the design, so the log is cleared again and the
      // final check covers only the direct set.
      boardsim::clearLog();
      direct = setText(cell, FG_LUT_CUSTOM_FILE, path, 0);
    }));
    EXPECT_EQ(-5001, byType);
    // The refused switch must leave the previous type in force.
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
    // The failure is placed on the last table on purpose: when it strikes, the other channels may
    // already be written, and these are the ones that have to be put back.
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
    // The code of the failed write is passed on to the caller, and both the stored gain and the
    // tables return to the state of gain 1.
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
    // Another code than in the first round, so the answer can be tied to this failure and not to
    // the earlier one.
    boardsim::failPath(lastTable, -4243, 1, boardsim::Access::Write);
    EXPECT_EQ(-4243, setText(cell, FG_LUT_CUSTOM_FILE, file, port));
    EXPECT_EQ("", getText(cell, FG_LUT_CUSTOM_FILE, port));
    EXPECT_EQ(before, lutEntries(x(), cell, applet(), port));
    // Without the failure the same file is taken.
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, file, port));
    // The tables of gain 2 now take effect, which shows that the file was good and that only the
    // failed upload had kept it out.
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
// beside it; the same save goes through once it can.  So does a save in
// place, to a file with a second hard link.
TEST_P(ParameterSuite, AFailedLutSaveLeavesThePreviousFileAsItWas) {
  if (row(FG_LUT_SAVE_FILE) == nullptr) GTEST_SKIP() << "no LUT save";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  // Two rounds per port, the second with an additional hard link: round 3 is port 1 with the link.
  // The file names differ, so the rounds do not disturb each other.
  for (int round = 0; round < 2 * applet().ports; ++round) {
    const int port = round / 2;
    const bool linked = round % 2 == 1;
    SCOPED_TRACE("port " + std::to_string(port) + (linked ? ", a second hard link" : ""));
    const std::string path =
        dir.file("table" + std::to_string(port) + (linked ? "_linked" : "") + ".lut");
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 2.0, port));
    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, path, port));
    // A recognisable mode is set so that the later checks can tell whether the file kept its
    // permissions or received the defaults of a new one.
    ASSERT_EQ(0, chmod(path.c_str(), 0640));
    const std::string partner = path + ".partner";
    if (linked) {
      ASSERT_EQ(0, link(path.c_str(), partner.c_str()));
    }
    const std::string previous = frametest::readFile(path);
    ASSERT_GT(previous.size(), 64u);
    // Listed after the second link was made, so that both names belong to the expected contents of
    // the directory.
    const std::set<std::string> files = filesIn(dir.path());
    // Other tables: a complete save would change the file.
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 1.0, port));
    int answer = 0;
    bool limited = false;
    {
      // Nothing else is written while the limit holds.
      FileSizeLimit limit(previous.size() / 2);
      // The results are only stored here and checked after the block, since a failure message
      // might itself have to be written to a file while the limit holds.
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

    // The same save without the limit must succeed and change the file, which also shows that the
    // tables of gain 1 were worth saving and that the earlier refusal came from the limit.
    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, path, port));
    EXPECT_NE(previous, frametest::readFile(path));
    EXPECT_EQ(files, filesIn(dir.path()));
    ASSERT_EQ(0, stat(path.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777) << "the saved file keeps the permissions of the one it replaced";
    if (linked) {
      // Equal contents under both names mean that the link was kept and the file was written in
      // place. A new file put under the first name would have left the old contents under the
      // second.
      EXPECT_EQ(frametest::readFile(path), frametest::readFile(partner));
    }
  }
}

}  // namespace
}  // namespace applettest
