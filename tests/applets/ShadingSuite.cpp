// Shading behaviour every applet with shading shares: references without
// pixels, line values that are not numbers or infinite, the calls that need
// a taken access, an access object whose public fields the application
// changed, the Bayer pattern when its shading re-apply fails or a
// configuration load sets it, and unpredictable names of the temporary
// coefficient images, made once and written through the file that was made.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "OpenWatch.h"
#include "params/ParameterIds.h"
#include "pictio.h"

namespace applettest {
namespace {

using boardsim::Op;
using namespace qx;

// A little-endian TIFF of one 8-bit gray strip with the given dimensions
// written as they stand (a width or height of 0 included).
bool writeTiffWithSize(const std::string& path, uint32_t width, uint32_t height) {
  std::vector<uint8_t> f;
  auto u16 = [&](uint32_t v) { f.push_back(uint8_t(v)); f.push_back(uint8_t(v >> 8)); };
  auto u32 = [&](uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); };
  const uint32_t pixels = 8 + 2 + 9 * 12 + 4;  // header, count, entries, next
  f = {'I', 'I', 42, 0};
  u32(8);
  u16(9);
  auto entry = [&](uint16_t tag, uint16_t type, uint32_t value) {
    u16(tag); u16(type); u32(1);
    if (type == 3) { u16(value); u16(0); } else { u32(value); }
  };
  entry(256, 4, width);
  entry(257, 4, height);
  entry(258, 3, 8);
  entry(259, 3, 1);
  entry(262, 3, 1);
  entry(273, 4, pixels);
  entry(277, 3, 1);
  entry(278, 4, height);
  entry(279, 4, width * height);
  u32(0);
  f.resize(f.size() + size_t(width) * height, 100);
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  const bool ok = std::fwrite(f.data(), 1, f.size(), out) == f.size();
  return std::fclose(out) == 0 && ok;
}

// Samples per pixel the applet's references take.
int referenceChannels(void** cell, const frametest::Exports& x, const std::string& dir) {
  std::vector<uint8_t> px(4 * 4 * 3, 50);
  const std::string one = dir + "/probe1.tif";
  writeImageFile(one.c_str(), px.data(), 4, 4, 8, 1);
  int32_t apply = 1;
  if (x.Fg_setParameterWithType(cell, FG_SHADING_BLACK_FILENAME, one.c_str(), 0, 6) != 0) return 1;
  const int rc = x.Fg_setParameterWithType(cell, FG_SHADING_APPLY_SETTINGS, &apply, 0, 1);
  x.Fg_setParameterWithType(cell, FG_SHADING_BLACK_FILENAME, "", 0, 6);
  return rc == 0 ? 1 : 3;
}

std::string reference(const std::string& dir, const std::string& name, int channels,
                      uint8_t value) {
  std::vector<uint8_t> px(size_t(16) * 8 * channels, value);
  const std::string path = dir + "/" + name;
  return writeImageFile(path.c_str(), px.data(), 16, 8, 8, channels) == 0 ? path : "";
}

TEST_P(ShadingSuite, AReferenceWithoutPixelsFailsTheApply) {
  if (!applet().shading) GTEST_SKIP() << "no shading";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const uint64_t loads = boardsim::counters().coefficientLoads;
  for (auto size : {std::make_pair(0u, 4u), std::make_pair(4u, 0u)}) {
    const std::string path = dir.file("empty.tif");
    ASSERT_TRUE(writeTiffWithSize(path, size.first, size.second));
    for (int id : {FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME}) {
      ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, "", 0));
      ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, "", 0));
      ASSERT_EQ(0, setText(cell, id, path, 0));
      EXPECT_EQ(-2076, setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, 0)) << id;
    }
  }
  EXPECT_EQ(loads, boardsim::counters().coefficientLoads);
}

// A FIFO or a directory given as the black or the gray reference is refused
// at once as an image that cannot be loaded (the apply never waits for a
// FIFO's writer), and no plane is loaded.
TEST_P(ShadingSuite, AReferenceThatIsNoRegularFileIsRefusedAtOnce) {
  if (!applet().shading) GTEST_SKIP() << "no shading";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const frametest::NonRegularFiles odd(".tif");
  ASSERT_TRUE(odd.made());
  const uint64_t loads = boardsim::counters().coefficientLoads;
  for (const std::string& bad : odd.paths()) {
    for (bool badIsBlack : {true, false}) {
      SCOPED_TRACE(bad + (badIsBlack ? " as black" : " as gray"));
      ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, badIsBlack ? bad : "", 0));
      ASSERT_EQ(0, setText(cell, FG_SHADING_GRAY_FILENAME, badIsBlack ? "" : bad, 0));
      int rc = 0;
      EXPECT_TRUE(odd.returnsAtOnce([&] { rc = setInt(cell, FG_SHADING_APPLY_SETTINGS, 1, 0); }));
      EXPECT_EQ(-2076, rc);
    }
  }
  EXPECT_EQ(loads, boardsim::counters().coefficientLoads);
}

// A line value that is not a number is refused, and the line keeps the
// coefficient it had: never the largest value, the dead-pixel mark.  The
// infinities are values beyond every coefficient: plus infinity commits as a
// huge value does (the largest coefficient, below the dead-pixel mark where
// there is one), minus infinity as a huge negative value does (0), in the
// offset and in the gain plane, each replacing what an earlier commit of the
// line gave its pixel.
TEST_P(ShadingSuite, LineValuesThatAreNotNumbersAreRefusedInfinitiesTaken) {
  if (!applet().shading) GTEST_SKIP() << "no shading";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  void* access = x().Fg_AllocShading(cell, 0, 0);
  ASSERT_NE(nullptr, access);
  const int32_t width = static_cast<int32_t*>(access)[0];
  const int32_t channels = static_cast<int32_t*>(access)[2];
  ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
  // Pixels 64 and 65 go up from the reset planes, 66 and 67 down from 2 (past
  // the first 64 bytes of either image).
  struct Case {
    int x;
    float first, then;
  };
  const Case cases[] = {
      {64, NAN, INFINITY}, {65, NAN, 1e30f}, {66, 2.0f, -INFINITY}, {67, 2.0f, -1e30f}};
  auto setAll = [&](int px, float v) {
    for (int channel = 0; channel < channels; ++channel) {
      EXPECT_EQ(0, x().Shad_SetSubValueLine(cell, access, px, channel, v)) << px << " " << v;
      EXPECT_EQ(0, x().Shad_SetMultValueLine(cell, access, px, channel, v)) << px << " " << v;
    }
  };
  for (const Case& c : cases)
    if (!std::isnan(c.first)) setAll(c.x, c.first);
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, 0));
  for (float bad : {std::nanf(""), -std::nanf("")}) {
    EXPECT_EQ(-6000, x().Shad_SetSubValueLine(cell, access, 3, 0, bad));
    EXPECT_EQ(-6000, x().Shad_SetMultValueLine(cell, access, 3, 0, bad));
  }
  for (const Case& c : cases) setAll(c.x, c.then);
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, 0));
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, access));
  const auto loads = boardsim::coefficientLoads();
  ASSERT_FALSE(loads.empty());
  // The offset image is the first file of the last load (or of the one
  // before, when each plane has its own load); element 3 stays 0.  The gain
  // image is the second file, or the first of the last load.
  const bool ownLoads = loads.back()->fileCount == 1 && loads.size() > 1;
  const auto& offsets = ownLoads ? loads[loads.size() - 2]->files[0] : loads.back()->files[0];
  const auto& gains = ownLoads ? loads.back()->files[0] : loads.back()->files[1];
  ASSERT_GT(offsets.bytes.size(), 64u);
  for (size_t i = 0; i < 64; ++i) EXPECT_EQ(0, offsets.bytes[i]) << i;
  for (const boardsim::CoefficientImage* image : {&offsets, &gains}) {
    SCOPED_TRACE(image == &offsets ? "offsets" : "gains");
    // The bytes of one pixel of the image's first row.
    const size_t rowBytes =
        static_cast<size_t>(image->width) * image->channels * image->bitsPerSample / 8;
    const size_t pixelBytes = rowBytes / static_cast<size_t>(width);
    ASSERT_GT(pixelBytes, 0u);
    ASSERT_GE(image->bytes.size(), 68 * pixelBytes);
    auto pixel = [&](int px) {
      const auto at = image->bytes.begin() + static_cast<std::ptrdiff_t>(px * pixelBytes);
      return std::vector<uint8_t>(at, at + static_cast<std::ptrdiff_t>(pixelBytes));
    };
    EXPECT_EQ(pixel(65), pixel(64));
    EXPECT_EQ(pixel(67), pixel(66));
    EXPECT_EQ(std::vector<uint8_t>(pixelBytes, 0), pixel(66));
    EXPECT_NE(pixel(64), pixel(66));
  }
  EXPECT_EQ(0, x().Fg_FreeShading(cell, access));
}

// Which calls need the access taken: the line calls, the line count and the
// commit answer -2070 before Shad_GetAccess, after Shad_FreeAccess and once
// the object is freed, and work while the access is taken; the access is
// taken once and given back once (only that uploads), can be taken again,
// and the object can be freed in any state.  Each call stores its answer as
// the last error.
TEST_P(ShadingSuite, OnlyATakenAccessReachesTheLines) {
  if (!applet().shading) GTEST_SKIP() << "no shading";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  void* access = x().Fg_AllocShading(cell, 0, 0);
  ASSERT_NE(nullptr, access);
  const int32_t height = static_cast<int32_t*>(access)[1];
  ASSERT_GT(height, 0);
  struct Call {
    const char* what;
    std::function<int()> call;
    int inactive, active;  // its answer without and with the access taken
  };
  const Call calls[] = {
      {"Shad_GetMaxLine", [&] { return x().Shad_GetMaxLine(cell, access); }, -2070, height},
      {"Shad_SetSubValueLine", [&] { return x().Shad_SetSubValueLine(cell, access, 0, 0, 1.0f); },
       -2070, 0},
      {"Shad_SetMultValueLine", [&] { return x().Shad_SetMultValueLine(cell, access, 0, 0, 1.0f); },
       -2070, 0},
      {"Shad_SetFixedPatternNoiseLine",
       [&] { return x().Shad_SetFixedPatternNoiseLine(cell, access, 0, 0, 1); }, -2070, 0},
      {"Shad_WriteActLine", [&] { return x().Shad_WriteActLine(cell, access, 0); }, -2070, 0},
  };
  auto expectCall = [&](const std::string& what, int answer, const std::function<int()>& call,
                        bool uploads) {
    SCOPED_TRACE(what);
    const size_t loadsBefore = boardsim::coefficientLoads().size();
    EXPECT_EQ(answer, call());
    EXPECT_EQ(answer, x().Fg_getLastErrorNumber(cell));
    EXPECT_EQ(uploads, boardsim::coefficientLoads().size() != loadsBefore);
  };
  auto getAccess = [&] { return x().Shad_GetAccess(cell, access); };
  auto freeAccess = [&] { return x().Shad_FreeAccess(cell, access); };
  auto phase = [&](const std::string& name, bool active) {
    for (const Call& c : calls)
      expectCall(name + ": " + c.what, active ? c.active : c.inactive, c.call, false);
  };
  phase("before Shad_GetAccess", false);
  expectCall("Shad_FreeAccess before Shad_GetAccess", -2070, freeAccess, false);
  expectCall("Shad_GetAccess", 0, getAccess, false);
  phase("taken", true);
  expectCall("Shad_GetAccess while taken", -2070, getAccess, false);
  expectCall("Shad_FreeAccess", 0, freeAccess, true);
  phase("after Shad_FreeAccess", false);
  expectCall("Shad_FreeAccess again", -2070, freeAccess, false);
  expectCall("Shad_GetAccess again", 0, getAccess, false);
  phase("taken again", true);
  // Dropped while taken: no upload.
  expectCall("Fg_FreeShading while taken", 0, [&] { return x().Fg_FreeShading(cell, access); },
             false);
  phase("freed", false);
  expectCall("Shad_GetAccess of a freed object", -2070, getAccess, false);
  expectCall("Shad_FreeAccess of a freed object", -2070, freeAccess, false);
  // An object never taken is freed too.
  access = x().Fg_AllocShading(cell, 0, 0);
  ASSERT_NE(nullptr, access);
  expectCall("Fg_FreeShading before Shad_GetAccess", 0,
             [&] { return x().Fg_FreeShading(cell, access); }, false);
}

// The first bytes of the offset image of the last upload (the first file of
// the last load, or of the one before when each plane has its own load).
std::vector<uint8_t> lastOffsetBytes(size_t count) {
  const auto loads = boardsim::coefficientLoads();
  if (loads.empty()) return {};
  const auto& offsets = loads.back()->fileCount == 1 && loads.size() > 1
                            ? loads[loads.size() - 2]->files[0]
                            : loads.back()->files[0];
  if (offsets.bytes.size() < count) return {};
  return std::vector<uint8_t>(offsets.bytes.begin(), offsets.bytes.begin() + count);
}

// The application can write the public fields of the access object (width,
// height, channels and the four format fields, int32 each, in this order).
// Line values are bounded by the records the object was created with, and a
// commit of an object whose width, channels or format no longer match them
// answers -6000 and writes nothing; with the fields put back it commits.
TEST_P(ShadingSuite, AccessFieldsChangedByTheApplicationAreNoBounds) {
  if (!applet().shading) GTEST_SKIP() << "no shading";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  void* access = x().Fg_AllocShading(cell, 0, 0);
  ASSERT_NE(nullptr, access);
  int32_t* field = static_cast<int32_t*>(access);
  const std::vector<int32_t> created(field, field + 7);
  const int32_t width = created[0], channels = created[2];
  ASSERT_GT(width, 0);
  ASSERT_TRUE(channels == 1 || channels == 3) << channels;
  struct Case {
    const char* what;
    int index;      // field changed
    int32_t value;  // its new value
    int x, channel; // a line value beyond the records
  };
  const Case cases[] = {
      {"more channels", 2, channels + 2, width - 1, channels + 1},
      {"three channels", 2, 3, width - 1, 2},
      {"one channel", 2, 1, width - 1, channels},
      {"wider line", 0, 100000, 99999, 0},
      {"one pixel wider", 0, width + 1, width, 0},
      {"narrower line", 0, width - 1, width, 0},
      {"negative width", 0, -1, width, 0},
      {"wide offsets", 3, 40, width, 0},
      {"many offset fraction bits", 4, 70, width, 0},
      {"negative gain bits", 5, -3, width, 0},
      {"many gain fraction bits", 6, 1000, width, 0},
  };
  ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
  ASSERT_EQ(0, x().Shad_SetSubValueLine(cell, access, 3, 0, 10.0f));
  for (const Case& c : cases) {
    if (c.value == created[c.index]) continue;  // no change for this applet
    SCOPED_TRACE(c.what);
    field[c.index] = c.value;
    EXPECT_EQ(-2070, x().Shad_SetSubValueLine(cell, access, c.x, c.channel, 1.0f));
    EXPECT_EQ(-2070, x().Shad_SetMultValueLine(cell, access, c.x, c.channel, 1.0f));
    EXPECT_EQ(-2070, x().Shad_SetFixedPatternNoiseLine(cell, access, c.x, c.channel, 1));
    EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, 0));
    EXPECT_EQ(-6000, x().Shad_WriteActLine(cell, access, 5));
    field[c.index] = created[c.index];
  }
  // Nothing reached the planes: the upload carries the reset offsets.
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, access));
  EXPECT_EQ(std::vector<uint8_t>(64, 0), lastOffsetBytes(64));
  // The values set stay in the records: with the fields put back they commit.
  ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
  ASSERT_EQ(0, x().Shad_WriteActLine(cell, access, 0));
  ASSERT_EQ(0, x().Shad_FreeAccess(cell, access));
  EXPECT_NE(std::vector<uint8_t>(64, 0), lastOffsetBytes(64));
  EXPECT_EQ(created, std::vector<int32_t>(field, field + 7));
  EXPECT_EQ(0, x().Fg_FreeShading(cell, access));
}

// A FG_BAYERINIT change whose shading re-apply fails puts the old pattern
// back into the design; a configuration load computes the shading once per
// port, in its last step, not once more for the Bayer pattern.
TEST_P(ShadingSuite, TheBayerPatternFollowsTheShadingApply) {
  if (!applet().shading || row(FG_BAYERINIT) == nullptr) GTEST_SKIP() << "no Bayer shading";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const int channels = referenceChannels(cell, x(), dir.path());
  ASSERT_EQ(0, setInt(cell, FG_BAYERINIT, 1, 0));
  const std::string black = reference(dir.path(), "black.tif", channels, 10);
  ASSERT_FALSE(black.empty());
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, dir.file("missing.tif"), 0));
  boardsim::clearLog();
  EXPECT_EQ(-2076, setInt(cell, FG_BAYERINIT, 2, 0));
  int32_t pattern = -1;
  ASSERT_EQ(0, getInt(cell, FG_BAYERINIT, &pattern, 0));
  EXPECT_EQ(1, pattern);
  for (const char* stage : {"Bayer_White_BayerInit", "Bayer_Bayer_BayerInit"}) {
    const auto writes = designSets(p0(stage));
    ASSERT_EQ(2u, writes.size()) << stage;  // the new pattern, then the old one again
    EXPECT_EQ(2u, writes[0].value.integer) << stage;
    EXPECT_EQ(1u, writes[1].value.integer) << stage;
  }

  // A saved file with a reference loads with one shading computation.
  ASSERT_EQ(0, setText(cell, FG_SHADING_BLACK_FILENAME, black, 0));
  ASSERT_EQ(0, setInt(cell, FG_BAYERINIT, 3, 0));
  const std::string file = dir.file("saved.qcf");
  ASSERT_EQ(0, x().Fg_saveConfig(cell, file.c_str()));
  void** fresh = open();
  ASSERT_NE(nullptr, *fresh);
  const uint64_t before = boardsim::counters().coefficientLoads;
  boardsim::clearLog();
  ASSERT_EQ(0, x().Fg_loadConfig(fresh, file.c_str()));
  size_t port0Loads = 0;
  for (const auto& e : boardsim::log(Op::CoefficientLoad)) port0Loads += e.dma == 0 && e.result == 0;
  const uint64_t perApply = boardsim::coefficientLoads().back()->fileCount == 1 ? 2 : 1;
  EXPECT_EQ(perApply, port0Loads);
  EXPECT_LE(boardsim::counters().coefficientLoads - before, perApply * 2);
  ASSERT_EQ(0, getInt(fresh, FG_BAYERINIT, &pattern, 0));
  EXPECT_EQ(3, pattern);
}

// Temporary coefficient names come from a random source: two processes that
// start from the same state (a fork) still pick different names.
TEST_P(ShadingSuite, TemporaryCoefficientNamesAreNotPredictable) {
  if (!applet().shading) GTEST_SKIP() << "no shading";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dirA, dirB;
  // TMPDIR as it is now comes back at the end, however the test ends.
  const frametest::ScopedEnv keepTmp("TMPDIR", std::getenv("TMPDIR"));
  int fds[2];
  ASSERT_EQ(0, pipe(fds));
  auto firstName = [&](const std::string& tmp) {
    setenv("TMPDIR", tmp.c_str(), 1);
    boardsim::clearLog();
    std::string name;
    // No reference: the line path's upload names its files the same way.
    void* access = x().Fg_AllocShading(cell, 0, 0);
    if (access != nullptr && x().Shad_GetAccess(cell, access) == 0 &&
        x().Shad_FreeAccess(cell, access) == 0) {
      const auto loads = boardsim::coefficientLoads();
      if (!loads.empty()) name = loads.back()->files[0].path;
    }
    if (access != nullptr) x().Fg_FreeShading(cell, access);
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    const std::string name = firstName(dirB.path());
    const ssize_t n = write(fds[1], name.data(), name.size());
    _exit(n == static_cast<ssize_t>(name.size()) ? 0 : 1);
  }
  close(fds[1]);
  const std::string mine = firstName(dirA.path());
  char buffer[256] = {};
  const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_GT(n, 0);
  ASSERT_FALSE(mine.empty());
  EXPECT_EQ(0, mine.rfind("coef-", 0)) << mine;
  EXPECT_NE(mine, std::string(buffer, size_t(n)));
}

// The temporary coefficient images of an upload: a creation that fails for
// another reason than a taken name is not tried again under other names; a
// taken name is; and the image goes into the file that was made, never
// through a link put in its place.
TEST_P(ShadingSuite, TemporaryCoefficientFilesAreMadeOnceAndWrittenIntoTheFileMade) {
  if (!applet().shading) GTEST_SKIP() << "no shading";
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  frametest::TempDir dir;
  const std::string victim = dir.file("victim");
  const std::string victimText = "not a coefficient image\n";
  frametest::writeFile(victim, victimText);
  enum class Form { MissingFolder, NamesTaken, LinkInPlace };
  const struct {
    const char* name;
    Form form;
    int answer;
  } rows[] = {
      {"the temporary folder does not exist", Form::MissingFolder, -2070},
      {"the first names are taken", Form::NamesTaken, 0},
      {"a link is put in place of the file made", Form::LinkInPlace, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    frametest::ScopedEnv tmp("TMPDIR", row.form == Form::MissingFolder
                                           ? dir.file("missing").c_str()
                                           : dir.path().c_str());
    openwatch::Watch watch("/coef-");
    if (row.form == Form::NamesTaken) watch.answerExists(2);
    if (row.form == Form::LinkInPlace) watch.linkInPlaceOfNext(victim);
    boardsim::clearLog();
    int answer = 12345;
    void* access = x().Fg_AllocShading(cell, 0, 0);
    ASSERT_NE(nullptr, access);
    ASSERT_EQ(0, x().Shad_GetAccess(cell, access));
    answer = x().Shad_FreeAccess(cell, access);
    x().Fg_FreeShading(cell, access);
    EXPECT_EQ(row.answer, answer);
    const std::vector<openwatch::Attempt> attempts = watch.attempts();
    ASSERT_FALSE(attempts.empty()) << "the plug-in's file creations were not seen";
    switch (row.form) {
      case Form::MissingFolder:
        EXPECT_EQ(1u, attempts.size()) << "the same failure tried under other names";
        EXPECT_EQ(ENOENT, attempts[0].error);
        break;
      case Form::NamesTaken:
        ASSERT_GE(attempts.size(), 3u);
        EXPECT_EQ(EEXIST, attempts[0].error);
        EXPECT_EQ(EEXIST, attempts[1].error);
        EXPECT_EQ(0, attempts[2].error);
        EXPECT_NE(attempts[0].path, attempts[1].path);
        EXPECT_NE(attempts[1].path, attempts[2].path);
        EXPECT_FALSE(boardsim::log(Op::CoefficientLoad).empty());
        break;
      case Form::LinkInPlace:
        EXPECT_TRUE(watch.linked());
        EXPECT_EQ(victimText, frametest::readFile(victim)) << "written through the link";
        EXPECT_TRUE(boardsim::log(Op::CoefficientLoad).empty())
            << "the design was given a name that no longer holds the image";
        break;
    }
  }
  // Every temporary file is gone; the victim stays.
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(std::vector<std::string>{"victim"}, left);
  EXPECT_EQ(victimText, frametest::readFile(victim));
}

}  // namespace
}  // namespace applettest
