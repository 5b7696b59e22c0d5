// GenICam document of a description tree: element forms, escaping, numbers,
// flattening, omissions and name uniqueness.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "SampleTree.h"
#include "describe/ParameterInfoBuilderXML.h"
#include "describe/ParameterInfoRegistry.h"
#include "../support/RequiredLocale.h"

namespace {

using qx::ParameterInfoBuilderXML;
using qx::ParameterInfoRegistry;

// Renders with a new builder on each call, so the result never comes from a cache and can serve as
// the reference for one. A failed build is reported but does not stop the test, and whatever text
// was written is returned.
std::string render(const ParameterInfoRegistry& reg, int port, const char* applet = "alder") {
  ParameterInfoBuilderXML builder(&reg, qx::XmlAppletIdentity{applet, "Korvane"}, port);
  std::string out;
  EXPECT_EQ(builder.build(out), 0);
  return out;
}

// ModelName and VendorName repeat the identity that render() passes by default. The text is
// compared byte for byte, so line breaks and attribute order count.
const char kHead[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n"
    "<RegisterDescription\n"
    "ModelName=\"alder\"\n"
    "VendorName=\"Korvane\"\n"
    "StandardNameSpace=\"None\"\n"
    "SchemaMajorVersion=\"1\"\n"
    "SchemaMinorVersion=\"0\"\n"
    "SchemaSubMinorVersion=\"1\"\n"
    "MajorVersion=\"1\"\n"
    "MinorVersion=\"0\"\n"
    "SubMinorVersion=\"0\"\n"
    "ProductGuid=\"0\"\n"
    "VersionGuid=\"0\"\n"
    "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
    "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 "
    "GenApiSchema_Version_1_0.xsd\">\n";

// One parameter becomes two linked elements: a register element with address, length and access,
// and a feature element with description and limits that names the register in pValue. The root
// category is written although the tree has no category of that name.
TEST(GenICamXml, WholeDocumentOfOneParameter) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* c = reg.addCategory(0, nullptr, "Image");
  // Of these arguments, access mode 3 appears as RW and id 100 as the address. The unit "pixel" is
  // not written at all.
  reg.addInteger(c, "Width", "FG_WIDTH", 8, 4096, 4, 3, 2, 1, "pixel", 100, 0);
  const std::string expected = std::string(kHead) +
                               "<IntReg Name=\"FG_WIDTH_Reg\">\n"
                               "<Address>100</Address>\n"
                               "<Length>4</Length>\n"
                               "<AccessMode>RW</AccessMode>\n"
                               "<pPort>DevicePort</pPort>\n"
                               "<Sign>Signed</Sign>\n"
                               "<Endianess>LittleEndian</Endianess>\n"
                               "</IntReg>\n"
                               "<Integer Name='FG_WIDTH'>\n"
                               "<Description>Width</Description>\n"
                               "<pValue>FG_WIDTH_Reg</pValue>\n"
                               "<Min>8</Min>\n"
                               "<Max>4096</Max>\n"
                               "<Inc>4</Inc>\n"
                               "</Integer>\n\r"
                               "<Category Name='Root' NameSpace='Standard' >\n"
                               "<pFeature>Image</pFeature>\n"
                               "</Category>\n"
                               "<Category Name='Image'  >\n"
                               "<pFeature>FG_WIDTH</pFeature>\n"
                               "</Category>\n"
                               "<Port Name=\"DevicePort\"></Port>\n"
                               "</RegisterDescription>\n";
  EXPECT_EQ(render(reg, 0), expected);
}

// Each snippet is searched for separately, so the order of the snippets in the document is not
// checked, but the lines inside one snippet must follow each other directly.
TEST(GenICamXml, ElementForms) {
  ParameterInfoRegistry reg;
  qxtest::buildSampleTree(reg, 1);
  const std::string doc = render(reg, 1);
  // Optional elements are tested by their neighbours. For FG_HEIGHT the closing tag comes straight
  // after Max, so an Inc written for increment 0 would break the match.
  const char* snippets[] = {
      // unsigned limits, read-only, no Inc for inc 0
      "<Integer Name='FG_HEIGHT'>\n<Description>Height</Description>\n"
      "<pValue>FG_HEIGHT_Reg</pValue>\n<Min>1</Min>\n<Max>4294967295</Max>\n</Integer>\n\r",
      "<IntReg Name=\"FG_HEIGHT_Reg\">\n<Address>110</Address>\n<Length>4</Length>\n"
      "<AccessMode>RO</AccessMode>\n",
      // signed limits, escaped description
      "<Integer Name='FG_SIGNED'>\n"
      "<Description>Offset &lt;signed&gt; &amp; &quot;quoted&quot;</Description>\n"
      "<pValue>FG_SIGNED_Reg</pValue>\n<Min>-100</Min>\n<Max>100</Max>\n<Inc>2</Inc>\n"
      "</Integer>",
      // id 0: no Address; FG_TRANSFER_LEN has length 8; empty display name: no Description
      "<IntReg Name=\"FG_TRANSFER_LEN_Reg\">\n<Length>8</Length>\n<AccessMode>RO</AccessMode>\n",
      "<Integer Name='FG_TRANSFER_LEN'>\n<pValue>FG_TRANSFER_LEN_Reg</pValue>\n",
      "<AccessMode>WO</AccessMode>",
      "<IntReg Name=\"FG_NOACCESS_Reg\">\n<Address>150</Address>\n<Length>4</Length>\n"
      "<AccessMode></AccessMode>\n",
      // doubles: 12 significant digits
      "<FloatReg Name=\"FG_PROCESSING_GAIN_Reg\">\n<Address>200</Address>\n<Length>8</Length>\n"
      "<AccessMode>RW</AccessMode>\n<pPort>DevicePort</pPort>\n"
      "<Endianess>LittleEndian</Endianess>\n</FloatReg>\n"
      "<Float Name=\"FG_PROCESSING_GAIN\">\n<Description>Gain</Description>\n"
      "<pValue>FG_PROCESSING_GAIN_Reg</pValue>\n<Min>0.5</Min>\n<Max>3.9990234375</Max>\n"
      "</Float>\n\r",
      "<Min>0.333333333333</Min>\n<Max>1.23456789012e+14</Max>\n</Float>",
      // string register
      "<StringReg Name=\"FG_LUT_CUSTOM_FILE\">\n<Description>Load File</Description>\n"
      "<Address>300000</Address>\n<Length>4096</Length>\n<AccessMode>RW</AccessMode>\n"
      "<pPort>DevicePort</pPort>\n</StringReg>\n\r",
      // enumeration: entries ascending by value, entries without constant left out
      "<Enumeration Name='FG_LUT_TYPE'>\n<Description>LUT Type</Description>\n"
      "<EnumEntry Name=\"EnumEntry_FG_LUT_TYPE_LUT_TYPE_CUSTOM\">\n<Value>0</Value>\n"
      "<Symbolic>LUT_TYPE_CUSTOM</Symbolic>\n</EnumEntry>\n"
      "<EnumEntry Name=\"EnumEntry_FG_LUT_TYPE_LUT_TYPE_PROCESSING\">\n<Value>3</Value>\n"
      "<Symbolic>LUT_TYPE_PROCESSING</Symbolic>\n</EnumEntry>\n"
      "<pValue>FG_LUT_TYPE_Reg</pValue>\n</Enumeration>\n\n"
      "<IntReg Name=\"FG_LUT_TYPE_Reg\">\n<Address>300001</Address>\n<Length>4</Length>\n"
      "<AccessMode>RW</AccessMode>\n<pPort>DevicePort</pPort>\n<Sign>Unsigned</Sign>\n"
      "<Endianess>LittleEndian</Endianess>\n</IntReg>\n\r",
      // flattened categories
      "<Category Name='PulseFormGenerator0'  >\n<pFeature>FG_PROCESSING_GAIN</pFeature>\n"
      "<pFeature>FG_THIRD</pFeature>\n</Category>\n",
      // "Digital Output" was added after "Trigger", so its parameters come first
      "<Category Name='Statistics'  >\n<pFeature>FG_TRIGGEROUT_STATS_PULSECOUNT</pFeature>\n"
      "<pFeature>FG_TRIGGERIN_STATS_PULSECOUNT</pFeature>\n</Category>\n",
      "<Category Name='LookupTable'  >\n<pFeature>FG_LUT_CUSTOM_FILE</pFeature>\n"
      "<pFeature>FG_LUT_TYPE</pFeature>\n</Category>\n",
  };
  for (const char* s : snippets) EXPECT_NE(doc.find(s), std::string::npos) << s;

  // Left out: not exported, below "Direct Register Access", array and 64-bit kinds,
  // categories without written parameters of their own.
  for (const char* absent : {"FG_HIDDEN", "DRA_reg", "FG_LUT_VALUE_RED", "FG_WIDE",
                             "Name='Trigger'", "TriggerInput", "DigitalOutput",
                             "DirectRegisterAccess", "No constant"}) {
    // The search covers the whole document, so a left-out name may not turn up in a register name,
    // a pFeature or a description either.
    EXPECT_EQ(doc.find(absent), std::string::npos) << absent;
  }
  // The root lists the flattened categories in the order of their first
  // written parameter: the newest root category comes first.
  const std::string rootCat =
      "<Category Name='Root' NameSpace='Standard' >\n"
      "<pFeature>Device1Process0</pFeature>\n"
      "<pFeature>Root_2</pFeature>\n"
      "<pFeature>FG_WIDTH_2</pFeature>\n"
      "<pFeature>Statistics</pFeature>\n"
      "<pFeature>PulseFormGenerator0</pFeature>\n"
      "<pFeature>LookupTable</pFeature>\n"
      "<pFeature>ImageFormat</pFeature>\n"
      "</Category>\n";
  // The expected text runs from the opening to the closing tag, so an additional, missing or
  // reordered category also fails. The whole document is printed on failure, because one missing
  // line says little without its surroundings.
  EXPECT_NE(doc.find(rootCat), std::string::npos) << doc;
}

// Names and references are collected from the finished text, without knowledge of the tree, so the
// rules are checked for every element form the patterns cover.
TEST(GenICamXml, NamesAreUniqueAndEveryReferenceResolves) {
  ParameterInfoRegistry reg;
  qxtest::buildSampleTree(reg, 0);
  const std::string doc = render(reg, 0);

  // A multiset keeps duplicates, which a set would silently merge and so hide the very fault
  // looked for.
  std::multiset<std::string> names;
  // Both quote characters are accepted because register elements write Name in double quotes, and
  // Integer, Enumeration and Category write it in single ones. A new kind of named element has to
  // be added to this list, or references to it will look dangling.
  const std::regex nameAttr("<(IntReg|Integer|FloatReg|Float|StringReg|Enumeration|EnumEntry|Category|Port)"
                            " Name=['\"]([^'\"]*)['\"]");
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), nameAttr);
       it != std::sregex_iterator(); ++it)
    names.insert((*it)[2]);
  for (const auto& n : names) {
    EXPECT_EQ(names.count(n), 1u) << "duplicate element name " << n;
    // A name starts with a letter and goes on with letters, digits and underscores.
    EXPECT_TRUE(std::regex_match(n, std::regex("[A-Za-z][A-Za-z0-9_]*"))) << n;
  }
  // These three tags hold the name of another element. The increment of refs sits in the loop
  // header below, beside that of the iterator.
  const std::regex ref("<(pFeature|pValue|pPort)>([^<]*)</");
  int refs = 0;
  for (auto it = std::sregex_iterator(doc.begin(), doc.end(), ref);
       it != std::sregex_iterator(); ++it, ++refs)
    EXPECT_EQ(names.count((*it)[2]), 1u) << "dangling reference " << (*it)[2];
  // The lower bound keeps the loop from passing without work, for instance when a changed tag no
  // longer matches the pattern and no reference is found.
  EXPECT_GT(refs, 40);

  // The mapped names of the awkward parameters: the first keeps the plain
  // name, later ones get a suffix; parameters keep their names against
  // categories; a category called "Root" is not the root.
  const std::map<std::string, std::string> expected = {
      {"DQEA_Device1/Process0.Width", "DQEA_Device1Process0Width"},
      {"DQEA_Device1Process0Width", "DQEA_Device1Process0Width_2"},
      {"DQEA_Device1Process0Width_Reg", "DQEA_Device1Process0Width_Reg_2"},
      {"9Gain", "Gain"},
      {"(null)", "Parameter"},
  };
  // Only the mapped name is searched for, and the original one serves as the failure message. An
  // example: "DQEA_Device1/Process0.Width" loses the slash and the dot and becomes equal to the
  // second name, which therefore gets "_2".
  for (const auto& e : expected) {
    EXPECT_NE(doc.find("<pFeature>" + e.second + "</pFeature>"), std::string::npos) << e.first;
  }
  EXPECT_NE(doc.find("<Integer Name='FG_WIDTH'>"), std::string::npos);
  // The two spaces before the bracket are part of the format: the root category has its NameSpace
  // attribute in that place.
  EXPECT_NE(doc.find("<Category Name='FG_WIDTH_2'  >"), std::string::npos);
  EXPECT_NE(doc.find("<Category Name='Root_2'  >\n<pFeature>DQEA_InRoot</pFeature>"),
            std::string::npos);
}

// Both functions under test are static and take plain text, so no tree or builder is needed.
TEST(GenICamXml, EscapingAndNameRules) {
  // Markup characters become entities, control characters other than tab, line feed and carriage
  // return are dropped, and each byte that belongs to no valid UTF-8 sequence becomes one question
  // mark. In "\xC3(" the lead byte finds no continuation, so it alone is replaced and the bracket
  // stays. The expected text there is split in two so that two question marks and a bracket do not
  // form a trigraph. A hex escape takes in all hex digits that follow, so new cases must not put
  // one directly behind it.
  struct EscapeCase {
    const char* in;
    const char* out;
  } escapes[] = {
      {"plain", "plain"},
      {"a<b>&\"c\"'d'", "a&lt;b&gt;&amp;&quot;c&quot;&apos;d&apos;"},
      {"", ""},
      {"tab\tline\ncr\r", "tab\tline\ncr\r"},
      {"bell\x07x\x1f", "bellx"},
      {"\xC3\xA4rger \xE2\x82\xAC", "\xC3\xA4rger \xE2\x82\xAC"},  // valid UTF-8 kept
      {"bad\xFF\xC3(", "bad?" "?("},
      {"\xED\xA0\x80", "???"},  // an encoded surrogate is no character
      // Overlong forms: each byte refused on its own.
      {"\xC0\x80", "??"},
      {"\xC1\xBF", "??"},
      {"\xE0\x80\x80", "???"},
      {"\xE0\x9F\xBF", "???"},
      {"\xF0\x80\x80\x80", "????"},
      {"\xF0\x8F\xBF\xBF", "????"},
      {"\xF0\x8F\xBF\xBD", "????"},
      // The shortest forms at each length are kept.
      {"\xC2\x80|\xDF\xBF", "\xC2\x80|\xDF\xBF"},
      {"\xE0\xA0\x80|\xEF\xBF\xBD", "\xE0\xA0\x80|\xEF\xBF\xBD"},
      {"\xF0\x90\x80\x80|\xF4\x8F\xBF\xBF", "\xF0\x90\x80\x80|\xF4\x8F\xBF\xBF"},
      // Surrogates at both ends, and the characters just outside them.
      {"\xED\xBF\xBF", "???"},
      {"\xED\x9F\xBF|\xEE\x80\x80", "\xED\x9F\xBF|\xEE\x80\x80"},
      // Past the last character, and lead bytes that start no sequence.
      {"\xF4\x90\x80\x80", "????"},
      {"\xF5\x80\x80\x80", "????"},
      {"\xF8\x88\x80\x80\x80", "?????"},
      {"\xFE\xFF", "??"},
      // The two non-characters XML leaves out.
      {"\xEF\xBF\xBE|\xEF\xBF\xBF", "???|???"},
      // Sequences cut short by the end of the text or by another character.
      {"\xC3", "?"},
      {"\xE2\x82", "??"},
      {"\xF0\x9F\x98", "???"},
      {"\xE2\x82x", "??x"},
      {"\xF0\x9F<", "??&lt;"},
      {"\x80\xBF", "??"},  // continuation bytes without a lead
  };
  for (const auto& e : escapes) EXPECT_EQ(ParameterInfoBuilderXML::escapeXml(e.in), e.out) << e.in;
  // A null text counts as empty, so callers can pass an optional text without a check.
  EXPECT_EQ(ParameterInfoBuilderXML::escapeXml(nullptr), "");

  // Characters other than ASCII letters, digits and underscores are dropped, and so is everything
  // before the first letter. For " 12 bit" the space goes, then 1 and 2 as leading digits, then
  // the next space, which leaves "bit". The result can be empty, so whoever needs a name must have
  // a replacement ready.
  struct NameCase {
    const char* in;
    const char* out;
  } names[] = {
      {"FG_WIDTH", "FG_WIDTH"},
      {"Pulse Form Generator 0", "PulseFormGenerator0"},
      {"_lead", "lead"},
      {"0abc", "abc"},
      {"_3D", "D"},  // a digit after a dropped character still leads: dropped too
      {" 12 bit", "bit"},
      {"__a_1", "a_1"},
      {"a_1-2.3/4", "a_1234"},
      {"Ä", ""},
      {"", ""},
  };
  for (const auto& n : names) EXPECT_EQ(ParameterInfoBuilderXML::toGenICamName(n.in), n.out);
}

// Bad bytes are put into a category name, a display name and the applet name, because each of them
// reaches the document at a different place.
TEST(GenICamXml, ControlCharactersNeverReachTheDocument) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* c = reg.addCategory(0, nullptr, "Cat\x01");
  reg.addInteger(c, "Bad \x02 name \xFE", "FG_X", 0, 1, 1, 7, 1, 1, nullptr, 1, 0);
  const std::string doc = render(reg, 0, "app\x03<>");
  for (char ch : doc) {
    // char may be signed. Without the cast, bytes from 0x80 up would be negative and fail the
    // test, although they are legal in UTF-8.
    const auto u = static_cast<unsigned char>(ch);
    EXPECT_TRUE(u >= 0x20 || ch == '\n' || ch == '\r' || ch == '\t') << int(u);
  }
  EXPECT_NE(doc.find("ModelName=\"app&lt;&gt;\""), std::string::npos);
  // Two spaces remain because the dropped control character stood between them, while the invalid
  // byte 0xFE leaves a question mark.
  EXPECT_NE(doc.find("<Description>Bad  name ?</Description>"), std::string::npos);
}

// German formatting writes a comma as the decimal separator, so a number printed through the
// process locale would come out as 3,9990234375.
TEST(GenICamXml, NumbersDoNotFollowTheProcessLocale) {
  ParameterInfoRegistry reg;
  qxtest::buildSampleTree(reg, 0);
  const std::string inC = render(reg, 0);
  // The name is copied into a string because a later setlocale call may overwrite the text behind
  // the returned pointer.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) QX_WITHOUT_LOCALE("de_DE.UTF-8");
  const std::string inGerman = render(reg, 0);
  // The locale belongs to the whole process, so it is put back before the checks and later tests
  // do not inherit the German one.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(inC, inGerman);
  EXPECT_NE(inGerman.find("<Max>3.9990234375</Max>"), std::string::npos);
}

// The tree is on port 0 and the first document is made for port 1, so nothing from a neighbouring
// port may leak in.
TEST(GenICamXml, PortWithoutTreeAndOtherPorts) {
  ParameterInfoRegistry reg;
  qxtest::buildSampleTree(reg, 0);
  const std::string doc = render(reg, 1);
  // An empty port renders only the frame.
  EXPECT_NE(doc.find("<Category Name='Root' NameSpace='Standard' >\n</Category>\n"),
            std::string::npos);
  EXPECT_EQ(doc.find("FG_WIDTH"), std::string::npos);
  // Building twice with one builder gives the same text.
  ParameterInfoBuilderXML builder(&reg, {"alder"}, 0);
  std::string a, b;
  ASSERT_EQ(builder.build(a), 0);
  ASSERT_EQ(builder.build(b), 0);
  EXPECT_EQ(a, b);
}

// Entry nodes share the document's one name space: the same constant in two
// enumerations gives two nodes, each carrying the constant as its symbol.
TEST(GenICamXml, EnumEntriesAreNodesOfTheirOwnEnumeration) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* c = reg.addCategory(0, nullptr, "C");
  // Both enumerations use the constants FG_ON and FG_OFF. The node names stay distinct because the
  // parameter name is part of them, as in EnumEntry_FG_A_FG_ON.
  for (const char* name : {"FG_A", "FG_B"}) {
    ParameterInfoNode* e = reg.addEnum(c, name, name, 2, 7, 1, 1, nullptr, 5, 0);
    reg.setEnumEntry(e, 0, "on", 1, "FG_ON");
    reg.setEnumEntry(e, 1, "off", 0, "FG_OFF");
  }
  // These constants are not valid names. The node name drops the space and the brackets but keeps
  // the digits, since the prefix already supplies the leading letter: "8 BIT" gives
  // EnumEntry_FG_ODD_8BIT, while toGenICamName on its own would leave "BIT". The Symbolic element
  // keeps the full text, escaped.
  ParameterInfoNode* odd = reg.addEnum(c, "Odd", "FG_ODD", 2, 7, 1, 1, nullptr, 6, 0);
  reg.setEnumEntry(odd, 0, "eight", 8, "8 BIT");
  reg.setEnumEntry(odd, 1, "twelve", 12, "<12>");
  const std::string doc = render(reg, 0);
  for (const char* s : {"<EnumEntry Name=\"EnumEntry_FG_A_FG_ON\">\n<Value>1</Value>\n"
                        "<Symbolic>FG_ON</Symbolic>\n</EnumEntry>",
                        "<EnumEntry Name=\"EnumEntry_FG_B_FG_ON\">\n<Value>1</Value>\n"
                        "<Symbolic>FG_ON</Symbolic>\n</EnumEntry>",
                        "<EnumEntry Name=\"EnumEntry_FG_B_FG_OFF\">",
                        "<EnumEntry Name=\"EnumEntry_FG_ODD_8BIT\">\n<Value>8</Value>\n"
                        "<Symbolic>8 BIT</Symbolic>",
                        "<EnumEntry Name=\"EnumEntry_FG_ODD_12\">\n<Value>12</Value>\n"
                        "<Symbolic>&lt;12&gt;</Symbolic>"})
    EXPECT_NE(doc.find(s), std::string::npos) << s;
}

// Entries are written by value and not by index: -2 from slot 1 comes first, then 5. Slots 0 and 2
// both hold 5, so a single entry is written for that value, with the constant from slot 2.
TEST(GenICamXml, EnumerationSharedValueLaterEntryWins) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* c = reg.addCategory(0, nullptr, "C");
  ParameterInfoNode* e = reg.addEnum(c, "E", "FG_E", 3, 7, 1, 1, nullptr, 5, 0);
  reg.setEnumEntry(e, 0, "a", 5, "FIRST");
  reg.setEnumEntry(e, 1, "b", -2, "NEGATIVE");
  reg.setEnumEntry(e, 2, "c", 5, "SECOND");
  const std::string doc = render(reg, 0);
  EXPECT_NE(doc.find("<EnumEntry Name=\"EnumEntry_FG_E_NEGATIVE\">\n<Value>-2</Value>\n"
                     "<Symbolic>NEGATIVE</Symbolic>\n</EnumEntry>\n"
                     "<EnumEntry Name=\"EnumEntry_FG_E_SECOND\">\n<Value>5</Value>\n"
                     "<Symbolic>SECOND</Symbolic>\n</EnumEntry>\n"),
            std::string::npos);
  // The replaced entry must be gone entirely, from the node name as well as from the symbol.
  EXPECT_EQ(doc.find("FIRST"), std::string::npos);
}

TEST(GenICamXml, NumbersAtTheLimitsOfTheirTypes) {
  ParameterInfoRegistry reg;
  ParameterInfoNode* c = reg.addCategory(0, nullptr, "C");
  // An increment of -1 is written like any other non-zero one, while an increment of 0 leaves the
  // element out.
  reg.addSignedInteger(c, "S", "FG_S", INT32_MIN, INT32_MAX, -1, 7, 1, 1, nullptr, 5, 0);
  // UINT32_MAX would come out as -1 if the limits of an unsigned parameter were printed as signed
  // numbers.
  reg.addInteger(c, "U", "FG_U", 0, UINT32_MAX, UINT32_MAX, 7, 1, 1, nullptr, INT32_MAX, 0);
  // The id is a signed number and is written as one, so INT32_MIN gives a negative address. The
  // same lowest value is used for the entry below.
  ParameterInfoNode* e = reg.addEnum(c, "E", "FG_E", 1, 7, 1, 1, nullptr, INT32_MIN, 0);
  reg.setEnumEntry(e, 0, "low", INT32_MIN, "LOW");
  const std::string doc = render(reg, 0);
  for (const char* s : {"<Min>-2147483648</Min>\n<Max>2147483647</Max>\n<Inc>-1</Inc>",
                        "<Address>2147483647</Address>", "<Min>0</Min>\n<Max>4294967295</Max>\n"
                        "<Inc>4294967295</Inc>",
                        "<Value>-2147483648</Value>", "<Address>-2147483648</Address>"})
    EXPECT_NE(doc.find(s), std::string::npos) << s;
}

// ---- the document kept between fetches

std::string cached(qx::ParameterInfoXmlCache& cache, const ParameterInfoRegistry& reg, int port) {
  // The cache hands out a pointer to its document. The helper returns a copy, so a test can hold
  // an earlier text and compare it with a later fetch.
  const std::string* doc = cache.document(reg, qx::XmlAppletIdentity{"alder", "Korvane"}, port);
  EXPECT_NE(doc, nullptr);
  // The expectation above does not end the function, so null has to be handled here before the
  // dereference.
  return doc != nullptr ? *doc : std::string();
}

TEST(GenICamXmlCache, FetchesWithoutChangeRenderOnce) {
  ParameterInfoRegistry reg;
  qxtest::buildSampleTree(reg, 0);
  qxtest::buildSampleTree(reg, 1);
  qx::ParameterInfoXmlCache cache;
  const std::string first = cached(cache, reg, 0);  // a size query
  // render() uses its own builder, so this comparison does not raise cache.renders().
  EXPECT_EQ(first, render(reg, 0));
  EXPECT_EQ(cached(cache, reg, 0), first);  // the text that follows
  EXPECT_EQ(cached(cache, reg, 0), first);
  // Three fetches of the same port, identity and unchanged tree have led to one rendering.
  EXPECT_EQ(cache.renders(), 1u);
  // Each port keeps its own document.
  EXPECT_EQ(cached(cache, reg, 1), render(reg, 1));
  // Going back to port 0 after port 1 must not render again. The count of 2 below is one document
  // per port, and a cache with a single slot would reach 3.
  EXPECT_EQ(cached(cache, reg, 0), first);
  EXPECT_EQ(cache.renders(), 2u);
  // Another applet name is another document.
  const std::string* other = cache.document(reg, qx::XmlAppletIdentity{"birch", "Korvane"}, 0);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(*other, render(reg, 0, "birch"));
  EXPECT_EQ(cache.renders(), 3u);
  // Ports outside 0 to 3 give null and not an empty document, so callers must check the pointer.
  EXPECT_EQ(cache.document(reg, qx::XmlAppletIdentity{"alder", "Korvane"}, 4), nullptr);
  EXPECT_EQ(cache.document(reg, qx::XmlAppletIdentity{"alder", "Korvane"}, -1), nullptr);
}

// A change between a size query and the text, and between two fetches of
// the text, is in the next document: never the one rendered before.
TEST(GenICamXmlCache, EveryChangeOfTheTreesIsInTheNextFetch) {
  // Each case changes the tree in its own way. The lambdas capture nothing, which lets them
  // convert to the plain function pointer, so everything they need comes in as a parameter.
  struct Case {
    const char* what;
    void (*change)(ParameterInfoRegistry& reg, ParameterInfoNode* category, ParameterInfoNode* width);
    const char* shown;   // text the changed document has
    const char* gone;    // text it no longer has (or null)
  };
  const Case cases[] = {
      {"limit updated",
       [](ParameterInfoRegistry& reg, ParameterInfoNode*, ParameterInfoNode* width) {
         width->data.u32.max = 8192;
         // The limit was written straight into the node, which the registry cannot notice. Code
         // that edits a node's fields has to call noteChange itself, or the cache would go on
         // serving the old document. The cases that go through adders or resetPort do without it.
         reg.noteChange();
       },
       "<Max>8192</Max>", "<Max>4096</Max>"},
      {"access updated",
       [](ParameterInfoRegistry& reg, ParameterInfoNode*, ParameterInfoNode* width) {
         // Mode 3 is written as RW and mode 1 as RO. The expected text includes the address, so
         // the match belongs to this register.
         width->accessMode = 1;
         reg.noteChange();
       },
       "<Address>100</Address>\n<Length>4</Length>\n<AccessMode>RO</AccessMode>", nullptr},
      {"parameter added",
       [](ParameterInfoRegistry& reg, ParameterInfoNode* category, ParameterInfoNode*) {
         reg.addInteger(category, "Height", "FG_HEIGHT", 1, 100, 1, 7, 1, 1, nullptr, 101, 0);
       },
       "<Integer Name='FG_HEIGHT'>", nullptr},
      {"enumeration added",
       [](ParameterInfoRegistry& reg, ParameterInfoNode* category, ParameterInfoNode*) {
         ParameterInfoNode* e = reg.addEnum(category, "E", "FG_E", 1, 7, 1, 1, nullptr, 102, 0);
         // The entry is set before the next fetch, so it is part of the document rendered for the
         // new enumeration.
         reg.setEnumEntry(e, 0, "on", 1, "FG_ON");
       },
       "<Symbolic>FG_ON</Symbolic>", nullptr},
      {"port reset", [](ParameterInfoRegistry& reg, ParameterInfoNode*, ParameterInfoNode*) { reg.resetPort(0); },
       "<Category Name='Root'", "FG_WIDTH"},
  };
  for (const Case& c : cases) {
    // With true, the change follows the first rendering directly. With false, a second fetch is
    // answered from the cache first, so the change must also displace a document already in reuse.
    for (bool betweenSizeAndText : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (betweenSizeAndText ? ", after the size query" : ", between two fetches"));
      ParameterInfoRegistry reg;
      ParameterInfoNode* category = reg.addCategory(0, nullptr, "Image");
      ParameterInfoNode* width =
          reg.addInteger(category, "Width", "FG_WIDTH", 8, 4096, 4, 3, 2, 1, "pixel", 100, 0);
      qx::ParameterInfoXmlCache cache;
      const std::string before = cached(cache, reg, 0);
      if (!betweenSizeAndText) {
        EXPECT_EQ(cached(cache, reg, 0), before);
      }
      // After the port reset case, category and width must no longer be used, and nothing below
      // reads them.
      c.change(reg, category, width);
      const std::string after = cached(cache, reg, 0);
      // The comparison with a new rendering covers the whole text, while the shown and gone texts
      // only point to the changed place.
      EXPECT_EQ(after, render(reg, 0));
      // A case whose change does not alter the document would prove nothing, so the two texts have
      // to differ.
      EXPECT_NE(after, before);
      EXPECT_NE(after.find(c.shown), std::string::npos) << c.shown;
      if (c.gone != nullptr) {
        EXPECT_EQ(after.find(c.gone), std::string::npos) << c.gone;
      }
      EXPECT_EQ(cached(cache, reg, 0), after);
      // One rendering before the change and one after it, however many fetches were made. The
      // fetch just above shows that the new document is kept in its turn.
      EXPECT_EQ(cache.renders(), 2u);
    }
  }
}

}  // namespace

