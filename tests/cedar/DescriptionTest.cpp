// cedar's description trees: the twelve-bit limits, the noise filter and the
// access flags only cedar has, and its events.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "CedarTables.h"
#include "CedarTestSupport.h"
#include "params/ParameterIds.h"

namespace cedartest {
namespace {

using namespace qx;

TEST_F(CedarTest, TheGrayNodesCarryTheTwelveBitLimits) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  for (int port = 0; port < 2; ++port) {
    const ParameterInfoNode* head = x().Fg_getParameterInfo(cell, port);
    const ParameterInfoNode* width = findNode(head, FG_WIDTH);
    ASSERT_NE(nullptr, width);
    EXPECT_EQ(8u, width->data.u32.min);
    EXPECT_EQ(8u, width->data.u32.inc);
    const ParameterInfoNode* xoff = findNode(head, FG_XOFFSET);
    ASSERT_NE(nullptr, xoff);
    EXPECT_EQ(8u, xoff->data.u32.inc);
    const ParameterInfoNode* lut = findNode(head, FG_LUT_VALUE);
    ASSERT_NE(nullptr, lut);
    EXPECT_EQ(PI_INT_ARRAY, lut->kind);
    EXPECT_EQ(4096, lut->data.intArray.size);
    EXPECT_EQ(0, lut->data.intArray.min);
    EXPECT_EQ(4095, lut->data.intArray.max);
    const ParameterInfoNode* gain = findNode(head, FG_PROCESSING_GAIN);
    ASSERT_NE(nullptr, gain);
    EXPECT_EQ(4096.0, gain->data.dbl.max);
    const ParameterInfoNode* norm = findNode(head, FG_SHADING_GAIN_NORMALIZATION_VALUE);
    ASSERT_NE(nullptr, norm);
    EXPECT_EQ(4095.0, norm->data.dbl.max);
    EXPECT_EQ(1, norm->accessMode);  // read-only until the custom mode
    const ParameterInfoNode* threshold = findNode(head, FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD);
    ASSERT_NE(nullptr, threshold);
    EXPECT_EQ(4095u, threshold->data.u32.max);
    EXPECT_STREQ("Dead Pixel Interpolation Threshold", threshold->displayName);
    const ParameterInfoNode* dead = findNode(head, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE);
    ASSERT_NE(nullptr, dead);
    EXPECT_STREQ("Dead Pixel Interpolation ", dead->displayName);
    // The noise filter has a top category of its own.
    const ParameterInfoNode* filterRoot = head;
    while (filterRoot != nullptr && std::string(filterRoot->displayName) != "Noise Filter")
      filterRoot = filterRoot->nextRoot;
    ASSERT_NE(nullptr, filterRoot);
    ASSERT_EQ(1, filterRoot->data.category.childCount);
    EXPECT_EQ(FG_NOISEFILTER, filterRoot->data.category.children[0]->id);
    const ParameterInfoNode* cam = findNode(head, FG_CAMERA_LINK_CAMTYPE);
    ASSERT_NE(nullptr, cam);
    ASSERT_EQ(9, cam->data.enumeration.entryCount);
    EXPECT_EQ(120, cam->data.enumeration.entryValues[8]);
    EXPECT_STREQ("FG_CL_TRIPLETAP_8_BIT", cam->data.enumeration.entryConstNames[8]);
    const ParameterInfoNode* format = findNode(head, FG_FORMAT);
    ASSERT_NE(nullptr, format);
    ASSERT_EQ(2, format->data.enumeration.entryCount);
    EXPECT_STREQ("Gray 8bit", format->data.enumeration.entryNames[0]);
    EXPECT_EQ(1, format->data.enumeration.entryValues[1]);
    const ParameterInfoNode* atm = findNode(head, FG_AREATRIGGERMODE);
    ASSERT_NE(nullptr, atm);
    EXPECT_EQ(port == 0 ? 3 : 4, atm->data.enumeration.entryCount);
  }
  // The gain correction mode opens the normalisation value in custom mode
  // only, and leaves the value itself to the next shading apply.
  for (int mode : {2, 0, 1}) {
    ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, mode, 1));
    double norm = 0;
    ASSERT_EQ(0, getDouble(cell, FG_SHADING_GAIN_NORMALIZATION_VALUE, &norm, 1));
    EXPECT_EQ(4095.0, norm) << mode;
  }
  ASSERT_EQ(0, setInt(cell, FG_SHADING_GAIN_CORRECTION_MODE, 3, 1));
  EXPECT_EQ(7, findNode(x().Fg_getParameterInfo(cell, 1), FG_SHADING_GAIN_NORMALIZATION_VALUE)->accessMode);
  EXPECT_EQ(1, findNode(x().Fg_getParameterInfo(cell, 0), FG_SHADING_GAIN_NORMALIZATION_VALUE)->accessMode);
}

TEST_F(CedarTest, EventsMapTheStandardNamesOfBothCameras) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  struct Event {
    const char* name;
    uint64_t mask;
  };
  // Indexes of cedar's hardware applet (all of kind 1).
  for (const Event& e : {Event{"FG_OVERFLOW_CAM0", 1ull << 0}, Event{"FG_START_OF_FRAME_CAM_PORT_0", 1ull << 1},
                         Event{"FG_TRIGGER_INPUT0_RISING", 1ull << 3}, Event{"FG_TRIGGER_OUTPUT_CAM0", 1ull << 23},
                         Event{"FG_OVERFLOW_CAM1", 1ull << 24}, Event{"FG_TRIGGER_OUTPUT_CAM1", 1ull << 31},
                         Event{"Device1_Process0_Overflow_Overflow", 1ull << 0}})
    EXPECT_EQ(e.mask, x().Fg_getEventMask(cell, e.name)) << e.name;
  // Masks that only port 0's list names give the design name back (their
  // design events are of kind 1); the shared and port-1 ones the standard name.
  EXPECT_STREQ("Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart",
               x().Fg_getEventName(cell, 1ull << 1));
  EXPECT_STREQ("FG_START_OF_FRAME_CAM_PORT_1", x().Fg_getEventName(cell, 1ull << 25));
  EXPECT_STREQ("FG_TRIGGER_INPUT0_RISING", x().Fg_getEventName(cell, 1ull << 3));
  EXPECT_EQ(0u, x().Fg_getEventMask(cell, "FG_NO_SUCH_EVENT"));
  EXPECT_EQ(-2070, x().Fg_getLastErrorNumber(cell));
}

}  // namespace
}  // namespace cedartest
