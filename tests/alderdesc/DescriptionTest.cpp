// The description trees of alder's ports, with and without the two
// direct-access branches, through Fg_getParameterInfo.
#include <fabload.h>

#include <cmath>
#include <map>
#include <set>

#include "AlderFixture.h"

namespace alderdesc {
namespace {

std::vector<std::string> names(const std::vector<const ParameterInfoNode*>& nodes) {
  std::vector<std::string> out;
  // A std::string must not be built from a null pointer, so a node without a display name shows up
  // as "(null)" and fails the comparison readably.
  for (const ParameterInfoNode* n : nodes) out.push_back(n->displayName != nullptr ? n->displayName : "(null)");
  return out;
}

// Gives texts such as "Generator=1" in the order of the node's table, which need not be the order
// of the values: port 1 lists Synchronized=3 after Software=4. The node has to be an enumeration,
// as its kind is not looked at here.
std::vector<std::string> entryNames(const ParameterInfoNode* node) {
  std::vector<std::string> out;
  for (int i = 0; i < node->data.enumeration.entryCount; ++i) {
    out.push_back(std::string(node->data.enumeration.entryNames[i]) + "=" +
                  std::to_string(node->data.enumeration.entryValues[i]));
  }
  return out;
}

class AlderDescription : public AlderTest {};

TEST_F(AlderDescription, TriggerCategoryHoldsItsSubCategoriesFirst) {
  void** cell = open(&gBoardA);
  const ParameterInfoNode* trigger = findRoot(x().Fg_getParameterInfo(cell, 0), "Trigger");
  ASSERT_NE(nullptr, trigger);
  // Copies the range of child pointers, given by a start and a count, into a vector. The nodes
  // themselves still belong to the tree.
  std::vector<const ParameterInfoNode*> children(
      trigger->data.category.children, trigger->data.category.children + trigger->data.category.childCount);
  const std::vector<std::string> expected = {
      "Legacy", "Trigger Input", "Sequencer", "Queue", "Pulse Form Generator 0",
      "Pulse Form Generator 1", "Pulse Form Generator 2", "Pulse Form Generator 3",
      "CC Signal Mapping", "Digital Output", "Output Event", "Area Trigger Mode", "Trigger State",
      "Frames/Sec", "Trigger Legacy Mode"};
  EXPECT_EQ(expected, names(children));
  // The index a node stores must be its place among its siblings, counted from 0.
  for (size_t i = 0; i < children.size(); ++i) EXPECT_EQ(static_cast<int>(i), children[i]->childIndex);
  // "Digital Output": its "Statistics" first, then its own four outputs.
  const ParameterInfoNode* digital = children[9];
  // Five is the "Statistics" category plus the four outputs. The check ends the test on a
  // mismatch, before the first child is dereferenced.
  ASSERT_EQ(5, digital->data.category.childCount);
  EXPECT_STREQ("Statistics", digital->data.category.children[0]->displayName);
  EXPECT_EQ(7, digital->data.category.children[0]->data.category.childCount);
  EXPECT_STREQ("Digital Output", digital->data.category.children[0]->parentName);
  // "Trigger" is a root, "Digital Output" lies one level below it and "Statistics" two.
  EXPECT_EQ(2, digital->data.category.children[0]->depth);
}

// Nodes whose description is worth pinning: limits at the edges of their
// types, profile-driven limits, per-port tables, exact doubles and texts.
struct NodeCase {
  const char* name;
  int kind;
  // Doubles hold every 32-bit limit exactly, so 4294967295 survives the cast back to uint32_t. In
  // the enumeration and text rows the three are 0 and are not compared.
  double min, max, inc;
  // An access of 7 is not compared by the test, since the start-up states may have switched such
  // nodes. Any other value must match exactly.
  int access, attribute;
  const char* unit;
  const char* displayName;
};
// Some limits are built by calculation to hit one exact double. The gain maximum is 4 less one
// step of 1/1024, that is 3.9990234375, and the frame rate minimum is the next double below
// 62500000 / 4294967296. The blanks at the end of "Gain Correction Mode " and "Apply Settings "
// belong to the expected texts, and the unit "\xB5s" is two bytes, the micro sign being a single
// Latin-1 byte.
const NodeCase kNodes[] = {
    {"FG_WIDTH", PI_INT, 8, 4096, 4, 3, 2, "pixel", "Width"},
    {"FG_HEIGHT", PI_INT, 2, 4096, 1, 3, 2, "pixel", "Height"},
    {"FG_XOFFSET", PI_INT, 0, 4088, 4, 3, 2, "pixel", "XOffset"},
    {"FG_YOFFSET", PI_INT, 0, 4095, 1, 3, 2, "pixel", "YOffset"},
    {"FG_TRIGGERIN_DOWNSCALE", PI_INT, 1, 4294967295.0, 1, 7, 2, "", "Input Downscale"},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", PI_INT, 0, 4294967294.0, 1, 7, 2, "", "Downscale Phase"},
    {"FG_TIMEOUT", PI_INT, 2, 2147483646, 1, 7, 1, "seconds", "Timeout"},
    {"FG_TRIGGER_FRAMESPERSECOND", PI_DOUBLE, std::nextafter(62500000.0 / 4294967296.0, 0.0), 6250000,
     std::ldexp(1.0, -52), 7, 2, "Hz", "Frames/Sec"},
    {"FG_EXSYNCDELAY", PI_DOUBLE, 0, 10230, 10, 7, 2, "\xB5s", "FG_EXSYNCDELAY"},
    {"FG_SCALINGFACTOR_GREEN", PI_DOUBLE, 0, 4 - std::ldexp(1.0, -10), std::ldexp(1.0, -10), 7, 1, "",
     "Green Gain"},
    {"FG_PROCESSING_GAMMA", PI_DOUBLE, -1000, 1000, std::ldexp(1.0, -52), 7, 1, "", "Gamma"},
    {"FG_SHADING_GAIN_CORRECTION_MODE", PI_ENUM, 0, 0, 0, 7, 1, "", "Gain Correction Mode "},
    {"FG_SHADING_APPLY_SETTINGS", PI_ENUM, 0, 0, 0, 3, 1, "", "Apply Settings "},
    {"FG_LUT_CUSTOM_FILE", PI_STRING, 0, 0, 0, 7, 1, "", "Load File"},
    {"FG_GEN_FREQ", PI_DOUBLE, 3, 125, 1, 7, 2, "MHz", "Frequency"},
    {"FG_FILLLEVEL", PI_INT, 0, 100, 1, 1, 1, "%", "Buffer fill level"},
};

TEST_F(AlderDescription, NodesCarryTheirLimitsAccessAndTexts) {
  void** cell = open(&gBoardA);
  for (int port = 0; port < 2; ++port) {
    const ParameterInfoNode* head = x().Fg_getParameterInfo(cell, port);
    for (const NodeCase& c : kNodes) {
      // Names the row and the port in any failure below, as all rows of both ports share the same
      // checks.
      SCOPED_TRACE(std::string(c.name) + " port " + std::to_string(port));
      const ParameterInfoNode* n = findByName(head, c.name);
      ASSERT_NE(nullptr, n);
      EXPECT_EQ(c.kind, n->kind);
      // The start-up parameter states switch the read-write trigger and shading
      // nodes; the others keep the access of the table.
      if (c.access != 7) {
        EXPECT_EQ(c.access, n->accessMode);
      }
      EXPECT_EQ(c.attribute, n->attribute);
      EXPECT_STREQ(c.unit, n->unit);
      EXPECT_STREQ(c.displayName, n->displayName);
      if (c.kind == PI_INT) {
        // The offset maxima follow the default region from start-up on.
        const std::set<std::string> moving = {"FG_XOFFSET", "FG_YOFFSET", "FG_TRIGGERIN_DOWNSCALE_PHASE"};
        // For these three names only the increment is compared; the minimum and maximum in their
        // rows are not checked.
        if (moving.count(c.name) == 0) {
          EXPECT_EQ(static_cast<uint32_t>(c.min), n->data.u32.min);
          EXPECT_EQ(static_cast<uint32_t>(c.max), n->data.u32.max);
        }
        EXPECT_EQ(static_cast<uint32_t>(c.inc), n->data.u32.inc);
      } else if (c.kind == PI_DOUBLE) {
        // Compared for exact equality. A tolerance of a few units in the last place would hide the
        // single step by which the frame rate minimum lies below its quotient.
        EXPECT_EQ(c.max, n->data.dbl.max);
        EXPECT_EQ(c.inc, n->data.dbl.inc);
        // The conversion to std::string makes this a comparison of characters; two char pointers
        // would be compared by address. The minimum of FG_GEN_FREQ is left out of the check.
        if (std::string(c.name) != "FG_GEN_FREQ") {
          EXPECT_EQ(c.min, n->data.dbl.min);
        }
      }
    }
  }
}

TEST_F(AlderDescription, LutTablesAndEnumerationsFollowTheirValueTables) {
  void** cell = open(&gBoardA);
  const ParameterInfoNode* p0 = x().Fg_getParameterInfo(cell, 0);
  const ParameterInfoNode* p1 = x().Fg_getParameterInfo(cell, 1);
  const ParameterInfoNode* red = findByName(p0, "FG_LUT_VALUE_RED");
  ASSERT_NE(nullptr, red);
  EXPECT_EQ(PI_INT_ARRAY, red->kind);
  // One element for each 8-bit input, and each element is itself limited to 0 to 255.
  EXPECT_EQ(256, red->data.intArray.size);
  EXPECT_EQ(0, red->data.intArray.min);
  EXPECT_EQ(255, red->data.intArray.max);

  const ParameterInfoNode* atm0 = findByName(p0, "FG_AREATRIGGERMODE");
  const ParameterInfoNode* atm1 = findByName(p1, "FG_AREATRIGGERMODE");
  ASSERT_NE(nullptr, atm0);
  ASSERT_NE(nullptr, atm1);
  // The ports need nodes of their own here, because port 1 offers one mode more than port 0. A
  // shared node could not hold both lists.
  EXPECT_NE(atm0, atm1);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<std::string>{"Generator=1", "External=2", "Software=4"}), entryNames(atm0));
  EXPECT_EQ((std::vector<std::string>{"Generator=1", "External=2", "Software=4", "Synchronized=3"}),
            entryNames(atm1));
  // The constant names run parallel to the entry names and values, so index 3 is the Synchronized
  // entry.
  EXPECT_STREQ("ATM_SYNCHRONIZED", atm1->data.enumeration.entryConstNames[3]);

  const ParameterInfoNode* camType = findByName(p0, "FG_CAMERA_LINK_CAMTYPE");
  ASSERT_NE(nullptr, camType);
  EXPECT_EQ(8, camType->data.enumeration.entryCount);
  const ParameterInfoNode* cc = findByName(p1, "FG_TRIGGERCC_SELECT3");
  ASSERT_NE(nullptr, cc);
  EXPECT_EQ(12, cc->data.enumeration.entryCount);
}

// ---- direct register access

struct DraSetting {
  const char* value;
  bool on;
};
// Words count in any mix of upper and lower case, but the text has to match as a whole: a leading
// blank switches the branch off, and so does a number other than 1.
const DraSetting kDraSettings[] = {{"YES", true}, {"On", true}, {"1", true}, {" yes", false}, {"2", false}};

TEST_F(AlderDescription, DirectRegisterBranchListsEveryRegisterWhileEnabled) {
  for (const DraSetting& s : kDraSettings) {
    SCOPED_TRACE(s.value);
    // In force before the object is opened. Each setting gets an object of its own, freed at the
    // end of the round, so no round sees a tree built under another setting.
    ScopedEnv dra("KOVA_ENABLE_DRA", s.value);
    void** cell = open(&gBoardA);
    void* hap = nullptr;
    ASSERT_EQ(0, x().Info(4160, 0, 0, &hap, nullptr));
    for (int port = 0; port < 2; ++port) {
      const ParameterInfoNode* head = x().Fg_getParameterInfo(cell, port);
      ASSERT_NE(nullptr, head);
      const ParameterInfoNode* branch = findRoot(head, "Direct Register Access");
      // While switched off there must be no trace of the branch: it is not found, and the list of
      // roots starts with "Miscellaneous" again.
      if (!s.on) {
        EXPECT_EQ(nullptr, branch);
        EXPECT_STREQ("Miscellaneous", head->displayName);
        continue;
      }
      ASSERT_NE(nullptr, branch);
      EXPECT_EQ(head, branch);  // created last
      const int count = getRegisterCount(hap);
      ASSERT_GT(count, 0);
      ASSERT_EQ(count, branch->data.category.childCount);
      // Registers are numbered from 1 and children from 0, hence the i - 1 below. Child and
      // register must also follow the same order.
      for (int i = 1; i <= count; ++i) {
        const ParameterInfoNode* n = branch->data.category.children[i - 1];
        const std::string reg = getRegisterName(hap, i);
        const uint32_t address = getRegisterAddress(hap, reg.c_str());
        const int bits = getRegisterWidth(hap, address);
        SCOPED_TRACE(reg);
        EXPECT_EQ("DRA_" + reg, n->name);
        EXPECT_EQ(reg + " (" + std::to_string(bits) + ")", n->displayName);
        // The identifier is the address moved up by 1000000, so the register at address 16 would
        // be 1000016. The design mirrors use an offset of 2000000 instead.
        EXPECT_EQ(static_cast<int>(address) + 1000000, n->id);
        EXPECT_EQ(isRegisterWritable(hap, address) ? 7 : 1, n->accessMode);
        // These nodes have no unit at all, unlike the nodes in kNodes without a unit, which carry
        // an empty text.
        EXPECT_EQ(nullptr, n->unit);
        EXPECT_EQ(port, n->port);
        if (bits <= 32) {
          EXPECT_EQ(PI_INT, n->kind);
          // The maximum is the largest number the bits can hold, 255 for 8 bits. Full width is
          // handled apart, since shifting a 32-bit one by 32 places is undefined.
          EXPECT_EQ(bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1, n->data.u32.max);
        } else {
          EXPECT_EQ(PI_INT64, n->kind);
          // The same rule in 64 bits, where a shift by 64 would be undefined; a register of 40
          // bits gives 1099511627775.
          EXPECT_EQ(bits >= 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1, n->data.u64.max);
        }
      }
    }
    x().Fg_FreeGrabber(cell);
  }
}

// ---- direct design access

// The mirrors below "Direct QE Access": every parameter node names a design
// parameter of the host with the identifier the host gives it.
void checkDesignMirrors(const ParameterInfoNode* branch, int port, std::set<std::string>* seen) {
  // The ASSERTs below only leave this helper and not the calling test, which goes on with what has
  // been gathered so far.
  std::vector<const ParameterInfoNode*> params;
  collectParameters(branch, params);
  for (const ParameterInfoNode* n : params) {
    ASSERT_NE(nullptr, n->name);
    const std::string name = n->name;
    ASSERT_EQ(0u, name.rfind("DQEA_", 0)) << name;
    // Cuts off the five characters of "DQEA_", checked just above. What remains is the path by
    // which the host knows the parameter.
    const std::string path = name.substr(5);
    EXPECT_EQ(boardsim::designIdOf(path) + 2000000, n->id) << path;
    EXPECT_EQ(port, n->port);
    // A caller that only wants the checks passes a null pointer for the set.
    if (seen != nullptr) seen->insert(path);
  }
}

TEST_F(AlderDescription, DirectDesignBranchMirrorsTheHostDescriptionWhenAllAreSelected) {
  ScopedEnv dqea("KOVA_ENABLE_DQEA", "oN");
  void** cell = open(&gBoardA);
  std::set<std::string> port0;
  for (int port = 0; port < 2; ++port) {
    const ParameterInfoNode* head = x().Fg_getParameterInfo(cell, port);
    ASSERT_NE(nullptr, head);
    ASSERT_STREQ("Direct QE Access", head->displayName);
    std::set<std::string> seen;
    checkDesignMirrors(head, port, &seen);
    // Without this check an empty branch would pass, as the loop in the helper would have nothing
    // to look at.
    EXPECT_FALSE(seen.empty());
    // Port 0's paths are kept as the measure for port 1, so this relies on the ports being visited
    // in that order.
    if (port == 0) port0 = seen;
    else EXPECT_EQ(port0, seen);  // the same host nodes on both ports
    // Mirrored categories sit below the branch, never as roots of their own.
    EXPECT_STREQ("Miscellaneous", head->nextRoot->displayName);
  }
}

class AlderInspectConf : public AlderTest {
 protected:
  // A copy of the plug-in in a directory of its own, beside its inspect.conf.
  std::string pluginPath() const override { return dir_.file("alder.so"); }
  void SetUp() override {
    // The copy comes before the base set-up, so that the path pluginPath names exists by the time
    // the base class may ask for it.
    std::filesystem::copy_file(QX_ALDER_PLUGIN, dir_.file("alder.so"));
    AlderTest::SetUp();
  }
  TempDir dir_;
};

TEST_F(AlderInspectConf, OnlySelectedDesignParametersAreMirrored) {
  // Two value parameters of the design, picked from the host's description.
  std::vector<std::string> picked;
  {
    // Limited to this block: the second object must be opened without the variable, so that its
    // mirrors come from inspect.conf alone.
    ScopedEnv dqea("KOVA_ENABLE_DQEA", "1");
    void** probe = open(&gBoardB);
    std::vector<const ParameterInfoNode*> params;
    collectParameters(x().Fg_getParameterInfo(probe, 0), params);
    for (const ParameterInfoNode* n : params) {
      // With the variable on, the head of the tree is the design branch, so the names carry the
      // "DQEA_" prefix, which is cut off here. Parameters that are neither integer nor double are
      // not picked.
      if (n->kind == PI_INT || n->kind == PI_DOUBLE) picked.push_back(std::string(n->name).substr(5));
    }
    x().Fg_FreeGrabber(probe);
  }
  // The first and the last pick are used as two separate parameters, so at least two are needed.
  ASSERT_GE(picked.size(), 2u);
  const std::string a = picked.front(), b = picked.back();
  // The lines vary what a user may write: blanks around the equals sign or none, lower and upper
  // case, a comment at the end, and an order opposite to the tree's. The unknown name has to be
  // passed over without harm, and a third parameter is named but switched off.
  std::string conf = "[alder]\n" + b + " = yes # second\n" + a + "=TRUE\nNoSuchParameter = yes\n";
  if (picked.size() > 2) conf += picked[1] + " = off\n";
  writeFile(dir_.file("inspect.conf"), conf);
  void** cell = open(&gBoardA);
  const ParameterInfoNode* head = x().Fg_getParameterInfo(cell, 1);
  ASSERT_NE(nullptr, head);
  ASSERT_STREQ("Direct QE Access", head->displayName);
  std::vector<const ParameterInfoNode*> params;
  collectParameters(head, params);
  std::vector<std::string> got;
  for (const ParameterInfoNode* n : params) got.push_back(n->name);
  std::set<std::string> want = {"DQEA_" + a, "DQEA_" + b};
  // Compared as sets, so the order of the nodes does not matter, but each extra or missing name
  // does.
  EXPECT_EQ(want, std::set<std::string>(got.begin(), got.end()));
  checkDesignMirrors(head, 1, nullptr);
}

}  // namespace
}  // namespace alderdesc
