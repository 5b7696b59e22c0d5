// hazel's knee LUT through the plug-in: 1025 base points per camera port,
// uploaded as the start points (0 .. 1023) and end points (1 .. 1024) of the
// design's 1024 segments, computed from the processing values, loaded from
// knee files, written point by point through FG_LUT_VALUE.  Whatever fails,
// the points a get answers, the parameter values and the design agree.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppletTestSupport.h"
#include "OpenWatch.h"
#include "SaveTargets.h"
#include "capcore5.h"
#include "params/ParameterIds.h"

namespace {

using applettest::pn;
using namespace qx;

constexpr int kPoints = 1025;
constexpr int kInjected = -4242;  // no code of the runtime's own
// The input of the last base point: the top of the curve, and of the values
// a base point may take (the inverted curve reaches 1 - kTop).
const double kTop = 65536.0 / 65535.0;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

std::string startKey(int port) { return pn(port, "LookupTable_LookupTable_StartBasePoints"); }
std::string endKey(int port) { return pn(port, "LookupTable_LookupTable_EndBasePoints"); }

class HazelKnee : public applettest::AppletTest {
 protected:
  const char* pluginPath() const override { return QX_HAZEL_PLUGIN; }

  void SetUp() override {
    AppletTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("hazel_knee_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    boardsim::clearFailures();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    AppletTest::TearDown();
  }

  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  int setPoint(void** cell, uint32_t index, double value, int port) {
    KneeLutPoint point{value, index, 0};
    return x().Fg_setParameterWithType(cell, FG_LUT_VALUE, &point, port, FG_VT_KNEE_POINT);
  }
  int getPoint(void** cell, uint32_t index, int port, double* value) {
    KneeLutPoint point{-7.0, index, 0};
    const int rc = x().Fg_getParameterWithType(cell, FG_LUT_VALUE, &point, port, FG_VT_KNEE_POINT);
    *value = point.value;
    EXPECT_EQ(index, point.index);
    return rc;
  }
  // The 1025 base points the port answers.
  std::vector<double> points(void** cell, int port) {
    std::vector<double> out(kPoints, 0.0);
    for (int i = 0; i < kPoints; ++i)
      EXPECT_EQ(0, getPoint(cell, static_cast<uint32_t>(i), port, &out[i])) << i;
    return out;
  }
  // What the design holds now in a base-point table of 1024 doubles.
  static std::vector<double> design(const std::string& path) {
    const auto v = boardsim::currentValue(path);
    EXPECT_TRUE(v.has_value()) << path;
    return v ? v->realElements : std::vector<double>{};
  }
  // The design holds the points: start = points 0 .. 1023, end = 1 .. 1024.
  static void expectDesignHolds(const std::vector<double>& p, int port) {
    ASSERT_EQ(size_t{kPoints}, p.size());
    EXPECT_EQ(std::vector<double>(p.begin(), p.end() - 1), design(startKey(port)));
    EXPECT_EQ(std::vector<double>(p.begin() + 1, p.end()), design(endKey(port)));
  }
  // Design writes of the base-point tables in the log since the last clear.
  static size_t basePointWrites(int port) {
    return applettest::designSets(startKey(port)).size() +
           applettest::designSets(endKey(port)).size();
  }

  std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
  }

  std::filesystem::path dir_;
};

// ---- curves

struct CurveCase {
  const char* name;
  double offset, gain, gamma;
  int32_t invert;
  std::function<double(int)> point;  // expected base point i
};

// Base point i stands for input 64 i of 65535.
double xOf(int i) { return 64.0 * i / 65535.0; }

TEST_F(HazelKnee, ProcessingValuesComputeAndUploadTheCurve) {
  const std::vector<CurveCase> cases = {
      {"start values: identity", 0.0, 1.0, 1.0, 0, [](int i) { return xOf(i); }},
      {"invert", 0.0, 1.0, 1.0, 1, [](int i) { return 1.0 - xOf(i); }},
      {"offset -1", -1.0, 1.0, 1.0, 0, [](int i) { return i < 1024 ? 0.0 : 1.0 / 65535.0; }},
      {"offset -1 inverted", -1.0, 1.0, 1.0, 1,
       [](int i) { return i < 1024 ? 1.0 : 1.0 - 1.0 / 65535.0; }},
      {"gain 2", 0.0, 2.0, 1.0, 0, [](int i) { return i <= 511 ? 128.0 * i / 65535.0 : 1.0; }},
      {"gamma 0", 0.0, 1.0, 0.0, 0, [](int i) { return i < 1024 ? 0.0 : 65536.0 / 65535.0; }},
  };
  for (int port = 0; port < 2; ++port) {
    for (const CurveCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " port " + std::to_string(port));
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_OFFSET, c.offset, port));
      ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, c.gain, port));
      ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, c.gamma, port));
      ASSERT_EQ(0, setInt(cell, FG_PROCESSING_INVERT, c.invert, port));
      const std::vector<double> p = points(cell, port);
      for (int i : {0, 1, 511, 512, 1023, 1024}) EXPECT_NEAR(c.point(i), p[i], 1e-15) << i;
      expectDesignHolds(p, port);
    }
  }
}

// The curve of the same values is the same curve, whatever came between:
// applied again it overwrites points set singly, and every change of a value
// it depends on gives that value's curve.
TEST_F(HazelKnee, TheCurveFollowsItsValuesWhateverCameBetween) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    SCOPED_TRACE("port " + std::to_string(port));
    const std::vector<double> identity = points(cell, port);
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, 2.2, port));
    const std::vector<double> gamma = points(cell, port);
    ASSERT_NE(identity, gamma);
    ASSERT_EQ(0, setPoint(cell, 100, 0.125, port));
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, 2.2, port));  // the same value
    EXPECT_EQ(gamma, points(cell, port));
    expectDesignHolds(gamma, port);
    ASSERT_EQ(0, setInt(cell, FG_PROCESSING_INVERT, 1, port));
    const std::vector<double> inverted = points(cell, port);
    for (int i : {0, 100, 1023}) EXPECT_EQ(1.0 - gamma[i], inverted[i]) << i;
    ASSERT_EQ(0, setInt(cell, FG_PROCESSING_INVERT, 0, port));
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, 1.0, port));
    EXPECT_EQ(identity, points(cell, port));
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_OFFSET, -1.0, port));
    EXPECT_EQ(0.0, points(cell, port)[100]);
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_OFFSET, 0.0, port));
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 2.0, port));
    EXPECT_EQ(1.0, points(cell, port)[600]);
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 1.0, port));
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, 2.2, port));
    EXPECT_EQ(gamma, points(cell, port));
    expectDesignHolds(gamma, port);
    // The other port's curve is its own.
    if (port == 0) {
      EXPECT_EQ(identity, points(cell, 1));
    }
  }
}

// ---- single points

struct PointCase {
  const char* name;
  uint32_t index;
  double value;
  int code;
  bool start, end;  // the design tables the point reaches
};

TEST_F(HazelKnee, APointReachesTheSegmentsItBounds) {
  const PointCase cases[] = {
      {"first point: start of segment 0 only", 0, 0.5, 0, true, false},
      {"last point: end of segment 1023 only", 1024, 1.0, 0, false, true},
      {"middle point: end of 511 and start of 512", 512, 0.25, 0, true, true},
      {"zero is a value", 3, 0.0, 0, true, true},
      {"index past the last point", 1025, 0.5, -6000, false, false},
      {"index far out", 0xFFFFFFFFu, 0.5, -6000, false, false},
      {"below black", 7, -0.001, -6000, false, false},
      {"above full scale", 7, 1.001, -6000, false, false},
      {"the curve's top: the last point's input", 1024, kTop, 0, false, true},
      {"the inverted top", 1024, 1.0 - kTop, 0, false, true},
      {"the top inside", 9, kTop, 0, true, true},
      {"just above the top", 1024, std::nextafter(kTop, 2.0), -6000, false, false},
      {"just below the inverted top", 0, std::nextafter(1.0 - kTop, -1.0), -6000, false, false},
      {"far above", 7, 5.0, -6000, false, false},
      {"not a number", 7, kNaN, -6000, false, false},
      {"plus infinity", 7, kInf, -6000, false, false},
      {"minus infinity", 7, -kInf, -6000, false, false},
  };
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    for (const PointCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " port " + std::to_string(port));
      const std::vector<double> before = points(cell, port);
      boardsim::clearLog();
      EXPECT_EQ(c.code, setPoint(cell, c.index, c.value, port));
      const auto starts = applettest::designSets(startKey(port));
      const auto ends = applettest::designSets(endKey(port));
      ASSERT_EQ(c.start ? 1u : 0u, starts.size());
      ASSERT_EQ(c.end ? 1u : 0u, ends.size());
      if (c.start) {
        EXPECT_EQ(FG_VT_KNEE_POINT, starts[0].valueType);
        EXPECT_EQ(c.index, starts[0].value.index);
        EXPECT_EQ(c.value, starts[0].value.real);
      }
      if (c.end) {
        EXPECT_EQ(FG_VT_KNEE_POINT, ends[0].valueType);
        EXPECT_EQ(c.index - 1, ends[0].value.index);
        EXPECT_EQ(c.value, ends[0].value.real);
      }
      std::vector<double> expected = before;
      if (c.code == 0) expected[c.index] = c.value;
      const std::vector<double> after = points(cell, port);
      EXPECT_EQ(expected, after);
      expectDesignHolds(after, port);
    }
    double v = 0.0;
    EXPECT_EQ(-2070, getPoint(cell, 1025, port, &v));
  }
}

// ---- knee files through FG_LUT_CUSTOM_FILE

TEST_F(HazelKnee, AFileHazelSavedLoadsBackExactlyAndIsUploaded) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    SCOPED_TRACE("port " + std::to_string(port));
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, 2.2, port));
    ASSERT_EQ(0, setPoint(cell, 300, 0.123456789012, port));
    const std::vector<double> saved = points(cell, port);
    const std::string path = file("saved" + std::to_string(port) + ".lut");
    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, path, port));
    const std::string text = readFile(path);
    EXPECT_EQ(0u, text.find("# KneeLut data file v1.0\n\n[gray]\n\n0,0.000000000000;\n1,"));

    // Another curve, then the file: the saved points come back to 12 places.
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, 1.0, port));
    const std::vector<double> curve = points(cell, port);
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));  // custom, no file yet: nothing changes
    EXPECT_EQ(0u, basePointWrites(port));
    EXPECT_EQ(curve, points(cell, port));
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, path, port));
    const std::vector<double> loaded = points(cell, port);
    for (int i = 0; i < kPoints; ++i) EXPECT_NEAR(saved[i], loaded[i], 5e-13) << i;
    expectDesignHolds(loaded, port);
    EXPECT_EQ(path, getText(cell, FG_LUT_CUSTOM_FILE, port));
  }
}

// A knee file's save meets links, hard links, FIFOs, folders and files it
// may not write the way every save does (tests/support/SaveTargets.h).
TEST_F(HazelKnee, AKneeFileSaveMeetsEveryKindOfTarget) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // A file name parameter takes at most 1023 characters.
  savetargets::checkTargets(
      [&](const std::string& path) { return setText(cell, FG_LUT_SAVE_FILE, path, 0); }, ".lut",
      -5001, 1023);
}

// Two objects with different curves saving to one file at once: the file
// holds one whole table after every round.
TEST_F(HazelKnee, TwoKneeFileSavesToOneFileAtOnceLeaveOneWholeTable) {
  void** one = open();
  void** two = open();
  ASSERT_NE(nullptr, *one);
  ASSERT_NE(nullptr, *two);
  ASSERT_EQ(0, setInt(two, FG_PROCESSING_INVERT, 1, 0));
  savetargets::checkConcurrentSaves(
      [&](const std::string& path) { return setText(one, FG_LUT_SAVE_FILE, path, 0); },
      [&](const std::string& path) { return setText(two, FG_LUT_SAVE_FILE, path, 0); }, ".lut");
}

TEST_F(HazelKnee, AKneeFileSaveMeetsTargetsAsItsCallerMay) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::string skipped = savetargets::checkCallerTargets(
      [&](const std::string& path) { return setText(cell, FG_LUT_SAVE_FILE, path, 0); }, ".lut",
      -5001);
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(HazelKnee, FilesThatAreNotWholeAreRefusedAndNothingChanges) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    // A good file in custom mode, then single points on top of it.
    const std::string good = file("good" + std::to_string(port) + ".lut");
    ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAIN, 3.0, port));
    ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, good, port));
    ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, good, port));
    ASSERT_EQ(0, setPoint(cell, 10, 0.75, port));
    const std::string text = readFile(good);

    auto edited = [&](const std::string& from, const std::string& to) {
      std::string t = text;
      const size_t at = t.find(from);
      EXPECT_NE(std::string::npos, at) << from;
      if (at != std::string::npos) t.replace(at, from.size(), to);
      return t;
    };
    // The line of base point 5 as the save wrote it.
    const size_t l5 = text.find("\n5,") + 1;
    const std::string line5 = text.substr(l5, text.find('\n', l5) + 1 - l5);
    struct Case {
      Case(const char* n, std::string c, bool m, int r, off_t from = -1,
           const char* p = nullptr)
          : name(n), content(std::move(c)), missing(m), code(r), failFrom(from), path(p) {}
      const char* name;
      std::string content;  // empty with `missing`: no file at all
      bool missing;
      int code;
      off_t failFrom;    // reads of the file fail from this byte on (-1: none)
      const char* path;  // another file instead of the content
    };
    std::vector<Case> cases = {
        {"no file", "", true, -2076},
        {"empty file", "", false, -5001},
        {"without its section", edited("[gray]", "[grey]"), false, -5001},
        {"a point's line missing", edited(line5, ""), false, -5001},
        {"a line without its value", edited(line5, "5,;\n"), false, -5001},
        {"a line that is no entry", edited(line5, "5 0.5;\n"), false, -5001},
        {"a value that is no number", edited(line5, "5,abc;\n"), false, -5001},
        {"not a number", edited(line5, "5,nan;\n"), false, -5001},
        {"infinite", edited(line5, "5,inf;\n"), false, -5001},
        {"minus infinite", edited(line5, "5,-inf;\n"), false, -5001},
        {"far above full scale", edited(line5, "5,5.0;\n"), false, -5001},
        {"below black", edited(line5, "5,-1.0;\n"), false, -5001},
        {"huge", edited(line5, "5,1e308;\n"), false, -5001},
        {"just above the curve's top", edited(line5, "5,1.000016;\n"), false, -5001},
        {"just below the inverted top", edited(line5, "5,-0.000016;\n"), false, -5001},
        {"the last point missing", text.substr(0, text.find("\n1024,") + 1), false, -5001},
        // A disk error is no end of the file, nor the end of a value.
        {"a read that fails inside the last point's value", text, false, -5001,
         static_cast<off_t>(text.find("\n1024,") + 9)},
    };
    // A file of the system whose status gives no size while it holds far
    // more than the limit is refused once the load has read the limit.
    constexpr const char* kPageMap = "/proc/self/pagemap";
    if (port == 0 && access(kPageMap, R_OK) == 0)
      cases.push_back({"a file that holds more than its size tells", "", false, -5001, -1, kPageMap});
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " port " + std::to_string(port));
      const std::string bad = c.path != nullptr ? c.path : file("bad.lut");
      if (c.path == nullptr) {
        std::filesystem::remove(bad);
        if (!c.missing) writeFile(bad, c.content);
      }
      std::unique_ptr<openwatch::ReadFault> fault;
      if (c.failFrom >= 0) {
        fault = std::make_unique<openwatch::ReadFault>(bad, c.failFrom);
        ASSERT_TRUE(fault->armed());
      }
      const std::vector<double> before = points(cell, port);
      boardsim::clearLog();
      EXPECT_EQ(c.code, setText(cell, FG_LUT_CUSTOM_FILE, bad, port));
      if (fault) {
        EXPECT_LT(0, fault->failures()) << "no read reached the failing part";
      }
      EXPECT_EQ(0u, basePointWrites(port));
      EXPECT_EQ(good, getText(cell, FG_LUT_CUSTOM_FILE, port));
      EXPECT_EQ(before, points(cell, port));
      expectDesignHolds(before, port);
      int32_t type = -1;
      EXPECT_EQ(0, getInt(cell, FG_LUT_TYPE, &type, port));
      EXPECT_EQ(0, type);
    }
    // The good file still loads.
    ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, good, port));
    double v = 0.0;
    ASSERT_EQ(0, getPoint(cell, 10, port, &v));
    EXPECT_NE(0.75, v);
  }
}

// Every point a curve makes is a value the point setter takes and a file
// may hold: read back, set again, saved and loaded, nothing changes.
TEST_F(HazelKnee, TheCurvesOwnPointsSetAgainAndLoadBack) {
  const struct {
    const char* name;
    double offset, gamma;
    int32_t invert;
  } curves[] = {
      {"identity", 0.0, 1.0, 0},
      {"inverted", 0.0, 1.0, 1},
      {"gamma 0: the top", 0.0, 0.0, 0},
      {"gamma 0 inverted", 0.0, 0.0, 1},
      {"gamma 2.2", 0.0, 2.2, 0},
      {"offset -1 inverted", -1.0, 1.0, 1},
  };
  for (int port = 0; port < 2; ++port) {
    for (const auto& c : curves) {
      SCOPED_TRACE(std::string(c.name) + " port " + std::to_string(port));
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_OFFSET, c.offset, port));
      ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, c.gamma, port));
      ASSERT_EQ(0, setInt(cell, FG_PROCESSING_INVERT, c.invert, port));
      const std::vector<double> curve = points(cell, port);
      for (double v : curve) {
        EXPECT_GE(v, 1.0 - kTop);
        EXPECT_LE(v, kTop);
      }
      for (int i = 0; i < kPoints; ++i)
        ASSERT_EQ(0, setPoint(cell, static_cast<uint32_t>(i), curve[i], port)) << i;
      EXPECT_EQ(curve, points(cell, port));
      expectDesignHolds(curve, port);

      const std::string path = file("curve.lut");
      ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, path, port));
      ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));
      ASSERT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, path, port));
      const std::vector<double> loaded = points(cell, port);
      for (int i = 0; i < kPoints; ++i) {
        EXPECT_NEAR(curve[i], loaded[i], 5e-13) << i;
        // Loaded points set again too: the file's last decimal stays inside.
        ASSERT_EQ(0, setPoint(cell, static_cast<uint32_t>(i), loaded[i], port)) << i;
      }
      expectDesignHolds(loaded, port);
    }
  }
}

TEST_F(HazelKnee, InProcessingModeACustomFileIsOnlyStored) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::vector<double> before = points(cell, 1);
  boardsim::clearLog();
  // Not even read: the file does not exist.
  EXPECT_EQ(0, setText(cell, FG_LUT_CUSTOM_FILE, file("later.lut"), 1));
  EXPECT_EQ(0u, basePointWrites(1));
  EXPECT_EQ(before, points(cell, 1));
  EXPECT_EQ(file("later.lut"), getText(cell, FG_LUT_CUSTOM_FILE, 1));
  // Switching to custom mode then reads it: missing, so the type stays.
  EXPECT_EQ(-2076, setInt(cell, FG_LUT_TYPE, 0, 1));
  int32_t type = -1;
  EXPECT_EQ(0, getInt(cell, FG_LUT_TYPE, &type, 1));
  EXPECT_EQ(3, type);
  EXPECT_EQ(before, points(cell, 1));
}

// ---- a failing end-point write

TEST_F(HazelKnee, AFailedEndPointWriteLeavesPointsParameterAndDesignAgreeing) {
  struct FailCase {
    const char* name;
    std::function<int(void**, int)> set;
    std::function<std::string(void**, int)> parameter;  // the set parameter, as text
  };
  const std::string good = file("good.lut");
  const std::vector<FailCase> cases = {
      {"processing gain",
       [&](void** cell, int port) { return setDouble(cell, FG_PROCESSING_GAIN, 2.0, port); },
       [&](void** cell, int port) {
         double g = 0.0;
         EXPECT_EQ(0, getDouble(cell, FG_PROCESSING_GAIN, &g, port));
         return std::to_string(g);
       }},
      {"invert",
       [&](void** cell, int port) { return setInt(cell, FG_PROCESSING_INVERT, 1, port); },
       [&](void** cell, int port) {
         int32_t v = -1;
         EXPECT_EQ(0, getInt(cell, FG_PROCESSING_INVERT, &v, port));
         return std::to_string(v);
       }},
      {"custom file",
       [&](void** cell, int port) {
         EXPECT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));
         return setText(cell, FG_LUT_CUSTOM_FILE, good, port);
       },
       [&](void** cell, int port) { return getText(cell, FG_LUT_CUSTOM_FILE, port); }},
      {"middle point",
       [&](void** cell, int port) { return setPoint(cell, 512, 0.9, port); },
       [&](void** cell, int port) {
         double v = 0.0;
         EXPECT_EQ(0, getPoint(cell, 512, port, &v));
         return std::to_string(v);
       }},
  };
  for (int port = 0; port < 2; ++port) {
    for (const FailCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " port " + std::to_string(port));
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      // A file of another curve for the file case.
      ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, 0.5, port));
      ASSERT_EQ(0, setText(cell, FG_LUT_SAVE_FILE, good, port));
      ASSERT_EQ(0, setDouble(cell, FG_PROCESSING_GAMMA, 1.0, port));

      const std::vector<double> before = points(cell, port);
      const std::string parameterBefore = c.parameter(cell, port);
      boardsim::failPath(endKey(port), kInjected, 1, boardsim::Access::Write);
      boardsim::clearLog();
      EXPECT_EQ(kInjected, c.set(cell, port));
      boardsim::clearFailures();
      EXPECT_EQ(kInjected, x().Fg_getLastErrorNumber(cell));
      EXPECT_EQ(parameterBefore, c.parameter(cell, port));
      EXPECT_EQ(before, points(cell, port));
      expectDesignHolds(before, port);
      // The start points were written, then put back.
      EXPECT_EQ(2u, applettest::designSets(startKey(port)).size());

      // The next set goes through.
      EXPECT_EQ(0, c.set(cell, port));
      expectDesignHolds(points(cell, port), port);
      EXPECT_NE(before, points(cell, port));
    }
  }
}

// ---- access of the LUT nodes

TEST_F(HazelKnee, TheLutTypeSwitchesTheAccessOfTheFileAndProcessingNodes) {
  const int processing[] = {FG_PROCESSING_OFFSET, FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA,
                            FG_PROCESSING_INVERT};
  auto access = [&](void** cell, int id, int port) {
    const ParameterInfoNode* node =
        applettest::findTreeNode(x().Fg_getParameterInfo(cell, port), id);
    EXPECT_NE(nullptr, node) << id;
    return node != nullptr ? node->accessMode : -1;
  };
  // A slave writes no default: the nodes keep the access they were built
  // with.  A master's LUT type default switches them; so does every set.
  const struct {
    const char* name;
    int slave;
    int32_t type;  // set before looking; -1: none
    int32_t file, others;
  } cases[] = {
      {"slave as built", 1, -1, 3, 3},
      {"master: processing", 0, -1, 1, 7},
      {"custom", 0, 0, 7, 1},
      {"processing again", 0, 3, 1, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    void** cell = open(c.slave);
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < 2; ++port) {
      if (c.type == 3) {
        ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, 0, port));
      }
      if (c.type >= 0) {
        ASSERT_EQ(0, setInt(cell, FG_LUT_TYPE, c.type, port));
      }
      EXPECT_EQ(c.file, access(cell, FG_LUT_CUSTOM_FILE, port)) << port;
      for (int id : processing) EXPECT_EQ(c.others, access(cell, id, port)) << id << " " << port;
      EXPECT_EQ(3, access(cell, FG_LUT_VALUE, port));
      EXPECT_EQ(7, access(cell, FG_LUT_SAVE_FILE, port));
    }
  }
}

// ---- configuration files

TEST_F(HazelKnee, AConfigurationCarriesTheLutSettingsAndALoadRebuildsThePoints) {
  // Per mode: the settings a file carries, the points they make.
  const struct {
    const char* name;
    bool custom;
  } cases[] = {{"processing", false}, {"custom file", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string config = file("hazel.qcf");
    void** first = open();
    ASSERT_NE(nullptr, *first);
    std::vector<double> expected[2];
    for (int port = 0; port < 2; ++port) {
      ASSERT_EQ(0, setDouble(first, FG_PROCESSING_GAMMA, port == 0 ? 2.0 : 0.5, port));
      const std::string knee = file("knee" + std::to_string(port) + ".lut");
      if (c.custom) {
        ASSERT_EQ(0, setText(first, FG_LUT_SAVE_FILE, knee, port));
        ASSERT_EQ(0, setDouble(first, FG_PROCESSING_GAMMA, 1.0, port));
        ASSERT_EQ(0, setInt(first, FG_LUT_TYPE, 0, port));
        ASSERT_EQ(0, setText(first, FG_LUT_CUSTOM_FILE, knee, port));
      }
      expected[port] = points(first, port);
      // A single point is the object's, not the file's.
      ASSERT_EQ(0, setPoint(first, 100, 0.9, port));
    }
    ASSERT_EQ(0, x().Fg_saveConfig(first, config.c_str()));
    EXPECT_EQ(std::string::npos, readFile(config).find("FG_LUT_VALUE"));

    void** second = open();
    ASSERT_NE(nullptr, *second);
    ASSERT_EQ(0, x().Fg_loadConfig(second, config.c_str()));
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("port " + std::to_string(port));
      const std::vector<double> loaded = points(second, port);
      for (int i = 0; i < kPoints; ++i) EXPECT_NEAR(expected[port][i], loaded[i], 5e-13) << i;
      expectDesignHolds(loaded, port);
    }
  }
}

// ---- hazel's fixed answers

TEST_F(HazelKnee, FixedAnswersOfTheKneeLutAndThePixels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const struct {
    int id;
    int32_t value;  // answered by a get
  } fixed[] = {
      {FG_LUT_BASEPOINTS, 10},
      {FG_LUT_IMPLEMENTATION_TYPE, 1},
      {FG_PIXELDEPTH, 16},
  };
  for (int port = 0; port < 2; ++port) {
    for (const auto& f : fixed) {
      SCOPED_TRACE(std::to_string(f.id) + " port " + std::to_string(port));
      int32_t v = -1;
      EXPECT_EQ(0, getInt(cell, f.id, &v, port));
      EXPECT_EQ(f.value, v);
      EXPECT_EQ(-12, setInt(cell, f.id, f.value, port));
      EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, f.id, nullptr, port, 1));
    }
    // The full LUT's widths are not hazel's.
    for (int id : {FG_LUT_IN_BITS, FG_LUT_OUT_BITS, FG_LUT_VALUE_RED}) {
      int32_t v = -1;
      EXPECT_EQ(-2070, getInt(cell, id, &v, port)) << id;
      EXPECT_EQ(-2070, setInt(cell, id, 8, port)) << id;
    }
    EXPECT_EQ(-2070, x().Fg_getParameterWithType(cell, FG_LUT_VALUE, nullptr, port, 0x1005));
  }
}

}  // namespace
