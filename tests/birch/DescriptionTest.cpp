// birch's description trees: the value sets and limits only birch has.
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BirchTables.h"
#include "BirchTestSupport.h"
#include "params/ParameterIds.h"

namespace birchtest {
namespace {

using namespace qx;

TEST_F(BirchTest, EnumerationsCarryBirchsValueSets) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  auto entries = [&](int port, int id) {
    const ParameterInfoNode* n = findTreeNode(x().Fg_getParameterInfo(cell, port), id);
    std::vector<std::pair<std::string, int>> out;
    if (n == nullptr) return out;
    for (int i = 0; i < n->data.enumeration.entryCount; ++i)
      out.emplace_back(n->data.enumeration.entryNames[i], n->data.enumeration.entryValues[i]);
    return out;
  };
  using E = std::vector<std::pair<std::string, int>>;
  for (int port = 0; port < 2; ++port) {
    EXPECT_EQ((E{{"1x24bit RGB (Parallel 8bit)", 500}}), entries(port, FG_CAMERA_LINK_CAMTYPE));
    EXPECT_EQ((E{{"Color 24bit", 2}, {"Color 48bit", 6}}), entries(port, FG_FORMAT));
    EXPECT_EQ((E{{"Apply", 1}}), entries(port, FG_SHADING_APPLY_SETTINGS));
  }
  EXPECT_EQ((E{{"Generator", 1}, {"External", 2}, {"Software", 4}}), entries(0, FG_AREATRIGGERMODE));
  EXPECT_EQ((E{{"Generator", 1}, {"External", 2}, {"Software", 4}, {"Synchronized", 3}}),
            entries(1, FG_AREATRIGGERMODE));
  // White balance: red, blue, green; the normalisation moves in 1/64 steps.
  const ParameterInfoNode* white = nullptr;
  for (const ParameterInfoNode* r = x().Fg_getParameterInfo(cell, 0); r != nullptr; r = r->nextRoot)
    if (std::strcmp(r->displayName, "White Balance") == 0) white = r;
  ASSERT_NE(nullptr, white);
  ASSERT_EQ(3, white->data.category.childCount);
  EXPECT_STREQ("Red Gain", white->data.category.children[0]->displayName);
  EXPECT_STREQ("Blue Gain", white->data.category.children[1]->displayName);
  EXPECT_STREQ("Green Gain", white->data.category.children[2]->displayName);
  const ParameterInfoNode* norm = findTreeNode(x().Fg_getParameterInfo(cell, 1),
                                               FG_SHADING_GAIN_NORMALIZATION_VALUE);
  ASSERT_NE(nullptr, norm);
  EXPECT_EQ(0.015625, norm->data.dbl.inc);
  EXPECT_EQ(255.0, norm->data.dbl.max);
  const ParameterInfoNode* width = findTreeNode(x().Fg_getParameterInfo(cell, 0), FG_WIDTH);
  ASSERT_NE(nullptr, width);
  EXPECT_EQ(4u, width->data.u32.min);
  EXPECT_EQ(4u, width->data.u32.inc);
}

}  // namespace
}  // namespace birchtest
