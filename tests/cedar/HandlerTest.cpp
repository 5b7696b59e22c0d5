// cedar's camera, format, region and generator rules as they reach the design.
#include <string>
#include <vector>

#include "CedarTestSupport.h"
#include "params/ParameterIds.h"

namespace cedartest {
namespace {

using namespace qx;

// One case: the camera type and generator switch that go in, then the integers expected in the
// three design writes, in the order in which they are logged.
struct Routing {
  int32_t camType;
  int32_t genEnable;
  uint64_t select, trash, format;
};

// Select is 1 for type 120 with the generator off and 0 in the other cases, and trash is its
// opposite. The format code depends on the camera type alone: 120 gives 7 with the generator on or
// off.
TEST_F(CedarTest, CameraTypesRouteTripleTapThroughTheExtractionStage) {
  const Routing cases[] = {
      {120, 0, 1, 0, 7}, {120, 1, 0, 1, 7}, {112, 0, 0, 1, 7}, {8, 0, 0, 1, 0},
      {16, 0, 0, 1, 4},  {108, 0, 0, 1, 5}, {110, 1, 0, 1, 6},
  };
  for (const Routing& c : cases) {
    for (int port = 0; port < 2; ++port) {
      SCOPED_TRACE("type " + std::to_string(c.camType) + " gen " + std::to_string(c.genEnable) +
                   " port " + std::to_string(port));
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      // The switch is set through port 0 even when port 1 is tested, and port 1's routing still
      // follows it, so both ports share one setting. It comes before clearLog so that its own
      // writes stay out of the count below.
      ASSERT_EQ(0, setInt(cell, FG_GEN_ENABLE, c.genEnable, 0));
      boardsim::clearLog();
      ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, c.camType, port));
      const auto sets = boardsim::log(boardsim::Op::DesignSet);
      // The log is not filtered by path, so a count of three also rules out further design writes.
      // The indexes below then pin the order.
      ASSERT_EQ(3u, sets.size());
      EXPECT_EQ(pn(port, "TripleTapExtraction_EnableTripleTap_SelectSource"), sets[0].path);
      EXPECT_EQ(c.select, sets[0].value.integer);
      EXPECT_EQ(pn(port, "TripleTapExtraction_VirtualTrash_EnableTrash_Value"), sets[1].path);
      EXPECT_EQ(c.trash, sets[1].value.integer);
      EXPECT_EQ(pn(port, "Camera_Format"), sets[2].path);
      EXPECT_EQ(c.format, sets[2].value.integer);
      for (const auto& s : sets) EXPECT_EQ(port, s.dma);
      x().Fg_FreeGrabber(cell);
    }
  }
}

TEST_F(CedarTest, UnknownCameraTypesAreRefused) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int32_t bad : {500, 208, 9, -1}) EXPECT_EQ(-6000, setInt(cell, FG_CAMERA_LINK_CAMTYPE, bad, 0));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_CAMERA_LINK_CAMTYPE, &v, 0));
  // 108 is the type the object had before the four refused calls, so none of them left a trace.
  EXPECT_EQ(108, v);
}

// The switch is set through port 1, yet the writes appear on port 0. Port 1 is also at type 120
// but gets no select write; it takes the switch into account when its own camera type is next set,
// as the routing cases show.
TEST_F(CedarTest, TheGeneratorSwitchReroutesOnlyPortZero) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 120, 0));
  ASSERT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 120, 1));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_GEN_ENABLE, 1, 1));
  EXPECT_EQ(0u, lastWrite(p0("TripleTapExtraction_EnableTripleTap_SelectSource"), 0).integer);
  EXPECT_EQ(1u, lastWrite(p0("TripleTapExtraction_VirtualTrash_EnableTrash_Value"), 0).integer);
  EXPECT_TRUE(designSets(p1("TripleTapExtraction_EnableTripleTap_SelectSource")).empty());
  EXPECT_EQ(1u, boardsim::log(boardsim::Op::RegisterWrite).size());
  // Switching off through the other port restores port 0's triple tap route without setting the
  // camera type again.
  ASSERT_EQ(0, setInt(cell, FG_GEN_ENABLE, 0, 0));
  EXPECT_EQ(1u, lastWrite(p0("TripleTapExtraction_EnableTripleTap_SelectSource"), 0).integer);
}

TEST_F(CedarTest, OutputFormatsWriteTheirSelectorCode) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Case {
    int32_t format;
    int rc;
    uint64_t code;
  };
  for (int port = 0; port < 2; ++port) {
    for (const Case& c : {Case{1, 0, 0}, Case{3, 0, 1}, Case{2, -6000, 0}, Case{6, -6000, 0}}) {
      boardsim::clearLog();
      EXPECT_EQ(c.rc, setInt(cell, FG_FORMAT, c.format, port)) << c.format;
      const auto sets = designSets(pn(port, "OutputFormat_FG_FORMAT_SelectSource"));
      // A refused format must not reach the design at all, so the selector may have no logged
      // write, not even one of the old code.
      if (c.rc != 0) {
        EXPECT_TRUE(sets.empty());
        continue;
      }
      ASSERT_EQ(1u, sets.size());
      EXPECT_EQ(c.code, sets[0].value.integer);
    }
  }
}

TEST_F(CedarTest, TheRegionMovesInStepsOfEightPixels) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  // 1020 is 127.5 steps of 8, which gives the step error -7080. A value on the step but out of
  // range gives -6000 instead.
  EXPECT_EQ(-7080, setInt(cell, FG_WIDTH, 1020, 0));
  EXPECT_EQ(0, setInt(cell, FG_WIDTH, 1024, 0));
  EXPECT_EQ(0, setInt(cell, FG_WIDTH, 4096, 0));
  // The width has to shrink before the offset can move, since offset plus width may not pass 4096.
  // With offset 8, a width of 4096 would end at 4104 and is refused.
  ASSERT_EQ(0, setInt(cell, FG_WIDTH, 1024, 0));
  EXPECT_EQ(0, setInt(cell, FG_XOFFSET, 8, 0));
  EXPECT_EQ(-6000, setInt(cell, FG_WIDTH, 4096, 0));
  EXPECT_EQ(-7080, setInt(cell, FG_XOFFSET, 4, 0));
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 3072, 0));
  // The design takes the offset in units of four pixels: 3072 / 4 = 768.
  EXPECT_EQ(768u, lastWrite(p0("Shading_ShadingBuffer_XOffset"), 0).integer);
  EXPECT_EQ(1u, lastWrite(p0("Shading_ShadingBuffer_UpdateROI"), 0).integer);
  const ParameterInfoNode* width = findNode(x().Fg_getParameterInfo(cell, 0), FG_WIDTH);
  ASSERT_NE(nullptr, width);
  // The limit in the description tree moves with the offset: 4096 - 3072 = 1024.
  EXPECT_EQ(1024u, width->data.u32.max);
  // The other port's region is its own.
  int32_t v = -1;
  ASSERT_EQ(0, getInt(cell, FG_XOFFSET, &v, 1));
  EXPECT_EQ(0, v);
}

}  // namespace
}  // namespace cedartest
