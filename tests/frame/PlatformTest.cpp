// The platform layer's path, environment and file helpers.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "FrameTestSupport.h"
#include "SaveTargets.h"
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
  bool taken = true;
  const int fd = qx::platform::createExclusiveFile(path.c_str(), &taken);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(taken);
  EXPECT_EQ(-1, qx::platform::createExclusiveFile(path.c_str(), &taken));
  EXPECT_TRUE(taken) << "an existing name is told apart";
  // A link in the name's place counts as taken and is not followed.
  const std::string link = dir.file("link.tif");
  ASSERT_EQ(0, symlink(dir.file("nowhere").c_str(), link.c_str()));
  EXPECT_EQ(-1, qx::platform::createExclusiveFile(link.c_str(), &taken));
  EXPECT_TRUE(taken);
  EXPECT_FALSE(frametest::fileExists(dir.file("nowhere")));
  // Other failures are not a taken name.
  EXPECT_EQ(-1, qx::platform::createExclusiveFile(dir.file("missing/x.tif").c_str(), &taken));
  EXPECT_FALSE(taken);
  qx::platform::closeFile(fd);
  EXPECT_TRUE(qx::platform::removeFile(path.c_str()));
  EXPECT_FALSE(qx::platform::removeFile(path.c_str()));
  EXPECT_TRUE(qx::platform::removeFile(link.c_str()));
}

TEST(Platform, ADescriptorPathReachesTheFileNotItsName) {
  frametest::TempDir dir;
  const std::string path = dir.file("made");
  const int fd = qx::platform::createExclusiveFile(path.c_str());
  ASSERT_GE(fd, 0);
  EXPECT_TRUE(qx::platform::pathHoldsDescriptor(path.c_str(), fd));
  // Another file takes the name, through a link: the descriptor path still
  // reaches the file made, the name no longer holds it.
  const std::string other = dir.file("other");
  frametest::writeFile(other, "other");
  ASSERT_EQ(0, unlink(path.c_str()));
  ASSERT_EQ(0, symlink(other.c_str(), path.c_str()));
  EXPECT_FALSE(qx::platform::pathHoldsDescriptor(path.c_str(), fd));
  const std::string through = qx::platform::descriptorPath(fd);
  ASSERT_FALSE(through.empty());
  frametest::writeFile(through, "written");
  EXPECT_EQ("other", frametest::readFile(other));
  char buffer[16] = {};
  EXPECT_EQ(7, pread(fd, buffer, sizeof buffer, 0));
  EXPECT_STREQ("written", buffer);
  qx::platform::closeFile(fd);
  EXPECT_EQ("", qx::platform::descriptorPath(-1));
  EXPECT_FALSE(qx::platform::pathHoldsDescriptor(path.c_str(), -1));
}

// Files to read are opened without waiting, and only regular ones: a FIFO
// without a writer, a device and a directory are refused at once, though
// they open for reading (which the opener is told); a socket does not open.
TEST(Platform, OnlyRegularFilesAreOpenedToRead) {
  const frametest::NonRegularFiles odd("");
  ASSERT_TRUE(odd.made());
  const std::string regular = odd.file("regular");
  frametest::writeFile(regular, "text");
  const std::string socket = odd.file("socket");
  ASSERT_TRUE(frametest::makeSocketFile(socket));
  const struct {
    std::string path;
    bool regular;
    bool opens;
  } cases[] = {
      {regular, true, true},      {odd.fifo(), false, true},           {odd.folder(), false, true},
      {"/dev/null", false, true}, {odd.file("missing"), false, false}, {socket, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_TRUE(odd.returnsAtOnce([&] {
      EXPECT_EQ(c.opens, qx::platform::opensForReading(c.path.c_str()));
      for (bool update : {false, true}) {
        bool notRegular = !c.regular;
        const int fd = qx::platform::openRegularFile(c.path.c_str(), update, &notRegular);
        EXPECT_EQ(c.regular, fd >= 0) << update;
        // A folder does not open for writing.
        if (!update || c.path != odd.folder()) {
          EXPECT_EQ(c.opens && !c.regular, notRegular) << update;
        }
        if (fd >= 0) {
          // Blocking again, closed on exec.
          EXPECT_EQ(0, fcntl(fd, F_GETFL) & O_NONBLOCK);
          EXPECT_NE(0, fcntl(fd, F_GETFD) & FD_CLOEXEC);
          qx::platform::closeFile(fd);
        }
        notRegular = !c.regular;
        std::FILE* stream = qx::platform::openRegularStream(c.path.c_str(), update, &notRegular);
        EXPECT_EQ(c.regular, stream != nullptr) << update;
        if (!update || c.path != odd.folder()) {
          EXPECT_EQ(c.opens && !c.regular, notRegular) << update;
        }
        if (stream != nullptr) {
          char text[8] = {};
          EXPECT_EQ(4u, std::fread(text, 1, sizeof text, stream));
          EXPECT_STREQ("text", text);
          std::fclose(stream);
        }
      }
    }));
  }
  EXPECT_FALSE(qx::platform::opensForReading(nullptr));
  EXPECT_EQ(-1, qx::platform::openRegularFile(nullptr));
  EXPECT_EQ(nullptr, qx::platform::openRegularStream(nullptr));
}

using frametest::filesIn;

// True when the file system of `folder` makes unnamed files.
bool makesUnnamedFiles(const std::string& folder) {
  const int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// What a ReplacementFile leaves: the target replaced whole on commit, the
// previous file untouched on discard or on any failure, never a file beside
// (where the file system makes unnamed files, not even while the new file
// is being written, nor when the saver ends before its commit).
TEST(Platform, AReplacementFileTakesThePlaceOfItsTargetOnlyWhenWhole) {
  frametest::TempDir dir(frametest::TempDir::Where::Disk);
  const std::string target = dir.file("target.txt");
  const bool unnamed = makesUnnamedFiles(dir.path());
  enum class End { Commit, Discard, Destroy, WriteBeyondLimit, SaverEnds };
  const struct {
    const char* name;
    End end;
    bool replaced;
  } rows[] = {
      {"committed", End::Commit, true},
      {"discarded", End::Discard, false},
      {"abandoned", End::Destroy, false},
      {"a write fails (file size limit)", End::WriteBeyondLimit, false},
      {"the saver ends before its commit", End::SaverEnds, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    frametest::writeFile(target, "previous contents\n");
    ASSERT_EQ(0, chmod(target.c_str(), 0640));
    const std::string text(4096, 'n');
    bool committed = false;
    if (row.end == End::SaverEnds) {
      if (!unnamed) continue;  // its new file keeps its name
      std::fflush(nullptr);
      const pid_t child = fork();
      ASSERT_LE(0, child);
      if (child == 0) {
        qx::platform::ReplacementFile file;
        std::FILE* f = file.open(target.c_str());
        if (f != nullptr) {
          std::fputs(text.c_str(), f);
          std::fflush(f);
        }
        raise(SIGKILL);
        _exit(1);
      }
      int status = 0;
      ASSERT_EQ(child, waitpid(child, &status, 0));
      EXPECT_TRUE(WIFSIGNALED(status));
    } else {
      qx::platform::ReplacementFile file;
      std::FILE* f = file.open(target.c_str());
      ASSERT_NE(nullptr, f);
      if (unnamed)
        EXPECT_EQ(1u, filesIn(dir.path()).size()) << "the new file has a name before its commit";
      else
        EXPECT_EQ(2u, filesIn(dir.path()).size()) << "the new file is made beside the target";
      if (row.end == End::WriteBeyondLimit) {
        bool limitSet = false;
        {
          frametest::FileSizeLimit limit(100);
          limitSet = limit.set();
          std::fputs(text.c_str(), f);
          committed = file.commit();
        }
        ASSERT_TRUE(limitSet);
      } else {
        std::fputs(text.c_str(), f);
        if (row.end == End::Commit) committed = file.commit();
        if (row.end == End::Discard) file.discard();
      }
    }
    EXPECT_EQ(row.replaced, committed);
    EXPECT_EQ(row.replaced ? text : "previous contents\n", frametest::readFile(target));
    EXPECT_EQ(std::set<std::string>{"target.txt"}, filesIn(dir.path()));
    struct stat st {};
    ASSERT_EQ(0, stat(target.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 07777);
  }
}

TEST(Platform, AReplacementFileFollowsLinksAndWritesDevicesInPlace) {
  frametest::TempDir dir;
  // Through a link: the file it names is replaced, the link stays a link.
  const std::string target = dir.file("real.txt"), link = dir.file("link.txt");
  frametest::writeFile(target, "old");
  ASSERT_EQ(0, symlink(target.c_str(), link.c_str()));
  {
    qx::platform::ReplacementFile file;
    std::FILE* f = file.open(link.c_str());
    ASSERT_NE(nullptr, f);
    std::fputs("new", f);
    EXPECT_TRUE(file.commit());
  }
  EXPECT_EQ("new", frametest::readFile(target));
  struct stat st {};
  ASSERT_EQ(0, lstat(link.c_str(), &st));
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // A device is written in place: a full disk fails the commit.
  {
    qx::platform::ReplacementFile file;
    std::FILE* f = file.open("/dev/full");
    ASSERT_NE(nullptr, f);
    std::fputs("x", f);
    EXPECT_FALSE(file.commit());
  }
  // No folder, no file.
  qx::platform::ReplacementFile file;
  EXPECT_EQ(nullptr, file.open(dir.file("missing/x.txt").c_str()));
  EXPECT_EQ(nullptr, file.open(""));
  EXPECT_TRUE(file.commit());  // nothing open
}

// A ReplacementFile written whole and committed, as the saves use it: a
// text of several blocks, line by line.
int saveThroughReplacementFile(
    const std::string& path,
    unsigned lockWaitMs = qx::platform::ReplacementFile::kOverwriteLockWaitMs) {
  qx::platform::ReplacementFile file(lockWaitMs);
  std::FILE* f = file.open(path.c_str());
  if (f == nullptr) return -1;
  for (int line = 0; line < 1000; ++line) std::fputs("the new text\n", f);
  return file.commit() ? 0 : -1;
}

TEST(Platform, AReplacementFileMeetsEveryKindOfTarget) {
  savetargets::checkTargets([](const std::string& path) { return saveThroughReplacementFile(path); },
                            ".txt", -1);
}

// The plug-ins' saves wait ten seconds for a lock; the wait itself is the
// same whatever its length.
TEST(Platform, AReplacementFileGivesUpALockHeldPastItsWait) {
  savetargets::checkLockedTargets(
      [](const std::string& path) { return saveThroughReplacementFile(path, 20); }, ".txt", -1);
}

// A text of 64 KiB of one letter, written in pieces, each flushed.
int saveLetters(const std::string& path, char letter) {
  qx::platform::ReplacementFile file;
  std::FILE* f = file.open(path.c_str());
  if (f == nullptr) return -1;
  const std::string piece(4096, letter);
  for (int i = 0; i < 16; ++i) {
    std::fputs(piece.c_str(), f);
    std::fflush(f);
  }
  return file.commit() ? 0 : -1;
}

TEST(Platform, TwoReplacementFilesOfOneFileAtOnceLeaveOneWholeText) {
  savetargets::checkConcurrentSaves([](const std::string& path) { return saveLetters(path, 'a'); },
                                    [](const std::string& path) { return saveLetters(path, 'b'); },
                                    ".txt");
}

TEST(Platform, AReplacementFileMeetsTargetsAsItsCallerMay) {
  const std::string skipped =
      savetargets::checkCallerTargets(
          [](const std::string& path) { return saveThroughReplacementFile(path); }, ".txt", -1);
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST(Platform, EnglishLocaleMapsToAnInstalledOne) {
  const char* name = qx::platform::setProcessLocale("English");
  ASSERT_NE(nullptr, name);
  qx::platform::setProcessLocale("C");
}

}  // namespace
