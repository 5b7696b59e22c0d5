// Every applet's answers to the exported Info function, mostly without an
// applet object.
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"
#include "profile/EnumTables.h"

namespace qx {
// The image bytes and their length, defined elsewhere. The `extern` is needed here because a const
// at namespace scope otherwise has internal linkage, and these would be definitions without a
// value.
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace applettest {
namespace {

// The value Info answers for a constant's name (its name-to-value query).
auto constantValue(const frametest::Exports& x, const char* name) {
  // Query 4352 reads its fourth argument, where the other queries write their value; the name is
  // const-cast only to fit that shared parameter. The answer is the return value itself, so a
  // constant's value and an error code such as -2070 come back the same way.
  return x.Info(4352, 0, 0, const_cast<char*>(name), nullptr);
}

// These queries answer by return value alone. The 77 and "untouched" placed in the outputs
// beforehand show that neither is written.
TEST_P(InfoSuite, InfoAnswersItsFixedQueries) {
  for (const InfoQuery& q : applet().infoQueries) {
    uint64_t value = 77;
    const char* text = "untouched";
    EXPECT_EQ(q.result, x().Info(q.query, q.index, q.sub, &value, &text))
        << q.query << "/" << q.index << "/" << q.sub;
    EXPECT_EQ(77u, value) << q.query;
    EXPECT_STREQ("untouched", text) << q.query;
    // The same result must come back when the caller passes no outputs at all.
    EXPECT_EQ(q.result, x().Info(q.query, q.index, q.sub, nullptr, nullptr)) << q.query;
  }
  // Numbers that are no query, among them 4353, directly after the name query 4352, answer -2130
  // and leave the value as it was.
  for (int query : {5000, -1, 0, 4353, 1046, 9999, 12345}) {
    uint64_t value = 77;
    const char* text = "untouched";
    EXPECT_EQ(-2130, x().Info(query, 0, 0, &value, &text)) << query;
    EXPECT_EQ(77u, value);
  }
  // The variable is 32 bits wide, so the answer to query 2304 must be no wider than that. Starting
  // from 99 shows that the 0 was really written.
  uint32_t zero = 99;
  EXPECT_EQ(0, x().Info(2304, 0, 0, &zero, nullptr));
  EXPECT_EQ(0u, zero);
}

// Text queries return 0 and point the fifth argument at the text; the caller supplies a pointer,
// not a buffer.
TEST_P(InfoSuite, InfoAnswersItsTexts) {
  // A copy, so the entries added below stay out of the applet's own list.
  std::vector<InfoText> texts = applet().infoTexts;
  texts.push_back({4176, applet().name.c_str()});
  texts.push_back({1044, ""});
  for (const InfoText& t : texts) {
    const char* text = nullptr;
    uint64_t value = 77;
    ASSERT_EQ(0, x().Info(t.query, 0, 0, &value, &text)) << t.query;
    ASSERT_NE(nullptr, text) << t.query;
    EXPECT_STREQ(t.text, text) << t.query;
    // A caller may ask without taking the text: null outputs still give 0.
    EXPECT_EQ(0, x().Info(t.query, 0, 0, nullptr, nullptr)) << t.query;
  }
  // The identifier: a GUID in lower-case text form.
  const char* guid = nullptr;
  ASSERT_EQ(0, x().Info(1043, 0, 0, nullptr, &guid));
  ASSERT_NE(nullptr, guid);
  // 32 hex digits and 4 hyphens. This is an ASSERT because the loop below reads all 36 positions
  // and would run past the end of a shorter text.
  ASSERT_EQ(36u, std::strlen(guid));
  for (int i = 0; i < 36; ++i) {
    // Groups of 8-4-4-4-12 digits put the hyphens at 8, 8+1+4 = 13, 18 and 23.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      EXPECT_EQ('-', guid[i]);
    } else {
      EXPECT_TRUE((guid[i] >= '0' && guid[i] <= '9') || (guid[i] >= 'a' && guid[i] <= 'f')) << guid;
    }
  }
}

// Binary answers use both outputs: the fourth argument receives the length in bytes, the fifth the
// address of the data. The length is needed because such data may contain zero bytes and cannot be
// measured as a string.
TEST_P(InfoSuite, InfoHandsOutTheIconAndTheImage) {
  // Index and selector do not matter to the icon.
  for (uint32_t index : {0u, 3u}) {
    for (uint32_t sub : {0u, 1u, 9u}) {
      SCOPED_TRACE(std::to_string(index) + "/" + std::to_string(sub));
      uint64_t size = 0;
      const unsigned char* data = nullptr;
      // The data comes back through the same `const char**` parameter as the texts, hence the
      // cast; reading it as unsigned char keeps bytes from 0x80 up positive in the checks below.
      ASSERT_EQ(0, x().Info(1041, index, sub, &size, reinterpret_cast<const char**>(&data)));
      ASSERT_NE(nullptr, data);
      ASSERT_EQ(applet().info().iconSize, size);
      // The checks below read as far as data[25], so the size has to be established first.
      ASSERT_GT(size, 26u);
      // A PNG image of 32 x 32 pixels with 8-bit RGBA samples.
      const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
      EXPECT_EQ(0, std::memcmp(signature, data, sizeof signature));
      // The 8 signature bytes are followed by the 4-byte length of the first chunk, which puts the
      // chunk's type at offset 12 and its contents at 16.
      EXPECT_EQ(0, std::memcmp("IHDR", data + 12, 4));
      // PNG stores its integers with the high byte first: 00 00 00 20 reads as 32. Each byte is
      // widened before the shift, since a byte of 0x80 or more shifted by 24 would not fit a
      // signed int.
      auto be32 = [&](size_t at) {
        return (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) |
               (uint32_t(data[at + 2]) << 8) | data[at + 3];
      };
      EXPECT_EQ(32u, be32(16));
      EXPECT_EQ(32u, be32(20));
      EXPECT_EQ(8, data[24]);
      // Colour type 6 is truecolour with alpha.
      EXPECT_EQ(6, data[25]);
    }
  }
  uint64_t size = 0;
  const unsigned char* data = nullptr;
  ASSERT_EQ(0, x().Info(1042, 0, 0, &size, reinterpret_cast<const char**>(&data)));
  ASSERT_NE(nullptr, data);
  // Must hold before the comparison of `size` bytes below, which would otherwise read beyond the
  // end of the linked-in array.
  ASSERT_EQ(qx::kHapImageSize, size);
  // Checks the start of the data against a literal; comparing with kHapImage alone would also pass
  // if both held the same wrong contents.
  EXPECT_EQ(0, std::memcmp("QXHAP", data, 5));
  EXPECT_EQ(0, std::memcmp(qx::kHapImage, data, size));
}

// Query 4144 is asked with and without an open object, and its handle is written through the
// fourth argument as a pointer.
TEST_P(InfoSuite, InfoReportsTheCurrentHandles) {
  void* handle = reinterpret_cast<void*>(1);
  // Before open() the query must already succeed; only its return code is checked here, not the
  // handle it gives.
  EXPECT_EQ(0, x().Info(4144, 0, 0, &handle, nullptr));
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, x().Info(4144, 0, 0, &handle, nullptr));
  // Once an object is open, the handle is the one the fixture's board() returns.
  EXPECT_EQ(board(), handle);
  void* hap = nullptr;
  EXPECT_EQ(0, x().Info(4160, 0, 0, &hap, nullptr));
  EXPECT_NE(nullptr, hap);
}

// Names are checked from two sides: against the list the test keeps for the applet, and against
// the table the applet itself carries.
TEST_P(InfoSuite, InfoNamesEveryConstant) {
  // Elements 0 and 1 are used below without a further check.
  ASSERT_GE(applet().constants.size(), 2u);
  // The first query may come from two threads at once.
  const NamedId a = applet().constants[0], b = applet().constants[1];
  // Each thread writes only its own variable, and both are read after the joins, so no lock or
  // atomic is needed.
  int first = 0, second = 0;
  std::thread one([&] { first = x().Info(4352, 0, 0, const_cast<char*>(a.name), nullptr); });
  std::thread two([&] { second = x().Info(4352, 0, 0, const_cast<char*>(b.name), nullptr); });
  one.join();
  two.join();
  EXPECT_EQ(a.id, first);
  EXPECT_EQ(b.id, second);
  // The list is written down apart from the applet's table, so a value changed in the table fails
  // here.
  for (const NamedId& c : applet().constants)
    EXPECT_EQ(c.id, constantValue(x(), c.name)) << c.name;
  // Every entry of the table, in fill order (a name entered twice keeps its value).
  for (const qx::InfoConstant& c : applet().info().constants)
    EXPECT_EQ(c.value, constantValue(x(), c.name)) << c.name;
  // Neither loop would notice an entry added to the table: the first asks only for listed names,
  // and the second takes its expectations from the table itself.
  EXPECT_EQ(applet().constantCount, applet().info().constants.count);
  // Names are matched with their case: "fg_on" is unknown and gives -2070, while "FG_ON" gives 1.
  // A null name gives the same code as an unknown one.
  EXPECT_EQ(-2070, x().Info(4352, 0, 0, const_cast<char*>("fg_on"), nullptr));
  EXPECT_EQ(-2070, x().Info(4352, 0, 0, nullptr, nullptr));
  EXPECT_EQ(1, x().Info(4352, 0, 0, const_cast<char*>("FG_ON"), nullptr));
}

// Every constant a value table names answers the value the table gives it:
// each one the Info table holds, and each entry of the enumerations both
// ports describe (the entry's own value, which Info answers too).
TEST_P(InfoSuite, EveryConstantAnswersItsTableValue) {
  using namespace qx;
  // Constant name to value, gathered from all the tables below and used as the expectation for
  // both the Info table and the description tree.
  std::map<std::string, int32_t> tableValues;
  // A table takes part only if it is listed here; names from any other table are simply not found
  // in the map later.
  for (const EnumTable* table :
       {&formatTable, &camTypeTable, &yesNoTable, &bitAlignmentTable, &genSourceTable,
        &onOffTable, &lutTypeTable, &lutImplementationTable, &bayerInitTable,
        &gainCorrectionModeTable, &applyTable, &areaTriggerModeTable, &triggerStateTable,
        &triggerInSrcTable, &activeLevelTable, &busyTable, &triggerCcSelectTable,
        &triggerOutSelectTable, &pulseGenTable, &triggerModeTable, &lowHighTable, &ccSelTable,
        &port1AreaTriggerModeTable}) {
    for (int i = 0; i < table->count; ++i) {
      const EnumValueTable& e = table->at(i);
      // emplace leaves an existing entry alone and returns it, so a repeated name is compared with
      // the value met first. CC_GND, for example, stands in both triggerCcSelectTable and
      // ccSelTable and must be 4 in each. A new name is compared with itself and passes.
      const auto value = static_cast<int32_t>(e.value);
      // A name two tables share has one value.
      EXPECT_EQ(value, tableValues.emplace(e.constName, value).first->second) << e.constName;
    }
  }
  auto answer = [&](const char* name) { return constantValue(x(), name); };
  // Counts the matches, so that the loop cannot pass by finding no common name at all.
  size_t known = 0;
  for (const InfoConstant& c : applet().info().constants) {
    auto it = tableValues.find(c.name);
    // The Info table also holds constants that belong to no value table; they have no expectation
    // here.
    if (it == tableValues.end()) continue;
    ++known;
    // Two separate checks: the value stored in the table, then the value the exported function
    // gives for the name.
    EXPECT_EQ(it->second, c.value) << c.name;
    EXPECT_EQ(it->second, answer(c.name)) << c.name;
  }
  EXPECT_GT(known, 0u);
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  size_t entries = 0;
  for (int port = 0; port < applet().ports; ++port) {
    std::vector<const ParameterInfoNode*> parameters;
    collectTreeNodes(x().Fg_getParameterInfo(cell, port), nullptr, &parameters);
    for (const ParameterInfoNode* node : parameters) {
      // `data` is read as an enumeration only once the kind says that it is one.
      if (node->kind != PI_ENUM) continue;
      const ParameterInfoEnumData& e = node->data.enumeration;
      for (int32_t i = 0; i < e.entryCount; ++i) {
        // Names, values and constant names are parallel arrays under one index. An entry may lack
        // a constant name, and then there is nothing to ask Info for.
        const char* name = e.entryConstNames[i];
        if (name == nullptr) continue;
        SCOPED_TRACE(std::string(node->name) + " port " + std::to_string(port) + ": " + name);
        ++entries;
        EXPECT_EQ(e.entryValues[i], answer(name));
        // Names found in no listed table are held only to the agreement between tree and Info
        // checked above.
        auto it = tableValues.find(name);
        if (it != tableValues.end()) {
          EXPECT_EQ(it->second, e.entryValues[i]);
        }
      }
    }
  }
  EXPECT_GT(entries, 0u);
}

// The value tables of the enumerated parameters as they stand, literally:
// display name, value and constant name of every record, in table order.
using LiteralRecord = qx::EnumValueTable;
// One expected table. `code` serves only to recognise which table a description row uses; the
// expectation is in `records`, written out by hand so that an edit to the real table shows up as a
// failure.
struct LiteralTable {
  const char* name;
  const qx::EnumTable* code;  // the table the description rows name
  std::vector<LiteralRecord> records;
};
// The order of records is part of the expectation and need not follow the values: Yes (1) comes
// before No (0), and Synchronized (3) after Software (4). A changed or new shared table needs its
// records here as well.
const std::vector<LiteralTable>& valueTableLiterals() {
  using namespace qx;
  // Built once on the first call and kept until the program ends, so pointers to its elements stay
  // valid for callers.
  static const std::vector<LiteralTable> tables = {
      {"formatTable", &formatTable, {{"Color 24bit", 2, "FG_COL24"}}},
      {"camTypeTable", &camTypeTable,
       {{"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"},
        {"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"},
        {"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"},
        {"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"},
        {"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"},
        {"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"},
        {"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"},
        {"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"}}},
      {"yesNoTable", &yesNoTable, {{"Yes", 1, "FG_YES"}, {"No", 0, "FG_NO"}}},
      {"bitAlignmentTable", &bitAlignmentTable,
       {{"Left Aligned", 1, "FG_LEFT_ALIGNED"}, {"Right Aligned", 0, "FG_RIGHT_ALIGNED"}}},
      {"genSourceTable", &genSourceTable,
       {{"Camera", 0, "FG_CAMPORT"}, {"Generator", 1, "FG_GENERATOR"}}},
      {"onOffTable", &onOffTable, {{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}}},
      {"lutTypeTable", &lutTypeTable,
       {{"Processor", 3, "LUT_TYPE_PROCESSING"}, {"User file", 0, "LUT_TYPE_CUSTOM"}}},
      {"lutImplementationTable", &lutImplementationTable,
       {{"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
        {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"}}},
      {"bayerInitTable", &bayerInitTable,
       {{"Green Followed By Red", 3, "GreenFollowedByRed"},
        {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
        {"Red Followed By Green", 2, "RedFollowedByGreen"},
        {"Blue Followed By Green", 1, "BlueFollowedByGreen"}}},
      {"gainCorrectionModeTable", &gainCorrectionModeTable,
       {{"Maximum Value", 0, "FG_MAX_VALUE"},
        {"Mean Value", 1, "FG_MEAN_VALUE"},
        {"Maximum Range", 2, "FG_MAX_RANGE"},
        {"Custom Value", 3, "FG_CUSTOM_VALUE"}}},
      {"applyTable", &applyTable, {{"Apply", 1, "FG_APPLY"}}},
      {"areaTriggerModeTable", &areaTriggerModeTable,
       {{"Generator", 1, "ATM_GENERATOR"},
        {"External", 2, "ATM_EXTERNAL"},
        {"Software", 4, "ATM_SOFTWARE"}}},
      {"triggerStateTable", &triggerStateTable,
       {{"Active", 0, "TS_ACTIVE"},
        {"Async Stop", 1, "TS_ASYNC_STOP"},
        {"Sync Stop", 2, "TS_SYNC_STOP"}}},
      {"triggerInSrcTable", &triggerInSrcTable,
       {{"Trigger Source 0", 0, "TRGINSRC_0"},
        {"Trigger Source 1", 1, "TRGINSRC_1"},
        {"Trigger Source 2", 2, "TRGINSRC_2"},
        {"Trigger Source 3", 3, "TRGINSRC_3"},
        {"Trigger Source 4", 4, "TRGINSRC_4"},
        {"Trigger Source 5", 5, "TRGINSRC_5"},
        {"Trigger Source 6", 6, "TRGINSRC_6"},
        {"Trigger Source 7", 7, "TRGINSRC_7"}}},
      {"activeLevelTable", &activeLevelTable,
       {{"Low Active", 1, "LOW_ACTIVE"}, {"High Active", 0, "HIGH_ACTIVE"}}},
      {"busyTable", &busyTable,
       {{"Busy Flag is set", 1, "IS_BUSY"}, {"Busy Flag is not set", 0, "IS_NOT_BUSY"}}},
      {"triggerCcSelectTable", &triggerCcSelectTable,
       {{"Pulse Generator 0", 0, "CC_PULSEGEN0"},
        {"Pulse Generator 1", 1, "CC_PULSEGEN1"},
        {"Pulse Generator 2", 2, "CC_PULSEGEN2"},
        {"Pulse Generator 3", 3, "CC_PULSEGEN3"},
        {"Gnd", 4, "CC_GND"},
        {"Vcc", 5, "CC_VCC"},
        {"Not Pulse Generator 0", 6, "CC_NOT_PULSEGEN0"},
        {"Not Pulse Generator 1", 7, "CC_NOT_PULSEGEN1"},
        {"Not Pulse Generator 2", 8, "CC_NOT_PULSEGEN2"},
        {"Not Pulse Generator 3", 9, "CC_NOT_PULSEGEN3"},
        {"Input Bypass", 10, "CC_INPUT_BYPASS"},
        {"Not Input Bypass", 11, "CC_NOT_INPUT_BYPASS"}}},
      {"triggerOutSelectTable", &triggerOutSelectTable,
       {{"Pulse Generator 0", 0, "PULSEGEN0"},
        {"Pulse Generator 1", 1, "PULSEGEN1"},
        {"Pulse Generator 2", 2, "PULSEGEN2"},
        {"Pulse Generator 3", 3, "PULSEGEN3"},
        {"Gnd", 4, "GND"},
        {"Vcc", 5, "VCC"},
        {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
        {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
        {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
        {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
        {"Input Bypass", 10, "INPUT_BYPASS"},
        {"Not Input Bypass", 11, "NOT_INPUT_BYPASS"}}},
      {"pulseGenTable", &pulseGenTable,
       {{"Pulse Generator 0", 0, "PULSEGEN0"},
        {"Pulse Generator 1", 1, "PULSEGEN1"},
        {"Pulse Generator 2", 2, "PULSEGEN2"},
        {"Pulse Generator 3", 3, "PULSEGEN3"}}},
      {"triggerModeTable", &triggerModeTable,
       {{"Free Run", 0, "FREE_RUN"},
        {"Grabber controlled", 1, "GRABBER_CONTROLLED"},
        {"Async External Trigger", 2, "ASYNC_TRIGGER"},
        {"Async Software Trigger", 4, "ASYNC_SOFTWARE_TRIGGER"}}},
      {"lowHighTable", &lowHighTable, {{"Low Active", 0, "FG_LOW"}, {"High Active", 1, "FG_HIGH"}}},
      {"ccSelTable", &ccSelTable,
       {{"Exsync", 0, "CC_EXSYNC"},
        {"!Exsync", 6, "CC_NOT_EXSYNC"},
        {"Flash", 2, "CC_STROBEPULSE"},
        {"!Flash", 8, "CC_NOT_STROBEPULSE"},
        {"Gnd", 4, "CC_GND"},
        {"Vcc", 5, "CC_VCC"}}},
      {"port1AreaTriggerModeTable", &port1AreaTriggerModeTable,
       {{"Generator", 1, "ATM_GENERATOR"},
        {"External", 2, "ATM_EXTERNAL"},
        {"Software", 4, "ATM_SOFTWARE"},
        {"Synchronized", 3, "ATM_SYNCHRONIZED"}}},
  };
  return tables;
}

// The shared value tables reach the caller as they stand: every enumeration
// the description tree lists from one of them shows its records literally
// (display name, value and constant name, in order, no other), and Info
// answers each of their constant names with its value.  The camera types
// and output formats are the applet's own tables; an entry of theirs with a
// name of the shared ones shows that record.  An Info constant of one of
// these names answers its value too.
TEST_P(InfoSuite, TheValueTablesReachTheCallerLiterally) {
  using namespace qx;
  auto answer = [&](const char* name) { return constantValue(x(), name); };
  // Where several tables share a constant name, the first record is kept. It does not matter
  // which, as such records agree in full: CC_GND is "Gnd" with value 4 in both of its tables.
  std::map<std::string, LiteralRecord> byName;
  for (const LiteralTable& t : valueTableLiterals())
    for (const LiteralRecord& r : t.records) byName.emplace(r.constName, r);
  // The literals of a table by its records (a table the rows name by value
  // holds the same records).
  auto literalOf = [&](const EnumTable* code) -> const LiteralTable* {
    // Tables are recognised by their record array and its length, not by the address of the
    // EnumTable, so a copied EnumTable still matches. The length would tell apart two tables of
    // different size that begin at the same array.
    for (const LiteralTable& t : valueTableLiterals())
      if (code != nullptr && t.code->entries == code->entries && t.code->count == code->count)
        return &t;
    return nullptr;
  };
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  size_t shown = 0;
  // The description rows say which table each parameter uses; the tree the caller gets is then
  // held against the literals of that table.
  for (const DescriptionRow& row : applet().description()) {
    if (row.kind != DescRowKind::Enum) continue;
    for (int port = 0; port < applet().ports; ++port) {
      // Port 1 and above use a row's separate table if it has one. With areaTriggerModeTable and
      // port1AreaTriggerModeTable in one row, port 0 would have to show three entries and port 1
      // four.
      const EnumTable* code =
          (port >= 1 && row.port1Entries != nullptr) ? row.port1Entries : row.entries;
      const LiteralTable* literal = literalOf(code);
      const bool ownTable = row.id == FG_FORMAT || row.id == FG_CAMERA_LINK_CAMTYPE;
      // Rows whose table has no literals are left out, except the two that may bring the applet's
      // own table.
      if (literal == nullptr && !ownTable) continue;
      SCOPED_TRACE(std::string(row.name) + " port " + std::to_string(port) +
                   (literal != nullptr ? std::string(" ") + literal->name : std::string()));
      const ParameterInfoNode* node = findTreeNode(x().Fg_getParameterInfo(cell, port), row.id);
      ASSERT_NE(nullptr, node);
      ASSERT_EQ(PI_ENUM, node->kind);
      const ParameterInfoEnumData& e = node->data.enumeration;
      // An applet's own table has no expected length or order, so only entries whose constant name
      // is known are compared. If such a row uses a table that has literals, it gets the full
      // check below instead.
      if (literal == nullptr) {
        for (int32_t i = 0; i < e.entryCount; ++i) {
          // The null test comes first because the lookup turns the name into a std::string, which
          // must not be built from a null pointer.
          auto it = e.entryConstNames[i] != nullptr ? byName.find(e.entryConstNames[i])
                                                    : byName.end();
          if (it == byName.end()) continue;
          ++shown;
          EXPECT_STREQ(it->second.displayName, e.entryNames[i]) << it->first;
          EXPECT_EQ(it->second.value, e.entryValues[i]) << it->first;
        }
        continue;
      }
      // Equal length rules out extra or missing entries and keeps the index into `records` within
      // range, hence the ASSERT.
      ASSERT_EQ(static_cast<int32_t>(literal->records.size()), e.entryCount);
      for (int32_t i = 0; i < e.entryCount; ++i) {
        const LiteralRecord& r = literal->records[static_cast<size_t>(i)];
        ++shown;
        EXPECT_STREQ(r.displayName, e.entryNames[i]) << i;
        EXPECT_EQ(r.value, e.entryValues[i]) << r.constName;
        EXPECT_STREQ(r.constName, e.entryConstNames[i]) << i;
        // Ties the tree to Info. For the first record of onOffTable the tree must show "On", 1 and
        // "FG_ON", and asking Info for "FG_ON" must return 1.
        EXPECT_EQ(r.value, answer(r.constName)) << r.constName;
      }
    }
  }
  // Fails if every row was skipped, which would otherwise look like success.
  EXPECT_GT(shown, 0u);
  // Covers names that the applet's Info table holds even when no enumeration in its tree lists
  // them.
  for (const InfoConstant& c : applet().info().constants) {
    auto it = byName.find(c.name);
    if (it != byName.end()) {
      EXPECT_EQ(it->second.value, answer(c.name)) << c.name;
    }
  }
}

}  // namespace
}  // namespace applettest
