// Parameter-information registry: tree shape, kinds, refusals and freeing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "describe/ParameterInfoRegistry.h"

namespace {

using qx::ParameterInfoRegistry;

// A new root goes in at the head of its port's list: after A, B and C have been added, getRoot
// gives C and the walk goes C, B, A, null. Passing null to nextRoot starts the walk. prevRoot
// points to the next newer root, so it is null at C.
TEST(ParameterInfoRegistry, RootListRunsFromNewestToOldest) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* a = reg.addCategory(0, nullptr, "A");
  ParameterInfoNode* b = reg.addCategory(0, nullptr, "B");
  ParameterInfoNode* c = reg.addCategory(0, nullptr, "C");
  // This must be ASSERT and not EXPECT, because the lines below dereference all three nodes.
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(reg.getRoot(0), c);
  EXPECT_EQ(reg.nextRoot(0, nullptr), c);
  EXPECT_EQ(reg.nextRoot(0, c), b);
  EXPECT_EQ(reg.nextRoot(0, b), a);
  EXPECT_EQ(reg.nextRoot(0, a), nullptr);
  EXPECT_EQ(c->prevRoot, nullptr);
  EXPECT_EQ(b->prevRoot, c);
  EXPECT_EQ(a->prevRoot, b);
  // A root category is given a display name and no other text, so parentName, name and unit have
  // to be null rather than empty strings.
  for (ParameterInfoNode* n : {a, b, c}) {
    EXPECT_EQ(n->kind, PI_CATEGORY);
    EXPECT_EQ(n->depth, 0);
    EXPECT_EQ(n->parentName, nullptr);
    EXPECT_EQ(n->name, nullptr);
    EXPECT_EQ(n->unit, nullptr);
    EXPECT_EQ(n->port, 0);
  }
  EXPECT_STREQ(a->displayName, "A");
  // Other ports are untouched.
  EXPECT_EQ(reg.getRoot(1), nullptr);
  EXPECT_EQ(reg.getRoot(3), nullptr);
}

// Unlike roots, children stay in the order they were added. Leaves and sub-categories share one
// index sequence, so the category at i == 2 sits between integers and takes index 2.
TEST(ParameterInfoRegistry, ChildrenKeepOrderAndIndex) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* root = reg.addCategory(1, nullptr, "Root cat");
  std::vector<ParameterInfoNode*> kids;
  for (int i = 0; i < 5; ++i) {
    // dn is rebuilt on each pass and its buffer ends with the pass, so the pointers given to the
    // registry are good only for the length of the call.
    std::string dn = "P" + std::to_string(i);
    if (i == 2)
      kids.push_back(reg.addCategory(1, root, dn.c_str()));
    else
      kids.push_back(reg.addInteger(root, dn.c_str(), ("FG_" + dn).c_str(), 0, 10, 1, 3, 2, 1,
                                    "pixel", 100 + i, 1));
  }
  // A wrong count has to end the test here, since the loop below reads children[0] to children[4].
  ASSERT_EQ(root->data.category.childCount, 5);
  EXPECT_EQ(root->data.category.nextChildIndex, 5);
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(kids[i], nullptr);
    EXPECT_EQ(root->data.category.children[i], kids[i]);
    EXPECT_EQ(kids[i]->childIndex, i);
    // The nextRoot and prevRoot links belong to root categories. Siblings below a category are
    // reached through its children array, so both links stay null in a child.
    EXPECT_EQ(kids[i]->nextRoot, nullptr);
    EXPECT_EQ(kids[i]->prevRoot, nullptr);
  }
  // The sub-category knows its parent and depth.
  EXPECT_EQ(kids[2]->depth, 1);
  EXPECT_STREQ(kids[2]->parentName, "Root cat");
  EXPECT_NE(kids[2]->parentName, root->displayName);  // own copy
  // Leaves have no parent name.
  EXPECT_EQ(kids[0]->parentName, nullptr);
  // Categories count as nodes too: 1 root plus 5 children, one of them a category, makes 6.
  EXPECT_EQ(reg.nodeCount(1), 6u);
}

// The source texts are writable arrays, so they can be overwritten after the adders return. A node
// that had kept the caller's pointer would then show x characters.
TEST(ParameterInfoRegistry, TextsAreCopies) {
  ParameterInfoRegistry reg;
  char dn[] = "Width", nm[] = "FG_WIDTH", unit[] = "pixel", cat[] = "Image";
  ParameterInfoNode* c = reg.addCategory(0, nullptr, cat);
  ParameterInfoNode* w = reg.addInteger(c, dn, nm, 8, 4096, 4, 3, 2, 1, unit, 100, 0);
  // The size is reduced by one to spare the terminating zero. The source stays a valid string, so
  // a kept pointer fails the comparison instead of leading a read past the array.
  std::memset(dn, 'x', sizeof dn - 1);
  std::memset(nm, 'x', sizeof nm - 1);
  std::memset(unit, 'x', sizeof unit - 1);
  std::memset(cat, 'x', sizeof cat - 1);
  EXPECT_STREQ(c->displayName, "Image");
  EXPECT_STREQ(w->displayName, "Width");
  EXPECT_STREQ(w->name, "FG_WIDTH");
  EXPECT_STREQ(w->unit, "pixel");
  // The arguments 3, 2, 1 differ from each other, so two swapped fields would show up here.
  EXPECT_EQ(w->accessMode, 3);
  EXPECT_EQ(w->attribute, 2);
  EXPECT_EQ(w->exported, 1);
  EXPECT_EQ(w->id, 100);
  EXPECT_EQ(w->port, 0);
  // A null unit stays null.
  ParameterInfoNode* n = reg.addInteger(c, "N", "FG_N", 0, 1, 1, 1, 1, 1, nullptr, 5, 0);
  EXPECT_EQ(n->unit, nullptr);
}

// The limits lie at or near the ends of each type where possible, such as 4294967295 for the
// unsigned and INT64_MIN for the signed 64-bit kind. A field that is too narrow or has the wrong
// sign cannot hold them.
TEST(ParameterInfoRegistry, EveryKindStoresItsData) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* c = reg.addCategory(0, nullptr, "C");
  ParameterInfoNode* u32 =
      reg.addInteger(c, "u", "FG_U", 0, 4294967295u, 1, 7, 1, 1, "", 1, 0);
  ParameterInfoNode* i32 =
      reg.addSignedInteger(c, "i", "FG_I", -5, 7, 2, 7, 1, 1, "", 2, 0);
  ParameterInfoNode* u64 = reg.addInteger64(c, "u64", "FG_U64", 0, UINT64_MAX, 1, 7, 1, 1,
                                            nullptr, 3, 0);
  ParameterInfoNode* i64 = reg.addSignedInteger64(c, "i64", "FG_I64", INT64_MIN, INT64_MAX, 3,
                                                  7, 1, 1, nullptr, 4, 0);
  ParameterInfoNode* dbl = reg.addDouble(c, "d", "FG_D", 0.5, 3.9990234375, 0.25, 7, 1, 1,
                                         "Hz", 5, 0);
  ParameterInfoNode* str =
      reg.addString(c, "s", "FG_S", "*.tif *.tiff", 7, 1, 1, "", 6, 0);
  // This node shares id 6 with the one above and is still expected to be added: equal ids are no
  // reason for a refusal.
  ParameterInfoNode* strNull = reg.addString(c, "s2", "FG_S2", nullptr, 7, 1, 1, "", 6, 0);
  // The numbers after the name are size 256, min 3, max 255 and inc 9. The 9 appears in no check
  // below.
  ParameterInfoNode* arr =
      reg.addIntegerArray(c, "a", "FG_LUT", 256, 3, 255, 9, 7, 1, 1, "", 7, 0);
  ParameterInfoNode* sarr =
      reg.addSignedIntegerArray(c, "sa", "FG_SA", 16, -4, 4, 9, 7, 1, 1, "", 8, 0);
  ParameterInfoNode* darr =
      reg.addDoubleArray(c, "da", "FG_DA", 1025, 0.25, 1.0, 0.5, 7, 1, 1, "", 9, 0);
  ParameterInfoNode* en = reg.addEnum(c, "e", "FG_E", 2, 7, 1, 1, "", 10, 0);

  struct Case {
    ParameterInfoNode* node;
    ParameterInfoKind kind;
  } cases[] = {{u32, PI_INT},         {i32, PI_SIGNED_INT},         {u64, PI_INT64},
               {i64, PI_SIGNED_INT64}, {dbl, PI_DOUBLE},             {str, PI_STRING},
               {strNull, PI_STRING},   {arr, PI_INT_ARRAY},          {sarr, PI_SIGNED_INT_ARRAY},
               {darr, PI_DOUBLE_ARRAY}, {en, PI_ENUM}};
  for (const Case& k : cases) {
    // Every node used below is in this table, so the ASSERT also guards the unchecked reads of
    // data that follow the loop.
    ASSERT_NE(k.node, nullptr);
    EXPECT_EQ(k.node->kind, k.kind);
  }
  EXPECT_EQ(u32->data.u32.max, 4294967295u);
  EXPECT_EQ(u32->data.u32.value, 0u);
  EXPECT_EQ(i32->data.i32.min, -5);
  EXPECT_EQ(i32->data.i32.inc, 2);
  EXPECT_EQ(u64->data.u64.max, UINT64_MAX);
  EXPECT_EQ(i64->data.i64.min, INT64_MIN);
  EXPECT_EQ(i64->data.i64.max, INT64_MAX);
  // 0.5, 0.25 and 3.9990234375 (4095 / 1024) are exact in binary, so they can be compared with
  // EXPECT_EQ and need no tolerance.
  EXPECT_EQ(dbl->data.dbl.min, 0.5);
  EXPECT_EQ(dbl->data.dbl.max, 3.9990234375);
  EXPECT_EQ(dbl->data.dbl.inc, 0.25);
  EXPECT_STREQ(str->data.string.fileFilter, "*.tif *.tiff");
  EXPECT_EQ(strNull->data.string.fileFilter, nullptr);
  // Arrays: inc is not stored, min is stored twice.
  EXPECT_EQ(arr->data.intArray.min, 3);
  EXPECT_EQ(arr->data.intArray.max, 255);
  EXPECT_EQ(arr->data.intArray.size, 256);
  EXPECT_EQ(arr->data.intArray.zero, 0);
  EXPECT_EQ(arr->data.intArray.minAgain, 3);
  // Signed and unsigned integer arrays are both read through data.intArray, and the node's kind
  // tells them apart. The negative minimum has to survive that shared member.
  EXPECT_EQ(sarr->data.intArray.minAgain, -4);
  EXPECT_EQ(darr->data.doubleArray.size, 1025);
  EXPECT_EQ(darr->data.doubleArray.zero, 0);
  EXPECT_EQ(darr->data.doubleArray.minAgain, 0.25);
  EXPECT_EQ(c->data.category.childCount, 11);
}

// addEnum creates all entry slots at once, and setEnumEntry fills them one at a time. It returns 0
// on success and -500 on a refusal, and it is static, so it can be called without a registry
// object.
TEST(ParameterInfoRegistry, EnumEntries) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* c = reg.addCategory(0, nullptr, "C");
  ParameterInfoNode* e = reg.addEnum(c, "Mode", "FG_MODE", 3, 7, 1, 1, nullptr, 1, 0);
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->data.enumeration.entryCount, 3);
  EXPECT_EQ(ParameterInfoRegistry::setEnumEntry(e, 0, "Off", 0, "FG_OFF"), 0);
  EXPECT_STREQ(e->data.enumeration.entryNames[0], "Off");
  EXPECT_STREQ(e->data.enumeration.entryConstNames[0], "FG_OFF");
  // Slots not yet set have null texts and the value 0. An empty slot is told by its null name and
  // not by its value, because 0 is also the valid value of "Off" in slot 0.
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(e->data.enumeration.entryNames[i], nullptr);
    EXPECT_EQ(e->data.enumeration.entryValues[i], 0);
    EXPECT_EQ(e->data.enumeration.entryConstNames[i], nullptr);
  }
  // Setting again replaces; a null constant name stays null.
  EXPECT_EQ(reg.setEnumEntry(e, 0, "On", 1, nullptr), 0);
  EXPECT_STREQ(e->data.enumeration.entryNames[0], "On");
  EXPECT_EQ(e->data.enumeration.entryValues[0], 1);
  EXPECT_EQ(e->data.enumeration.entryConstNames[0], nullptr);

  // Refusals change nothing.
  ParameterInfoNode* notEnum = reg.addInteger(c, "I", "FG_I", 0, 1, 1, 7, 1, 1, nullptr, 2, 0);
  // With 3 entries the valid indexes are 0 to 2, so -1 and 3 test both edges. A null display name
  // is refused, although a null constant name was accepted above.
  struct Bad {
    ParameterInfoNode* node;
    int index;
    const char* display;
  } bad[] = {{nullptr, 0, "x"}, {notEnum, 0, "x"}, {c, 0, "x"}, {e, -1, "x"},
             {e, 3, "x"},       {e, 1000000, "x"}, {e, 1, nullptr}};
  for (const Bad& b : bad) {
    EXPECT_EQ(ParameterInfoRegistry::setEnumEntry(b.node, b.index, b.display, 9, "K"), -500);
  }
  EXPECT_STREQ(e->data.enumeration.entryNames[0], "On");
  // The last refused call was aimed at slot 1 with value 9 and constant "K", so this slot would
  // show a half-done write.
  EXPECT_EQ(e->data.enumeration.entryNames[1], nullptr);
  EXPECT_EQ(notEnum->data.u32.min, 0u);
  EXPECT_EQ(notEnum->data.u32.max, 1u);

  // An enumeration without entries and one with a negative count.
  EXPECT_NE(reg.addEnum(c, "Z", "FG_Z", 0, 7, 1, 1, nullptr, 3, 0), nullptr);
  EXPECT_EQ(reg.addEnum(c, "N", "FG_N", -1, 7, 1, 1, nullptr, 4, 0), nullptr);
}

// Every adder, called through one signature, so that refusals can be tabled.
using Adder = std::function<ParameterInfoNode*(ParameterInfoRegistry&, ParameterInfoNode*, int)>;

// All arguments other than parent and port are fixed and valid, so a null result can only come
// from the parent, the port or the port's closed state. addCategory is not in the list because it
// accepts a null parent, and it has its own test below.
std::vector<std::pair<const char*, Adder>> allLeafAdders() {
  return {
      {"addInteger",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addInteger(p, "d", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 1, port);
       }},
      {"addSignedInteger",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addSignedInteger(p, "d", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 1, port);
       }},
      {"addInteger64",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addInteger64(p, "d", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 1, port);
       }},
      {"addSignedInteger64",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addSignedInteger64(p, "d", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 1, port);
       }},
      {"addDouble",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addDouble(p, "d", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 1, port);
       }},
      {"addEnum",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addEnum(p, "d", "FG_X", 2, 7, 1, 1, nullptr, 1, port);
       }},
      {"addString",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addString(p, "d", "FG_X", "*.lut", 7, 1, 1, nullptr, 1, port);
       }},
      {"addIntegerArray",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addIntegerArray(p, "d", "FG_X", 4, 0, 1, 1, 7, 1, 1, nullptr, 1, port);
       }},
      {"addSignedIntegerArray",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addSignedIntegerArray(p, "d", "FG_X", 4, 0, 1, 1, 7, 1, 1, nullptr, 1, port);
       }},
      {"addDoubleArray",
       [](ParameterInfoRegistry& r, ParameterInfoNode* p, int port) {
         return r.addDoubleArray(p, "d", "FG_X", 4, 0, 1, 1, 7, 1, 1, nullptr, 1, port);
       }},
  };
}

TEST(ParameterInfoRegistry, LeafAddersRefuseBadParentsPortsAndClosedPorts) {
  for (const auto& adder : allLeafAdders()) {
    SCOPED_TRACE(adder.first);
    // Each adder gets a new registry, so counts start from a known state and a port closed for one
    // adder does not affect the next.
    ParameterInfoRegistry reg;
    ParameterInfoNode* cat = reg.addCategory(0, nullptr, "C");
    ParameterInfoNode* leaf = reg.addInteger(cat, "L", "FG_L", 0, 1, 1, 7, 1, 1, nullptr, 1, 0);
    ASSERT_NE(leaf, nullptr);
    // This is 2 at this point: the category and the leaf that later serves as a wrong parent.
    const size_t nodesBefore = reg.nodeCount(0);

    struct Refusal {
      const char* what;
      ParameterInfoNode* parent;
      int port;
    } refusals[] = {{"null parent", nullptr, 0},
                    {"leaf parent", leaf, 0},
                    {"port -1", cat, -1},
                    {"port 4", cat, 4},
                    {"port 7", cat, 7}};
    // Ports run from 0 to 3, so -1 and 4 are the nearest invalid values on each side. Each row has
    // one fault at a time: the bad ports come with a good parent, and the bad parents with port 0.
    for (const Refusal& r : refusals) {
      SCOPED_TRACE(r.what);
      EXPECT_EQ(adder.second(reg, r.parent, r.port), nullptr);
    }
    // A refusal must leave no trace: the node total stays, and both counters of the category stay
    // at 1 for the existing leaf.
    EXPECT_EQ(reg.nodeCount(0), nodesBefore);
    EXPECT_EQ(cat->data.category.childCount, 1);
    EXPECT_EQ(cat->data.category.nextChildIndex, 1);
    // The leaf used as a parent was not changed.
    EXPECT_EQ(leaf->data.u32.min, 0u);
    EXPECT_EQ(leaf->data.u32.max, 1u);
    EXPECT_EQ(leaf->data.u32.inc, 1u);

    // A closed port refuses until it is reset.
    ParameterInfoNode* cat2 = reg.addCategory(2, nullptr, "C2");
    reg.closePort(2);
    EXPECT_TRUE(reg.isClosed(2));
    EXPECT_EQ(adder.second(reg, cat2, 2), nullptr);
    EXPECT_EQ(reg.addCategory(2, nullptr, "X"), nullptr);
    EXPECT_EQ(cat2->data.category.childCount, 0);
    // Other ports still accept.
    EXPECT_NE(adder.second(reg, cat, 0), nullptr);
    // resetPort both reopens the port and drops its tree. cat2 must not be used from here on,
    // which is why a new category is added for the last check.
    reg.resetPort(2);
    EXPECT_FALSE(reg.isClosed(2));
    EXPECT_EQ(reg.getRoot(2), nullptr);
    EXPECT_EQ(reg.nodeCount(2), 0u);
    ParameterInfoNode* cat3 = reg.addCategory(2, nullptr, "C3");
    EXPECT_NE(adder.second(reg, cat3, 2), nullptr);
  }
}

// For a category a null parent is no fault, because it makes a root. What is refused is a parent
// that is not a category, and a port outside 0 to 3.
TEST(ParameterInfoRegistry, CategoryRefusals) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* cat = reg.addCategory(0, nullptr, "C");
  ParameterInfoNode* leaf = reg.addDouble(cat, "D", "FG_D", 0, 1, 0, 7, 1, 1, nullptr, 1, 0);
  EXPECT_EQ(reg.addCategory(0, leaf, "Sub"), nullptr);
  EXPECT_EQ(leaf->data.dbl.min, 0.0);
  EXPECT_EQ(leaf->data.dbl.max, 1.0);
  for (int port : {-1, 4, 100}) EXPECT_EQ(reg.addCategory(port, nullptr, "X"), nullptr);
  for (int port : {-1, 4}) {
    EXPECT_EQ(reg.getRoot(port), nullptr);
    EXPECT_EQ(reg.nextRoot(port, nullptr), nullptr);
    reg.resetPort(port);  // no effect, no crash
    reg.closePort(port);
  }
  // Port 0 still has its root, so none of the calls with an invalid port was redirected to a valid
  // one.
  EXPECT_EQ(reg.getRoot(0), cat);
}

// Counts the nodes reachable from the port's roots and checks the invariants
// of every category on the way.
size_t walk(const ParameterInfoNode* node) {
  // The count starts at 1 for the node itself, and a category adds the totals of its children. The
  // recursion ends at leaves and empty categories.
  size_t count = 1;
  if (node->kind == PI_CATEGORY) {
    const ParameterInfoCategoryData& c = node->data.category;
    EXPECT_EQ(c.childCount, c.nextChildIndex);
    for (int i = 0; i < c.childCount; ++i) {
      EXPECT_EQ(c.children[i]->childIndex, i);
      count += walk(c.children[i]);
    }
  }
  return count;
}

// Each round adds 3 categories, 7 enumerations and 1 string, so a port ends up with 3 * 11 = 33
// nodes on three levels.
TEST(ParameterInfoRegistry, EveryNodeOfATreeIsOwnedOnce) {
  ParameterInfoRegistry reg;
  for (int port = 0; port < 4; ++port) {
    ParameterInfoNode* prev = nullptr;
    for (int r = 0; r < 3; ++r) {
      ParameterInfoNode* root = reg.addCategory(port, nullptr, "Root");
      ParameterInfoNode* sub = reg.addCategory(port, root, "Sub");
      ParameterInfoNode* subsub = reg.addCategory(port, sub, "SubSub");
      EXPECT_EQ(subsub->depth, 2);
      EXPECT_STREQ(subsub->parentName, "Sub");
      for (int i = 0; i < 7; ++i) {
        // Odd i (1, 3, 5) go below sub and even i (0, 2, 4, 6) below subsub, so both levels hold
        // leaves.
        ParameterInfoNode* e = reg.addEnum(i % 2 ? sub : subsub, "E", "FG_E", 4, 7, 1, 1, "u",
                                           i, port);
        // The index wraps at the 4 slots, so i = 5 fills slot 1. Each enumeration ends with one
        // filled slot and three empty ones, and freeing has to cope with both.
        reg.setEnumEntry(e, i % 4, "entry", i, "FG_ENTRY");
      }
      reg.addString(root, "S", "FG_S", "*.lut", 7, 1, 1, "", 1, port);
      prev = root;
    }
    (void)prev;
    size_t reachable = 0;
    for (ParameterInfoNode* root = reg.getRoot(port); root; root = reg.nextRoot(port, root))
      reachable += walk(root);
    // A smaller reachable count would mean a node that no parent lists, and a larger one a node
    // that is listed twice.
    EXPECT_EQ(reachable, reg.nodeCount(port));
  }
  // Port 1 is emptied by hand, so the destructor also meets a port that has already been freed.
  reg.resetPort(1);
  EXPECT_EQ(reg.nodeCount(1), 0u);
  EXPECT_NE(reg.getRoot(0), nullptr);
  // The destructor frees ports 0, 2 and 3 (checked by the address sanitizer).
}

// There is nothing to compare: the test passes if the call returns.
TEST(ParameterInfoRegistry, FreeNodeIgnoresNull) { ParameterInfoRegistry::freeNode(nullptr); }

}  // namespace
