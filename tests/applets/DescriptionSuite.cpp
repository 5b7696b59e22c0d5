// Every applet's description trees of both ports: the root order, the node
// counts and every parameter node against the description table the plug-in
// builds from.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

TEST_P(DescriptionSuite, EachPortHasItsRootsCategoriesAndNodes) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < applet().ports; ++port) {
    SCOPED_TRACE(port);
    const ParameterInfoNode* head = x().Fg_getParameterInfo(cell, port);
    ASSERT_NE(nullptr, head);
    std::vector<std::string> names;
    for (const ParameterInfoNode* r = head; r != nullptr; r = r->nextRoot) names.push_back(r->displayName);
    EXPECT_EQ(applet().roots, names);
    std::vector<const ParameterInfoNode*> categories, parameters;
    collectTreeNodes(head, &categories, &parameters);
    EXPECT_EQ(applet().categoryCount, categories.size());
    ASSERT_EQ(applet().nodeCount, parameters.size());
    // Every node carries its port and a unit, is visible in the XML and
    // answers to the identifier its name gives.
    std::map<int, const ParameterInfoNode*> byId;
    for (const ParameterInfoNode* n : parameters) {
      EXPECT_EQ(port, n->port) << n->name;
      EXPECT_EQ(1, n->exported) << n->name;
      EXPECT_NE(nullptr, n->unit) << n->name;
      EXPECT_EQ(n->id, x().Fg_getParameterIdByName(cell, n->name)) << n->name;
      byId[n->id] = n;
    }
    EXPECT_EQ(applet().nodeCount, byId.size());
    // Every node of the table, with its names, identifier and attribute.
    for (const DescriptionRow& row : applet().description()) {
      if (row.kind == DescRowKind::Category) continue;
      const ParameterInfoNode* n = byId[row.id];
      ASSERT_NE(nullptr, n) << row.name;
      EXPECT_STREQ(row.name, n->name);
      EXPECT_STREQ(row.displayName, n->displayName);
      EXPECT_EQ(row.attribute, n->attribute) << row.name;
    }
    // The host's own parameters, and those the applet keeps out, have no
    // node; every other registry parameter has one.
    std::set<int> without = {FG_APC_STOP_TIMEOUT, FG_CAM_PORT, FG_DMA_PORT, FG_NR_OF_CAMS,
                             FG_NR_OF_DMAS, FG_NR_OF_PROCESSES, FG_TRANSFER_LEN};
    without.insert(applet().withoutNode.begin(), applet().withoutNode.end());
    for (int id : without) EXPECT_EQ(0u, byId.count(id)) << id;
    for (const ParameterDef& def : applet().parameters()) {
      if ((def.flags & kParamHostGet) != 0 || without.count(def.id) != 0) continue;
      EXPECT_EQ(1u, byId.count(def.id)) << def.name;
    }
  }
  EXPECT_EQ(nullptr, x().Fg_getParameterInfo(cell, 2));
}

// With direct register access switched on, the image generator's nine
// registers follow the standard parameters, in the registry and as a root of
// their own.
TEST_P(DescriptionSuite, DirectRegisterEntriesFollowTheStandardParameters) {
  frametest::ScopedEnv dra("KOVA_ENABLE_DRA", "On");
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  const int standard = applet().registryCount;
  EXPECT_EQ(standard + 9, x().Fg_getNrOfParameter(cell));
  EXPECT_STREQ("DRA_AAGenEnable", x().Fg_getParameterName(cell, standard));
  EXPECT_STREQ("DRA_AAGenRoll", x().Fg_getParameterName(cell, standard + 8));
  for (int index : {standard, standard + 8}) {
    const char* name = x().Fg_getParameterName(cell, index);
    ASSERT_NE(nullptr, name);
    const int id = x().Fg_getParameterIdByName(cell, name);
    EXPECT_GT(id, 1000000);
    EXPECT_EQ(id, x().Fg_getParameterId(cell, index));
  }
  const ParameterInfoNode* head = x().Fg_getParameterInfo(cell, applet().ports - 1);
  ASSERT_NE(nullptr, head);
  EXPECT_STREQ("Direct Register Access", head->displayName);
  EXPECT_EQ(9, head->data.category.childCount);
}

}  // namespace
}  // namespace applettest
