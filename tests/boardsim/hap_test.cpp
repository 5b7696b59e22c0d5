// Hardware-applet images: source -> hapgen -> binary -> fabload.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "boardsim.h"
#include "fabload.h"
#include "hapimage.h"

namespace qx {
// The array is declared without a bound, so its length is available only through kHapImageSize.
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace {

// A file that cannot be opened gives an empty vector and no error, so the caller has to check the
// size.
std::vector<uint8_t> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The simulated board keeps its counters and log outside the fixture. Tests that expect exact
// totals, such as one loaded image or two log entries, need the reset before each test, and the
// reset afterwards leaves nothing behind for other suites in the same process.
class HapTest : public ::testing::Test {
 protected:
  void SetUp() override { boardsim::reset(); }
  void TearDown() override { boardsim::reset(); }
};

TEST_F(HapTest, EmbeddedImageEqualsTheHapFile) {
  const std::vector<uint8_t> file = readAll(QX_TEST_HAP_FILE);
  // The sizes must match before the memcmp, which would otherwise read past the shorter of the
  // two.
  ASSERT_EQ(file.size(), qx::kHapImageSize);
  EXPECT_EQ(0, std::memcmp(file.data(), qx::kHapImage, file.size()));
}

// Follows one handle from load to release: a register is found by name, its address comes from the
// name, and width and access come from the address.
TEST_F(HapTest, RegistersAndEventsRoundTrip) {
  void* hap = loadHapFromMemory(qx::kHapImage, qx::kHapImageSize, 1);
  ASSERT_NE(hap, nullptr);
  struct Reg {
    const char* name;
    uint32_t address;
    int width;
    int writable;
  };
  const Reg regs[] = {{"Gen_Enable", 0x40, 1, 1},
                      {"Gen_Width", 0x44, 16, 1},
                      {"Gen_Status", 0x48, 32, 0},
                      {"Gen_Timestamp", 0x50, 40, 1}};
  ASSERT_EQ(getRegisterCount(hap), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(regs[i].name);
    // Register names are counted from 1, so 0 and 5 are both outside an image with four registers.
    // Events, in contrast, are looked up from 0.
    const char* name = getRegisterName(hap, i + 1);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, regs[i].name);
    EXPECT_EQ(getRegisterAddress(hap, name), regs[i].address);
    EXPECT_EQ(getRegisterWidth(hap, regs[i].address), regs[i].width);
    EXPECT_EQ(isRegisterWritable(hap, regs[i].address), regs[i].writable);
  }
  EXPECT_EQ(getRegisterName(hap, 0), nullptr);
  EXPECT_EQ(getRegisterName(hap, 5), nullptr);
  // An unknown address answers 0 for both width and access, with no separate error.
  EXPECT_EQ(getRegisterWidth(hap, 0x999), 0);
  EXPECT_EQ(isRegisterWritable(hap, 0x999), 0);

  const FabEventInfo* e0 = getEventInfo(hap, 0);
  ASSERT_NE(e0, nullptr);
  EXPECT_EQ(e0->number, 0u);
  EXPECT_EQ(e0->kind, 1);
  EXPECT_STREQ(e0->name, "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart");
  const FabEventInfo* e2 = getEventInfo(hap, 2);
  ASSERT_NE(e2, nullptr);
  EXPECT_EQ(e2->kind, 7);
  EXPECT_STREQ(e2->name, "Device1_Process0_Overflow_Overflow");
  // The name is the second eight-byte field of the record.
  const char* second;
  // Pins the binary layout of the record, which callers may read by offset: the name pointer must
  // start at byte 8. memcpy reads it without an aliasing cast, and the pointer itself is compared,
  // not the text.
  std::memcpy(&second, reinterpret_cast<const char*>(e2) + 8, sizeof second);
  EXPECT_EQ(second, e2->name);
  EXPECT_EQ(getEventInfo(hap, 3), nullptr);
  EXPECT_EQ(getEventInfo(hap, -1), nullptr);
  EXPECT_EQ(getEventInfo(hap, 64), nullptr);

  releaseHap(hap);
  const auto c = boardsim::counters();
  EXPECT_EQ(c.hapsLoaded, 1u);
  EXPECT_EQ(c.hapsReleased, 1u);
  EXPECT_EQ(c.liveHaps, 0u);
  EXPECT_EQ(getRegisterCount(hap), 0);  // a released handle answers nothing
}

TEST_F(HapTest, LoadFromFileByBareNameInWorkingDirectory) {
  namespace fs = std::filesystem;
  frametest::TempDir temp;
  const fs::path dir = temp.path();
  ASSERT_FALSE(dir.empty());
  fs::copy_file(QX_TEST_HAP_FILE, dir / "demo.hap", fs::copy_options::overwrite_existing);
  // The working directory belongs to the whole process, so it is put back before the first
  // assertion on the results; a failing ASSERT returns at once and would leave later tests in the
  // wrong directory.
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  void* hap = loadHapFromFile("demo.hap", 2628, 1);
  void* missing = loadHapFromFile("absent.hap", 2628, 1);
  fs::current_path(old);
  // The copied file is gone before the registers are counted, so the handle must answer from what
  // it read during the load.
  fs::remove_all(dir);
  ASSERT_NE(hap, nullptr);
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(getRegisterCount(hap), 4);
  const auto loads = boardsim::log(boardsim::Op::HapLoad);
  // The failed load of absent.hap is logged as well, which makes two entries for one handle.
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].function, "loadHapFromFile");
  EXPECT_EQ(loads[0].path, "demo.hap");
  EXPECT_EQ(loads[0].args, (std::vector<int64_t>{2628, 1}));
  releaseHap(hap);
}

// Corruptions of a valid image; none may give a handle.
TEST_F(HapTest, BrokenImagesGiveNoHandle) {
  const std::vector<uint8_t> good(qx::kHapImage, qx::kHapImage + qx::kHapImageSize);
  struct Case {
    const char* what;
    std::vector<uint8_t> image;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  // The header takes 32 bytes: magic at 0, version at 8, payload size at 16 and checksum at 24.
  // The payload follows. Each case below damages one of these or the total length.
  cases.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 32)});
  cases.push_back({"truncated by one", std::vector<uint8_t>(good.begin(), good.end() - 1)});
  cases.push_back({"truncated to half", std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2))});
  {
    auto v = good;
    // One byte more than the header announces is refused too; the size has to match exactly, not
    // just suffice.
    v.push_back(0);
    cases.push_back({"trailing byte", v});
  }
  {
    auto v = good;
    v[0] ^= 0xff;
    cases.push_back({"magic", v});
  }
  {
    auto v = good;
    v[8] = 2;
    cases.push_back({"version", v});
  }
  {
    auto v = good;
    // Flipping the lowest bit moves the announced size by one while the real payload stays the
    // same.
    v[16] ^= 1;
    cases.push_back({"payload size", v});
  }
  {
    auto v = good;
    v[24] ^= 1;
    cases.push_back({"checksum", v});
  }
  {
    auto v = good;
    v[v.size() / 2] ^= 0x10;
    cases.push_back({"flipped payload bit", v});
  }
  {
    auto v = good;
    v.back() ^= 0x80;
    cases.push_back({"flipped last byte", v});
  }
  cases.push_back({"garbage", std::vector<uint8_t>(4096, 0xA5)});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // data() of an empty vector may or may not be null, so the empty case passes a null pointer
    // explicitly.
    EXPECT_EQ(loadHapFromMemory(c.image.empty() ? nullptr : c.image.data(), c.image.size(), 1), nullptr);
  }
  // A refused image must not leave a half-built handle counted as live.
  EXPECT_EQ(boardsim::counters().liveHaps, 0u);
}

// An image with a valid header and checksum whose payload lies (huge counts,
// over-long strings) is refused by the bounds checks, not by the checksum.
TEST_F(HapTest, ConsistentChecksumOverBadPayloadIsRefused) {
  // Wraps any payload in a header that is correct for it. A tiny design is encoded only to obtain
  // a genuine magic and version, cut to the 32 header bytes, and then given the size and checksum
  // of the new payload.
  auto seal = [](std::vector<uint8_t> payload) {
    boardsim::hap::DesignDef d;
    d.name = "x";
    std::vector<uint8_t> img = boardsim::hap::encode(d);
    img.resize(32);
    const uint64_t n = payload.size();
    // Size and checksum are stored with the lowest byte first: a payload of 5 bytes puts 5 in byte
    // 16 and 0 in bytes 17 to 23.
    for (int i = 0; i < 8; ++i) img[16 + i] = uint8_t(n >> (8 * i));
    // The checksum XORs in each byte and then multiplies, modulo 2^64. The start value and factor
    // must equal those of the decoder, and the random damage test repeats them, so a change has to
    // reach all these places.
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : payload) h = (h ^ b) * 1099511628211ull;
    for (int i = 0; i < 8; ++i) img[24 + i] = uint8_t(h >> (8 * i));
    img.insert(img.end(), payload.begin(), payload.end());
    return img;
  };
  // Numbers in the payload are four bytes, lowest first. The first case announces a string of
  // 2147483647 bytes but supplies one. The second asks for 4294967295 parameters with no data
  // behind them. The third stops after one of the five section counts.
  const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
      {"string longer than payload", {0xff, 0xff, 0xff, 0x7f, 'a'}},
      {"huge parameter count", {1, 0, 0, 0, 'x', 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}},
      {"missing sections", {1, 0, 0, 0, 'x', 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const auto img = seal(c.second);
    EXPECT_EQ(loadHapFromMemory(img.data(), img.size(), 1), nullptr);
  }
  // The same frame around a well-formed empty design is accepted.
  std::vector<uint8_t> ok = {1, 0, 0, 0, 'x', 0, 0, 0, 0};
  // Adds the five section counts, all zero, for a payload of 29 bytes. Accepting it proves that
  // the refusals above come from the payload and not from a badly built header.
  for (int i = 0; i < 5; ++i) ok.insert(ok.end(), {0, 0, 0, 0});
  const auto img = seal(ok);
  void* hap = loadHapFromMemory(img.data(), img.size(), 1);
  EXPECT_NE(hap, nullptr);
  releaseHap(hap);
}

TEST_F(HapTest, RandomGarbageNeverCrashes) {
  // A fixed seed makes the damage the same in every run, so a crash can be repeated.
  uint32_t x = 12345;
  std::vector<uint8_t> good(qx::kHapImage, qx::kHapImage + qx::kHapImageSize);
  for (int round = 0; round < 200; ++round) {
    std::vector<uint8_t> v = good;
    for (int k = 0; k < 4; ++k) {
      x = x * 1103515245u + 12345u;
      // Only bytes from 32 onwards are hit, and the length does not change, so magic, version and
      // size stay valid.
      v[32 + (x >> 8) % (v.size() - 32)] = uint8_t(x >> 3);
    }
    // Re-seal so the decoder, not the checksum, meets the damage.
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 32; i < v.size(); ++i) h = (h ^ v[i]) * 1099511628211ull;
    for (int i = 0; i < 8; ++i) v[24 + i] = uint8_t(h >> (8 * i));
    void* hap = loadHapFromMemory(v.data(), v.size(), 1);
    // Damage may still leave a readable design, so null and a handle are both fine; what counts is
    // that loading and releasing come back.
    if (hap) releaseHap(hap);
  }
  SUCCEED();
}

// Each source has one mistake. Mistakes seen while reading a line must name that line, while
// checks across entries, such as duplicates or load targets, are recognised by their wording.
TEST_F(HapTest, SourceErrorsNameTheLine) {
  struct Case {
    const char* what;
    const char* text;
    // Text the error message must contain, or null when any message that is not empty will do.
    const char* line;
  };
  // Several values lie just past a limit: 0x100000000 is one more than a u32 holds, 256 one more
  // than an 8 bit register holds, and 65 bits and event 64 are refused as well.
  const Case cases[] = {
      {"no design", "param u32 rw \"A\" 0\n", nullptr},
      {"unknown keyword", "design \"d\"\nbogus 1\n", "line 2"},
      {"unknown type", "design \"d\"\nparam u16 rw \"A\"\n", "line 2"},
      {"bad access", "design \"d\"\nparam u32 rx \"A\"\n", "line 2"},
      {"unquoted path", "design \"d\"\nparam u32 rw A\n", "line 2"},
      {"u32 too large", "design \"d\"\nparam u32 rw \"A\" 0x100000000\n", "line 2"},
      {"bad double", "design \"d\"\nparam double rw \"A\" 1.5x\n", "line 2"},
      {"unterminated", "design \"d\"\nparam u32 rw \"A 0\n", "line 2"},
      {"duplicate path", "design \"d\"\nparam u32 rw \"A\"\nparam u64 rw \"A\"\n", "twice"},
      {"zero table", "design \"d\"\nparam table:u32:0 rw \"T\"\n", "line 2"},
      {"width", "design \"d\"\nregister \"R\" 4 65 rw\n", "line 2"},
      {"duplicate address", "design \"d\"\nregister \"R\" 4 8 rw\nregister \"S\" 4 8 rw\n", "twice"},
      {"register initial too wide", "design \"d\"\nregister \"R\" 4 8 rw 256\n", "too wide"},
      {"event number", "design \"d\"\nevent 64 1 \"E\"\n", "line 2"},
      {"coefload target", "design \"d\"\nparam string rw \"F\"\ncoefload \"T\" \"F\" \"F\"\n", "load trigger"},
      {"coefload files", "design \"d\"\nparam u32 rw \"T\"\ncoefload \"T\" \"T\" \"T\"\n", "coefficient path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boardsim::hap::DesignDef d;
    std::string err;
    EXPECT_FALSE(boardsim::hap::parseSource(c.text, d, err));
    EXPECT_FALSE(err.empty());
    if (c.line) {
      EXPECT_NE(err.find(c.line), std::string::npos) << err;
    }
  }
}

// A # starts a comment only outside quotes, and \" inside quotes is a plain quote character, so
// the text after it still belongs to the value.
TEST_F(HapTest, SourceParsesQuotedPathsWithBlanksAndEscapes) {
  boardsim::hap::DesignDef d;
  std::string err;
  ASSERT_TRUE(boardsim::hap::parseSource(
      "design \"d\"  # comment\n"
      "param string rw \"P_CoefficientFile 0\" \"a \\\"b\\\" # c\"\n"
      "param table:double:3 ro status \"K\" -2.5e-1\n",
      d, err))
      << err;
  ASSERT_EQ(d.params.size(), 2u);
  EXPECT_EQ(d.params[0].path, "P_CoefficientFile 0");
  EXPECT_EQ(d.params[0].initText, "a \"b\" # c");
  EXPECT_FALSE(d.params[1].writable);
  EXPECT_TRUE(d.params[1].status);
  EXPECT_EQ(d.params[1].length, 3u);
  EXPECT_DOUBLE_EQ(d.params[1].initReal, -0.25);
  boardsim::hap::DesignDef back;
  const auto img = boardsim::hap::encode(d);
  // Encoding and decoding must keep the quotes and the # as they are; escapes exist only in the
  // source text.
  ASSERT_TRUE(boardsim::hap::decode(img.data(), img.size(), back));
  EXPECT_EQ(back.params[0].initText, d.params[0].initText);
}

// A load of one file (one shading buffer per coefficient plane) keeps no
// second file through the binary image; a second file, when named, must exist.
TEST_F(HapTest, CoefficientLoadsOfOneFileRoundTrip) {
  boardsim::hap::DesignDef d;
  std::string err;
  ASSERT_TRUE(boardsim::hap::parseSource(
      "design \"d\"\n"
      "param u32 rw \"L0\"\nparam string rw \"F0\"\n"
      "param u32 rw \"L1\"\nparam string rw \"F1\"\nparam string rw \"F2\"\n"
      "coefload \"L0\" \"F0\"\n"
      "coefload \"L1\" \"F1\" \"F2\"\n",
      d, err))
      << err;
  EXPECT_EQ(boardsim::hap::validate(d), "");
  const auto img = boardsim::hap::encode(d);
  boardsim::hap::DesignDef back;
  ASSERT_TRUE(boardsim::hap::decode(img.data(), img.size(), back));
  ASSERT_EQ(back.coefLoads.size(), 2u);
  EXPECT_EQ(back.coefLoads[0].file0, "F0");
  // An empty second name is how a load of one file is marked, and it must come back empty from the
  // image.
  EXPECT_EQ(back.coefLoads[0].file1, "");
  EXPECT_EQ(back.coefLoads[1].file1, "F2");

  boardsim::hap::DesignDef bad;
  // The first file is not optional: a coefload with only a trigger is refused.
  EXPECT_FALSE(boardsim::hap::parseSource("design \"d\"\nparam u32 rw \"L\"\ncoefload \"L\"\n", bad, err));
}

TEST_F(HapTest, HapgenRefusesABadSource) {
  namespace fs = std::filesystem;
  frametest::TempDir temp;
  const fs::path dir = temp.path();
  ASSERT_FALSE(dir.empty());
  {
    // The stream is a temporary that closes at the end of this statement, so the source is fully
    // on disk before hapgen reads it. The -1 is the mistake, as a u32 cannot hold it.
    std::ofstream(dir / "bad.hapsrc") << "design \"d\"\nparam u32 rw \"A\" -1\n";
  }
  // Each path is quoted so that blanks in the temporary directory do not split the arguments, and
  // the expected error message is kept out of the test output.
  const std::string cmd = std::string("\"") + QX_TEST_HAPGEN + "\" \"" + (dir / "bad.hapsrc").string() + "\" \"" +
                          (dir / "bad.hap").string() + "\" \"" + (dir / "bad.cpp").string() + "\" 2>/dev/null";
  EXPECT_NE(std::system(cmd.c_str()), 0);
  // A refused source must not leave an image behind that a later build step could pick up.
  EXPECT_FALSE(fs::exists(dir / "bad.hap"));
}

}  // namespace
