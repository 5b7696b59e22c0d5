// The precise delay and the logger.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FrameTestSupport.h"
#include "frame/Logger.h"
#include "platform/PreciseDelay.h"

namespace {

TEST(PreciseDelay, TicksCountWholeMicroseconds) {
  struct Case {
    int64_t seconds;
    int32_t nanoseconds;
    int64_t frequency;
    int64_t ticks;
  };
  // Time is cut to whole microseconds before scaling: 160 ns gives 0 ticks, and 2 s plus 1,500,000
  // ns at 10 MHz gives 2,001,500 us * 10 = 20,015,000. Negative times give 0, and a product too
  // large for 64 bits stops at INT64_MAX.
  const Case cases[] = {
      {0, 160, 1000000000, 0},           {0, 999, 1000000000, 0},
      {0, 1000, 1000000000, 1000},       {1, 500, 1000000000, 1000000000},
      {2, 1500000, 10000000, 20015000},  {-1, 0, 1000000000, 0},
      {INT64_MAX, 0, 1000000000, INT64_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(c.ticks, qx::delayTicks({c.seconds, c.nanoseconds}, c.frequency));
  }
}

TEST(PreciseDelay, SleepingFallbackInMilliseconds) {
  // 2 s and 1.5 ms are 2001.5 ms, cut to 2001; a negative time gives 0.
  EXPECT_EQ(2001u, qx::fallbackSleepMs({2, 1500000}));
  EXPECT_EQ(0u, qx::fallbackSleepMs({0, 160}));
  EXPECT_EQ(0u, qx::fallbackSleepMs({-5, 0}));
}

TEST(PreciseDelay, WaitsAtLeastTheGivenTime) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(0, qx::preciseDelay({0, 20000000}));
  // Only a lower bound is checked, since the system may wake the thread late. The steady clock is
  // not moved by changes of the wall clock.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
  EXPECT_EQ(0, qx::preciseDelay({0, 160}));
}

TEST(Logger, ClosedLoggerWritesNothing) {
  qx::Logger log;
  log.writeBanner();
  log.logError("a");
  log.logInfo("a", 1);
  log.logError("a", "b", 2);
  log.logError("a", "b", 2.5);
  log.logMessage("%d", 3);
  log.logTrace("file", "text");
  log.logNote("note");
  log.close();
  EXPECT_FALSE(log.isOpen());
}

TEST(Logger, FormatsOfAnOpenLog) {
  frametest::TempDir dir;
  const std::string path = dir.file("log.txt");
  qx::Logger log;
  log.attach(std::fopen(path.c_str(), "w"));
  ASSERT_TRUE(log.isOpen());
  log.logError("first");
  log.logInfo("second", -7);
  log.logError("third", "detail", 42);
  log.logError("fourth", "detail", 0.1);
  // A message is written as formatted, without prefix or line end, so the caller supplies the line
  // feed.
  log.logMessage("m%d\n", 5);
  // Closed before the file is read, as stdio may hold the text in its buffer until then.
  log.close();
  EXPECT_EQ(
      "quorra4::Error >> first;\n"
      "quorra4::Info >> second >> -7;\n"
      "quorra4::Error >> third >> detail >> 42;\n"
      "quorra4::Error >> fourth >> detail >> 0.1;\n"
      "m5\n",
      frametest::readFile(path));
}

TEST(Logger, Banner) {
  frametest::TempDir dir;
  const std::string path = dir.file("log.txt");
  qx::Logger log;
  log.attach(std::fopen(path.c_str(), "w"));
  log.writeBanner();
  log.close();
  const std::string text = frametest::readFile(path);
  const std::string dashes(73, '-');
  EXPECT_EQ(0u, text.find(dashes + "\nContents: Log details for quorra Dll\n"));
  // The last line of dashes must end the file: its start is the text's size less 73 dashes and one
  // line feed.
  EXPECT_EQ(text.size() - dashes.size() - 1, text.rfind(dashes + "\n"));
}

}  // namespace
