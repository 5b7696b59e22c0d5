// linden's record for the shared suites, and their instantiation: larch's
// record (linden carries larch's tables) with what linden's profile changes.
#include "../larch/LarchRecordData.h"
#include "AppletSuite.h"
#include "LindenTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s = larchRecordData();
  s.name = "linden";
  s.pluginPath = QX_LINDEN_PLUGIN;

  // The parameters in a form of linden's own: Full camera types, a 4096 x
  // 4096 region in steps of 16 pixels, one colour format, 8-bit processing
  // and normalisation; its own height case follows the width's.
  overrideRows(s.numericCases, {
      {FG_CAMERA_LINK_CAMTYPE, 310, 208, -6000, {}},
      {FG_WIDTH, 512, 4112, -6000, {}},
      {FG_XOFFSET, 16, 8, -7080, {}},
      {FG_FORMAT, 2, 6, -6000, {}},
      {FG_PROCESSING_GAIN, 2.0, 300.0, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 200.0, 256.0, -6000, {}},
  });
  placeRowAfter(s.numericCases, FG_WIDTH, NumericCase{FG_HEIGHT, 4096, 1, -6000, {}});
  s.pixelDepth = 8;
  s.lutEntries = 256;

  s.designPathCount = 121;
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_R_LUTcontent"},
                        {3, "Device1_Process0_Bayer_White_BayerInit"},
                        {10, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {33, "Device1_Process0_Camera_FullMode"},
                        {34, "Device1_Process0_Camera_DvalMode"},
                        {43, "Device1_Process0_Shading_ShadingBuffer_0_YLength"},
                        {55, "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel"},
                        {58, "Device1_Process0_Bayer_White_GreenCoefficient"},
                        {120, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  overrideRows(s.startValues, {{FG_CAMERA_LINK_CAMTYPE, 308}, {FG_PIXELDEPTH, 8},
                               {FG_LUT_IN_BITS, 8}, {FG_LUT_OUT_BITS, 8}});
  s.startNormalisation = 255.0;
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 308};

  overrideRows(s.infoQueries, {{3072, 0, 0, 0}, {3328, 0, 0, 1}});
  overrideRows(s.infoTexts, {
      {4176, "linden"},
      {4208, "2.4.1.2.20161220.051303"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-full"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer (Qmx) "
       "demosaicing, 8Bit image processing, shading correction, white balancing and lookup table "
       "for one Camera Link FULL configuration grayscale area scan camera with Bayer CFA."},
  });
  s.constants = {{"FG_CL_FULL_10_TAP_8_BIT", 310}, {"FG_CL_MEDIUM_8_BIT", -2070},
                 {"FG_MAX_RANGE", 2}, {"FG_COL48", -2070}, {"FG_COL24", 2},
                 {"RedFollowedByGreen", 2}, {"PULSEGEN2", 2}, {"CC_GND", 4},
                 {"CC_NOT_STROBEPULSE", 8}, {"fg_yes", -2070}, {" FG_YES", -2070},
                 {"ATM_SYNCHRONIZED", -2070}, {"FG_GRAY", -2070}};
  s.constantCount = 82;  // assignments; 76 names

  overrideRows(s.settings, {{FG_CAMERA_LINK_CAMTYPE, 0, 310, false, 0},
                            {FG_FORMAT, 0, 2, false, 0},
                            {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, 200.5, true, 0}});
  // The design follows: camera mode, both frame-buffer banks, both shading
  // windows (x in units of 4 pixels), the seventh output, the blue
  // white-balance coefficient, the LUT.
  s.loadedDesign = {{p0("Camera_FullMode"), 0, -1, 1, false},
                    {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 2048, false},
                    {p0("Shading_ShadingBuffer_1_XLength"), 0, -1, 512, false},
                    {p0("Shading_ShadingBuffer_0_XOffset"), 0, -1, 16, false},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("Bayer_White_BlueCoefficient"), 0, -1, 1.5, true},
                    {p0("LookupTable_G_LUTcontent"), 0, 1, 2, false}};

  s.frameBufferBanks = 2;

  // The region in steps of 16 pixels: both banks, then each shading
  // buffer's window (x in units of four pixels) with its UpdateROI; the
  // offsets turn the Bayer phase between the two.
  s.writeCases = {
      {{}, FG_WIDTH, 4096, 0,
       joinWrites({bankWrites(2, "XLength", 4096), shadingWindowWrites(2, "XLength", 1024)})},
      {{}, FG_WIDTH, 4100, -6000, {}},
      {{}, FG_WIDTH, 1000, -7080, {}},
      {{}, FG_WIDTH, 16, -6000, {}},
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 4096, -6000, {}},
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 4080, 0,
       joinWrites({bankWrites(2, "XLength", 4080), shadingWindowWrites(2, "XLength", 1020)})},
      {{}, FG_XOFFSET, 8, -7080, {}},
      {{{FG_WIDTH, 32}}, FG_XOFFSET, 4064, 0,
       joinWrites({bankWrites(2, "XOffset", 4064), bayerWrites(2), shadingWindowWrites(2, "XOffset", 1016)})},
      {{}, FG_HEIGHT, 1, -6000, {}},
      {{}, FG_HEIGHT, 4096, 0,
       joinWrites({bankWrites(2, "YLength", 4096), shadingWindowWrites(2, "YLength", 4096)})},
      {{}, FG_YOFFSET, 3, 0,
       joinWrites({bankWrites(2, "YOffset", 3), bayerWrites(0), shadingWindowWrites(2, "YOffset", 3)})},
      {{}, FG_YOFFSET, 3073, -6000, {}},
  };

  s.widthMin = 32;
  s.widthInc = 16;
  return s;
}

const AppletRecord kLinden = makeRecord();

}  // namespace

const AppletRecord& lindenRecord() { return kLinden; }

QX_INSTANTIATE_APPLET_SUITES(kLinden);

}  // namespace applettest
