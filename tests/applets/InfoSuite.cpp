// Every applet's answers to the exported Info function, mostly without an
// applet object.
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "AppletSuite.h"
#include "profile/EnumTables.h"

namespace qx {
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace applettest {
namespace {

TEST_P(InfoSuite, InfoAnswersItsFixedQueries) {
  for (const InfoQuery& q : applet().infoQueries) {
    uint64_t value = 77;
    const char* text = "untouched";
    EXPECT_EQ(q.result, x().Info(q.query, q.index, q.sub, &value, &text))
        << q.query << "/" << q.index << "/" << q.sub;
    EXPECT_EQ(77u, value) << q.query;
    EXPECT_STREQ("untouched", text) << q.query;
    EXPECT_EQ(q.result, x().Info(q.query, q.index, q.sub, nullptr, nullptr)) << q.query;
  }
  for (int query : {5000, -1, 0, 4353, 1046, 9999, 12345}) {
    uint64_t value = 77;
    const char* text = "untouched";
    EXPECT_EQ(-2130, x().Info(query, 0, 0, &value, &text)) << query;
    EXPECT_EQ(77u, value);
  }
  uint32_t zero = 99;
  EXPECT_EQ(0, x().Info(2304, 0, 0, &zero, nullptr));
  EXPECT_EQ(0u, zero);
}

TEST_P(InfoSuite, InfoAnswersItsTexts) {
  std::vector<InfoText> texts = applet().infoTexts;
  texts.push_back({4176, applet().name.c_str()});
  texts.push_back({1044, ""});
  for (const InfoText& t : texts) {
    const char* text = nullptr;
    uint64_t value = 77;
    ASSERT_EQ(0, x().Info(t.query, 0, 0, &value, &text)) << t.query;
    ASSERT_NE(nullptr, text) << t.query;
    EXPECT_STREQ(t.text, text) << t.query;
    EXPECT_EQ(0, x().Info(t.query, 0, 0, nullptr, nullptr)) << t.query;
  }
  // The identifier: a GUID in lower-case text form.
  const char* guid = nullptr;
  ASSERT_EQ(0, x().Info(1043, 0, 0, nullptr, &guid));
  ASSERT_NE(nullptr, guid);
  ASSERT_EQ(36u, std::strlen(guid));
  for (int i = 0; i < 36; ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      EXPECT_EQ('-', guid[i]);
    } else {
      EXPECT_TRUE((guid[i] >= '0' && guid[i] <= '9') || (guid[i] >= 'a' && guid[i] <= 'f')) << guid;
    }
  }
}

TEST_P(InfoSuite, InfoHandsOutTheIconAndTheImage) {
  // Index and selector do not matter to the icon.
  for (uint32_t index : {0u, 3u}) {
    for (uint32_t sub : {0u, 1u, 9u}) {
      SCOPED_TRACE(std::to_string(index) + "/" + std::to_string(sub));
      uint64_t size = 0;
      const unsigned char* data = nullptr;
      ASSERT_EQ(0, x().Info(1041, index, sub, &size, reinterpret_cast<const char**>(&data)));
      ASSERT_NE(nullptr, data);
      ASSERT_EQ(applet().info().iconSize, size);
      ASSERT_GT(size, 26u);
      // A PNG image of 32 x 32 pixels with 8-bit RGBA samples.
      const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
      EXPECT_EQ(0, std::memcmp(signature, data, sizeof signature));
      EXPECT_EQ(0, std::memcmp("IHDR", data + 12, 4));
      auto be32 = [&](size_t at) {
        return (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) |
               (uint32_t(data[at + 2]) << 8) | data[at + 3];
      };
      EXPECT_EQ(32u, be32(16));
      EXPECT_EQ(32u, be32(20));
      EXPECT_EQ(8, data[24]);
      EXPECT_EQ(6, data[25]);
    }
  }
  uint64_t size = 0;
  const unsigned char* data = nullptr;
  ASSERT_EQ(0, x().Info(1042, 0, 0, &size, reinterpret_cast<const char**>(&data)));
  ASSERT_NE(nullptr, data);
  ASSERT_EQ(qx::kHapImageSize, size);
  EXPECT_EQ(0, std::memcmp("QXHAP", data, 5));
  EXPECT_EQ(0, std::memcmp(qx::kHapImage, data, size));
}

TEST_P(InfoSuite, InfoReportsTheCurrentHandles) {
  void* handle = reinterpret_cast<void*>(1);
  EXPECT_EQ(0, x().Info(4144, 0, 0, &handle, nullptr));
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  EXPECT_EQ(0, x().Info(4144, 0, 0, &handle, nullptr));
  EXPECT_EQ(board(), handle);
  void* hap = nullptr;
  EXPECT_EQ(0, x().Info(4160, 0, 0, &hap, nullptr));
  EXPECT_NE(nullptr, hap);
}

TEST_P(InfoSuite, InfoNamesEveryConstant) {
  ASSERT_GE(applet().constants.size(), 2u);
  // The first query may come from two threads at once.
  const NamedId a = applet().constants[0], b = applet().constants[1];
  int first = 0, second = 0;
  std::thread one([&] { first = x().Info(4352, 0, 0, const_cast<char*>(a.name), nullptr); });
  std::thread two([&] { second = x().Info(4352, 0, 0, const_cast<char*>(b.name), nullptr); });
  one.join();
  two.join();
  EXPECT_EQ(a.id, first);
  EXPECT_EQ(b.id, second);
  for (const NamedId& c : applet().constants)
    EXPECT_EQ(c.id, x().Info(4352, 0, 0, const_cast<char*>(c.name), nullptr)) << c.name;
  // Every entry of the table, in fill order (a name entered twice keeps its value).
  for (const qx::InfoConstant& c : applet().info().constants)
    EXPECT_EQ(c.value, x().Info(4352, 0, 0, const_cast<char*>(c.name), nullptr)) << c.name;
  EXPECT_EQ(applet().constantCount, applet().info().constants.count);
  EXPECT_EQ(-2070, x().Info(4352, 0, 0, const_cast<char*>("fg_on"), nullptr));
  EXPECT_EQ(-2070, x().Info(4352, 0, 0, nullptr, nullptr));
  EXPECT_EQ(1, x().Info(4352, 0, 0, const_cast<char*>("FG_ON"), nullptr));
}

// Every constant a value table names answers the value the table gives it:
// each one the Info table holds, and each entry of the enumerations both
// ports describe (the entry's own value, which Info answers too).
TEST_P(InfoSuite, EveryConstantAnswersItsTableValue) {
  using namespace qx;
  std::map<std::string, int32_t> tableValues;
  for (const EnumTable* table :
       {&formatTable, &camTypeTable, &yesNoTable, &bitAlignmentTable, &genSourceTable,
        &onOffTable, &lutTypeTable, &lutImplementationTable, &bayerInitTable,
        &gainCorrectionModeTable, &applyTable, &areaTriggerModeTable, &triggerStateTable,
        &triggerInSrcTable, &activeLevelTable, &busyTable, &triggerCcSelectTable,
        &triggerOutSelectTable, &pulseGenTable, &triggerModeTable, &lowHighTable, &ccSelTable,
        &port1AreaTriggerModeTable}) {
    for (int i = 0; i < table->count; ++i) {
      const EnumValueTable& e = table->at(i);
      const auto value = static_cast<int32_t>(e.value);
      // A name two tables share has one value.
      EXPECT_EQ(value, tableValues.emplace(e.constName, value).first->second) << e.constName;
    }
  }
  auto answer = [&](const char* name) { return x().Info(4352, 0, 0, const_cast<char*>(name), nullptr); };
  size_t known = 0;
  for (const InfoConstant& c : applet().info().constants) {
    auto it = tableValues.find(c.name);
    if (it == tableValues.end()) continue;
    ++known;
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
      if (node->kind != PI_ENUM) continue;
      const ParameterInfoEnumData& e = node->data.enumeration;
      for (int32_t i = 0; i < e.entryCount; ++i) {
        const char* name = e.entryConstNames[i];
        if (name == nullptr) continue;
        SCOPED_TRACE(std::string(node->name) + " port " + std::to_string(port) + ": " + name);
        ++entries;
        EXPECT_EQ(e.entryValues[i], answer(name));
        auto it = tableValues.find(name);
        if (it != tableValues.end()) {
          EXPECT_EQ(it->second, e.entryValues[i]);
        }
      }
    }
  }
  EXPECT_GT(entries, 0u);
}

}  // namespace
}  // namespace applettest
