// Renders one port's parameter-information tree as a GenICam GenApi
// (schema 1.0) document.
//
// Every written parameter becomes a register element whose address is the
// parameter identifier plus a value element (Integer, Float, Enumeration)
// that refers to the register; strings become a StringReg.  All written
// parameters are listed as features of one flat level of categories under
// "Root", named after the tree's categories.
//
// Names: every node name, pFeature and pValue goes through one table that
// maps a parameter's constant name (or a category's display name) to a
// GenICam name - letters kept everywhere, digits and '_' kept only after a
// letter, everything else dropped, so no name starts with a digit - and then
// makes it unique in the document by appending "_2", "_3", ... when the name
// is already taken.  So a reference always names an element that exists, and
// two parameters whose names map to the same text never produce two elements
// of one name.  Enumeration entries are nodes as well: an entry is named
// "EnumEntry_<feature>_<constant>" and carries its constant as the symbolic
// name.
#ifndef QX_DESCRIBE_PARAMETER_INFO_BUILDER_XML_H
#define QX_DESCRIBE_PARAMETER_INFO_BUILDER_XML_H

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "describe/ParameterInfoNode.h"
#include "describe/ParameterInfoRegistry.h"

namespace qx {

// What the document needs to know about the applet it describes.
struct XmlAppletIdentity {
  std::string appletName;              // ModelName
  std::string vendorName = "Korvane";  // VendorName
};

class ParameterInfoBuilderXML {
 public:
  // Answer of build() when the document could not be built (out of memory).
  static constexpr int kBuildError = -500;

  ParameterInfoBuilderXML(const ParameterInfoRegistry* registry, XmlAppletIdentity identity,
                          int port);
  virtual ~ParameterInfoBuilderXML();
  ParameterInfoBuilderXML(const ParameterInfoBuilderXML&) = delete;
  ParameterInfoBuilderXML& operator=(const ParameterInfoBuilderXML&) = delete;

  // Renders the whole document of the port into `out` (replacing its
  // contents).  Answers 0, or kBuildError when memory ran out (out is then
  // empty).  Never throws.
  int build(std::string& out);

  // Replaces '"', '&', '\'', '<', '>' by their entities.  Characters that may
  // not appear in an XML document at all (control characters other than tab,
  // line feed and carriage return, bytes that are not valid UTF-8) are
  // dropped or replaced by '?', so the result is always well-formed text.
  static std::string escapeXml(const char* text);
  // Keeps A-Z and a-z everywhere, 0-9 and '_' once a letter was kept; drops
  // everything else.  The result is empty or starts with a letter.
  static std::string toGenICamName(const char* text);
  // Keeps A-Z, a-z, 0-9 and '_' anywhere: the part of a name that follows a
  // prefix of its own.
  static std::string nameTail(const char* text);

  // Files a feature (an already unique GenICam name) under the flattened
  // category of `categoryName` (a category display name; empty: "Root").
  void addFeature(const std::string& categoryName, const std::string& featureName);

  struct CategoryNode {
    CategoryNode(std::string n, CategoryNode* parent);
    std::string name;
    std::vector<std::unique_ptr<CategoryNode>> subCategories;
    std::vector<std::string> features;
  };
  const CategoryNode& rootCategory() const { return *root_; }
  // After build(): the GenICam name of a written parameter node ("" when the
  // node was not written).
  std::string featureName(const ParameterInfoNode* node) const;

 private:
  // Claims a unique name derived from `base` (fallback when base is empty).
  std::string claimName(const std::string& base, const char* fallback, bool withRegister);
  bool nameTaken(const std::string& name) const { return used_.count(name) != 0; }
  // Files an already unique GenICam name under the flattened category of
  // the tree category `category`.
  void fileFeature(const ParameterInfoNode* category, const std::string& featureName);
  CategoryNode* flattenedCategory(const std::string& categoryName);

  static bool isWritten(const ParameterInfoNode* node, const ParameterInfoNode* category);
  void assignNames(const ParameterInfoNode* category);
  void renderChildren(const ParameterInfoNode* category, std::string& out);
  void renderParameter(const ParameterInfoNode* node, const ParameterInfoNode* category,
                       std::string& out);
  void renderRegisterBody(const ParameterInfoNode* node, int length, std::string& out);
  void renderDescription(const ParameterInfoNode* node, std::string& out);
  void renderCategory(const CategoryNode& category, std::string& out);

  const ParameterInfoRegistry* registry_;
  XmlAppletIdentity identity_;
  int port_;
  std::unique_ptr<CategoryNode> root_;
  std::unordered_set<std::string> used_;             // every element name in the document
  std::map<std::string, CategoryNode*> categories_;  // flattened category name -> node
  // Tree category -> its flattened category, so a category's name is
  // converted once per document.
  std::unordered_map<const ParameterInfoNode*, CategoryNode*> categoryOfNode_;
  std::unordered_map<const ParameterInfoNode*, std::string> featureNames_;
  // Scratch space of the enumeration entries and of candidate names.
  std::vector<std::pair<int32_t, const char*>> entries_;
  std::string candidate_;
};

// The rendered documents of one applet object, one per port, each kept with
// the registry revision it was rendered at and handed out again only while
// the revision stands: a size query followed by the text renders once, and
// any change to a node (an adder, a limit or access update) makes the next
// fetch render anew.  A set or configuration load that changes no node keeps
// the documents.  The caller serialises the calls.
class ParameterInfoXmlCache {
 public:
  // The document of `port` as the trees stand now, or null when it could not
  // be built (a port outside 0..3, or out of memory: nothing is kept then).
  // Never throws.
  const std::string* document(const ParameterInfoRegistry& registry,
                              const XmlAppletIdentity& identity, int port);
  // Documents rendered so far.
  uint64_t renders() const { return renders_; }

 private:
  struct Entry {
    bool valid = false;
    uint64_t revision = 0;
    std::string appletName, vendorName;
    std::string text;
  };
  Entry ports_[ParameterInfoRegistry::kPortCount];
  uint64_t renders_ = 0;
};

}  // namespace qx

#endif
