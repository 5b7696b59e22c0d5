// cedar's answers to the exported Info function, without an applet object.
#include <cstring>
#include <string>

#include "CedarTables.h"
#include "CedarTestSupport.h"

namespace cedartest {
namespace {

// The three arguments of an Info call and the value expected as its return. These queries answer
// through the return value itself, so a result may be a number or a negative error code.
struct Query {
  int query;
  uint32_t index, sub;
  int result;
};

TEST_F(CedarTest, InfoAnswersItsFixedQueries) {
  // A known query with an index or sub-index out of range gives -2070, while an unknown query
  // number gives -2130. Index 4294967295 is the largest 32-bit value, which would turn into -1 if
  // it were handled as a signed number.
  const Query queries[] = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 2},
      {1872, 0, 0, 2},    {1888, 0, 0, 2},    {2048, 0, 0, 0x20004}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 0},    {3328, 0, 0, 0},    {4608, 0, 0, 2},    {4624, 1, 0, 1},
      {4624, 2, 0, -2070}, {4640, 0, 0, 1},   {4656, 0, 0, 0},    {4656, 1, 0, 1},
      {4656, 0, 1, -2070}, {4672, 1, 0, 1},   {4672, 2, 0, -2070}, {4688, 1, 0, 1},
      {4704, 1, 0, 9},    {4704, 2, 0, -2070}, {4704, 4294967295u, 0, -2070}, {12345, 0, 0, -2130},
  };
  for (const Query& q : queries) {
    // Both outputs start with marker values, so a query that wrote to either would be noticed.
    uint64_t value = 77;
    const char* text = "untouched";
    EXPECT_EQ(q.result, x().Info(q.query, q.index, q.sub, &value, &text)) << q.query << "/" << q.index;
    EXPECT_EQ(77u, value) << q.query;
    EXPECT_STREQ("untouched", text) << q.query;
  }
}

TEST_F(CedarTest, InfoAnswersItsTexts) {
  struct Text {
    int query;
    const char* text;
  };
  for (const Text& t : {Text{4176, "cedar"}, Text{4192, "2.4.1.2"}, Text{4208, "2.4.1.2.20161220.050147"},
                        Text{4112, "Framewright Advanced:Area"},
                        Text{4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl-base"},
                        Text{4096, "Framewright Advanced with support of FlowBurst technology, 12Bit image processing, shading correction, median noise filter, dead pixel interpolation and lookup table for two Camera Link BASE configuration grayscale area scan cameras."},
                        Text{1044, ""}}) {
    const char* text = nullptr;
    // Text queries answer through the last argument and return 0. They accept a null value
    // pointer.
    ASSERT_EQ(0, x().Info(t.query, 0, 0, nullptr, &text)) << t.query;
    ASSERT_NE(nullptr, text);
    EXPECT_STREQ(t.text, text) << t.query;
  }
  // Without a place for the text the query still succeeds, so a caller may probe for it.
  EXPECT_EQ(0, x().Info(4176, 0, 0, nullptr, nullptr));
  const char* guid = nullptr;
  ASSERT_EQ(0, x().Info(1043, 0, 0, nullptr, &guid));
  ASSERT_NE(nullptr, guid);
  // The text form of a GUID has 32 hex digits and 4 hyphens, without braces.
  EXPECT_EQ(36u, std::strlen(guid));
}

TEST_F(CedarTest, InfoHandsOutTheIconAndTheImage) {
  uint64_t size = 0;
  const char* data = nullptr;
  ASSERT_EQ(0, x().Info(1041, 3, 1, &size, &data));
  ASSERT_NE(nullptr, data);
  // The size is checked first so that the comparison below does not read past the data. Those
  // eight bytes are the fixed PNG signature.
  ASSERT_GT(size, 8u);
  EXPECT_EQ(0, std::memcmp(data, "\x89PNG\r\n\x1a\n", 8));
  size = 0;
  data = nullptr;
  ASSERT_EQ(0, x().Info(1042, 0, 0, &size, &data));
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(0, std::memcmp(data, "QXHAP", 5));
}

// For query 4352 the value argument is an input: it carries the constant's name, and the return
// value is the constant. The const_cast is there because the parameter is not const.
TEST_F(CedarTest, InfoLooksConstantsUpByName) {
  struct Constant {
    const char* name;
    int value;
  };
  for (const Constant& c : {Constant{"FG_CL_TRIPLETAP_8_BIT", 120}, Constant{"FG_GRAY16", 1},
                            Constant{"FG_GRAY", 3}, Constant{"ATM_SYNCHRONIZED", 3},
                            Constant{"CC_GND", 4}, Constant{"PULSEGEN3", 3},
                            Constant{"FG_CL_RGB", -2070}, Constant{"FG_COL24", -2070}}) {
    EXPECT_EQ(c.value, x().Info(4352, 0, 0, const_cast<char*>(c.name), nullptr)) << c.name;
  }
  // Every entry of the table, in fill order (a name entered twice keeps its value).
  for (const qx::InfoConstant& c : qx::cedar::info().constants)
    EXPECT_EQ(c.value, x().Info(4352, 0, 0, const_cast<char*>(c.name), nullptr)) << c.name;
  // A null name gets the same code as an unknown one.
  EXPECT_EQ(-2070, x().Info(4352, 0, 0, nullptr, nullptr));
}

}  // namespace
}  // namespace cedartest
