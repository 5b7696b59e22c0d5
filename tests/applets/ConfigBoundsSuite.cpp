// Values a setter took at a bound it computes from another value load back,
// although the file keeps 12 significant digits and the pulse-form times as
// the design runs them (whole 16 ns ticks): the generator's accuracy at the
// minimum its frequency gives and the frequency at the minimum its accuracy
// gives, the line exposure at the period, a rate whose period a pulse width
// or delay set just below it reaches once rounded to ticks, and the same in
// the legacy interface.  Each state is saved and loaded into a fresh object,
// into an object already holding some of its values and into the object
// that saved it.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

enum class At { Value, Minimum, Maximum };

struct BoundSet {
  int id;
  double value = 0;
  At at = At::Value;  // Minimum / Maximum: the bound the description publishes now
};

struct BoundCase {
  std::string what;
  std::vector<BoundSet> sets;
  // An object holding some of the state's values, loaded into too (none:
  // only a fresh object).
  std::vector<BoundSet> into = {};
};

std::vector<BoundCase> boundCases() {
  std::vector<BoundCase> cases;
  // Accuracies whose bound 62.5 / accuracy a frequency can sit at, the
  // frequency set first, then the accuracy at the minimum it publishes: bounds
  // whose 12 digits read below them and above them, from 1 MHz up.  The
  // accuracy is raised first so that the set takes frequencies below 3 MHz.
  for (int a : {3, 7, 9, 11, 12, 13, 21, 27, 41, 61}) {
    cases.push_back({"the accuracy at its minimum after a frequency of 62.5 / " + std::to_string(a),
                     {{FG_GEN_ACCURACY, 65535}, {FG_GEN_FREQ, 62.5 / a}, {FG_GEN_ACCURACY, 0, At::Minimum}}});
  }
  cases.push_back({"the frequency at its minimum after an accuracy of 17",
                   {{FG_GEN_ACCURACY, 17}, {FG_GEN_FREQ, 0, At::Minimum}}});
  cases.push_back({"the line exposure at the period",
                   {{FG_LINEPERIODE, 123.456789012}, {FG_LINEEXPOSURE, 0, At::Maximum}},
                   {{FG_LINEPERIODE, 123.456789012}}});
  // A width or delay is checked as given, the design runs it in whole ticks:
  // 30.3 us runs as 30.304 us, past the 30.303 us period of 33000 Hz.
  cases.push_back({"a width a tick past the period once rounded",
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
                    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}},
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33000}}});
  cases.push_back({"a delay a tick past the period once rounded",
                   {{FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1}, {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1},
                    {FG_TRIGGER_FRAMESPERSECOND, 33000}, {FG_TRIGGER_PULSEFORMGEN1_DELAY, 30.3}},
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33000}}});
  // A rate of 13 digits, which the file writes as 33003.3003301 (a period of
  // 30.2999999999385 us), and an exsync delay set below its own period of
  // 30.2999999999752 us, which the file writes as 30.3: only the 12 digits
  // the file keeps of the rate let it load back.
  const std::vector<BoundSet> legacy13 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                          {FG_TRIGGER_FRAMESPERSECOND, 33003.30033006}, {FG_TRIGGERMODE, 1},
                                          {FG_EXSYNCDELAY, 30.29999999996}};
  // 30.296 us, set below the 30.298 us period of 33005 Hz, runs as 30.304 us.
  cases.push_back({"a width half a tick past the period once rounded",
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33005},
                    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.296}},
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33005}}});
  // 16.008 us, half a tick below the period of a rate of 17 digits, which
  // the file keeps in 12.
  cases.push_back({"a width half a tick below the period at a rate of 17 digits",
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 62468.76561719078},
                    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 16.008}},
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 62468.76561719078}}});
  // 10^6 / 30.304: a period of whole ticks, which the file's 12 digits of the
  // rate shorten below the width.
  cases.push_back({"a rate whose period is the width, kept in 12 digits",
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 32998.94403379092},
                    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.304}},
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 32998.94403379092}}});
  cases.push_back({"legacy, an exsync delay a tick past the period once rounded",
                   {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
                    {FG_EXSYNCDELAY, 30.3}},
                   {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10}, {FG_TRIGGER_FRAMESPERSECOND, 33000}}});
  return cases;
}

// The published limit of a parameter's node on a port.
bool publishedBound(const frametest::Exports& x, void** cell, int port, int id, At at, double* out) {
  const ParameterInfoNode* n = findTreeNode(x.Fg_getParameterInfo(cell, port), id);
  if (n == nullptr) return false;
  const bool min = at == At::Minimum;
  switch (n->kind) {
    case PI_INT: *out = min ? n->data.u32.min : n->data.u32.max; return true;
    case PI_SIGNED_INT: *out = min ? n->data.i32.min : n->data.i32.max; return true;
    case PI_DOUBLE: *out = min ? n->data.dbl.min : n->data.dbl.max; return true;
    default: return false;
  }
}

// The getters' answers that differ, doubles within a relative 1e-9 (the
// file's 12 digits) taken as equal.
std::string valueDifferences(const std::string& was, const std::string& now) {
  std::istringstream a(was), b(now);
  std::string la, lb, out;
  while (std::getline(a, la) && std::getline(b, lb)) {
    if (la == lb) continue;
    const size_t ea = la.find('='), eb = lb.find('=');
    if (ea != std::string::npos && eb != std::string::npos && la.compare(0, ea, lb, 0, eb) == 0) {
      char* endA = nullptr;
      char* endB = nullptr;
      const double x = std::strtod(la.c_str() + ea + 1, &endA);
      const double y = std::strtod(lb.c_str() + eb + 1, &endB);
      if (*endA == '\0' && *endB == '\0' &&
          std::fabs(x - y) <= 1e-9 * std::max(std::fabs(x), std::fabs(y)))
        continue;
    }
    out += "  " + la + " saved, " + lb + " loaded\n";
  }
  return out;
}

TEST_P(ConfigSuite, ValuesAtBoundsComputedFromOtherValuesLoadBack) {
  frametest::TempDir dir;
  const std::string path = dir.file("bound.qcf");
  const int port = lastPort();
  bool any = false;
  for (const BoundCase& c : boundCases()) {
    bool offered = true;
    for (const BoundSet& s : c.sets) offered = offered && row(s.id) != nullptr;
    if (!offered) continue;
    any = true;
    SCOPED_TRACE(c.what);
    auto reach = [&](void** cell, const std::vector<BoundSet>& sets) {
      for (const BoundSet& s : sets) {
        double v = s.value;
        if (s.at != At::Value) {
          ASSERT_TRUE(publishedBound(x(), cell, port, s.id, s.at, &v)) << row(s.id)->name;
        }
        ASSERT_EQ(0, setNumber(cell, s.id, v, port)) << row(s.id)->name << " " << v;
      }
    };
    boardsim::clearLog();
    void** saving = open();
    ASSERT_NE(nullptr, *saving);
    reach(saving, c.sets);
    if (HasFatalFailure()) return;
    ASSERT_EQ(0, x().Fg_saveConfig(saving, path.c_str()));
    const Held saved = holding(x(), saving, applet());
    x().Fg_FreeGrabber(saving);
    *saving = nullptr;

    // The getters answer what the saving object's did (to the file's 12
    // digits), and the design, registers and limits are those of `design`.
    auto expectHeld = [&](Held got, Held design, const std::string& what) {
      EXPECT_EQ("", valueDifferences(saved.file, got.file)) << what;
      got.file = design.file = "";
      EXPECT_EQ("", heldDifferences(design, got, true)) << what << ": the design";
    };
    const Held fresh = loadedFresh(x(), applet(), path);
    EXPECT_EQ(0, fresh.loadResult);
    expectHeld(fresh, saved, "a fresh object");

    if (c.into.empty()) continue;
    boardsim::clearLog();
    void** other = open();
    ASSERT_NE(nullptr, *other);
    reach(other, c.into);
    if (HasFatalFailure()) return;
    ASSERT_EQ(0, x().Fg_loadConfig(other, path.c_str()));
    expectHeld(holding(x(), other, applet()), fresh, "an object holding some of its values");
    x().Fg_FreeGrabber(other);
    *other = nullptr;
  }
  if (!any) GTEST_SKIP() << "no parameter with a bound computed from another value";
}

// A load takes the pulse times a set can leave and no more: a set checks a
// width or delay unrounded against the period, the design runs it in whole
// 16 ns ticks, so a state the setters reach holds each time at most half a
// tick past the period (times its downscale).  Files edited past that, which
// every order of sets refuses (-2079), do not load as they stand, into a
// fresh object or into one holding the rate: whatever the load keeps is such
// a state.  The rows that sets reach load whole.
TEST_P(ConfigSuite, ALoadTakesTheTimingASetCanLeaveAndNoMore) {
  if (row(FG_TRIGGER_FRAMESPERSECOND) == nullptr) GTEST_SKIP() << "no area trigger system";
  frametest::TempDir dir;
  const std::string path = dir.file("timing.qcf");
  const int port = lastPort();
  const std::vector<BoundSet> width = {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1},
                                       {FG_TRIGGER_FRAMESPERSECOND, 33000},
                                       {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}};
  const std::vector<BoundSet> legacy = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                        {FG_TRIGGER_FRAMESPERSECOND, 33000}, {FG_TRIGGERMODE, 1},
                                        {FG_EXSYNCDELAY, 30.3}};
  // A rate of 13 digits, which the file writes as 33003.3003301 (a period of
  // 30.2999999999385 us), and an exsync delay set below its own period of
  // 30.2999999999752 us, which the file writes as 30.3: only the 12 digits
  // the file keeps of the rate let it load back.
  const std::vector<BoundSet> legacy13 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                          {FG_TRIGGER_FRAMESPERSECOND, 33003.30033006}, {FG_TRIGGERMODE, 1},
                                          {FG_EXSYNCDELAY, 30.29999999996}};
  // 30.296 us, set below the 30.298 us period of 33005 Hz, runs as 30.304 us.
  const std::vector<BoundSet> legacyBelow = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                             {FG_TRIGGER_FRAMESPERSECOND, 33005}, {FG_TRIGGERMODE, 1},
                                             {FG_EXSYNCDELAY, 30.296}};
  // A rate of 13 digits, which the file writes as 1000 (a period of
  // 1000.0000000004 us), and an exsync delay of 1000 us below it: the file
  // holds a delay at the period of its rate, which sets reach so.
  const std::vector<BoundSet> legacyAtPeriod = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                                {FG_TRIGGER_FRAMESPERSECOND, 999.9999999996}, {FG_TRIGGERMODE, 1},
                                                {FG_EXSYNCDELAY, 1000}};
  struct Case {
    const char* what;
    const std::vector<BoundSet>* sets;
    KeyEdits edits;
    // The file's rate and generator 0's time (its width, or in the legacy
    // interface its delay), and whether sets reach them: they load whole.
    double rate, time;
    bool reached;
    // The state of the object holding the rate (empty: the sets but the
    // last).
    std::vector<BoundSet> holding = {};
  };
  const Case cases[] = {
      {"a width 30.304 us at 33005 Hz", &width, {{"FG_TRIGGER_FRAMESPERSECOND", "33005"}}, 33005, 30.304, true},
      {"a width 30.304 us at 33010 Hz", &width, {{"FG_TRIGGER_FRAMESPERSECOND", "33010"}}, 33010, 30.304, false},
      {"a width 30.304 us at 33016 Hz", &width, {{"FG_TRIGGER_FRAMESPERSECOND", "33016"}}, 33016, 30.304, false},
      // 30.3 us runs as 1894 ticks, past the period of 1893.4 at 33010 Hz.
      {"a width 30.304 us at 33010 Hz, into an object at that rate", &width,
       {{"FG_TRIGGER_FRAMESPERSECOND", "33010"}}, 33010, 30.304, false,
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33010}}},
      // The width as it was set, off the tick grid: as the design runs it,
      // 1894 ticks, it is no nearer the period than the getter's 30.304.
      {"a width 30.3 us at 33010 Hz, into an object at that rate", &width,
       {{"FG_TRIGGER_FRAMESPERSECOND", "33010"}, {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "30.3"}}, 33010, 30.304, false,
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33010}}},
      {"a width of 1895 ticks at 33000 Hz", &width,
       {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "30.3190000000001"}}, 33000, 30.3190000000001, false},
      // A legacy time is the value as it was set, which a set checks as given:
      // 30.3 us is 2 ns past the period of 33005 Hz.
      {"legacy, an exsync delay 30.3 us at 33005 Hz", &legacy,
       {{"FG_TRIGGER_FRAMESPERSECOND", "33005"}}, 33005, 30.304, false},
      {"legacy, an exsync delay 30.296 us at 33005 Hz", &legacyBelow, {}, 33005, 30.304, true},
      {"legacy, an exsync delay 30.304 us at 33010 Hz", &legacy,
       {{"FG_TRIGGER_FRAMESPERSECOND", "33010"}}, 33010, 30.304, false},
      {"legacy, an exsync delay right below the period of a rate of 13 digits", &legacy13, {}, 33003.30033006,
       30.304, true},
      // A file from an object at 33000 Hz edited to that rate and delay: the
      // sets above reach them, so they load whole.
      {"legacy, an exsync delay at the period of a rate the file writes in 12 digits", &legacyAtPeriod, {}, 1000,
       1000, true},
      {"legacy, an exsync delay edited to the period of a rate edited to 1000 Hz", &legacy,
       {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_EXSYNCDELAY", "1000"}}, 1000, 1000, true},
  };
  for (const Case& c : cases) {
    bool offered = true;
    for (const BoundSet& s : *c.sets) offered = offered && row(s.id) != nullptr;
    if (!offered) continue;
    SCOPED_TRACE(c.what);
    void** saving = open();
    ASSERT_NE(nullptr, *saving);
    for (const BoundSet& s : *c.sets)
      ASSERT_EQ(0, setNumber(saving, s.id, s.value, port)) << row(s.id)->name << " " << s.value;
    ASSERT_EQ(0, x().Fg_saveConfig(saving, path.c_str()));
    x().Fg_FreeGrabber(saving);
    *saving = nullptr;
    ASSERT_NO_FATAL_FAILURE(editConfigFile(path, port, c.edits));

    // Into a fresh object, and into one holding the state before the time
    // was set (the rate and the other times).
    for (const bool holdingObject : {false, true}) {
      SCOPED_TRACE(holdingObject ? "into an object holding the rate" : "into a fresh object");
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      const std::vector<BoundSet> heldSets =
          !c.holding.empty() ? c.holding : std::vector<BoundSet>(c.sets->begin(), c.sets->end() - 1);
      for (auto s = heldSets.begin(); holdingObject && s != heldSets.end(); ++s) {
        ASSERT_EQ(0, setNumber(cell, s->id, s->value, port)) << row(s->id)->name << " " << s->value;
      }
      ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
      auto get = [&](int id) {
        int rc = 0;
        const double v = getNumber(cell, id, port, &rc);
        EXPECT_EQ(0, rc) << row(id)->name;
        return v;
      };
      // Each generator's times as ticks, against the period in ticks.
      const double periodTicks = 1e6 / get(FG_TRIGGER_FRAMESPERSECOND) * 62.5;
      for (int g = 0; g < 4; ++g) {
        const double downscale = get(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * g);
        for (int id : {FG_TRIGGER_PULSEFORMGEN0_DELAY + 4 * g, FG_TRIGGER_PULSEFORMGEN0_WIDTH + 4 * g}) {
          const double ticks = std::floor(get(id) * 62.5 + 0.5);
          EXPECT_LT(ticks, periodTicks * downscale + 0.5)
              << row(id)->name << ": a state no set reaches, at " << get(FG_TRIGGER_FRAMESPERSECOND) << " Hz";
        }
      }
      // The file's rate and time, as the getters read them back.
      const int timeId = c.sets->front().id == FG_TRIGGER_LEGACY_MODE ? FG_TRIGGER_PULSEFORMGEN0_DELAY
                                                                      : FG_TRIGGER_PULSEFORMGEN0_WIDTH;
      const bool whole = std::fabs(get(FG_TRIGGER_FRAMESPERSECOND) - c.rate) <= 1e-9 * c.rate &&
                         std::floor(get(timeId) * 62.5 + 0.5) == std::floor(c.time * 62.5 + 0.5);
      EXPECT_EQ(c.reached, whole) << (c.reached ? "the file's timing did not load whole"
                                                : "the file's timing loaded although no set reaches it");
      x().Fg_FreeGrabber(cell);
      *cell = nullptr;
    }
  }
}

}  // namespace
}  // namespace applettest

namespace applettest {
namespace {

// A file whose rate and one of its pulse times cannot stand together (no
// order of sets reaches it) loads by one rule in every object: the time
// gives way, back to what the object held, where the rate then loads, the
// times the object keeps letting it run; where they do not, the rate cannot
// load anyway and the time meets its setter, as a set of it does.  Loaded
// into a fresh object and into the object holding the saved state.
TEST_P(ConfigSuite, AFileWhoseRateAndTimeCannotStandTogetherRefusesTheTime) {
  if (row(FG_TRIGGER_FRAMESPERSECOND) == nullptr) GTEST_SKIP() << "no area trigger system";
  frametest::TempDir dir;
  const std::string path = dir.file("apart.qcf");
  const int port = lastPort();
  struct Case {
    const char* what;
    std::vector<BoundSet> sets;
    KeyEdits edits;
    int time;     // the time that gives way
    double rate;  // the file's rate
    // Whether the rate loads into a fresh object and into the holding one.
    bool rateFresh, rateHolding;
    // Where the rate cannot load into a fresh object, the time it keeps
    // instead (the file's, as the design runs it); -1: it gives way there too.
    double keptFresh = -1;
  };
  const std::vector<BoundSet> shortWidths = {
      {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 100},
      {FG_TRIGGER_PULSEFORMGEN2_WIDTH, 100}, {FG_TRIGGER_PULSEFORMGEN3_WIDTH, 100},
      {FG_TRIGGER_FRAMESPERSECOND, 777.7},   {FG_TRIGGER_PULSEFORMGEN0_DELAY, 1000}};
  const Case cases[] = {
      // 1285.856 us: past the 1285.843 us period of 777.7 Hz.
      {"a delay edited past the period", shortWidths,
       {{"FG_TRIGGER_PULSEFORMGEN0_DELAY", "1285.856"}}, FG_TRIGGER_PULSEFORMGEN0_DELAY, 777.7, true, true},
      // 249.95 Hz: a period of 4000.8 us, which a width of 4001 us does not
      // fit, and a fresh object's 4000 us does.
      {"a rate edited past the width's bound",
       {{FG_TRIGGER_FRAMESPERSECOND, 249.9}, {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4001}},
       {{"FG_TRIGGER_FRAMESPERSECOND", "249.95"}}, FG_TRIGGER_PULSEFORMGEN0_WIDTH, 249.95, true, false},
      // 778 Hz: a period of 1285.35 us, which generator 1's width of 1285.5
      // us does not fit.  A fresh object's first set of the rate meets the
      // width of 4000 us it holds (generator 0's), which the file's 100 us
      // replace only later: the width gives way all the same, and the rate
      // loads beside a fresh object's 4 us.  The object holding the width
      // keeps it, and its rate.
      {"a rate edited past a width, the rate's first set refused by another width",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 777.7},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1285.5}},
       {{"FG_TRIGGER_FRAMESPERSECOND", "778"}}, FG_TRIGGER_PULSEFORMGEN1_WIDTH, 778, true, false},
      // A width edited 1 ns past the half tick the period of 33000 Hz lets
      // a width run: a fresh object's own width of 4000 us does not fit the
      // rate either, so the width stays (as 1895 ticks) at 8 Hz.
      {"a width edited past the period, beside a fresh object's width",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}},
       {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "30.312"}}, FG_TRIGGER_PULSEFORMGEN0_WIDTH, 33000, false, true, 30.32},
      {"a width edited past the period of 777.7 Hz",
       {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 777.7}},
       {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "1285.856"}}, FG_TRIGGER_PULSEFORMGEN0_WIDTH, 777.7, false, true,
       1285.856},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    void** saving = open();
    ASSERT_NE(nullptr, *saving);
    for (const BoundSet& s : c.sets)
      ASSERT_EQ(0, setNumber(saving, s.id, s.value, port)) << row(s.id)->name << " " << s.value;
    ASSERT_EQ(0, x().Fg_saveConfig(saving, path.c_str()));
    x().Fg_FreeGrabber(saving);
    *saving = nullptr;
    ASSERT_NO_FATAL_FAILURE(editConfigFile(path, port, c.edits));
    for (const bool holdingObject : {false, true}) {
      SCOPED_TRACE(holdingObject ? "into the object holding the saved state" : "into a fresh object");
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      for (auto s = c.sets.begin(); holdingObject && s != c.sets.end(); ++s) {
        ASSERT_EQ(0, setNumber(cell, s->id, s->value, port));
      }
      int rc = 0;
      const double held = getNumber(cell, c.time, port, &rc);
      ASSERT_EQ(0, rc);
      ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
      if (holdingObject || c.keptFresh < 0)
        EXPECT_EQ(held, getNumber(cell, c.time, port, &rc)) << row(c.time)->name << ", which gives way";
      else
        EXPECT_EQ(c.keptFresh, getNumber(cell, c.time, port, &rc)) << row(c.time)->name << ", which stays";
      const double rate = getNumber(cell, FG_TRIGGER_FRAMESPERSECOND, port, &rc);
      EXPECT_EQ(holdingObject ? c.rateHolding : c.rateFresh, std::fabs(rate - c.rate) <= 1e-9 * c.rate)
          << "the rate " << rate;
      x().Fg_FreeGrabber(cell);
      *cell = nullptr;
    }
  }
}

}  // namespace
}  // namespace applettest
