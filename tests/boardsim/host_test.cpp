// The simulated host library, the register library and the shared state.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <iterator>
#include <utility>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FrameTestSupport.h"
#include "boardsim.h"
#include "capcore5.h"
#include "fabload.h"
#include "kova_hw.h"
#include "pictio.h"

namespace qx {
// The array is declared without a bound, so sizeof cannot give its length here; kHapImageSize must
// travel with it into loadHapFromMemory.
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

extern "C" {
// With C linkage a name carries no parameter types, so a declaration that disagrees with the
// library still links and goes wrong only at run time. Change these together with the library's
// own signatures.
void* Fg_InitHandleSlaveAware(const char*, void*, void*, int);
void* Fg_InitHandle(const char*, void*, void*);
int Fg_getLastErrorNumber(void*);
int Fg_getParameterIdByName(void*, const char*);
int Fg_setParameterWithType(void*, int, const void*, int, int);
int Fg_getParameterWithType(void*, int, void*, int, int);
int Fg_setParameter(void*, int, const void*, int);
int Fg_getParameter(void*, int, void*, int);
ParameterInfoNode* Fg_getParameterInfo(void*, int);
int Fg_getAppletId(void*, void*);
int64_t Fg_getStatusEx(void*, int, intptr_t, int, void*);
int Fg_AcquireEx(void*, int, int64_t, int, void*);
int Fg_stopAcquireEx(void*, int, void*, int);
int64_t Fg_getLastPicNumberEx(void*, int, void*);
int64_t Fg_getLastPicNumberBlockingEx(void*, int64_t, int, int, void*);
int Fg_FreeGrabber(void*);
}

namespace {

using boardsim::Op;
using boardsim::Value;

// The paths cover each kind of parameter the tests need: kFormat is a 32-bit scalar, kCounter a
// 64-bit one, kRed a double, kLut a table of 256 integers, kKnee a table of 8 doubles, and the
// file paths are strings. kOverflow and kName can be read but not written by a caller.
const char* const kFormat = "Device1_Process0_Camera_Format";
const char* const kOverflow = "Device1_Process0_Overflow_OverflowOccurred";
const char* const kCounter = "Device1_Process0_Camera_Counter64";
const char* const kRed = "Device1_Process0_WhiteBalance_Red_Factor";
const char* const kLut = "Device1_Process0_LookupTable_R_LUTcontent";
const char* const kKnee = "Device1_Process0_KneeLut_Points";
const char* const kFile0 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0";
const char* const kFile1 = "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1";
const char* const kLoad = "Device1_Process0_Shading_ShadingBuffer_LoadCoefficients";
const char* const kName = "Device1_Process2_Trigger_Name";

// Drives the simulated host through the same C calls a plug-in would use, then checks the outcome
// through the boardsim functions, which show the stored values, the call log and the counters. The
// simulator's state is shared by the whole process, so every test starts from a reset, loads the
// image and opens one grabber bound to one board. Calls made by the fixture itself count too: a
// test that asks for logged inits or live handles finds those of SetUp first.
class HostTest : public ::testing::Test {
 protected:
  // The reset comes first so that scripts, injected failures and log entries of an earlier test
  // cannot leak into this one. If an assertion here fails, the test body is skipped but TearDown
  // still runs.
  void SetUp() override {
    boardsim::reset();
    hap = loadHapFromMemory(qx::kHapImage, qx::kHapImageSize, 1);
    ASSERT_NE(hap, nullptr);
    fg = Fg_InitHandleSlaveAware("demo.hap", board, hap, 0);
    ASSERT_NE(fg, nullptr);
  }
  // Frees the grabber before the hap it was opened from. The null checks cover a SetUp that
  // stopped halfway and tests that give up a handle themselves and set the member to null.
  void TearDown() override {
    if (fg) Fg_FreeGrabber(fg);
    if (hap) releaseHap(hap);
    boardsim::reset();
  }
  // Gives 0 for a path the design does not have. It is a host call of its own, which matters where
  // calls are counted, as with failNthCall.
  int id(const char* path) { return Fg_getParameterIdByName(fg, path); }
  uint32_t getU32(const char* path, int dma = 0) {
    // The odd start value keeps a read that wrote nothing from passing as a genuine 0.
    uint32_t v = 0xdeadbeef;
    EXPECT_EQ(Fg_getParameterWithType(fg, id(path), &v, dma, FG_VT_UINT32), 0);
    return v;
  }

  // The address of this integer is the board's identity; its content plays no part in the tests.
  // SetUp binds the address to the design when it opens the grabber.
  int boardToken = 0;
  void* board = &boardToken;
  void* hap = nullptr;
  void* fg = nullptr;
};

// Identifiers must repeat from call to call, differ between paths and stay within 1 to 999999,
// which leaves 0 free to mean that a path was not found.
TEST_F(HostTest, IdentifiersAreStableNonzeroAndBelowDirectRanges) {
  const char* paths[] = {kFormat, kOverflow, kCounter, kRed, kLut, kKnee, kFile0, kFile1, kLoad, kName};
  std::set<int> seen;
  for (const char* p : paths) {
    SCOPED_TRACE(p);
    const int a = id(p);
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 1000000);
    EXPECT_EQ(a, id(p));
    EXPECT_EQ(a, boardsim::designIdOf(p));
    // insert reports false in second when the number is already present, so two paths that share
    // an identifier fail here.
    EXPECT_TRUE(seen.insert(a).second);
  }
  EXPECT_EQ(id("Device1_Process0_Camera_Nothing"), 0);
  EXPECT_EQ(id(""), 0);
  EXPECT_EQ(Fg_getParameterIdByName(fg, nullptr), 0);
  EXPECT_EQ(Fg_getParameterIdByName(nullptr, kFormat), 0);
  // A second grabber of the same design answers the same identifiers.
  int other = 0;
  // Both grabbers come from the same hap, while the address of other gives the second one a board
  // of its own.
  void* fg2 = Fg_InitHandle("demo.hap", &other, hap);
  ASSERT_NE(fg2, nullptr);
  EXPECT_EQ(Fg_getParameterIdByName(fg2, kLut), id(kLut));
  Fg_FreeGrabber(fg2);
}

// Writes one value of each scalar type, reads it back, then looks at the same writes through
// lastValue and through the log.
TEST_F(HostTest, TypedScalarWritesAreKeptAndLogged) {
  const uint32_t fmt = 5;
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kFormat), &fmt, 1, FG_VT_UINT32), 0);
  EXPECT_EQ(getU32(kFormat, 0), 5u);  // one design parameter, whatever the DMA index
  // This value needs 33 bits. Cut to 32 bits it would come back as 0x23456789.
  const uint64_t big = 0x123456789ull;
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kCounter), &big, 0, FG_VT_UINT64), 0);
  uint64_t big2 = 0;
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kCounter), &big2, 0, FG_VT_UINT64), 0);
  EXPECT_EQ(big2, big);
  // 1.75 has an exact binary form, so the comparisons can ask for equality without a tolerance.
  const double red = 1.75;
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kRed), &red, 0, FG_VT_DOUBLE), 0);
  double red2 = 0;
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kRed), &red2, 0, FG_VT_DOUBLE), 0);
  EXPECT_EQ(red2, 1.75);

  // Reading ignores the DMA index, but the record of writes keeps it. The format was written with
  // index 1, so a query without an index and one for index 1 both find 5, while index 0 finds
  // nothing.
  EXPECT_EQ(boardsim::lastValue(kFormat), Value::u(5));
  EXPECT_EQ(boardsim::lastValue(kFormat, 1), Value::u(5));
  EXPECT_FALSE(boardsim::lastValue(kFormat, 0).has_value());
  EXPECT_EQ(boardsim::lastValue(kRed), Value::d(1.75));

  const auto sets = boardsim::log(Op::DesignSet);
  // Three writes were made, and the reads between them fall under another operation. This must
  // stop the test on a mismatch, since the lines below index into the list.
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[0].function, "Fg_setParameterWithType");
  EXPECT_EQ(sets[0].path, kFormat);
  EXPECT_EQ(sets[0].id, id(kFormat));
  EXPECT_EQ(sets[0].dma, 1);
  EXPECT_EQ(sets[0].valueType, FG_VT_UINT32);
  EXPECT_EQ(sets[0].value, Value::u(5));
  EXPECT_EQ(sets[0].grabber, fg);
  EXPECT_EQ(sets[0].board, board);
  EXPECT_EQ(sets[0].result, 0);
  EXPECT_EQ(sets[1].value, Value::u(big));
  EXPECT_EQ(sets[2].value, Value::d(1.75));
}

// Before any write a read gives the initial value that belongs to the design, not zero.
TEST_F(HostTest, InitialValuesAnswerBeforeAnyWrite) {
  uint64_t c = 0;
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kCounter), &c, 0, FG_VT_UINT64), 0);
  // This is 2 to the power 32, whose low 32 bits are all zero, so a read that dropped the upper
  // half would give 0.
  EXPECT_EQ(c, 0x100000000ull);
  double r = 0;
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kRed), &r, 0, FG_VT_DOUBLE), 0);
  EXPECT_EQ(r, 1.25);
  // The call takes no buffer length, so the caller must provide room for the whole text and its
  // terminator.
  char text[64];
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kName), text, 0, FG_VT_STRING), 0);
  EXPECT_STREQ(text, "demo \"trigger\"");
}

// A value type must match the parameter in both directions, and a table accepts only the record
// types meant for its element type. A refusal must leave both the stored value and the record of
// writes alone.
TEST_F(HostTest, WrongValueTypesAreRefusedAndChangeNothing) {
  struct Case {
    const char* path;
    int type;
  };
  const Case cases[] = {{kFormat, FG_VT_UINT64}, {kFormat, FG_VT_DOUBLE}, {kFormat, FG_VT_STRING},
                        {kCounter, FG_VT_UINT32}, {kRed, FG_VT_UINT32},   {kFile0, FG_VT_UINT32},
                        {kLut, FG_VT_UINT32},    {kLut, FG_VT_KNEE_POINT}, {kKnee, FG_VT_FIELD_ENTRY},
                        {kFormat, FG_VT_FIELD},  {kFormat, 3}};
  // One zeroed and aligned buffer serves every case, because the type has to be refused before the
  // content matters.
  alignas(16) unsigned char buf[64] = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " type " + std::to_string(c.type));
    EXPECT_EQ(Fg_setParameterWithType(fg, id(c.path), buf, 0, c.type), QXSIM_ERR_WRONG_TYPE);
    // Asked between the write and the read, so the code seen here is the one the write left.
    EXPECT_EQ(Fg_getLastErrorNumber(fg), QXSIM_ERR_WRONG_TYPE);
    EXPECT_EQ(Fg_getParameterWithType(fg, id(c.path), buf, 0, c.type), QXSIM_ERR_WRONG_TYPE);
    EXPECT_FALSE(boardsim::lastValue(c.path).has_value());
  }
  // lastValue only shows that no write was recorded; this read shows that the stored format still
  // has its initial 0.
  EXPECT_EQ(getU32(kFormat), 0u);
}

TEST_F(HostTest, RefusalsOfBadCalls) {
  const uint32_t v = 1;
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kOverflow), &v, 0, FG_VT_UINT32), QXSIM_ERR_READ_ONLY);
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kName), "x", 0, FG_VT_STRING), QXSIM_ERR_READ_ONLY);
  // Two kinds of unknown number are tried: a small one that belongs to no parameter, and one above
  // the design base but beyond the parameters the design has.
  EXPECT_EQ(Fg_setParameterWithType(fg, 7, &v, 0, FG_VT_UINT32), QXSIM_ERR_UNKNOWN_PARAMETER);
  EXPECT_EQ(Fg_setParameterWithType(fg, boardsim::kDesignIdBase + 9999, &v, 0, FG_VT_UINT32),
            QXSIM_ERR_UNKNOWN_PARAMETER);
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kFormat), nullptr, 0, FG_VT_UINT32), QXSIM_ERR_NULL_VALUE);
  EXPECT_EQ(Fg_getParameterWithType(fg, id(kFormat), nullptr, 0, FG_VT_UINT32), QXSIM_ERR_NULL_VALUE);
  int bogus = 0;
  EXPECT_EQ(Fg_setParameterWithType(&bogus, id(kFormat), &v, 0, FG_VT_UINT32), QXSIM_ERR_INVALID_HANDLE);
  // A null handle asks for the error that belongs to no grabber. The bogus handle just above had
  // no grabber to keep its code, so it is found here.
  EXPECT_EQ(Fg_getLastErrorNumber(nullptr), QXSIM_ERR_INVALID_HANDLE);
}

// Moves all entries in one call through a record that names the element type, the count, the start
// and the caller's memory. Type 2 goes with the 32-bit entries of kLut, and type 5 with the
// doubles of kKnee.
TEST_F(HostTest, WholeTablesAreCopiedBothWays) {
  std::vector<uint32_t> lut(256);
  // A falling ramp: entry 0 holds 255 and entry 255 holds 0. No entry equals its own index, so a
  // table filled with plain indices cannot pass.
  for (uint32_t i = 0; i < 256; ++i) lut[i] = 255 - i;
  FieldAccessRecord rec{2, 256, 0, lut.data()};
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kLut), &rec, 0, FG_VT_FIELD), 0);
  // The vector keeps its size and therefore its memory, so the pointer in rec now leads to zeros.
  // A host that had kept only the pointer would return zeros below.
  lut.assign(256, 0);  // the host keeps its own copy
  std::vector<uint32_t> back(256, 1);
  FieldAccessRecord rd{2, 256, 0, back.data()};
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kLut), &rd, 0, FG_VT_FIELD), 0);
  // Stops at the first wrong entry, which avoids up to 256 failures from a single cause.
  for (uint32_t i = 0; i < 256; ++i) ASSERT_EQ(back[i], 255 - i);

  const auto last = boardsim::lastValue(kLut);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->elementCount(), 256u);
  EXPECT_EQ(last->intElements[0], 255u);
  EXPECT_EQ(last->intElements[255], 0u);
  const auto logged = boardsim::log(Op::DesignSet).back();
  EXPECT_EQ(logged.value.kind, Value::Kind::Table);
  EXPECT_EQ(logged.value.elementCount(), 256u);

  // Records that do not fit the table are refused.
  FieldAccessRecord shortRec{2, 255, 0, back.data()};
  // The count must be exact: 255 entries for a table of 256 is a mismatch, not a partial write.
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kLut), &shortRec, 0, FG_VT_FIELD), QXSIM_ERR_TABLE_MISMATCH);
  FieldAccessRecord typeRec{5, 256, 0, back.data()};
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kLut), &typeRec, 0, FG_VT_FIELD), QXSIM_ERR_TABLE_MISMATCH);
  // Type and count are right here, so the null data pointer is the only reason left to refuse, and
  // it has its own code.
  FieldAccessRecord nullRec{2, 256, 0, nullptr};
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kLut), &nullRec, 0, FG_VT_FIELD), QXSIM_ERR_NULL_VALUE);
}

// Reads and writes single entries. The index goes in with the record in both directions, and on a
// read the host fills in the value.
TEST_F(HostTest, TableEntriesAreIndexChecked) {
  // The value comes first and the index second: 77 goes into entry 10.
  FieldEntryRecord e{77, 10};
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kLut), &e, 0, FG_VT_FIELD_ENTRY), 0);
  FieldEntryRecord r{0, 10};
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kLut), &r, 0, FG_VT_FIELD_ENTRY), 0);
  EXPECT_EQ(r.value, 77u);
  FieldEntryRecord untouched{0, 11};
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kLut), &untouched, 0, FG_VT_FIELD_ENTRY), 0);
  EXPECT_EQ(untouched.value, 7u);  // fill value of the source
  // Valid indices run from 0 to 255, so 256 is the first one past the end. It must be refused for
  // reads as well as for writes.
  FieldEntryRecord out{1, 256};
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kLut), &out, 0, FG_VT_FIELD_ENTRY), QXSIM_ERR_INDEX_RANGE);
  EXPECT_EQ(Fg_getParameterWithType(fg, id(kLut), &out, 0, FG_VT_FIELD_ENTRY), QXSIM_ERR_INDEX_RANGE);

  KneeLutPoint k{0.125, 3, 0};
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kKnee), &k, 0, FG_VT_KNEE_POINT), 0);
  // Reading the whole table shows that the single write reached entry 3 and left its neighbour at
  // the fill value 0.5.
  std::vector<double> knee(8);
  FieldAccessRecord rec{5, 8, 0, knee.data()};
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kKnee), &rec, 0, FG_VT_FIELD), 0);
  EXPECT_EQ(knee[3], 0.125);
  EXPECT_EQ(knee[2], 0.5);
  KneeLutPoint bad{1.0, 8, 0};
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kKnee), &bad, 0, FG_VT_KNEE_POINT), QXSIM_ERR_INDEX_RANGE);

  // lastValue shows the form of the last write, a single entry and not the merged table. The
  // refused write to index 256 came later and must not have replaced it.
  const auto last = boardsim::lastValue(kLut);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->kind, Value::Kind::Entry);
  EXPECT_EQ(last->index, 10u);
  EXPECT_EQ(last->integer, 77u);
}

TEST_F(HostTest, StringsAreCopiedWithTheirTerminator) {
  std::string path = "/tmp/some where/coef-abc.tiff";
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kFile0), path.c_str(), 0, FG_VT_STRING), 0);
  path[1] = 'X';  // the host holds its own copy
  char buf[64];
  // With the buffer full of z, a missing terminator would let the text run on into them and fail
  // the comparison.
  std::memset(buf, 'z', sizeof buf);
  ASSERT_EQ(Fg_getParameterWithType(fg, id(kFile0), buf, 0, FG_VT_STRING), 0);
  EXPECT_STREQ(buf, "/tmp/some where/coef-abc.tiff");
  EXPECT_EQ(boardsim::lastValue(kFile0), Value::s("/tmp/some where/coef-abc.tiff"));
}

// Follows one parameter through the sources a read can draw on. Queued values go first, one for
// each read, then a script for the DMA index, then a script without an index, and last the stored
// value. Scripts are how a test changes kOverflow, which callers may not write.
TEST_F(HostTest, ScriptedReadsOverrideWrittenValues) {
  EXPECT_EQ(getU32(kOverflow), 0u);
  boardsim::scriptValue(kOverflow, Value::u(1));
  EXPECT_EQ(getU32(kOverflow, 0), 1u);
  // Only DMA index 1 gets this 2; index 0 goes on with the general 1.
  boardsim::scriptValue(kOverflow, Value::u(2), 1);
  EXPECT_EQ(getU32(kOverflow, 1), 2u);
  EXPECT_EQ(getU32(kOverflow, 0), 1u);
  // The two queued values serve the next two reads, 10 and then 11. The third read falls back to
  // the scripted 1.
  boardsim::queueValues(kOverflow, {Value::u(10), Value::u(11)});
  EXPECT_EQ(getU32(kOverflow), 10u);
  EXPECT_EQ(getU32(kOverflow), 11u);
  EXPECT_EQ(getU32(kOverflow), 1u);
  boardsim::clearScript(kOverflow);
  EXPECT_EQ(getU32(kOverflow), 0u);
  const auto gets = boardsim::log(Op::DesignGet);
  ASSERT_FALSE(gets.empty());
  EXPECT_EQ(gets.back().path, kOverflow);
  EXPECT_EQ(gets.back().value, Value::u(0));
}

// The untyped calls carry no value type, so the parameter decides how many bytes move. The
// caller's variable must match it: a double for kRed, 32-bit integers for the host parameters used
// here.
TEST_F(HostTest, UntypedCallsServeDesignAndHostParameters) {
  // Design identifiers take the parameter's own type.
  const double red = 2.5;
  ASSERT_EQ(Fg_setParameter(fg, id(kRed), &red, 1), 0);
  double r = 0;
  ASSERT_EQ(Fg_getParameter(fg, id(kRed), &r, 0), 0);
  EXPECT_EQ(r, 2.5);
  // The log names the function that was called, so an untyped write can be told from a typed one.
  EXPECT_EQ(boardsim::log(Op::DesignSet).back().function, "Fg_setParameter");

  // Host parameters by their fixed numbers.
  struct Case {
    int id;
    int dma;
    int32_t expect;
  };
  // Each row gives a parameter number, the DMA index and the value expected before any write or
  // script.
  const Case defaults[] = {{3050, 0, 2}, {3060, 0, 1 /* from the image */}, {3080, 1, 1}, {3090, 0, 0},
                           {24092, 0, 0}, {2050, 1, 7}};
  for (const Case& c : defaults) {
    SCOPED_TRACE(c.id);
    // No expected value is -1, so a read that leaves the variable alone is noticed.
    int32_t v = -1;
    ASSERT_EQ(Fg_getParameter(fg, c.id, &v, c.dma), 0);
    EXPECT_EQ(v, c.expect);
  }
  const int32_t timeout = 1234;
  ASSERT_EQ(Fg_setParameter(fg, 600, &timeout, 1), 0);
  int32_t t = 0;
  ASSERT_EQ(Fg_getParameter(fg, 600, &t, 1), 0);
  EXPECT_EQ(t, 1234);
  // Host parameters are logged apart from design parameters, so the earlier write to kRed is not
  // counted. The list is taken before the refused writes below.
  const auto hs = boardsim::log(Op::HostSet);
  ASSERT_EQ(hs.size(), 1u);
  EXPECT_EQ(hs[0].id, 600);
  EXPECT_EQ(hs[0].dma, 1);
  EXPECT_EQ(hs[0].value, Value::u(1234));
  EXPECT_EQ(Fg_setParameter(fg, 3050, &timeout, 0), QXSIM_ERR_READ_ONLY);
  EXPECT_EQ(Fg_setParameter(fg, 4242, &timeout, 0), QXSIM_ERR_UNKNOWN_PARAMETER);
  // The script covers DMA index 0 only, and index 1 must still answer 7.
  boardsim::scriptHostParameter(2050, 0x25, 0);
  int32_t st = 0;
  ASSERT_EQ(Fg_getParameter(fg, 2050, &st, 0), 0);
  EXPECT_EQ(st, 0x25);
  ASSERT_EQ(Fg_getParameter(fg, 2050, &st, 1), 0);
  EXPECT_EQ(st, 7);
}

// Registers are reached through the board pointer and not through the grabber. Which addresses
// exist, and which can be written, comes from the design bound to that board in SetUp.
TEST_F(HostTest, RegistersFollowTheBoundDesign) {
  uint64_t v = 0;
  ASSERT_EQ(readRegister(board, 0x44, &v), 0);
  EXPECT_EQ(v, 1024u);
  ASSERT_EQ(writeRegister(board, 0x44, 0x1234), 0);
  v = 0;
  ASSERT_EQ(readRegister(board, 0x44, &v), 0);
  EXPECT_EQ(v, 0x1234u);
  // All 40 bits are set, so a path that cut the value to 32 bits would store 0xFFFFFFFF.
  ASSERT_EQ(writeRegister(board, 0x50, 0xFFFFFFFFFFull), 0);  // 40 bits
  EXPECT_EQ(boardsim::registerValue(board, 0x50), 0xFFFFFFFFFFull);
  EXPECT_EQ(writeRegister(board, 0x48, 1), KOVA_ERR_READ_ONLY_REGISTER);
  EXPECT_EQ(boardsim::registerValue(board, 0x48), 0xCAFEu);
  EXPECT_EQ(writeRegister(board, 0x4C, 1), KOVA_ERR_UNKNOWN_REGISTER);
  v = 99;
  EXPECT_EQ(readRegister(board, 0x4C, &v), KOVA_ERR_UNKNOWN_REGISTER);
  EXPECT_EQ(v, 99u);  // untouched on failure
  // This address was never given to an init call, so no design is bound to it.
  int stranger = 0;
  EXPECT_EQ(writeRegister(&stranger, 0x44, 1), KOVA_ERR_UNKNOWN_BOARD);

  const auto writes = boardsim::log(Op::RegisterWrite);
  // Refused writes are logged as well: two succeeded, and three failed on a read-only register, an
  // unknown register and an unknown board.
  ASSERT_EQ(writes.size(), 5u);
  EXPECT_EQ(writes[0].address, 0x44u);
  EXPECT_EQ(writes[0].registerValue, 0x1234u);
  EXPECT_EQ(writes[0].board, board);
  EXPECT_EQ(writes[2].result, KOVA_ERR_READ_ONLY_REGISTER);
  // Only the three readRegister calls count, the failed one included. Looking at a value with
  // registerValue leaves no entry.
  EXPECT_EQ(boardsim::log(Op::RegisterRead).size(), 3u);
}

// Shows the ways to make a call fail: by parameter path, register address, function name or
// position in the sequence of calls. The number after the code tells how often; -1 lasts until
// clearFailures.
TEST_F(HostTest, FailureInjection) {
  const uint32_t v = 3;
  // By path: only the chosen parameter, as often as asked.
  boardsim::failPath(kFormat, -77, 1);
  // The id lookup for the same path runs first and does not use up the single failure, which is
  // kept for the write.
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kFormat), &v, 0, FG_VT_UINT32), -77);
  EXPECT_EQ(Fg_getLastErrorNumber(fg), -77);
  // An injected failure acts like a real refusal, so no value may be stored.
  EXPECT_FALSE(boardsim::lastValue(kFormat).has_value());
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kFormat), &v, 0, FG_VT_UINT32), 0);
  // Reads only.
  boardsim::failPath(kFormat, -78, -1, boardsim::Access::Read);
  // The failure is limited to reads, so this write passes while both reads after it fail.
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kFormat), &v, 0, FG_VT_UINT32), 0);
  uint32_t r = 0;
  EXPECT_EQ(Fg_getParameterWithType(fg, id(kFormat), &r, 0, FG_VT_UINT32), -78);
  EXPECT_EQ(Fg_getParameterWithType(fg, id(kFormat), &r, 0, FG_VT_UINT32), -78);
  boardsim::clearFailures();
  EXPECT_EQ(Fg_getParameterWithType(fg, id(kFormat), &r, 0, FG_VT_UINT32), 0);

  // By register address.
  boardsim::failRegister(0x44, -79);
  EXPECT_EQ(writeRegister(board, 0x44, 5), -79);
  // A neighbouring register must still work while 0x44 fails.
  EXPECT_EQ(writeRegister(board, 0x40, 1), 0);
  boardsim::clearFailures();

  // By function name.
  boardsim::failFunction("Fg_AcquireEx", -80, 1);
  EXPECT_EQ(Fg_AcquireEx(fg, 0, 10, 0, nullptr), -80);
  EXPECT_EQ(Fg_AcquireEx(fg, 0, 10, 0, nullptr), 0);
  boardsim::failFunction("Fg_getParameterInfo", -81, 1);
  // A function that returns a pointer cannot return the code, so it gives null and the code is
  // fetched from the grabber's last error.
  EXPECT_EQ(Fg_getParameterInfo(fg, 0), nullptr);
  EXPECT_EQ(Fg_getLastErrorNumber(fg), -81);
  boardsim::failFunction("loadHapFromMemory", -82, 1);
  EXPECT_EQ(loadHapFromMemory(qx::kHapImage, qx::kHapImageSize, 1), nullptr);

  // The n-th call from now.
  boardsim::failNthCall(3, -83);
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kFormat), &v, 0, FG_VT_UINT32), 0);  // lookup is call 1, set call 2
  EXPECT_EQ(writeRegister(board, 0x40, 1), -83);
  EXPECT_EQ(writeRegister(board, 0x40, 1), 0);
}

// A failed init yields no grabber to ask, so its code has to be read with a null handle.
TEST_F(HostTest, InitFailuresLeaveAProcessWideLastError) {
  boardsim::failFunction("Fg_InitHandleSlaveAware", -90, 1);
  int b2 = 0;
  EXPECT_EQ(Fg_InitHandleSlaveAware("demo.hap", &b2, hap, 1), nullptr);
  EXPECT_EQ(Fg_getLastErrorNumber(nullptr), -90);
  // The loader never returned this address, so it must not be accepted as a hap.
  int notAHap = 0;
  EXPECT_EQ(Fg_InitHandle("demo.hap", &b2, &notAHap), nullptr);
  EXPECT_EQ(Fg_getLastErrorNumber(nullptr), QXSIM_ERR_BAD_HAP);
  const auto inits = boardsim::log(Op::Init);
  // Entry 0 is the init of SetUp, entry 1 the injected failure and entry 2 the refused hap. Failed
  // attempts are logged too.
  ASSERT_EQ(inits.size(), 3u);
  EXPECT_EQ(inits[1].function, "Fg_InitHandleSlaveAware");
  EXPECT_EQ(inits[1].args, std::vector<int64_t>{1});
  EXPECT_EQ(inits[1].result, -90);
  EXPECT_EQ(inits[0].path, "demo.hap");
}

TEST_F(HostTest, CountersFollowHandles) {
  auto c = boardsim::counters();
  EXPECT_EQ(c.hapsLoaded, 1u);
  EXPECT_EQ(c.grabbersCreated, 1u);
  EXPECT_EQ(c.liveGrabbers, 1u);
  EXPECT_EQ(Fg_FreeGrabber(fg), 0);
  // The second free is refused and must not be counted, so grabbersFreed is still 1 below.
  EXPECT_EQ(Fg_FreeGrabber(fg), QXSIM_ERR_INVALID_HANDLE);
  // Keeps TearDown from freeing the handle again.
  fg = nullptr;
  // The counters are a snapshot and have to be fetched anew after the free.
  c = boardsim::counters();
  EXPECT_EQ(c.grabbersFreed, 1u);
  EXPECT_EQ(c.liveGrabbers, 0u);
}

TEST_F(HostTest, AcquisitionCallsAreLoggedWithTheirArguments) {
  int mem = 0;
  EXPECT_EQ(Fg_AcquireEx(fg, 1, 100, 0x2, &mem), 0);
  // The blocking call answers at once with the picture number asked for, 5, and the plain query
  // after it reports the same number.
  EXPECT_EQ(Fg_getLastPicNumberBlockingEx(fg, 5, 1, 10, &mem), 5);
  EXPECT_EQ(Fg_getLastPicNumberEx(fg, 1, &mem), 5);
  boardsim::scriptStatus(7, 42);
  EXPECT_EQ(Fg_getStatusEx(fg, 7, 3, 1, &mem), 42);
  EXPECT_EQ(Fg_stopAcquireEx(fg, 1, &mem, 0), 0);
  EXPECT_EQ(Fg_getAppletId(fg, nullptr), 0xA1D3);
  const auto acq = boardsim::log(Op::Acquire);
  ASSERT_EQ(acq.size(), 1u);
  // args holds what followed the grabber in the call, in the same order, with the memory pointer
  // turned into an integer.
  EXPECT_EQ(acq[0].args[0], 1);
  EXPECT_EQ(acq[0].args[1], 100);
  EXPECT_EQ(acq[0].args[2], 2);
  EXPECT_EQ(acq[0].args[3], int64_t(reinterpret_cast<intptr_t>(&mem)));
  const auto status = boardsim::log(Op::Status);
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].args[0], 7);
  EXPECT_EQ(status[0].args[1], 3);
  EXPECT_EQ(status[0].result, 42);
  // This call comes after acq was taken, so it does not disturb the size checked above.
  EXPECT_EQ(Fg_AcquireEx(nullptr, 0, 1, 0, nullptr), QXSIM_ERR_INVALID_HANDLE);
}

// Walks the host's description the way a plug-in does: breadth first from the
// root, categories' children in order, then each category's next root.
TEST_F(HostTest, DescriptionTreeListsEveryValueParameter) {
  ParameterInfoNode* root = Fg_getParameterInfo(fg, 0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->kind, PI_CATEGORY);
  EXPECT_EQ(root->prevRoot, nullptr);
  // The queue holds categories still to be expanded; value parameters are collected as soon as
  // their parent is visited.
  std::deque<ParameterInfoNode*> queue{root};
  std::map<std::string, ParameterInfoNode*> values;
  std::set<ParameterInfoNode*> visited;
  while (!queue.empty()) {
    ParameterInfoNode* n = queue.front();
    queue.pop_front();
    if (n->kind != PI_CATEGORY) continue;
    // Each category may be reached only once. Without this stop, a link back to an earlier node
    // would keep the loop running forever.
    ASSERT_TRUE(visited.insert(n).second);
    // Both counts must agree, which means every announced child slot has been filled.
    ASSERT_EQ(n->data.category.childCount, n->data.category.nextChildIndex);
    for (int i = 0; i < n->data.category.childCount; ++i) {
      ParameterInfoNode* c = n->data.category.children[i];
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->childIndex, i);
      if (c->kind == PI_CATEGORY) {
        EXPECT_EQ(c->depth, n->depth + 1);
        EXPECT_STREQ(c->parentName, n->displayName);
        queue.push_back(c);
      } else {
        ASSERT_NE(c->name, nullptr);
        // The map is keyed by name, so a parameter listed twice would take one place only. The
        // size check at the end therefore counts distinct names.
        values[c->name] = c;
      }
    }
    // Top-level categories are chained through nextRoot and are not children of one another. The
    // back link must lead to the node the walk came from.
    if (n->nextRoot && n->nextRoot->kind == PI_CATEGORY) {
      EXPECT_EQ(n->nextRoot->prevRoot, n);
      queue.push_back(n->nextRoot);
    }
  }
  struct Want {
    const char* path;
    int kind;
    int access;
  };
  // Access 7 goes with parameters that can be written and 1 with those that are only read:
  // kOverflow and kName, the same two that refuse writes in RefusalsOfBadCalls.
  const Want want[] = {{kFormat, PI_INT, 7},  {kOverflow, PI_INT, 1},      {kCounter, PI_INT64, 7},
                       {kRed, PI_DOUBLE, 7},  {kFile0, PI_STRING, 7},      {kName, PI_STRING, 1},
                       {kLut, PI_INT_ARRAY, 7}, {kKnee, PI_DOUBLE_ARRAY, 7}, {"Version", PI_INT, 7}};
  for (const Want& w : want) {
    SCOPED_TRACE(w.path);
    // find is used because indexing the map would add an empty entry for a missing path and spoil
    // the size check below.
    auto it = values.find(w.path);
    ASSERT_NE(it, values.end());
    EXPECT_EQ(it->second->kind, w.kind);
    EXPECT_EQ(it->second->accessMode, w.access);
    EXPECT_EQ(it->second->id, id(w.path));
  }
  EXPECT_EQ(values.size(), 13u);
  EXPECT_EQ(values[kFormat]->data.u32.min, 0u);
  EXPECT_EQ(values[kFormat]->data.u32.max, 0xFFFFFFFFu);
  EXPECT_EQ(values[kCounter]->data.u64.max, UINT64_MAX);
  EXPECT_EQ(values[kLut]->data.intArray.size, 256);
  EXPECT_EQ(Fg_getParameterInfo(fg, 0), root);  // built once
}

// The coefficient load trigger makes the host read both files; the test sees
// the pixels after the files are gone.
TEST_F(HostTest, CoefficientLoadReadsBothFiles) {
  namespace fs = std::filesystem;
  frametest::TempDir temp;
  const fs::path dir = temp.path();
  ASSERT_FALSE(dir.empty());
  const std::string a = (dir / "a.tiff").string(), b = (dir / "b.tiff").string();
  std::vector<uint8_t> pa(16 * 4), pb(16 * 4);
  // The first file rises from 0 to 63 and the second falls from 200 to 137. The ranges do not
  // overlap, so swapped files would be noticed.
  for (size_t i = 0; i < pa.size(); ++i) pa[i] = uint8_t(i), pb[i] = uint8_t(200 - i);
  ASSERT_EQ(writeImageFile(a.c_str(), pa.data(), 16, 4, 8, 1), 0);
  ASSERT_EQ(writeImageFile(b.c_str(), pb.data(), 16, 4, 8, 1), 0);
  // Setting a path only stores it. Both paths must be in place before the trigger, since the files
  // are read at that moment.
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kFile0), a.c_str(), 1, FG_VT_STRING), 0);
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kFile1), b.c_str(), 1, FG_VT_STRING), 0);
  const uint32_t one = 1;
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kLoad), &one, 1, FG_VT_UINT32), 0);
  // The files are removed before the result is looked at, so the pixels can only come from the
  // host's own copy.
  fs::remove_all(dir);

  const auto loads = boardsim::coefficientLoads();
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0]->triggerPath, kLoad);
  EXPECT_EQ(loads[0]->dma, 1);
  EXPECT_EQ(loads[0]->files[0].path, a);
  EXPECT_EQ(loads[0]->files[0].width, 16);
  EXPECT_EQ(loads[0]->files[0].height, 4);
  EXPECT_EQ(loads[0]->files[0].bitsPerSample, 8);
  EXPECT_EQ(loads[0]->files[0].channels, 1);
  EXPECT_EQ(loads[0]->files[0].bytes, pa);
  EXPECT_EQ(loads[0]->files[1].bytes, pb);
  EXPECT_EQ(boardsim::counters().coefficientLoads, 1u);

  // Files gone now: the next trigger fails and nothing new is kept.
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kLoad), &one, 1, FG_VT_UINT32), QXSIM_ERR_COEFFICIENT_FILE);
  EXPECT_EQ(boardsim::coefficientLoads().size(), 1u);
  const auto logged = boardsim::log(Op::CoefficientLoad);
  // The log keeps the failed attempt next to the successful one, while the list of loads holds
  // successes only.
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].result, 0);
  EXPECT_EQ(logged[1].result, QXSIM_ERR_COEFFICIENT_FILE);
}

// Loads that leave the history make room for later ones; a load a test still
// holds keeps its pixels, and every load kept shows its own files.
TEST_F(HostTest, CoefficientLoadsKeepTheirPixelsWhileOthersFollow) {
  namespace fs = std::filesystem;
  frametest::TempDir temp;
  const fs::path dir = temp.path();
  ASSERT_FALSE(dir.empty());
  const std::string a = (dir / "a.tiff").string(), b = (dir / "b.tiff").string();
  // With room for one load, every new load pushes the previous one out of the history.
  boardsim::setCoefficientHistoryLimit(1);
  const uint32_t one = 1;
  // Writes both files under the same names again with content that depends on n, then triggers a
  // load and returns the expected pixels. For n = 1 the files begin with 1 and 249. It uses EXPECT
  // throughout, because ASSERT cannot be used in a function that returns a value.
  auto loadPattern = [&](int n, int width) {
    std::vector<uint8_t> pa(size_t(width) * 4), pb(size_t(width) * 4);
    for (size_t i = 0; i < pa.size(); ++i) pa[i] = uint8_t(i * 3 + n), pb[i] = uint8_t(250 - i - n);
    EXPECT_EQ(writeImageFile(a.c_str(), pa.data(), width, 4, 8, 1), 0);
    EXPECT_EQ(writeImageFile(b.c_str(), pb.data(), width, 4, 8, 1), 0);
    EXPECT_EQ(Fg_setParameterWithType(fg, id(kFile0), a.c_str(), 1, FG_VT_STRING), 0);
    EXPECT_EQ(Fg_setParameterWithType(fg, id(kFile1), b.c_str(), 1, FG_VT_STRING), 0);
    EXPECT_EQ(Fg_setParameterWithType(fg, id(kLoad), &one, 1, FG_VT_UINT32), 0);
    return std::make_pair(pa, pb);
  };
  struct Step {
    int width;
    bool hold;  // the test keeps this load
  };
  // The widths repeat, grow and shrink, so memory released by one load may suit a later one. Loads
  // 0 and 3 are held, and later loads of equal or larger size follow each of them.
  const Step steps[] = {{16, true}, {16, false}, {32, false}, {8, true}, {16, false}, {16, false}};
  std::vector<std::pair<std::shared_ptr<const boardsim::CoefficientLoad>, std::pair<std::vector<uint8_t>, std::vector<uint8_t>>>> held;
  for (size_t n = 0; n < std::size(steps); ++n) {
    SCOPED_TRACE("load " + std::to_string(n));
    const auto want = loadPattern(int(n), steps[n].width);
    const auto loads = boardsim::coefficientLoads();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]->files[0].width, steps[n].width);
    EXPECT_EQ(loads[0]->files[0].bytes, want.first);
    EXPECT_EQ(loads[0]->files[1].bytes, want.second);
    // The copied shared pointer keeps the load alive after the history has dropped it.
    if (steps[n].hold) held.emplace_back(loads[0], want);
    // All held loads are compared again after every step, so a later load that writes into their
    // pixels is caught at the step that did it.
    for (const auto& h : held) {
      EXPECT_EQ(h.first->files[0].bytes, h.second.first);
      EXPECT_EQ(h.first->files[1].bytes, h.second.second);
    }
  }
  // A failed load leaves the last one as it was.
  const auto before = boardsim::coefficientLoads();
  fs::remove_all(dir);
  EXPECT_EQ(Fg_setParameterWithType(fg, id(kLoad), &one, 1, FG_VT_UINT32), QXSIM_ERR_COEFFICIENT_FILE);
  const auto after = boardsim::coefficientLoads();
  ASSERT_EQ(after.size(), 1u);
  // This compares the pointers: the same load object must still be there, not an equal copy.
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[0]->files[0].width, steps[std::size(steps) - 1].width);
}

TEST_F(HostTest, LoggingCanBeTurnedOffAndBounded) {
  const uint32_t v = 1;
  // SetUp has already logged its init, and the size check below expects an empty log.
  boardsim::clearLog();
  boardsim::setLogging(false);
  ASSERT_EQ(Fg_setParameterWithType(fg, id(kFormat), &v, 0, FG_VT_UINT32), 0);
  EXPECT_EQ(boardsim::logSize(), 0u);
  EXPECT_EQ(boardsim::lastValue(kFormat), Value::u(1));  // values are still kept
  boardsim::setLogging(true);
  boardsim::setLogLimit(3);
  // Ten writes of 0 to 9 meet a limit of three. The newest entry must survive, so the last one
  // kept holds 9.
  for (int i = 0; i < 10; ++i) writeRegister(board, 0x44, uint64_t(i));
  const auto l = boardsim::log();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l.back().registerValue, 9u);
}

// Four threads share the simulator, each with its own grabber, board and DMA index. No call may be
// lost from the log, and no thread may see the value of another.
TEST_F(HostTest, ConcurrentCallersShareOneConsistentState) {
  constexpr int kThreads = 4, kCalls = 500;
  int boards[kThreads] = {};
  void* grabbers[kThreads] = {};
  for (int t = 0; t < kThreads; ++t) {
    grabbers[t] = Fg_InitHandle("demo.hap", &boards[t], hap);
    // All grabbers are checked before the first thread starts, since leaving the test with running
    // threads would end the process.
    ASSERT_NE(grabbers[t], nullptr);
  }
  // One lookup serves all threads, because grabbers of the same design share their identifiers.
  // The log is cleared afterwards, so it holds only what the threads add.
  const int fmt = id(kFormat);
  boardsim::clearLog();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while the threads are already running.
    threads.emplace_back([&, t] {
      for (uint32_t i = 0; i < kCalls; ++i) {
        // Each thread has its own block of values: thread 2 writes 200000 to 200499. A value that
        // ends up in the wrong grabber is recognised by its block.
        const uint32_t v = uint32_t(t) * 100000u + i;
        Fg_setParameterWithType(grabbers[t], fmt, &v, t, FG_VT_UINT32);
        writeRegister(&boards[t], 0x44, i & 0xFFFF);
      }
    });
  }
  for (auto& th : threads) th.join();
  // Each operation must show 4 x 500 = 2000 entries, so the log's default limit has to hold at
  // least 4000.
  EXPECT_EQ(boardsim::log(Op::DesignSet).size(), size_t(kThreads * kCalls));
  EXPECT_EQ(boardsim::log(Op::RegisterWrite).size(), size_t(kThreads * kCalls));
  for (int t = 0; t < kThreads; ++t) {
    SCOPED_TRACE(t);
    uint32_t v = 0;
    ASSERT_EQ(Fg_getParameterWithType(grabbers[t], fmt, &v, t, FG_VT_UINT32), 0);
    EXPECT_EQ(v, uint32_t(t) * 100000u + kCalls - 1);  // each grabber keeps its own value
    EXPECT_EQ(boardsim::lastValue(kFormat, t), Value::u(v));
    EXPECT_EQ(boardsim::registerValue(&boards[t], 0x44), uint64_t(kCalls - 1));
    // TearDown knows only fg, so these grabbers are freed here.
    EXPECT_EQ(Fg_FreeGrabber(grabbers[t]), 0);
  }
}

TEST_F(HostTest, ResetInvalidatesEverything) {
  boardsim::reset();
  const uint32_t v = 1;
  // The identifier is a plain number because a lookup would need the grabber that the reset has
  // just made invalid.
  EXPECT_EQ(Fg_setParameterWithType(fg, 100001, &v, 0, FG_VT_UINT32), QXSIM_ERR_INVALID_HANDLE);
  EXPECT_EQ(getRegisterCount(hap), 0);
  EXPECT_EQ(writeRegister(board, 0x44, 1), KOVA_ERR_UNKNOWN_BOARD);
  EXPECT_EQ(boardsim::counters().liveGrabbers, 0u);
  // Both handles died with the reset, so TearDown must not pass them on.
  fg = nullptr;
  hap = nullptr;
}

}  // namespace
