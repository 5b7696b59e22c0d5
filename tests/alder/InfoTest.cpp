// alder's Info answers, without an applet object.
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "AlderIcon.h"
#include "AlderTables.h"
#include "AlderTestSupport.h"

namespace qx {
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace aldertest {
namespace {

struct NumberCase {
  int query;
  int result;
};

TEST_F(AlderTest, InfoAnswersItsFixedNumbers) {
  const NumberCase cases[] = {
      {848, 0},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {3072, 0},      {3328, 0},
      {1045, 1}, {2816, 1}, {1792, 2}, {1872, 2}, {1888, 2}, {4608, 2},      {2048, 131076},
      {2176, 2628},
  };
  for (const NumberCase& c : cases) {
    const char* text = "untouched";
    uint64_t value = 77;
    EXPECT_EQ(c.result, x().Info(c.query, 0, 0, &value, &text)) << c.query;
    EXPECT_EQ(77u, value) << c.query;
    EXPECT_STREQ("untouched", text) << c.query;
  }
  for (int query : {5000, -1, 0, 4353, 1046}) {
    uint64_t value = 77;
    const char* text = "untouched";
    EXPECT_EQ(-2130, x().Info(query, 0, 0, &value, &text)) << query;
    EXPECT_EQ(77u, value);
  }
}

struct TextCase {
  int query;
  const char* text;  // null: checked separately
};

TEST_F(AlderTest, InfoAnswersItsTexts) {
  const TextCase cases[] = {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
       "(Qmx) demosaicing, 8Bit image processing, shading correction, white balancing and lookup "
       "table for two Camera Link BASE configuration grayscale area scan cameras with Bayer CFA."},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl-base"},
      {4176, "alder"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.045619"},
      {1044, ""},
  };
  for (const TextCase& c : cases) {
    const char* text = nullptr;
    EXPECT_EQ(0, x().Info(c.query, 0, 0, nullptr, &text)) << c.query;
    ASSERT_NE(nullptr, text) << c.query;
    EXPECT_STREQ(c.text, text) << c.query;
    EXPECT_EQ(0, x().Info(c.query, 0, 0, nullptr, nullptr)) << c.query;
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

TEST_F(AlderTest, InfoHandsOutTheIconAndTheImage) {
  uint64_t size = 0;
  const unsigned char* data = nullptr;
  ASSERT_EQ(0, x().Info(1041, 3, 9, &size, reinterpret_cast<const char**>(&data)));
  ASSERT_NE(nullptr, data);
  ASSERT_EQ(qx::alder::kIconSize, size);
  // A PNG image of 32 x 32 pixels with 8-bit RGBA samples.
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_EQ(0, std::memcmp(signature, data, sizeof signature));
  EXPECT_EQ(0, std::memcmp("IHDR", data + 12, 4));
  auto be32 = [&](size_t at) {
    return (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) | (uint32_t(data[at + 2]) << 8) |
           data[at + 3];
  };
  EXPECT_EQ(32u, be32(16));
  EXPECT_EQ(32u, be32(20));
  EXPECT_EQ(8, data[24]);
  EXPECT_EQ(6, data[25]);

  size = 0;
  data = nullptr;
  ASSERT_EQ(0, x().Info(1042, 0, 0, &size, reinterpret_cast<const char**>(&data)));
  ASSERT_NE(nullptr, data);
  ASSERT_EQ(qx::kHapImageSize, size);
  EXPECT_EQ(0, std::memcmp(qx::kHapImage, data, size));
}

TEST_F(AlderTest, InfoAnswersPerPort) {
  for (int q : {4624, 4640, 4688}) {
    EXPECT_EQ(1, x().Info(q, 0, 0, nullptr, nullptr)) << q;
    EXPECT_EQ(1, x().Info(q, 1, 0, nullptr, nullptr)) << q;
    EXPECT_EQ(-2070, x().Info(q, 2, 0, nullptr, nullptr)) << q;
  }
  for (int q : {4656, 4672}) {
    EXPECT_EQ(0, x().Info(q, 0, 0, nullptr, nullptr)) << q;
    EXPECT_EQ(1, x().Info(q, 1, 0, nullptr, nullptr)) << q;
    EXPECT_EQ(-2070, x().Info(q, 1, 1, nullptr, nullptr)) << q;
    EXPECT_EQ(-2070, x().Info(q, 2, 0, nullptr, nullptr)) << q;
  }
  EXPECT_EQ(8, x().Info(4704, 1, 0, nullptr, nullptr));
  EXPECT_EQ(8, x().Info(4704, 0, 0, nullptr, nullptr));
  EXPECT_EQ(-2070, x().Info(4704, 2, 0, nullptr, nullptr));
  uint32_t zero = 99;
  EXPECT_EQ(0, x().Info(2304, 0, 0, &zero, nullptr));
  EXPECT_EQ(0u, zero);
}

TEST_F(AlderTest, InfoReportsTheCurrentHandles) {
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

TEST_F(AlderTest, InfoNamesEveryConstant) {
  // The first query may come from two threads at once.
  int first = 0, second = 0;
  std::thread a([&] { first = x().Info(4352, 0, 0, const_cast<char*>("FG_CL_DUALTAP_8_BIT"), nullptr); });
  std::thread b([&] { second = x().Info(4352, 0, 0, const_cast<char*>("ATM_SYNCHRONIZED"), nullptr); });
  a.join();
  b.join();
  EXPECT_EQ(108, first);
  EXPECT_EQ(3, second);
  for (const qx::InfoConstant& c : qx::alder::info().constants)
    EXPECT_EQ(c.value, x().Info(4352, 0, 0, const_cast<char*>(c.name), nullptr)) << c.name;
  EXPECT_EQ(83u, qx::alder::info().constants.count);
  EXPECT_EQ(-2070, x().Info(4352, 0, 0, const_cast<char*>("fg_on"), nullptr));
  EXPECT_EQ(-2070, x().Info(4352, 0, 0, nullptr, nullptr));
  EXPECT_EQ(1, x().Info(4352, 0, 0, const_cast<char*>("FG_ON"), nullptr));
}

}  // namespace
}  // namespace aldertest
