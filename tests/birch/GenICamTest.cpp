// The GenICam documents of birch's ports, read by libxml2 and by aravis (a
// GenApi implementation that needs no device).
#include <arv.h>
#include <libxml/parser.h>

#include "BirchTestSupport.h"

namespace birchtest {
namespace {

class BirchGenICam : public BirchTest {
 protected:
  std::string document(void** cell, int port) {
    size_t length = 0;
    EXPECT_EQ(0, x().Fg_getParameterInfoXML(cell, port, nullptr, &length));
    std::vector<char> buffer(length, 'x');
    EXPECT_EQ(0, x().Fg_getParameterInfoXML(cell, port, buffer.data(), &length));
    return std::string(buffer.data());
  }
};

TEST_F(BirchGenICam, BothPortsGiveDocumentsThatGenApiReadersAccept) {
  void** cell = open();
  for (int port = 0; port < 2; ++port) {
    SCOPED_TRACE(port);
    const std::string xml = document(cell, port);
    ASSERT_FALSE(xml.empty());

    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "birch.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    EXPECT_NE(nullptr, doc) << "not well-formed";
    if (doc != nullptr) xmlFreeDoc(doc);

    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    ASSERT_NE(nullptr, gc);
    for (const char* feature : {"FG_WIDTH", "FG_AREATRIGGERMODE", "FG_TRIGGER_FRAMESPERSECOND",
                                "FG_LUT_CUSTOM_FILE", "Root"}) {
      EXPECT_NE(nullptr, arv_gc_get_node(gc, feature)) << feature;
    }
    ArvGcNode* width = arv_gc_get_node(gc, "FG_WIDTH");
    ASSERT_TRUE(width != nullptr && ARV_IS_GC_INTEGER(width));
    GError* error = nullptr;
    EXPECT_EQ(4, arv_gc_integer_get_min(ARV_GC_INTEGER(width), &error));
    g_clear_error(&error);
    g_object_unref(gc);
  }
}

TEST_F(BirchGenICam, PortsWithoutTreeAnswerNotSupported) {
  void** cell = open();
  for (int port : {2, 3, 7, -1}) {
    size_t length = 100;
    std::vector<char> buffer(length);
    EXPECT_EQ(-2075, x().Fg_getParameterInfoXML(cell, port, buffer.data(), &length)) << port;
  }
}

}  // namespace
}  // namespace birchtest
