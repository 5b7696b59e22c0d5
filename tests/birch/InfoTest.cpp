// birch's Info answers: identity texts, fixed numbers, port queries and the
// constant names its parameters use.
#include <cstring>
#include <string>

#include "BirchTestSupport.h"

namespace birchtest {
namespace {

TEST_F(BirchTest, InfoAnswersBirchsIdentity) {
  const char* text = nullptr;
  uint64_t value = 0;
  struct TextCase {
    int query;
    const char* text;
  };
  for (const TextCase& t :
       {TextCase{4176, "birch"}, TextCase{4192, "2.4.1.2"}, TextCase{4208, "2.4.1.2.20161220.050524"},
        TextCase{4112, "Framewright Advanced:Area"},
        TextCase{4128,
                 "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl-base"},
        TextCase{4096,
                 "Framewright Advanced with support of FlowBurst technology, 24Bit image processing, "
                 "shading correction, white balancing and lookup table for two Camera Link BASE "
                 "configuration RGB area scan cameras."}}) {
    text = nullptr;
    ASSERT_EQ(0, x().Info(t.query, 0, 0, &value, &text)) << t.query;
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ(t.text, text) << t.query;
  }
  EXPECT_EQ(0, x().Info(4176, 0, 0, nullptr, nullptr));
  ASSERT_EQ(0, x().Info(1043, 0, 0, nullptr, &text));
  EXPECT_EQ(36u, std::strlen(text));
  // The icon is a PNG of the answered size.
  value = 0;
  ASSERT_EQ(0, x().Info(1041, 0, 0, &value, &text));
  ASSERT_GT(value, 8u);
  EXPECT_EQ(0, std::memcmp(text, "\x89PNG\r\n\x1a\n", 8));
}

TEST_F(BirchTest, InfoNumbersAndPortQueries) {
  struct Case {
    int query;
    unsigned index, selector;
    int result;
  };
  const Case cases[] = {
      {848, 0, 0, 1},     {1040, 0, 0, 0},       {1045, 0, 0, 1},       {1792, 0, 0, 2},
      {2048, 0, 0, 0x20004}, {2176, 0, 0, 2628}, {2816, 0, 0, 1},       {4608, 0, 0, 2},
      {4624, 1, 0, 1},    {4624, 2, 0, -2070},   {4656, 0, 0, 0},       {4656, 1, 0, 1},
      {4656, 0, 1, -2070}, {4672, 1, 0, 1},      {4672, 2, 0, -2070},   {4688, 0, 0, 1},
      {4704, 1, 0, 10},   {4704, 0, 0, 10},      {4704, 2, 0, -2070},   {4704, 4294967295u, 0, -2070},
      {9999, 0, 0, -2130},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.result, x().Info(c.query, c.index, c.selector, nullptr, nullptr))
        << c.query << " " << c.index << " " << c.selector;
}

TEST_F(BirchTest, InfoKnowsBirchsConstantNames) {
  struct Constant {
    const char* name;
    int value;
  };
  for (const Constant& c : {Constant{"FG_CL_RGB", 500}, Constant{"FG_COL48", 6},
                            Constant{"ATM_SYNCHRONIZED", 3}, Constant{"CC_GND", 4},
                            Constant{"PULSEGEN3", 3}, Constant{"CC_NOT_STROBEPULSE", 8},
                            Constant{"FG_BAYERINIT", -2070}, Constant{"FG_CL_DUALTAP_8_BIT", -2070}}) {
    const char* name = c.name;
    EXPECT_EQ(c.value, x().Info(4352, 0, 0, const_cast<char*>(name), nullptr)) << c.name;
  }
  EXPECT_EQ(-2070, x().Info(4352, 0, 0, nullptr, nullptr));
}

}  // namespace
}  // namespace birchtest
