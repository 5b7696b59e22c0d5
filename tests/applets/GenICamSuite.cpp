// Every applet's GenICam documents; where libxml2 and aravis (a GenApi
// implementation that needs no device) are at hand, read by them.
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

#ifdef QX_HAVE_GENAPI_READERS
#include <arv.h>
#include <libxml/parser.h>
#endif

namespace applettest {
namespace {

using qx::FG_LUT_ENABLE;
using qx::FG_LUT_TYPE;
using qx::FG_PROCESSING_GAIN;
using qx::FG_TRIGGER_LEGACY_MODE;
using qx::FG_TRIGGERMODE;
using qx::FG_WIDTH;
using qx::FG_XOFFSET;

std::string document(const frametest::Exports& x, void** cell, int port) {
  size_t length = 0;
  EXPECT_EQ(0, x.Fg_getParameterInfoXML(cell, port, nullptr, &length));
  std::vector<char> buffer(length, 'x');
  EXPECT_EQ(0, x.Fg_getParameterInfoXML(cell, port, buffer.data(), &length));
  return std::string(buffer.data());
}

// Documents are long: a failure shows the first few lines where two part.
constexpr size_t kShownLines = 3;

// The <Max> of the Integer feature `name` in a document ("" when absent).
std::string shownMaximum(const std::string& xml, const std::string& name) {
  const size_t at = xml.find("<Integer Name='" + name + "'>");
  if (at == std::string::npos) return "";
  const size_t max = xml.find("<Max>", at);
  const size_t end = xml.find("</Max>", max);
  if (max == std::string::npos || end == std::string::npos) return "";
  return xml.substr(max + 5, end - max - 5);
}

// The <AccessMode> of the register behind the feature `name` ("" when absent).
std::string shownAccess(const std::string& xml, const std::string& name) {
  const size_t at = xml.find("Name=\"" + name + "_Reg\">");
  if (at == std::string::npos) return "";
  const size_t mode = xml.find("<AccessMode>", at);
  const size_t end = xml.find("</AccessMode>", mode);
  if (mode == std::string::npos || end == std::string::npos) return "";
  return xml.substr(mode + 12, end - mode - 12);
}

// The document follows every change: a set between the size query and the
// fetch of the text, or between two fetches of the text, is in the text that
// is fetched.  A width set changes the x offset's maximum on every applet; a
// LUT type, LUT switch or legacy-mode set changes only the access of other
// features, and the document fetched after it is the one a fresh object
// renders in that state.
TEST_P(GenICamSuite, DocumentFollowsASetBetweenFetches) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < applet().ports; ++port) {
    SCOPED_TRACE(port);
    int32_t width = 0;
    ASSERT_EQ(0, getInt(cell, FG_WIDTH, &width, port));
    const int32_t other = static_cast<int32_t>(
        width != applet().widthMin ? applet().widthMin : applet().widthMin + applet().widthInc);
    const ParameterInfoNode* xoffset = findTreeNode(x().Fg_getParameterInfo(cell, port), FG_XOFFSET);
    ASSERT_NE(nullptr, xoffset);
    const std::string before = document(x(), cell, port);
    EXPECT_EQ(std::to_string(xoffset->data.u32.max), shownMaximum(before, "FG_XOFFSET"));

    size_t length = 0;
    ASSERT_EQ(0, x().Fg_getParameterInfoXML(cell, port, nullptr, &length));
    ASSERT_EQ(0, setInt(cell, FG_WIDTH, other, port));
    std::vector<char> buffer(length + 4096, 'x');
    size_t room = buffer.size();
    ASSERT_EQ(0, x().Fg_getParameterInfoXML(cell, port, buffer.data(), &room));
    const std::string changed(buffer.data());
    EXPECT_EQ(changed.size() + 1, room);
    EXPECT_NE(before, changed);
    EXPECT_EQ(std::to_string(xoffset->data.u32.max), shownMaximum(changed, "FG_XOFFSET"));
    EXPECT_EQ(changed, document(x(), cell, port));

    ASSERT_EQ(0, setInt(cell, FG_WIDTH, width, port));
    const std::string back = document(x(), cell, port);
    EXPECT_EQ(std::to_string(xoffset->data.u32.max), shownMaximum(back, "FG_XOFFSET"));
    EXPECT_EQ(before, back);
  }

  // Sets that change nothing but another feature's access, each after the
  // sets of `pre` the applet has (a LUT switch opens the processing values).
  const struct {
    int id;
    int32_t value;
    int watched;        // the feature whose access the set changes
    const char* shown;  // its access after the set
    std::vector<Pre> pre;
  } accessChanges[] = {
      {FG_LUT_TYPE, 0, FG_PROCESSING_GAIN, "RO", {{FG_LUT_ENABLE, 1}}},
      {FG_LUT_ENABLE, 1, FG_PROCESSING_GAIN, "RW", {}},
      {FG_TRIGGER_LEGACY_MODE, 1, FG_TRIGGERMODE, "RW", {}},
  };
  for (const auto& c : accessChanges) {
    if (row(c.id) == nullptr || row(c.watched) == nullptr) continue;
    const std::string name = row(c.watched)->name;
    auto prepare = [&](void** object, int port) {
      for (const Pre& p : c.pre) {
        if (row(p.id) == nullptr) continue;
        ASSERT_EQ(0, setInt(object, p.id, static_cast<int32_t>(p.value), port)) << p.id;
      }
    };
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE(std::string(row(c.id)->name) + " port " + std::to_string(port));
      void** object = open();
      ASSERT_NE(nullptr, *object);
      ASSERT_NO_FATAL_FAILURE(prepare(object, port));
      int32_t old = 0;
      ASSERT_EQ(0, getInt(object, c.id, &old, port));
      const std::string before = document(x(), object, port);
      ASSERT_NE(c.shown, shownAccess(before, name));
      ASSERT_EQ(0, setInt(object, c.id, c.value, port));
      const std::string changed = document(x(), object, port);
      EXPECT_EQ(c.shown, shownAccess(changed, name));

      // A fresh object brought to the same state renders it anew.
      void** fresh = open();
      ASSERT_NE(nullptr, *fresh);
      ASSERT_NO_FATAL_FAILURE(prepare(fresh, port));
      ASSERT_EQ(0, setInt(fresh, c.id, c.value, port));
      EXPECT_EQ("", frametest::lineDiff(document(x(), fresh, port), changed, kShownLines));
      x().Fg_FreeGrabber(fresh);

      ASSERT_EQ(0, setInt(object, c.id, old, port));
      EXPECT_EQ("", frametest::lineDiff(before, document(x(), object, port), kShownLines));
      x().Fg_FreeGrabber(object);
    }
  }
}

TEST_P(GenICamSuite, PortsWithoutTreeAnswerNotSupported) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port : {2, 3, 7, -1}) {
    size_t length = 100;
    std::vector<char> buffer(length);
    EXPECT_EQ(-2075, x().Fg_getParameterInfoXML(cell, port, buffer.data(), &length)) << port;
  }
}

#ifdef QX_HAVE_GENAPI_READERS
TEST_P(GenICamSuite, BothPortsGiveDocumentsThatGenApiReadersAccept) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < applet().ports; ++port) {
    SCOPED_TRACE(port);
    const std::string xml = document(x(), cell, port);
    ASSERT_FALSE(xml.empty());

    const std::string url = applet().name + ".xml";
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), url.c_str(), nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    EXPECT_NE(nullptr, doc) << "not well-formed";
    if (doc != nullptr) xmlFreeDoc(doc);

    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    ASSERT_NE(nullptr, gc);
    std::vector<std::string> features = {"FG_WIDTH", "FG_LUT_CUSTOM_FILE", "Root"};
    features.insert(features.end(), applet().features.begin(), applet().features.end());
    for (const std::string& feature : features)
      EXPECT_NE(nullptr, arv_gc_get_node(gc, feature.c_str())) << feature;
    ArvGcNode* width = arv_gc_get_node(gc, "FG_WIDTH");
    ASSERT_TRUE(width != nullptr && ARV_IS_GC_INTEGER(width));
    GError* error = nullptr;
    EXPECT_EQ(applet().widthMin, arv_gc_integer_get_min(ARV_GC_INTEGER(width), &error));
    g_clear_error(&error);
    EXPECT_EQ(applet().widthInc, arv_gc_integer_get_inc(ARV_GC_INTEGER(width), &error));
    g_clear_error(&error);
    for (const NamedId& f : applet().featureMaxima) {
      ArvGcNode* node = arv_gc_get_node(gc, f.name);
      ASSERT_TRUE(node != nullptr && ARV_IS_GC_INTEGER(node)) << f.name;
      EXPECT_EQ(f.id, arv_gc_integer_get_max(ARV_GC_INTEGER(node), &error)) << f.name;
      g_clear_error(&error);
    }
    g_object_unref(gc);
  }
}
#endif

}  // namespace
}  // namespace applettest
