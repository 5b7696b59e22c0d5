/*
 * Renders the parameters of one registry port as a GenICam register description in XML and keeps
 * the text per port. A build makes two passes over the registry's tree: assignNames claims a
 * unique node name for each parameter that will be written, then renderChildren writes them and
 * files each under a category. The category tree grows during that second pass, so it is rendered
 * last, just before the port element. The passes share the set of used names and the node-to-name
 * map, which build() resets first. ParameterInfoXmlCache runs a builder only when the registry's
 * revision or the applet's identity differs from what its stored text was made from.
 */
#include "describe/ParameterInfoBuilderXML.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "describe/ParameterInfoRegistry.h"
#include "describe/TextNumbers.h"

namespace qx {

namespace {

// renderCategory recognises the root by this text, and build() reserves it in used_, so a registry
// category called "Root" is written as "Root_2" and does not get the root's namespace attribute.
const char kRootName[] = "Root";
// Registers refer to the port by this name in their pPort element. The Port element at the end of
// build() spells the same text out, so the two must change together.
const char kPortName[] = "DevicePort";
// Parameters directly under a category with exactly this display name are left out of the
// document; see isWritten.
const char kDirectRegisterAccess[] = "Direct Register Access";

// ASCII ranges instead of the <cctype> functions: the result does not depend on the locale, and
// bytes from 0x80 up are never letters.
bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Length of the valid UTF-8 sequence that starts at p (1..4), or 0 when the
// bytes there are no valid sequence or encode a character XML does not allow.
size_t utf8SequenceLength(const unsigned char* p) {
  unsigned char c = p[0];
  if (c < 0x80) return 1;
  size_t len;
  uint32_t cp;
  // 0xC0 and 0xC1 are no lead bytes because they could only encode values below 0x80, which take
  // one byte. This is why the two-byte form needs no minimum check further down.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // The zero at the end of a string is no continuation byte, so a sequence cut off by the end of
  // the text stops here and nothing behind the terminator is read.
  for (size_t i = 1; i < len; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  // Refuses values written in more bytes than they need and those past the Unicode range: E0 80 AF
  // decodes to 0x2F, which is below 0x800, so the result is 0.
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  // Surrogate halves are no characters of their own; XML also excludes 0xFFFE and 0xFFFF.
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  if (cp == 0xFFFE || cp == 0xFFFF) return 0;
  return len;
}

// Bit 0 means readable and bit 1 writable, so 3 gives "RW", 1 "RO" and 2 "WO". With neither bit
// set the text is empty and the AccessMode element is written without content.
const char* accessText(int32_t accessMode) {
  const bool readable = (accessMode & 1) != 0;
  const bool writable = (accessMode & 2) != 0;
  if (readable && writable) return "RW";
  if (readable) return "RO";
  if (writable) return "WO";
  return "";
}

// The document is appended piece by piece straight into the output: no
// piece is put together in a temporary string first.
void endl(std::string& out) { out += '\n'; }

void appendUInt(std::string& out, uint64_t value) {
  // The largest 64-bit value has 20 digits, so 24 characters are enough. The digits are filled in
  // from the back: 307 stores '7', '0', '3' and p ends on the '3'.
  char digits[24];
  char* p = digits + sizeof digits;
  // The body runs before the test so that 0 gives "0" and not an empty text.
  do {
    *--p = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  out.append(p, static_cast<size_t>(digits + sizeof digits - p));
}

// "%lld": a minus sign and the magnitude's digits.
void appendInt(std::string& out, int64_t value) {
  if (value < 0) {
    out += '-';
    // The magnitude is taken in unsigned arithmetic because negating the smallest int64_t would
    // overflow; here it gives 9223372036854775808.
    appendUInt(out, uint64_t{0} - static_cast<uint64_t>(value));
  } else {
    appendUInt(out, static_cast<uint64_t>(value));
  }
}

// <tag>text</tag> and a line end.
void element(std::string& out, const char* tag, const std::string& text) {
  // The text goes out unescaped, so callers pass only formatted numbers and names made of letters,
  // digits and '_'. Free text has to go through appendEscaped.
  out += '<';
  out += tag;
  out += '>';
  out += text;
  out += "</";
  out += tag;
  out += '>';
  endl(out);
}

// The escaped form of `text` appended to out (see escapeXml).
void appendEscaped(std::string& out, const char* text) {
  if (!text) return;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    // The run of plain characters up to the next one that needs a look.
    const unsigned char* run = p;
    // Plain ASCII is appended a run at a time instead of byte by byte. The loop also stops at the
    // terminating zero, at control characters and at bytes from 0x80 up, which are sorted out
    // below.
    while (*p >= 0x20 && *p < 0x80 && *p != '"' && *p != '&' && *p != '\'' && *p != '<' &&
           *p != '>')
      ++p;
    if (p != run) out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
    const unsigned char c = *p;
    if (c == 0) break;
    // The continue statements in this switch go on with the enclosing while loop; only the default
    // case reaches the code after it.
    switch (c) {
      case '"': out += "&quot;"; ++p; continue;
      case '&': out += "&amp;"; ++p; continue;
      case '\'': out += "&apos;"; ++p; continue;
      case '<': out += "&lt;"; ++p; continue;
      case '>': out += "&gt;"; ++p; continue;
      default: break;
    }
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      ++p;  // not allowed anywhere in an XML document
      continue;
    }
    size_t len = utf8SequenceLength(p);
    // Only one byte is given up, so decoding resumes at the very next one: the bytes C3 28 give
    // "?(" and the parenthesis is not lost.
    if (len == 0) {
      out += '?';
      ++p;
      continue;
    }
    out.append(reinterpret_cast<const char*>(p), len);
    p += len;
  }
}

// Room for the document of a port with `nodes` nodes: about what one
// written parameter takes, so the text grows at most once or twice.
constexpr size_t kBytesPerNode = 320;

}  // namespace

// A node given a parent enters itself in the parent's list, so the code that creates it must not
// add it again.
ParameterInfoBuilderXML::CategoryNode::CategoryNode(std::string n, CategoryNode* parent)
    : name(std::move(n)) {
  if (parent) parent->subCategories.emplace_back(this);
}

// The registry is kept as a pointer and read during build(), so it must still exist then. With a
// null registry, build() writes a document with only an empty root category and the port.
ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoRegistry* registry,
                                                 XmlAppletIdentity identity, int port)
    : registry_(registry),
      identity_(std::move(identity)),
      port_(port),
      root_(new CategoryNode(kRootName, nullptr)) {}

ParameterInfoBuilderXML::~ParameterInfoBuilderXML() = default;

std::string ParameterInfoBuilderXML::escapeXml(const char* text) {
  std::string out;
  appendEscaped(out, text);
  return out;
}

// Drops whatever a GenICam name cannot hold: " 3D-Gain_1" gives "DGain_1". Null, or a text without
// a letter, gives an empty string, for which claimName has its fallback.
std::string ParameterInfoBuilderXML::toGenICamName(const char* text) {
  std::string out;
  if (!text) return out;
  for (size_t i = 0; text[i]; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // A name starts with a letter: digits and '_' only follow a kept letter,
    // so " 3D" or "_3D" give "D", never a name that starts with a digit.
    if (isLetter(c) || (!out.empty() && (isDigit(c) || c == '_'))) out += static_cast<char>(c);
  }
  return out;
}

// Unlike toGenICamName this keeps leading digits and underscores: "12_A-b" gives "12_Ab". The
// result is therefore a name only behind a prefix that starts with a letter.
std::string ParameterInfoBuilderXML::nameTail(const char* text) {
  std::string out;
  if (!text) return out;
  for (size_t i = 0; text[i]; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (isLetter(c) || isDigit(c) || c == '_') out += static_cast<char>(c);
  }
  return out;
}

// Reserves a name no other node of the document has and returns it. With withRegister the name
// must also be free with "_Reg" behind it, and both are reserved: if a string parameter already
// holds "Gain_Reg", an integer "Gain" becomes "Gain_2" with the register "Gain_2_Reg".
std::string ParameterInfoBuilderXML::claimName(const std::string& base, const char* fallback,
                                               bool withRegister) {
  // A name must start with a letter; toGenICamName guarantees that for any
  // non-empty result, the fallback provides one for an empty result.
  const std::string stem = base.empty() ? std::string(fallback) : base;
  auto isFree = [&](const std::string& candidate) {
    if (nameTaken(candidate)) return false;
    if (!withRegister) return true;
    // candidate_ is a member so that its storage is reused from one claim to the next.
    candidate_.assign(candidate);
    candidate_ += "_Reg";
    return !nameTaken(candidate_);
  };
  std::string name = stem;
  // The first claim keeps the plain stem and later ones count from 2: Gain, Gain_2, Gain_3.
  for (unsigned n = 2; !isFree(name); ++n) {
    name = stem;
    name += '_';
    appendUInt(name, n);
  }
  used_.insert(name);
  if (withRegister) {
    candidate_.assign(name);
    candidate_ += "_Reg";
    used_.insert(candidate_);
  }
  return name;
}

// Gives an empty string for a node that has no name, either because it is not written or because
// no build has named it yet.
std::string ParameterInfoBuilderXML::featureName(const ParameterInfoNode* node) const {
  auto it = featureNames_.find(node);
  return it == featureNames_.end() ? std::string() : it->second;
}

// Puts each named category directly below the root, however deep it is nested in the registry.
// Display names that reduce to the same GenICam name share one category, and so do those that
// reduce to nothing. An empty display name means the root itself.
ParameterInfoBuilderXML::CategoryNode* ParameterInfoBuilderXML::flattenedCategory(
    const std::string& categoryName) {
  if (categoryName.empty()) return root_.get();
  const std::string c = toGenICamName(categoryName.c_str());
  auto it = categories_.find(c);
  if (it != categories_.end()) return it->second;
  CategoryNode* target = new CategoryNode(claimName(c, "Category", false), root_.get());
  // The key is the reduced name, not the claimed one. If a parameter already owns "Gain", the
  // category is written as "Gain_2" but is still found under "Gain" the next time.
  categories_.emplace(c, target);
  return target;
}

// build() starts with a new tree, so a feature added before it does not appear in its document.
void ParameterInfoBuilderXML::addFeature(const std::string& categoryName,
                                         const std::string& featureName) {
  flattenedCategory(categoryName)->features.push_back(toGenICamName(featureName.c_str()));
}

void ParameterInfoBuilderXML::fileFeature(const ParameterInfoNode* category,
                                          const std::string& featureName) {
  // A claimed name is its own GenICam name (letters, then letters, digits
  // and '_'), so it is filed as it stands.
  CategoryNode*& target = categoryOfNode_[category];
  if (target == nullptr)
    target = flattenedCategory(category->displayName ? category->displayName : "");
  target->features.push_back(featureName);
}

void ParameterInfoBuilderXML::renderDescription(const ParameterInfoNode* node,
                                                std::string& out) {
  if (node->displayName && node->displayName[0] != '\0') {
    out += "<Description>";
    appendEscaped(out, node->displayName);
    out += "</Description>";
    endl(out);
  }
}

// Writes the part the register elements have in common. The caller opens and closes the element
// and adds the sign and byte order where its type has them. The length is in bytes, and an id of 0
// leaves the address out.
void ParameterInfoBuilderXML::renderRegisterBody(const ParameterInfoNode* node, int length,
                                                 std::string& out) {
  if (node->id != 0) {
    out += "<Address>";
    appendInt(out, node->id);
    out += "</Address>";
    endl(out);
  }
  out += "<Length>";
  appendInt(out, length);
  out += "</Length>";
  endl(out);
  out += "<AccessMode>";
  out += accessText(node->accessMode);
  out += "</AccessMode>";
  endl(out);
  out += "<pPort>";
  out += kPortName;
  out += "</pPort>";
  endl(out);
}

// Decides for both passes which nodes appear, so naming and rendering cannot disagree. Only the
// direct parent's display name is compared: a category nested inside the excluded one is judged by
// its own name.
bool ParameterInfoBuilderXML::isWritten(const ParameterInfoNode* node,
                                        const ParameterInfoNode* category) {
  if (node->exported == 0) return false;
  if (category->displayName && std::strcmp(category->displayName, kDirectRegisterAccess) == 0)
    return false;
  const ParameterInfoKind kind = node->kind;
  return kind == PI_INT || kind == PI_SIGNED_INT || kind == PI_DOUBLE || kind == PI_STRING ||
         kind == PI_ENUM;
}

// Walks the tree in the same order as renderChildren, so among equal names the parameter written
// first keeps the plain one. A node that is reached twice keeps its first name.
void ParameterInfoBuilderXML::assignNames(const ParameterInfoNode* category) {
  const ParameterInfoCategoryData& c = category->data.category;
  if (!c.children) return;
  for (int32_t i = 0; i < c.childCount; ++i) {
    const ParameterInfoNode* child = c.children[i];
    if (!child) continue;
    if (child->kind == PI_CATEGORY) {
      assignNames(child);
    } else if (isWritten(child, category) && !featureNames_.count(child)) {
      // A string is a register itself and has no separate value register, so it claims no "_Reg"
      // name.
      featureNames_[child] =
          claimName(toGenICamName(child->name), "Parameter", child->kind != PI_STRING);
    }
  }
}

void ParameterInfoBuilderXML::renderParameter(const ParameterInfoNode* node,
                                              const ParameterInfoNode* category,
                                              std::string& out) {
  if (!isWritten(node, category)) return;
  const ParameterInfoKind kind = node->kind;
  auto named = featureNames_.find(node);
  if (named == featureNames_.end()) return;
  // The reference stays valid while entry and category names are claimed below, since those go
  // into used_ and leave featureNames_ alone.
  const std::string& n = named->second;
  // The value element's register: "<name>_Reg".
  auto reg = [&out, &n] {
    out += n;
    out += "_Reg";
  };

  switch (kind) {
    case PI_INT:
    case PI_SIGNED_INT: {
      // The kind decides which member of data holds the range. Read as signed, an unsigned maximum
      // of 4294967295 would come out as -1.
      const bool isSigned = kind == PI_SIGNED_INT;
      out += "<IntReg Name=\"";
      reg();
      out += "\">";
      endl(out);
      // This one parameter gets an 8-byte register; the other integers have 4 bytes.
      const bool transferLen = node->name && std::strcmp(node->name, "FG_TRANSFER_LEN") == 0;
      renderRegisterBody(node, transferLen ? 8 : 4, out);
      out += "<Sign>Signed</Sign>";
      endl(out);
      out += "<Endianess>LittleEndian</Endianess>";
      endl(out);
      out += "</IntReg>";
      endl(out);
      out += "<Integer Name='";
      out += n;
      out += "'>";
      endl(out);
      renderDescription(node, out);
      out += "<pValue>";
      reg();
      out += "</pValue>";
      endl(out);
      out += "<Min>";
      if (isSigned)
        appendInt(out, node->data.i32.min);
      else
        appendUInt(out, node->data.u32.min);
      out += "</Min>";
      endl(out);
      out += "<Max>";
      if (isSigned)
        appendInt(out, node->data.i32.max);
      else
        appendUInt(out, node->data.u32.max);
      out += "</Max>";
      endl(out);
      // An increment of 0 counts as not given, and the Inc element is left out.
      const bool hasInc = isSigned ? node->data.i32.inc != 0 : node->data.u32.inc != 0;
      if (hasInc) {
        out += "<Inc>";
        if (isSigned)
          appendInt(out, node->data.i32.inc);
        else
          appendUInt(out, node->data.u32.inc);
        out += "</Inc>";
        endl(out);
      }
      out += "</Integer>";
      break;
    }
    case PI_DOUBLE: {
      out += "<FloatReg Name=\"";
      reg();
      out += "\">";
      endl(out);
      renderRegisterBody(node, 8, out);
      out += "<Endianess>LittleEndian</Endianess>";
      endl(out);
      out += "</FloatReg>";
      endl(out);
      out += "<Float Name=\"";
      out += n;
      out += "\">";
      endl(out);
      renderDescription(node, out);
      out += "<pValue>";
      reg();
      out += "</pValue>";
      endl(out);
      element(out, "Min", textnum::formatGeneral(node->data.dbl.min, 12));
      element(out, "Max", textnum::formatGeneral(node->data.dbl.max, 12));
      out += "</Float>";
      break;
    }
    // The StringReg carries the feature name directly, so there is no second node with a pValue
    // pointing to it. Its length is 4096 whatever the parameter holds.
    case PI_STRING: {
      out += "<StringReg Name=\"";
      out += n;
      out += "\">";
      endl(out);
      renderDescription(node, out);
      renderRegisterBody(node, 4096, out);
      out += "</StringReg>";
      break;
    }
    case PI_ENUM: {
      // Entries with a constant name, ascending by value; for a shared value
      // the later entry wins.
      entries_.clear();
      const ParameterInfoEnumData& e = node->data.enumeration;
      if (e.entryValues && e.entryConstNames) {
        for (int32_t i = 0; i < e.entryCount; ++i) {
          if (e.entryConstNames[i]) entries_.emplace_back(e.entryValues[i], e.entryConstNames[i]);
        }
      }
      // The sort has to be stable: entries of equal value must stay in table order for the later
      // one to win below.
      std::stable_sort(entries_.begin(), entries_.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      out += "<Enumeration Name='";
      out += n;
      out += "'>";
      endl(out);
      renderDescription(node, out);
      // Entry nodes are named after their enumeration, so that two
      // enumerations with the same constant (FG_ON, ...) never give two nodes
      // of one name; the constant itself is the entry's symbolic name.
      std::string entryBase;
      for (size_t i = 0; i < entries_.size(); ++i) {
        // Skips an entry when the next one has the same value. The table 1:A, 0:B, 1:C sorts to
        // 0:B, 1:A, 1:C, and B and C are written.
        if (i + 1 < entries_.size() && entries_[i + 1].first == entries_[i].first) continue;
        const int32_t value = entries_[i].first;
        const char* constant = entries_[i].second;
        entryBase = "EnumEntry_";
        entryBase += n;
        entryBase += '_';
        for (const char* c = constant; *c; ++c) {
          const auto ch = static_cast<unsigned char>(*c);
          if (isLetter(ch) || isDigit(ch) || ch == '_') entryBase += *c;
        }
        // Constants that differ only in dropped characters, such as "A-B" and "AB", reduce to the
        // same base; the second gets "_2" here. Its symbolic text stays complete.
        const std::string entryName = claimName(entryBase, "EnumEntry", false);
        out += "<EnumEntry Name=\"";
        out += entryName;
        out += "\">";
        endl(out);
        out += "<Value>";
        appendInt(out, value);
        out += "</Value>";
        endl(out);
        out += "<Symbolic>";
        appendEscaped(out, constant);
        out += "</Symbolic>";
        endl(out);
        out += "</EnumEntry>";
        endl(out);
      }
      out += "<pValue>";
      reg();
      out += "</pValue>";
      endl(out);
      out += "</Enumeration>";
      endl(out);
      endl(out);
      out += "<IntReg Name=\"";
      reg();
      out += "\">";
      endl(out);
      renderRegisterBody(node, 4, out);
      out += "<Sign>Unsigned</Sign>";
      endl(out);
      out += "<Endianess>LittleEndian</Endianess>";
      endl(out);
      out += "</IntReg>";
      break;
    }
    default:
      break;
  }
  // Categories come into being only here, so one without a written parameter never appears in the
  // document.
  fileFeature(category, n);
  out += "\n\r";
}

// Goes depth first. A nested category writes nothing itself; it becomes the parent its own
// parameters are filed under.
void ParameterInfoBuilderXML::renderChildren(const ParameterInfoNode* category,
                                             std::string& out) {
  const ParameterInfoCategoryData& c = category->data.category;
  if (!c.children) return;
  for (int32_t i = 0; i < c.childCount; ++i) {
    const ParameterInfoNode* child = c.children[i];
    if (!child) continue;
    if (child->kind == PI_CATEGORY)
      renderChildren(child, out);
    else
      renderParameter(child, category, out);
  }
}

// A category refers to its subcategories and features by name only. The subcategories' own
// elements follow after the closing tag, so they stand side by side and not nested.
void ParameterInfoBuilderXML::renderCategory(const CategoryNode& category, std::string& out) {
  out += "<Category Name='";
  out += category.name;
  out += "' ";
  if (category.name == kRootName) out += "NameSpace='Standard'";
  out += " >";
  endl(out);
  for (const auto& sub : category.subCategories) element(out, "pFeature", sub->name);
  for (const auto& feature : category.features) element(out, "pFeature", feature);
  out += "</Category>";
  endl(out);
  for (const auto& sub : category.subCategories) renderCategory(*sub, out);
}

// Returns 0, or kBuildError with an empty text. No exception leaves it, so a failed allocation is
// also reported by the code.
int ParameterInfoBuilderXML::build(std::string& out) {
  try {
    out.clear();
    // A builder renders once; start from a clean name table and category tree.
    used_.clear();
    categories_.clear();
    categoryOfNode_.clear();
    featureNames_.clear();
    root_.reset(new CategoryNode(kRootName, nullptr));
    const size_t nodes = registry_ ? registry_->nodeCount(port_) : 0;
    // Room for two names per node, the feature and its register, and a few fixed ones; enumeration
    // entries may make the set grow further.
    used_.reserve(nodes * 2 + 16);
    featureNames_.reserve(nodes);
    out.reserve(4096 + nodes * kBytesPerNode);
    // The root and the port are nodes of the document too, so their names are taken before any
    // parameter can claim them.
    used_.insert(kRootName);
    used_.insert(kPortName);

    out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    endl(out);
    endl(out);
    out += "<RegisterDescription";
    endl(out);
    out += "ModelName=\"";
    appendEscaped(out, identity_.appletName.c_str());
    out += "\"";
    endl(out);
    out += "VendorName=\"";
    appendEscaped(out, identity_.vendorName.c_str());
    out += "\"";
    endl(out);
    out += "StandardNameSpace=\"None\"";
    endl(out);
    out += "SchemaMajorVersion=\"1\"";
    endl(out);
    out += "SchemaMinorVersion=\"0\"";
    endl(out);
    out += "SchemaSubMinorVersion=\"1\"";
    endl(out);
    out += "MajorVersion=\"1\"";
    endl(out);
    out += "MinorVersion=\"0\"";
    endl(out);
    out += "SubMinorVersion=\"0\"";
    endl(out);
    out += "ProductGuid=\"0\"";
    endl(out);
    out += "VersionGuid=\"0\"";
    endl(out);
    out += "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"";
    endl(out);
    out += "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    endl(out);
    out += "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 "
           "GenApiSchema_Version_1_0.xsd\">";
    endl(out);

    if (registry_) {
      // Parameters take their names first (in document order), categories
      // after them, so a category never pushes a parameter off its name.
      for (const ParameterInfoNode* root = registry_->getRoot(port_); root;
           root = registry_->nextRoot(port_, root)) {
        // A root node that is no category is passed over, here and in the second walk.
        if (root->kind == PI_CATEGORY) assignNames(root);
      }
      for (const ParameterInfoNode* root = registry_->getRoot(port_); root;
           root = registry_->nextRoot(port_, root)) {
        if (root->kind == PI_CATEGORY) renderChildren(root, out);
      }
    }

    // Must come after the parameters, because rendering them is what fills this tree.
    renderCategory(*root_, out);
    out += "<Port Name=\"DevicePort\"></Port>";
    endl(out);
    out += "</RegisterDescription>";
    endl(out);
    return 0;
  } catch (...) {
    // Swapping with an empty string also gives the storage back, which clear() need not do, and
    // the caller sees no half-written document.
    std::string().swap(out);
    return kBuildError;
  }
}

// Returns the port's document, or null for a port out of range or a failed build. The text belongs
// to the cache and is overwritten in place when the port is rendered again, so a caller must not
// keep the pointer across a later call for the same port.
const std::string* ParameterInfoXmlCache::document(const ParameterInfoRegistry& registry,
                                                  const XmlAppletIdentity& identity, int port) {
  if (port < 0 || port >= ParameterInfoRegistry::kPortCount) return nullptr;
  Entry& e = ports_[port];
  const uint64_t revision = registry.revision();
  if (e.valid && e.revision == revision && e.appletName == identity.appletName &&
      e.vendorName == identity.vendorName)
    return &e.text;
  // The build writes straight into e.text, so the entry is invalid from here until everything has
  // succeeded. After a failure the next call renders again.
  e.valid = false;
  ++renders_;
  try {
    ParameterInfoBuilderXML builder(&registry, identity, port);
    if (builder.build(e.text) != 0) return nullptr;
    e.appletName = identity.appletName;
    e.vendorName = identity.vendorName;
  } catch (...) {
    return nullptr;
  }
  // Stores the revision read before rendering, so a revision that moved on in the meantime does
  // not match and the next call renders anew.
  e.revision = revision;
  e.valid = true;
  return &e.text;
}

}  // namespace qx
