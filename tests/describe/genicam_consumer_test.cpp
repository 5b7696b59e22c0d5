// The GenICam document as real consumers read it: aravis builds its GenApi
// node tree from the text without a device, libxml2 checks that the text is
// well-formed and that every reference names an element of the document.
#include <arv.h>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SampleTree.h"
#include "describe/ParameterInfoBuilderXML.h"
#include "describe/ParameterInfoRegistry.h"

namespace {

using qx::ParameterInfoBuilderXML;
using qx::ParameterInfoRegistry;

// The parameter nodes of a port's tree that the document must hold, with the
// category they were filed under.
std::vector<const ParameterInfoNode*> writtenNodes(const ParameterInfoRegistry& reg, int port) {
  // The walk is depth first, so nodes come out in tree order. It is held in a std::function
  // because a lambda needs a name it can capture to call itself.
  std::vector<const ParameterInfoNode*> out;
  std::function<void(const ParameterInfoNode*)> walk = [&](const ParameterInfoNode* cat) {
    for (int i = 0; i < cat->data.category.childCount; ++i) {
      const ParameterInfoNode* n = cat->data.category.children[i];
      if (n->kind == PI_CATEGORY) {
        walk(n);
        continue;
      }
      // These kinds must match the cases of the switch in the aravis test below. A kind added only
      // here ends in that switch's default branch and fails the test.
      const bool kindWritten = n->kind == PI_INT || n->kind == PI_SIGNED_INT ||
                               n->kind == PI_DOUBLE || n->kind == PI_STRING ||
                               n->kind == PI_ENUM;
      // Only the title of the immediate parent decides the exclusion; a category nested below it
      // is still walked and judged by its own title. displayName must not be null once an exported
      // node of a written kind is found, since strcmp reads it.
      if (kindWritten && n->exported &&
          std::strcmp(cat->displayName, "Direct Register Access") != 0)
        out.push_back(n);
    }
  };
  // A port can have several roots. Each is walked as a category, and the result is one flat list.
  for (const ParameterInfoNode* r = reg.getRoot(port); r; r = reg.nextRoot(port, r)) walk(r);
  return out;
}

// The node pointers are borrowed from the registry, so the registry has to outlive this struct.
struct Rendered {
  std::string xml;
  std::map<std::string, const ParameterInfoNode*> byName;  // GenICam name -> node
};

// Checks here are EXPECT, not ASSERT, because a fatal gtest assertion needs a function returning
// void. A failed build therefore still returns whatever text was written.
Rendered render(const ParameterInfoRegistry& reg, int port) {
  ParameterInfoBuilderXML builder(&reg, {"alder", "Korvane"}, port);
  Rendered r;
  EXPECT_EQ(builder.build(r.xml), 0);
  for (const ParameterInfoNode* n : writtenNodes(reg, port)) {
    // The name is asked of the same builder that wrote the text, so the keys follow its naming,
    // including any change made to keep names apart.
    const std::string name = builder.featureName(n);
    EXPECT_FALSE(name.empty()) << (n->name ? n->name : "(null)");
    // Tested before the assignment, which would otherwise silently replace the earlier node and
    // hide the clash.
    EXPECT_EQ(r.byName.count(name), 0u) << name;
    r.byName[name] = n;
  }
  return r;
}

// The value as the document writes it: 12 significant digits.
double g12(double v) {
  char buf[64];
  // For example 1.0/3 becomes "0.333333333333" and is read back as that shorter value, which
  // differs from the original double. Expected limits must take the same round trip before they
  // are compared.
  std::snprintf(buf, sizeof buf, "%.12g", v);
  return std::strtod(buf, nullptr);
}

ArvGcAccessMode expectedAccess(int32_t accessMode) {
  // Bit 0 is read and bit 1 is write: 3 gives RW, 1 gives RO, 2 gives WO. A value with neither bit
  // would also fall through to WO, so the caller tests accessMode & 3 first.
  const bool rd = accessMode & 1, wr = accessMode & 2;
  if (rd && wr) return ARV_GC_ACCESS_MODE_RW;
  if (rd) return ARV_GC_ACCESS_MODE_RO;
  return ARV_GC_ACCESS_MODE_WO;
}

class AravisDocument : public ::testing::TestWithParam<int> {};

TEST_P(AravisDocument, EveryFeatureReachedFromRootMatchesTheTree) {
  ParameterInfoRegistry reg;
  qxtest::buildSampleTree(reg, GetParam());
  const Rendered r = render(reg, GetParam());

  // The null device means only what the text itself states can be queried, which is why the test
  // reads limits, addresses and names but no current values.
  ArvGc* gc = arv_gc_new(nullptr, r.xml.data(), r.xml.size());
  ASSERT_NE(gc, nullptr);

  std::set<std::string> reached;
  std::set<std::string> categoriesSeen;
  // An ASSERT inside this lambda leaves only the current call. The siblings of a failing feature
  // are still visited, and the comparison after the walk still runs.
  std::function<void(const char*)> visit = [&](const char* name) {
    ArvGcNode* node = arv_gc_get_node(gc, name);
    ASSERT_NE(node, nullptr) << "feature " << name << " is not in aravis' tree";
    if (ARV_IS_GC_CATEGORY(node)) {
      // Leaving on a repeated category also ends the recursion if categories refer to each other
      // in a circle.
      ASSERT_TRUE(categoriesSeen.insert(name).second) << "category visited twice: " << name;
      for (const GSList* f = arv_gc_category_get_features(ARV_GC_CATEGORY(node)); f; f = f->next)
        visit(static_cast<const char*>(f->data));
      return;
    }
    ASSERT_TRUE(reached.insert(name).second) << "feature listed twice: " << name;
    auto it = r.byName.find(name);
    ASSERT_NE(it, r.byName.end()) << "feature without a node of the tree: " << name;
    const ParameterInfoNode* p = it->second;
    // Adds the feature name to every failure reported below, as the checks themselves print only
    // values.
    SCOPED_TRACE(name);
    ArvGcFeatureNode* feature = ARV_GC_FEATURE_NODE(node);

    const char* description = arv_gc_feature_node_get_description(feature);
    if (p->displayName && p->displayName[0]) {
      EXPECT_STREQ(description, p->displayName);
    }
    if (p->accessMode & 3) {
      EXPECT_EQ(arv_gc_feature_node_get_actual_access_mode(feature),
                expectedAccess(p->accessMode));
    }

    // GLib wants the error to be null when a call receives it. The calls in the switch share this
    // one, and it is examined once after the switch.
    GError* error = nullptr;
    switch (p->kind) {
      case PI_INT:
      case PI_SIGNED_INT: {
        ASSERT_TRUE(ARV_IS_GC_INTEGER_NODE(node));
        // The kind selects which member of the node's data is valid. Widening to 64 bits keeps an
        // unsigned maximum such as 4294967295 from turning into -1.
        const bool isSigned = p->kind == PI_SIGNED_INT;
        const int64_t min = isSigned ? p->data.i32.min : int64_t(p->data.u32.min);
        const int64_t max = isSigned ? p->data.i32.max : int64_t(p->data.u32.max);
        const int64_t inc = isSigned ? p->data.i32.inc : int64_t(p->data.u32.inc);
        EXPECT_EQ(arv_gc_integer_get_min(ARV_GC_INTEGER(node), &error), min);
        EXPECT_EQ(arv_gc_integer_get_max(ARV_GC_INTEGER(node), &error), max);
        // An increment of 0 in the tree is expected to read as 1 through aravis.
        EXPECT_EQ(arv_gc_integer_get_inc(ARV_GC_INTEGER(node), &error), inc ? inc : 1);
        break;
      }
      case PI_DOUBLE:
        ASSERT_TRUE(ARV_IS_GC_FLOAT_NODE(node));
        // The document carries 12 significant digits.
        EXPECT_DOUBLE_EQ(arv_gc_float_get_min(ARV_GC_FLOAT(node), &error),
                         g12(p->data.dbl.min));
        EXPECT_DOUBLE_EQ(arv_gc_float_get_max(ARV_GC_FLOAT(node), &error),
                         g12(p->data.dbl.max));
        break;
      case PI_STRING:
        ASSERT_TRUE(ARV_IS_GC_STRING_REG_NODE(node));
        EXPECT_EQ(arv_gc_register_get_length(ARV_GC_REGISTER(node), &error), 4096u);
        if (p->id != 0) {
          // Going through uint32_t stops sign extension: an id of -1 is expected at address
          // 4294967295, not at the top of the 64-bit range.
          EXPECT_EQ(arv_gc_register_get_address(ARV_GC_REGISTER(node), &error),
                    uint64_t(uint32_t(p->id)));
        }
        break;
      case PI_ENUM: {
        ASSERT_TRUE(ARV_IS_GC_ENUMERATION(node));
        // Entry nodes are named after their enumeration and constant (aravis
        // reads the node names; the constant is also the entry's symbol).
        std::map<int64_t, std::string> expected;
        // Entries without a constant name are left out of the expectation, so one that appears in
        // the document makes the maps differ. Both maps are keyed by value, so entries sharing a
        // value collapse into one.
        const ParameterInfoEnumData& e = p->data.enumeration;
        for (int i = 0; i < e.entryCount; ++i)
          if (e.entryConstNames[i])
            expected[e.entryValues[i]] =
                std::string("EnumEntry_") + name + "_" +
                ParameterInfoBuilderXML::nameTail(e.entryConstNames[i]);
        std::map<int64_t, std::string> got;
        for (const GSList* l = arv_gc_enumeration_get_entries(ARV_GC_ENUMERATION(node)); l;
             l = l->next) {
          auto* entry = ARV_GC_ENUM_ENTRY(l->data);
          got[arv_gc_enum_entry_get_value(entry, &error)] =
              arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(entry));
        }
        EXPECT_EQ(got, expected);
        break;
      }
      default:
        ADD_FAILURE() << "kind " << p->kind << " must not be written";
    }
    if (error) {
      ADD_FAILURE() << error->message;
      g_clear_error(&error);
    }
  };
  // If "Root" is missing, the lambda returns at once with nothing reached, and the set comparison
  // below fails as well.
  visit("Root");

  // Every written node of the tree is reached, and nothing else.
  std::set<std::string> expectedNames;
  for (const auto& e : r.byName) expectedNames.insert(e.first);
  EXPECT_EQ(reached, expectedNames);
  // Left out of the document, so unknown to aravis.
  for (const char* absent : {"FG_HIDDEN", "DRA_reg", "FG_LUT_VALUE_RED", "FG_WIDE"})
    EXPECT_EQ(arv_gc_get_node(gc, absent), nullptr) << absent;
  // Released last, because the nodes, lists and strings used above belong to it; the sets keep
  // their own copies of the names.
  g_object_unref(gc);
}

INSTANTIATE_TEST_SUITE_P(Ports, AravisDocument, ::testing::Values(0, 1));

// Elements that carry a Name directly under RegisterDescription, and the
// texts of every pFeature/pValue/pPort in the document.
// Node names live in one name space, whatever the depth of the element
// (enumeration entries are nodes too).
void collect(xmlNode* node, std::multiset<std::string>& names, std::vector<std::string>& refs,
             int depth) {
  // Siblings are handled by the loop and children by recursion. Depth 1 means directly below the
  // document's root element, the only level where a missing Name is a failure.
  for (xmlNode* n = node; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    const char* tag = reinterpret_cast<const char*>(n->name);
    xmlChar* name = xmlGetProp(n, BAD_CAST "Name");
    if (name) {
      // A multiset keeps duplicates, which the caller needs in order to count them.
      names.insert(reinterpret_cast<char*>(name));
      // An empty Name yields the terminating zero here and so fails the letter test too.
      const unsigned char first = name[0];
      EXPECT_TRUE((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))
          << "name not starting with a letter: " << name;
      xmlFree(name);
    } else if (depth == 1) {
      ADD_FAILURE() << "element without Name: " << tag;
    }
    if (!std::strcmp(tag, "EnumEntry")) {
      bool symbolic = false;
      for (xmlNode* c = n->children; c; c = c->next)
        symbolic = symbolic || (c->type == XML_ELEMENT_NODE &&
                                !std::strcmp(reinterpret_cast<const char*>(c->name), "Symbolic"));
      EXPECT_TRUE(symbolic) << "entry without a symbolic name";
    }
    if (!std::strcmp(tag, "pFeature") || !std::strcmp(tag, "pValue") ||
        !std::strcmp(tag, "pPort")) {
      // libxml2 returns a fresh copy of the text, as it does for the attribute above, so it is
      // freed once the string has been stored.
      xmlChar* text = xmlNodeGetContent(n);
      refs.emplace_back(reinterpret_cast<char*>(text));
      xmlFree(text);
    }
    collect(n->children, names, refs, depth + 1);
  }
}

// Global because the libxml2 callback is a plain function; it is reset before each parse so that
// one test's count does not carry into the next.
int xmlErrors = 0;
void countXmlError(void*, const char*, ...) { ++xmlErrors; }

void checkWellFormedAndResolved(const std::string& xml) {
  xmlErrors = 0;
  xmlSetGenericErrorFunc(nullptr, countXmlError);
  xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "description.xml",
                              nullptr, XML_PARSE_NONET);
  // The handler is global to libxml2, so the default is put back right after the parse, before an
  // assertion can leave the function.
  xmlSetGenericErrorFunc(nullptr, nullptr);
  ASSERT_NE(doc, nullptr) << "not well-formed";
  // Some errors, such as an undeclared namespace prefix, still yield a document, so the pointer
  // check alone would miss them.
  EXPECT_EQ(xmlErrors, 0);
  xmlNode* root = xmlDocGetRootElement(doc);
  ASSERT_STREQ(reinterpret_cast<const char*>(root->name), "RegisterDescription");
  std::multiset<std::string> names;
  std::vector<std::string> refs;
  collect(root->children, names, refs, 1);
  for (const auto& n : names) EXPECT_EQ(names.count(n), 1u) << "two nodes named " << n;
  // A count of 0 is a reference to nothing; 2 or more would make its target ambiguous.
  for (const auto& ref : refs) EXPECT_EQ(names.count(ref), 1u) << "dangling reference " << ref;
  // Without any references the loop above would pass having checked nothing.
  EXPECT_FALSE(refs.empty());
  xmlFreeDoc(doc);
}

TEST(GenICamDocumentXml, WellFormedAndEveryReferenceResolves) {
  ParameterInfoRegistry reg;
  qxtest::buildSampleTree(reg, 0);
  checkWellFormedAndResolved(render(reg, 0).xml);
}

TEST(GenICamDocumentXml, HostileTextsStayWellFormed) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* c = reg.addCategory(0, nullptr, "]]> <!-- & \x01");
  reg.addInteger(c, "<![CDATA[ \"x\" ]]> \x02 \xFF\xFE", "A&B<C>", 0, 1, 1, 7, 1, 1, nullptr, 1,
                 0);
  // "A&B<C>" and "A B C" both reduce to ABC once the characters unfit for a name are dropped. The
  // second must become ABC_2, which the lookups at the end confirm.
  reg.addInteger(c, "same", "A B C", 0, 1, 1, 7, 1, 1, nullptr, 2, 0);
  reg.addDouble(c, "nan", "", 0, 1, 0, 7, 1, 1, nullptr, 3, 0);
  ParameterInfoNode* e = reg.addEnum(c, "e", "E'", 1, 7, 1, 1, nullptr, 4, 0);
  reg.setEnumEntry(e, 0, "x", 1, "<entry & 'quote'>");
  // Bytes that are no UTF-8 character: overlong forms, surrogates, values
  // past the last character, lead bytes of no sequence and sequences cut
  // short, in a description and in an entry's symbolic name.
  const char* const notUtf8[] = {
      "\xC0\x80",         "\xC1\xBF",         "\xE0\x80\x80",         "\xE0\x9F\xBF",
      "\xF0\x80\x80\x80", "\xF0\x8F\xBF\xBD", "\xED\xA0\x80",         "\xED\xBF\xBF",
      "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80", "\xFE\xFF",
      "\xEF\xBF\xBE",     "\xE2\x82",         "\xE2\x82x",             "\x80\xBF",
  };
  // Taken from the array, so a sequence added there also enlarges the enumeration and the loop.
  const int bad = static_cast<int>(sizeof notUtf8 / sizeof notUtf8[0]);
  ParameterInfoNode* symbols = reg.addEnum(c, "symbols", "SYMBOLS", bad, 7, 1, 1, nullptr, 5, 0);
  for (int i = 0; i < bad; ++i) {
    // The closing "|" puts a valid character after the bad bytes, so a sequence cut short, such as
    // E2 82, meets another character instead of the end of the string.
    const std::string text = "t" + std::to_string(i) + notUtf8[i] + "|";
    reg.addInteger(c, text.c_str(), ("BAD" + std::to_string(i)).c_str(), 0, 1, 1, 7, 1, 1,
                   nullptr, 100 + i, 0);
    ASSERT_EQ(0, reg.setEnumEntry(symbols, i, "s", i, text.c_str()));
  }
  // The identification strings carry markup characters and invalid bytes as well, since they reach
  // the builder by a different route than the node texts.
  ParameterInfoBuilderXML builder(&reg, {"app\"<&>'\x05\xC0\x80", "Korvane\xED\xA0\x80"}, 0);
  std::string xml;
  ASSERT_EQ(builder.build(xml), 0);
  checkWellFormedAndResolved(xml);
  ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
  ASSERT_NE(gc, nullptr);
  EXPECT_NE(arv_gc_get_node(gc, "ABC"), nullptr);
  EXPECT_NE(arv_gc_get_node(gc, "ABC_2"), nullptr);
  g_object_unref(gc);
}

}  // namespace
