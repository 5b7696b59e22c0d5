// birch's description trees of both ports: the root order, the node count and
// every parameter node against the description table the plug-in builds from.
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

TEST_F(BirchTest, EachPortHasTwelveRootsAnd131ParameterNodes) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const std::vector<std::string> roots = {
      "Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
      "White Balance", "Shading Correction", "Image Selector", "Overflow", "Trigger", "ROI",
      "Camera Link"};
  for (int port = 0; port < 2; ++port) {
    SCOPED_TRACE(port);
    const ParameterInfoNode* head = x().Fg_getParameterInfo(cell, port);
    ASSERT_NE(nullptr, head);
    std::vector<std::string> names;
    for (const ParameterInfoNode* r = head; r != nullptr; r = r->nextRoot) names.push_back(r->displayName);
    EXPECT_EQ(roots, names);
    std::vector<const ParameterInfoNode*> categories, parameters;
    collectTreeNodes(head, &categories, &parameters);
    EXPECT_EQ(29u, categories.size());
    ASSERT_EQ(131u, parameters.size());
    // Every node of the table, with its names, identifier and attribute.
    std::map<int, const ParameterInfoNode*> byId;
    for (const ParameterInfoNode* n : parameters) byId[n->id] = n;
    EXPECT_EQ(131u, byId.size());
    for (const DescriptionRow& row : birch::description()) {
      if (row.kind == DescRowKind::Category) continue;
      const ParameterInfoNode* n = byId[row.id];
      ASSERT_NE(nullptr, n) << row.name;
      EXPECT_STREQ(row.name, n->name);
      EXPECT_STREQ(row.displayName, n->displayName);
      EXPECT_EQ(row.attribute, n->attribute) << row.name;
      EXPECT_EQ(port, n->port);
    }
    // Registry parameters that the tree leaves out.
    std::set<int> ids;
    for (const ParameterInfoNode* n : parameters) ids.insert(n->id);
    for (int id : {FG_APC_STOP_TIMEOUT, FG_CAM_PORT, FG_DMA_PORT, FG_NR_OF_CAMS, FG_NR_OF_DMAS,
                   FG_NR_OF_PROCESSES, FG_TRANSFER_LEN, FG_BAYERINIT})
      EXPECT_EQ(0u, ids.count(id)) << id;
  }
}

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
