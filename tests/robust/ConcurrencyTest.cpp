// Concurrent callers of one plug-in process: several threads set and get
// parameters of one applet object while another saves configuration files and
// renders the XML description; two objects of one plug-in on two boards; two
// different plug-ins side by side, also saving to one file at once.  Nothing
// crashes, the thread sanitizer build finds no race, every value read is one
// that was set, and every file saved is whole.
//
// QX_ROBUST_PLUGIN names the plug-in; QX_ROBUST_OTHER_PLUGIN a second,
// different one.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "RobustSupport.h"
#include "SaveTargets.h"

namespace {

constexpr int kRounds = 60;

std::string envOr(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

// Parameters of the shared runtime that two-camera area applets carry; the
// test uses those the plug-in has, and falls back to any it finds.
const std::vector<std::string> kPreferred = {
    "FG_WIDTH", "FG_HEIGHT", "FG_XOFFSET", "FG_PROCESSING_GAIN", "FG_SCALINGFACTOR_RED",
    "FG_TRIGGER_FRAMESPERSECOND", "FG_GEN_WIDTH", "FG_BITALIGNMENT"};

std::vector<robust::SettableParameter> pick(const frametest::Exports& x, size_t count) {
  auto found = robust::discoverSettableParameters(x, -1, kPreferred, count);
  if (found.size() < 2) found = robust::discoverSettableParameters(x, -1, {}, count, false);
  return found;
}

// Values a getter may answer for a parameter that threads toggle.
bool isOneOf(const robust::SettableParameter& p, const robust::Value& v) {
  const std::string t = v.text();
  return t == p.before.text() || t == p.afterRead.text();
}

// Toggles each parameter between its two values on one thread per
// parameter, reads all of them on one more thread, and, on a last thread,
// saves configurations and renders the description.  Failures are counted,
// not asserted, on the worker threads.
struct Hammer {
  Hammer(const frametest::Exports& xs, void** c, std::vector<robust::SettableParameter> ps,
         std::string d)
      : x(xs), cell(c), params(std::move(ps)), dir(std::move(d)) {}
  const frametest::Exports& x;
  void** cell;
  std::vector<robust::SettableParameter> params;
  std::string dir;
  std::atomic<int> failures{0};
  std::vector<std::string> messages;
  std::mutex messageLock;

  void fail(const std::string& m) {
    if (failures.fetch_add(1) < 10) {
      std::lock_guard<std::mutex> g(messageLock);
      messages.push_back(m);
    }
  }

  void run(bool withSaver) {
    std::vector<std::thread> threads;
    for (size_t i = 0; i < params.size(); ++i) {
      threads.emplace_back([this, i] {
        const auto& p = params[i];
        for (int r = 0; r < kRounds; ++r) {
          const robust::Value& v = (r % 2 == 0) ? p.after : p.before;
          const int answer = robust::setValue(x, cell, p.id, p.port, v);
          if (answer != 0) fail(p.name + " set answered " + std::to_string(answer));
          robust::Value now;
          if (!robust::getValue(x, cell, p.id, p.port, p.before.isDouble, &now) || !isOneOf(p, now))
            fail(p.name + " read " + now.text());
        }
      });
    }
    threads.emplace_back([this] {
      for (int r = 0; r < kRounds; ++r)
        for (const auto& p : params) {
          robust::Value now;
          if (!robust::getValue(x, cell, p.id, p.port, p.before.isDouble, &now) || !isOneOf(p, now))
            fail(p.name + " read " + now.text() + " on the reading thread");
        }
    });
    if (withSaver) {
      threads.emplace_back([this] {
        const std::string path = dir + "/concurrent.qcf";
        for (int r = 0; r < kRounds / 4; ++r) {
          const std::string text = robust::saveConfigText(x, cell, path);
          if (text.empty()) fail("save failed");
          size_t length = 0;
          if (x.Fg_getParameterInfoXML(cell, 0, nullptr, &length) != 0) fail("XML size failed");
          std::string xml(length + 64, '\0');
          size_t capacity = xml.size();
          if (x.Fg_getParameterInfoXML(cell, 0, &xml[0], &capacity) != 0) fail("XML failed");
        }
      });
    }
    for (auto& t : threads) t.join();
  }
};

class Concurrency : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = envOr("QX_ROBUST_PLUGIN");
    if (path_.empty() || !frametest::fileExists(path_)) GTEST_SKIP() << "no plug-in";
    unsetenv("KOVA_ENABLE_DRA");
    unsetenv("KOVA_ENABLE_DQEA");
    unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
    plugin_ = std::make_unique<frametest::Plugin>(path_);
    ASSERT_TRUE(plugin_->loaded()) << plugin_->error();
  }
  void TearDown() override { boardsim::reset(); }

  std::string path_;
  std::unique_ptr<frametest::Plugin> plugin_;
  frametest::TempDir dir_;
};

TEST_F(Concurrency, SetsAndGetsWhileSavingAndRenderingXml) {
  const frametest::Exports& x = plugin_->x();
  auto params = pick(x, 5);
  ASSERT_GE(params.size(), 2u);
  boardsim::reset();
  void** cell = robust::startObject(x);
  ASSERT_NE(nullptr, cell);
  Hammer h{x, cell, params, dir_.path()};
  h.run(true);
  EXPECT_EQ(0, h.failures.load()) << ::testing::PrintToString(h.messages);

  // Afterwards each parameter answers the value its thread set last, and a
  // saved configuration loads back.
  for (const auto& p : params) {
    robust::Value now;
    ASSERT_TRUE(robust::getValue(x, cell, p.id, p.port, p.before.isDouble, &now));
    EXPECT_EQ(p.before.text(), now.text()) << p.name;
  }
  const std::string file = dir_.file("final.qcf");
  EXPECT_EQ(0, x.Fg_saveConfig(cell, file.c_str()));
  EXPECT_EQ(0, x.Fg_loadConfig(cell, file.c_str()));
  robust::freeObject(x, cell);
}

TEST_F(Concurrency, TwoObjectsOnTwoBoardsKeepTheirOwnValues) {
  const frametest::Exports& x = plugin_->x();
  auto params = pick(x, 3);
  ASSERT_GE(params.size(), 2u);
  boardsim::reset();
  void** a = robust::startObject(x, robust::boardA());
  void** b = robust::startObject(x, robust::boardB());
  ASSERT_NE(nullptr, a);
  ASSERT_NE(nullptr, b);

  // Object A toggles, object B keeps the changed values it was given once.
  for (const auto& p : params) ASSERT_EQ(0, robust::setValue(x, b, p.id, p.port, p.after));
  Hammer ha{x, a, params, dir_.path()};
  std::thread other([&] {
    for (int r = 0; r < kRounds; ++r) {
      for (const auto& p : params) {
        robust::Value now;
        if (!robust::getValue(x, b, p.id, p.port, p.before.isDouble, &now) ||
            now.text() != p.afterRead.text())
          ha.fail("object B's " + p.name + " read " + now.text());
      }
      if (r % 8 == 0 && robust::saveConfigText(x, b, dir_.file("b.qcf")).empty())
        ha.fail("object B's save failed");
    }
  });
  ha.run(true);
  other.join();
  EXPECT_EQ(0, ha.failures.load()) << ::testing::PrintToString(ha.messages);
  robust::freeObject(x, a);
  robust::freeObject(x, b);
  EXPECT_EQ(0u, boardsim::counters().liveHaps);
}

// Two objects, of this plug-in and of another one (of a different applet),
// save their configurations at the same moment to one file with a second
// hard link (which is written in place): after every round the file holds
// one of the two configurations whole.
TEST_F(Concurrency, TwoObjectsSavingToOneFileLeaveOneWholeConfiguration) {
  const std::string otherPath = envOr("QX_ROBUST_OTHER_PLUGIN");
  if (otherPath.empty() || !frametest::fileExists(otherPath)) GTEST_SKIP() << "no second plug-in";
  frametest::Plugin other(otherPath);
  ASSERT_TRUE(other.loaded()) << other.error();
  const frametest::Exports& x = plugin_->x();
  const frametest::Exports& y = other.x();
  boardsim::reset();
  void** a = robust::startObject(x, robust::boardA());
  void** b = robust::startObject(y, robust::boardB());
  ASSERT_NE(nullptr, a);
  ASSERT_NE(nullptr, b);
  savetargets::checkConcurrentSaves(
      [&](const std::string& path) { return x.Fg_saveConfig(a, path.c_str()); },
      [&](const std::string& path) { return y.Fg_saveConfig(b, path.c_str()); }, ".qcf");
  robust::freeObject(x, a);
  robust::freeObject(y, b);
  EXPECT_EQ(0u, boardsim::counters().liveHaps);
}

// Shading access from two threads (one per camera port, or two objects of
// one port), while a third sets the Bayer pattern: objects are made, taken,
// filled, committed, uploaded and freed without corrupting the list of live
// objects, and every call answers a code of its own.
TEST_F(Concurrency, ShadingAccessFromTwoThreads) {
  const frametest::Exports& x = plugin_->x();
  boardsim::reset();
  void** cell = robust::startObject(x);
  ASSERT_NE(nullptr, cell);
  void* probe = x.Fg_AllocShading(cell, 0, 0);
  if (probe == nullptr) {
    robust::freeObject(x, cell);
    GTEST_SKIP() << "no shading";
  }
  ASSERT_EQ(0, x.Fg_FreeShading(cell, probe));
  void* second = x.Fg_AllocShading(cell, 0, 1);
  const int otherPort = second != nullptr ? 1 : 0;
  if (second != nullptr) {
    ASSERT_EQ(0, x.Fg_FreeShading(cell, second));
  }
  const int bayer = x.Fg_getParameterIdByName(cell, "FG_BAYERINIT");

  std::atomic<int> failures{0};
  std::atomic<bool> done{false};
  auto worker = [&](int port) {
    for (int r = 0; r < 12; ++r) {
      void* access = x.Fg_AllocShading(cell, 0, port);
      if (access == nullptr) {
        ++failures;
        continue;
      }
      failures += x.Shad_GetAccess(cell, access) != 0;
      const int lines = x.Shad_GetMaxLine(cell, access);
      failures += lines <= 0;
      for (int px = 0; px < 64; ++px) {
        failures += x.Shad_SetSubValueLine(cell, access, px, 0, 0.5f * static_cast<float>(px)) != 0;
        failures += x.Shad_SetMultValueLine(cell, access, px, 0, 1.0f) != 0;
        failures += x.Shad_SetFixedPatternNoiseLine(cell, access, px, 0, px == 7) != 0;
      }
      failures += x.Shad_WriteActLine(cell, access, r) != 0;
      // Upload now and then; otherwise drop the active object unuploaded.
      if (r % 6 == 0) failures += x.Shad_FreeAccess(cell, access) != 0;
      failures += x.Fg_FreeShading(cell, access) != 0;
      failures += x.Fg_FreeShading(cell, access) != -2070;  // no longer known
    }
  };
  std::thread bayerThread([&] {
    for (int r = 0; bayer > 0 && !done.load(); ++r) {
      const int32_t pattern = r % 4;
      failures += x.Fg_setParameterWithType(cell, bayer, &pattern, 0, 1) != 0;
    }
  });
  std::thread a(worker, 0), b(worker, otherPort);
  a.join();
  b.join();
  done = true;
  bayerThread.join();
  EXPECT_EQ(0, failures.load());
  robust::freeObject(x, cell);
}

TEST_F(Concurrency, TwoPluginsSideBySide) {
  const std::string otherPath = envOr("QX_ROBUST_OTHER_PLUGIN");
  if (otherPath.empty() || !frametest::fileExists(otherPath)) GTEST_SKIP() << "no second plug-in";
  frametest::Plugin other(otherPath);
  ASSERT_TRUE(other.loaded()) << other.error();

  auto mine = pick(plugin_->x(), 3);
  auto theirs = pick(other.x(), 3);
  ASSERT_GE(mine.size(), 1u);
  ASSERT_GE(theirs.size(), 1u);
  boardsim::reset();
  void** a = robust::startObject(plugin_->x(), robust::boardA());
  void** b = robust::startObject(other.x(), robust::boardB());
  ASSERT_NE(nullptr, a);
  ASSERT_NE(nullptr, b);
  frametest::TempDir otherDir;
  Hammer ha{plugin_->x(), a, mine, dir_.path()};
  Hammer hb{other.x(), b, theirs, otherDir.path()};
  std::thread tb([&] { hb.run(true); });
  ha.run(true);
  tb.join();
  EXPECT_EQ(0, ha.failures.load()) << ::testing::PrintToString(ha.messages);
  EXPECT_EQ(0, hb.failures.load()) << ::testing::PrintToString(hb.messages);
  robust::freeObject(plugin_->x(), a);
  robust::freeObject(other.x(), b);
  EXPECT_EQ(0u, boardsim::counters().liveHaps);
}

}  // namespace
