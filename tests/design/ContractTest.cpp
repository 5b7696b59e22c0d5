// The rules every setter follows, and the value tables setters validate against.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "params/Contract.h"
#include "profile/EnumTables.h"

namespace {

using namespace qx;

// ---------------------------------------------------------------- tables

TEST(EnumTable, ComparesLowThirtyTwoBitsInTableOrder) {
  const EnumValueTable rows[] = {
      {"first", 0x100000005LL, "A"},
      {"second", 5, "B"},
      {"third", -1, "C"},
      {"fourth", 0xFFFFFFFFLL, "D"},
  };
  const EnumTable table{rows, 4};
  EXPECT_EQ(table.find(5), 0);  // the high bits do not take part; the first match wins
  EXPECT_EQ(table.find(-1), 2);
  EXPECT_EQ(table.find(6), -1);
  EXPECT_FALSE(table.contains(0));
  const EnumTable empty{rows, 0};
  EXPECT_EQ(empty.find(5), -1);
}

// A record as a table holds it: value and constant name.
struct Record {
  int64_t value;
  const char* constName;
};

struct TableCase {
  const char* name;
  const EnumTable* table;
  std::vector<Record> records;  // in table order
};

std::vector<TableCase> tableCases() {
  return {
      {"format", &formatTable, {{2, "FG_COL24"}}},
      {"camType", &camTypeTable,
       {{8, "FG_CL_SINGLETAP_8_BIT"}, {10, "FG_CL_SINGLETAP_10_BIT"},
        {12, "FG_CL_SINGLETAP_12_BIT"}, {14, "FG_CL_SINGLETAP_14_BIT"},
        {16, "FG_CL_SINGLETAP_16_BIT"}, {108, "FG_CL_DUALTAP_8_BIT"},
        {110, "FG_CL_DUALTAP_10_BIT"}, {112, "FG_CL_DUALTAP_12_BIT"}}},
      {"yesNo", &yesNoTable, {{1, "FG_YES"}, {0, "FG_NO"}}},
      {"bitAlignment", &bitAlignmentTable, {{1, "FG_LEFT_ALIGNED"}, {0, "FG_RIGHT_ALIGNED"}}},
      {"genSource", &genSourceTable, {{0, "FG_CAMPORT"}, {1, "FG_GENERATOR"}}},
      {"onOff", &onOffTable, {{1, "FG_ON"}, {0, "FG_OFF"}}},
      {"lutType", &lutTypeTable, {{3, "LUT_TYPE_PROCESSING"}, {0, "LUT_TYPE_CUSTOM"}}},
      {"lutImplementation", &lutImplementationTable,
       {{0, "LUT_IMPLEMENTATION_FULL_LUT"}, {1, "LUT_IMPLEMENTATION_KNEELUT"}}},
      {"bayerInit", &bayerInitTable,
       {{3, "GreenFollowedByRed"}, {0, "GreenFollowedByBlue"}, {2, "RedFollowedByGreen"},
        {1, "BlueFollowedByGreen"}}},
      {"gainCorrectionMode", &gainCorrectionModeTable,
       {{0, "FG_MAX_VALUE"}, {1, "FG_MEAN_VALUE"}, {2, "FG_MAX_RANGE"}, {3, "FG_CUSTOM_VALUE"}}},
      {"apply", &applyTable, {{1, "FG_APPLY"}}},
      {"areaTriggerMode", &areaTriggerModeTable,
       {{1, "ATM_GENERATOR"}, {2, "ATM_EXTERNAL"}, {4, "ATM_SOFTWARE"}}},
      {"triggerState", &triggerStateTable,
       {{0, "TS_ACTIVE"}, {1, "TS_ASYNC_STOP"}, {2, "TS_SYNC_STOP"}}},
      {"triggerInSrc", &triggerInSrcTable,
       {{0, "TRGINSRC_0"}, {1, "TRGINSRC_1"}, {2, "TRGINSRC_2"}, {3, "TRGINSRC_3"},
        {4, "TRGINSRC_4"}, {5, "TRGINSRC_5"}, {6, "TRGINSRC_6"}, {7, "TRGINSRC_7"}}},
      {"activeLevel", &activeLevelTable, {{1, "LOW_ACTIVE"}, {0, "HIGH_ACTIVE"}}},
      {"busy", &busyTable, {{1, "IS_BUSY"}, {0, "IS_NOT_BUSY"}}},
      {"triggerCcSelect", &triggerCcSelectTable,
       {{0, "CC_PULSEGEN0"}, {1, "CC_PULSEGEN1"}, {2, "CC_PULSEGEN2"}, {3, "CC_PULSEGEN3"},
        {4, "CC_GND"}, {5, "CC_VCC"}, {6, "CC_NOT_PULSEGEN0"}, {7, "CC_NOT_PULSEGEN1"},
        {8, "CC_NOT_PULSEGEN2"}, {9, "CC_NOT_PULSEGEN3"}, {10, "CC_INPUT_BYPASS"},
        {11, "CC_NOT_INPUT_BYPASS"}}},
      {"triggerOutSelect", &triggerOutSelectTable,
       {{0, "PULSEGEN0"}, {1, "PULSEGEN1"}, {2, "PULSEGEN2"}, {3, "PULSEGEN3"}, {4, "GND"},
        {5, "VCC"}, {6, "NOT_PULSEGEN0"}, {7, "NOT_PULSEGEN1"}, {8, "NOT_PULSEGEN2"},
        {9, "NOT_PULSEGEN3"}, {10, "INPUT_BYPASS"}, {11, "NOT_INPUT_BYPASS"}}},
      {"pulseGen", &pulseGenTable,
       {{0, "PULSEGEN0"}, {1, "PULSEGEN1"}, {2, "PULSEGEN2"}, {3, "PULSEGEN3"}}},
      {"triggerMode", &triggerModeTable,
       {{0, "FREE_RUN"}, {1, "GRABBER_CONTROLLED"}, {2, "ASYNC_TRIGGER"},
        {4, "ASYNC_SOFTWARE_TRIGGER"}}},
      {"lowHigh", &lowHighTable, {{0, "FG_LOW"}, {1, "FG_HIGH"}}},
      {"ccSel", &ccSelTable,
       {{0, "CC_EXSYNC"}, {6, "CC_NOT_EXSYNC"}, {2, "CC_STROBEPULSE"}, {8, "CC_NOT_STROBEPULSE"},
        {4, "CC_GND"}, {5, "CC_VCC"}}},
      {"port1AreaTriggerMode", &port1AreaTriggerModeTable,
       {{1, "ATM_GENERATOR"}, {2, "ATM_EXTERNAL"}, {4, "ATM_SOFTWARE"}, {3, "ATM_SYNCHRONIZED"}}},
  };
}

// Every record of every table: its value and constant name in table order,
// a display name, no constant twice in a table.
TEST(EnumTables, ValuesInOrderWithNamesAndNoRepeats) {
  for (const TableCase& c : tableCases()) {
    ASSERT_EQ(c.table->count, static_cast<int>(c.records.size())) << c.name;
    std::set<std::string> constNames;
    for (int i = 0; i < c.table->count; ++i) {
      const EnumValueTable& e = c.table->entries[i];
      const Record& r = c.records[static_cast<size_t>(i)];
      EXPECT_EQ(e.value, r.value) << c.name << " row " << i;
      ASSERT_NE(e.displayName, nullptr);
      ASSERT_NE(e.constName, nullptr);
      EXPECT_STREQ(r.constName, e.constName) << c.name << " row " << i;
      EXPECT_STRNE(e.displayName, "") << c.name;
      EXPECT_TRUE(constNames.insert(e.constName).second) << c.name << " " << e.constName;
      EXPECT_EQ(c.table->find(static_cast<int32_t>(e.value)), i) << c.name;
    }
  }
}

TEST(EnumTables, SelectedRecordsAsDescribed) {
  struct Row {
    const EnumTable* table;
    int index;
    const char* display;
    const char* constant;
  };
  const Row rows[] = {
      {&formatTable, 0, "Color 24bit", "FG_COL24"},
      {&camTypeTable, 5, "Dual Tap 8bit", "FG_CL_DUALTAP_8_BIT"},
      {&lutTypeTable, 1, "User file", "LUT_TYPE_CUSTOM"},
      {&bayerInitTable, 0, "Green Followed By Red", "GreenFollowedByRed"},
      {&triggerInSrcTable, 7, "Trigger Source 7", "TRGINSRC_7"},
      {&busyTable, 1, "Busy Flag is not set", "IS_NOT_BUSY"},
      {&triggerCcSelectTable, 11, "Not Input Bypass", "CC_NOT_INPUT_BYPASS"},
      {&triggerOutSelectTable, 6, "Not Pulse Generator 0", "NOT_PULSEGEN0"},
      {&triggerModeTable, 3, "Async Software Trigger", "ASYNC_SOFTWARE_TRIGGER"},
      {&ccSelTable, 3, "!Flash", "CC_NOT_STROBEPULSE"},
      {&port1AreaTriggerModeTable, 3, "Synchronized", "ATM_SYNCHRONIZED"},
  };
  for (const Row& r : rows) {
    EXPECT_STREQ(r.table->entries[r.index].displayName, r.display);
    EXPECT_STREQ(r.table->entries[r.index].constName, r.constant);
  }
  // The output selects show the same texts as the camera-control selects.
  ASSERT_EQ(triggerOutSelectTable.count, triggerCcSelectTable.count);
  for (int i = 0; i < triggerOutSelectTable.count; ++i) {
    EXPECT_STREQ(triggerOutSelectTable.entries[i].displayName,
                 triggerCcSelectTable.entries[i].displayName);
  }
  EXPECT_FALSE(areaTriggerModeTable.contains(3));
  EXPECT_TRUE(port1AreaTriggerModeTable.contains(3));
}

// ---------------------------------------------------------------- setters

// A fake piece of hardware: records the writes a setter makes and fails the
// n-th one.
struct FakeHardware {
  std::vector<int> writes;
  int failAt = -1;  // index of the write that fails
  int code = -9002;
  void write(int v) {
    if (static_cast<int>(writes.size()) == failAt) throw code;
    writes.push_back(v);
  }
};

TEST(SetField, RefusedValueChangesNothing) {
  for (bool throwOnError : {false, true}) {
    int32_t field = 7;
    bool wrote = false;
    int caught = 0;
    bool taken = true;
    try {
      taken = setField(field, 99, checkEnum(onOffTable, 99), throwOnError, [&] { wrote = true; });
    } catch (int code) {
      caught = code;
    }
    EXPECT_EQ(field, 7);
    EXPECT_FALSE(wrote);
    if (throwOnError) {
      EXPECT_EQ(caught, kErrRange);
    } else {
      EXPECT_EQ(caught, 0);
      EXPECT_FALSE(taken);
    }
  }
}

TEST(SetField, FailingWriteRestoresAndKeepsEarlierWrites) {
  for (bool throwOnError : {false, true}) {
    FakeHardware hw;
    hw.failAt = 1;
    std::string field = "old";
    int caught = 0;
    bool taken = true;
    try {
      taken = setField(field, std::string("new"), kOk, throwOnError, [&] {
        EXPECT_EQ(field, "new");  // the new value is stored while the design is written
        hw.write(1);
        hw.write(2);
        hw.write(3);
      });
    } catch (int code) {
      caught = code;
    }
    EXPECT_EQ(field, "old");
    EXPECT_EQ(hw.writes, std::vector<int>{1});  // the write before the failure stays
    EXPECT_EQ(caught, throwOnError ? hw.code : 0);
    if (!throwOnError) {
      EXPECT_FALSE(taken);
    }
  }
}

TEST(SetField, SuccessKeepsNewValue) {
  FakeHardware hw;
  double field = 1.5;
  EXPECT_TRUE(setField(field, 2.5, checkRange(2.5, 0.0, 10.0), true, [&] { hw.write(1); }));
  EXPECT_EQ(field, 2.5);
  EXPECT_EQ(hw.writes.size(), 1u);
  EXPECT_TRUE(storeField(field, 3.5, kOk, true));
  EXPECT_EQ(field, 3.5);
}

TEST(SetField, OtherExceptionsRestoreAndPassThrough) {
  std::string field = "old";
  EXPECT_THROW(setField(field, std::string("new"), kOk, false, [] { throw std::bad_alloc(); }),
               std::bad_alloc);
  EXPECT_EQ(field, "old");
}

TEST(Validation, RangesStepsAndNonFiniteValues) {
  struct DoubleCase {
    double v;
    int expected;
  };
  const DoubleCase doubles[] = {
      {0.0, kOk},
      {10.0, kOk},
      {-0.001, kErrRange},
      {10.001, kErrRange},
      {std::numeric_limits<double>::quiet_NaN(), kErrRange},
      {std::numeric_limits<double>::infinity(), kErrRange},
      {-std::numeric_limits<double>::infinity(), kErrRange},
  };
  for (const DoubleCase& c : doubles) EXPECT_EQ(checkRange(c.v, 0.0, 10.0), c.expected) << c.v;

  struct IntCase {
    int64_t v, lo, hi;
    int expected;
  };
  const IntCase ints[] = {
      {4096, 8, 4096, kOk},
      {4097, 8, 4096, kErrRange},
      {static_cast<int64_t>(UINT32_MAX), 8, 4096, kErrRange},  // no wrap to a small number
      {-1, 0, 4096, kErrRange},
      {INT64_MIN, 0, 1, kErrRange},
  };
  for (const IntCase& c : ints) EXPECT_EQ(checkRange(c.v, c.lo, c.hi), c.expected) << c.v;

  EXPECT_EQ(checkStep(1024, 4), kOk);
  EXPECT_EQ(checkStep(1026, 4), kErrStep);
  EXPECT_EQ(checkStep(1027, 1), kOk);
  EXPECT_EQ(checkStep(-8, 4), kOk);
}

TEST(Getters, NullOutputIsRefusedAndNothingWritten) {
  const int32_t i = 42;
  const double d = 0.25;
  EXPECT_THROW(
      {
        try {
          getField(i, nullptr);
        } catch (int code) {
          EXPECT_EQ(code, kErrInvalidParameter);
          throw;
        }
      },
      int);
  EXPECT_THROW(getText("x", nullptr), int);
  uint64_t out = 0xAAAAAAAAAAAAAAAAull;
  getField(i, &out);
  EXPECT_EQ(out & 0xFFFFFFFFu, 42u);
  EXPECT_EQ(out >> 32, 0xAAAAAAAAu);  // exactly 4 bytes
  double od = 0;
  getField(d, &od);
  EXPECT_EQ(od, 0.25);
  char text[8] = "zzzzzzz";
  getText("ab", text);
  EXPECT_STREQ(text, "ab");
}

}  // namespace
