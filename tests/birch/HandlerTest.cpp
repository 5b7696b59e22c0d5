// birch's camera, format, region, generator and white-balance handlers: the
// values they take, the design values they write and the limits they update.
// The region's values on the four-pixel grid are rows of its record.
#include <string>
#include <vector>

#include "BirchTestSupport.h"
#include "params/ParameterIds.h"

namespace birchtest {
namespace {

using namespace qx;

TEST_F(BirchTest, RegionSettersWriteBufferAndShadingWindowThenUpdateTheLimits) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    SCOPED_TRACE(port);
    boardsim::clearLog();
    ASSERT_EQ(0, setInt(cell, FG_XOFFSET, 1024, port));
    ASSERT_EQ(0, setInt(cell, FG_WIDTH, 3072, port));
    const auto sets = boardsim::log(boardsim::Op::DesignSet);
    std::vector<std::string> paths;
    for (const auto& e : sets) {
      paths.push_back(e.path);
      EXPECT_EQ(port, e.dma);
    }
    const std::vector<std::string> expected = {
        pn(port, "Buffer_0_DRAM_A_0_XOffset"), pn(port, "Shading_ShadingBuffer_XOffset"),
        pn(port, "Shading_ShadingBuffer_UpdateROI"), pn(port, "Buffer_0_DRAM_A_0_XLength"),
        pn(port, "Shading_ShadingBuffer_XLength"), pn(port, "Shading_ShadingBuffer_UpdateROI")};
    EXPECT_EQ(expected, paths);
    EXPECT_EQ(1024u, lastWrite(pn(port, "Shading_ShadingBuffer_XOffset"), port).integer);
    EXPECT_EQ(3072u, lastWrite(pn(port, "Shading_ShadingBuffer_XLength"), port).integer);
    EXPECT_EQ(1u, lastWrite(pn(port, "Shading_ShadingBuffer_UpdateROI"), port).integer);
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
    EXPECT_EQ(1024u, findTreeNode(roots, FG_XOFFSET)->data.u32.max);
    EXPECT_EQ(3072u, findTreeNode(roots, FG_WIDTH)->data.u32.max);
    ASSERT_EQ(0, setInt(cell, FG_YOFFSET, 3, port));
    EXPECT_EQ(3u, lastWrite(pn(port, "Shading_ShadingBuffer_YOffset"), port).integer);
    EXPECT_EQ(4093u, findTreeNode(roots, FG_HEIGHT)->data.u32.max);
  }
  // A failed write restores the value and skips the limit update.
  boardsim::failPath(pn(0, "Shading_ShadingBuffer_UpdateROI"), -9, 1);
  EXPECT_EQ(-9, setInt(cell, FG_WIDTH, 1024, 0));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_WIDTH, &v, 0));
  EXPECT_EQ(3072, v);
  EXPECT_EQ(1024u, findTreeNode(x().Fg_getParameterInfo(cell, 0), FG_XOFFSET)->data.u32.max);
}

TEST_F(BirchTest, CameraTypeAndFormatTakeTheRgbValuesOnly) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    SCOPED_TRACE(port);
    boardsim::clearLog();
    EXPECT_EQ(0, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 500, port));
    EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty());
    EXPECT_EQ(-6000, setInt(cell, FG_CAMERA_LINK_CAMTYPE, 8, port));
    int32_t v = 0;
    ASSERT_EQ(0, getInt(cell, FG_CAMERA_LINK_CAMTYPE, &v, port));
    EXPECT_EQ(500, v);

    ASSERT_EQ(0, setInt(cell, FG_FORMAT, 6, port));
    EXPECT_EQ(0u, lastWrite(pn(port, "OutputFormat_FG_FORMAT_SelectSource"), port).integer);
    ASSERT_EQ(0, getInt(cell, FG_FORMAT, &v, port));
    EXPECT_EQ(6, v);
    EXPECT_EQ(-6000, setInt(cell, FG_FORMAT, 3, port));
    ASSERT_EQ(0, getInt(cell, FG_FORMAT, &v, port));
    EXPECT_EQ(6, v);
    ASSERT_EQ(0, setInt(cell, FG_FORMAT, 2, port));
    EXPECT_EQ(1u, lastWrite(pn(port, "OutputFormat_FG_FORMAT_SelectSource"), port).integer);
  }
}

TEST_F(BirchTest, WhiteBalanceGainsGoToTheirOwnStage) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Gain {
    int id;
    const char* path;
  };
  for (const Gain& g : {Gain{FG_SCALINGFACTOR_RED, "WhiteBalance_White_RedCoefficient"},
                        Gain{FG_SCALINGFACTOR_GREEN, "WhiteBalance_White_GreenCoefficient"},
                        Gain{FG_SCALINGFACTOR_BLUE, "WhiteBalance_White_BlueCoefficient"}}) {
    for (int port = 0; port < 2; ++port) {
      ASSERT_EQ(0, setDouble(cell, g.id, 2.5, port)) << g.path;
      EXPECT_EQ(2.5, lastWrite(pn(port, g.path), port).real) << g.path;
    }
  }
}

// A gain correction mode switches only the access of the normalisation
// value; the value stays until the next shading apply computes it.
TEST_F(BirchTest, AGainCorrectionModeKeepsTheNormalisationValue) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 3, port));
    ASSERT_EQ(0, setDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, 100.0, port));
    for (int mode : {0, 1, 2, 3}) {
      ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, mode, port));
      double value = -1;
      ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &value, port));
      EXPECT_EQ(100.0, value) << "mode " << mode;
      const auto* node = applettest::findTreeNode(
          x().Fg_getParameterInfo(cell, port), FG_SHADING_GAIN_NORMALIZATION_VALUE);
      ASSERT_NE(nullptr, node);
      EXPECT_EQ(mode == 3 ? 7 : 1, node->accessMode) << "mode " << mode;
    }
  }
}

TEST_F(BirchTest, GeneratorWidthsCountTwoRegisterUnitsPerPixel) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  auto lastRegister = [](uint32_t address) {
    uint64_t v = ~uint64_t{0};
    for (const auto& e : boardsim::log(boardsim::Op::RegisterWrite))
      if (e.address == address && e.result == 0) v = e.registerValue;
    return v;
  };
  ASSERT_EQ(0, setInt(cell, FG_GEN_WIDTH, 65535, 1));
  EXPECT_EQ(2u * 65535u, lastRegister(0x2008));
  EXPECT_EQ(2u * (65535u + 4u), lastRegister(0x200c));
  ASSERT_EQ(0, setInt(cell, FG_GEN_LINE_GAP, 10, 0));
  EXPECT_EQ(2u * (65535u + 10u), lastRegister(0x200c));
  EXPECT_EQ(-6000, setInt(cell, FG_GEN_WIDTH, 65536, 0));
  boardsim::failRegister(0x2008, -77, 1);
  EXPECT_EQ(-77, setInt(cell, FG_GEN_WIDTH, 100, 0));
  int32_t v = 0;
  ASSERT_EQ(0, getInt(cell, FG_GEN_WIDTH, &v, 0));
  EXPECT_EQ(65535, v);
}

}  // namespace
}  // namespace birchtest
