// The platform layer's path and environment helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FrameTestSupport.h"
#include "platform/Platform.h"

namespace {

TEST(Platform, SplitModulePath) {
  struct Case {
    const char* path;
    const char* directory;
    const char* base;
  };
  const Case cases[] = {{"/a/b/alder.so", "/a/b", "alder"},
                        {"/a/b/my.applet.v2.so", "/a/b", "my.applet.v2"},
                        {"C:\\x\\alder.dll", "C:\\x", "alder"},
                        {"alder.so", "", "alder"},
                        {"/a/b/noext", "/a/b", "noext"},
                        {"/a/b/", "/a/b", ""}};
  for (const Case& c : cases) {
    std::string dir, base;
    qx::platform::splitModulePath(c.path, &dir, &base);
    EXPECT_EQ(c.directory, dir) << c.path;
    EXPECT_EQ(c.base, base) << c.path;
  }
}

TEST(Platform, OwnModuleIsThisExecutable) {
  const std::string path = qx::platform::ownModulePath();
  EXPECT_NE(std::string::npos, path.find("frame_unit_tests"));
}

TEST(Platform, TempPathAnswersLikeTheSystemCall) {
  frametest::ScopedEnv tmp("TMPDIR", "/var/tmp/qx");
  const std::string expected = "/var/tmp/qx/";
  EXPECT_EQ(expected, qx::platform::tempDirectory());
  EXPECT_EQ(expected.size() + 1, qx::platform::tempPath(nullptr, 0));
  char small[4] = "abc";
  EXPECT_EQ(expected.size() + 1, qx::platform::tempPath(small, sizeof small));
  EXPECT_STREQ("abc", small);
  char buffer[64];
  EXPECT_EQ(expected.size(), qx::platform::tempPath(buffer, sizeof buffer));
  EXPECT_EQ(expected, buffer);
  frametest::ScopedEnv none("TMPDIR", nullptr);
  EXPECT_EQ("/tmp/", qx::platform::tempDirectory());
}

TEST(Platform, EnvironmentPresenceAndValue) {
  frametest::ScopedEnv empty("QX_FRAME_EMPTY", "");
  std::string value = "x";
  EXPECT_TRUE(qx::platform::getEnv("QX_FRAME_EMPTY", &value));
  EXPECT_EQ("", value);
  frametest::ScopedEnv gone("QX_FRAME_GONE", nullptr);
  EXPECT_FALSE(qx::platform::getEnv("QX_FRAME_GONE", &value));
}

TEST(Platform, ExclusiveCreationRefusesAnExistingFile) {
  frametest::TempDir dir;
  const std::string path = dir.file("coef.tif");
  const int fd = qx::platform::createExclusiveFile(path.c_str());
  ASSERT_GE(fd, 0);
  EXPECT_EQ(-1, qx::platform::createExclusiveFile(path.c_str()));
  qx::platform::closeFile(fd);
  EXPECT_TRUE(qx::platform::removeFile(path.c_str()));
  EXPECT_FALSE(qx::platform::removeFile(path.c_str()));
}

TEST(Platform, EnglishLocaleMapsToAnInstalledOne) {
  const char* name = qx::platform::setProcessLocale("English");
  ASSERT_NE(nullptr, name);
  qx::platform::setProcessLocale("C");
}

}  // namespace
