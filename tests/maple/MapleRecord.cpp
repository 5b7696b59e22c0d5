// maple's record for the shared suites, and their instantiation: larch's
// record (maple carries larch's tables) with what maple's profile changes.
#include "../larch/LarchRecordData.h"
#include "AppletSuite.h"
#include "MapleTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s = larchRecordData();
  s.name = "maple";
  s.pluginPath = QX_MAPLE_PLUGIN;

  // The parameters in a form of maple's own: Base camera types up to triple
  // tap, a 4096 x 4096 region in steps of 4 pixels.
  overrideRows(s.numericCases, {
      {FG_CAMERA_LINK_CAMTYPE, 120, 9, -6000, {}},
      {FG_WIDTH, 516, 4100, -6000, {}},
      {FG_XOFFSET, 12, 6, -7080, {}},
  });

  s.designPathCount = 115;
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_R_LUTcontent"},
                        {3, "Device1_Process0_Bayer_White_BayerInit"},
                        {7, "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1"},
                        {9, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {32, "Device1_Process0_TripleTapExtraction_EnableTripleTap_SelectSource"},
                        {34, "Device1_Process0_Camera_Format"},
                        {38, "Device1_Process0_Shading_ShadingBuffer_UpdateROI"},
                        {48, "Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value"},
                        {52, "Device1_Process0_Bayer_White_GreenCoefficient"},
                        {114, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  overrideRows(s.startValues, {{FG_CAMERA_LINK_CAMTYPE, 108}});
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 108};

  overrideRows(s.infoQueries, {{3072, 0, 0, 0}});
  overrideRows(s.infoTexts, {
      {4176, "maple"},
      {4208, "2.4.1.2.20161220.045130"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-base"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer (Qmx) "
       "demosaicing, 12Bit image processing, shading correction, white balancing and lookup table "
       "for one Camera Link BASE configuration grayscale area scan camera with Bayer CFA."},
  });
  s.constants = {{"FG_CL_TRIPLETAP_8_BIT", 120}, {"GreenFollowedByRed", 3}, {"GREENFOLLOWEDBYRED", -2070}, {"FG_COL48", 6}, {"FG_COL24", 2},
                 {"RedFollowedByGreen", 2}, {"PULSEGEN2", 2}, {"CC_GND", 4},
                 {"CC_NOT_STROBEPULSE", 8}, {"fg_yes", -2070}, {" FG_YES", -2070},
                 {"ATM_SYNCHRONIZED", -2070}, {"FG_GRAY", -2070}};
  s.constantCount = 84;  // assignments

  overrideRows(s.settings, {{FG_CAMERA_LINK_CAMTYPE, 0, 112, false, 0}});
  // The design follows: camera format (dual tap 12 bit, code 7), output format
  // with its trash switch, the frame-buffer bank and the shading window (x in
  // units of 4 pixels),
  // the seventh output, the blue white-balance coefficient, the LUT.
  s.loadedDesign = {{p0("Camera_Format"), 0, -1, 7, false},
                    {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
                    {p0("OutputFormat_VirtualTrash_EnableTrash_Value"), 0, -1, 0, false},
                    {p0("Buffer_0_DRAM_A_0_XLength"), 0, -1, 2048, false},
                    {p0("Shading_ShadingBuffer_XLength"), 0, -1, 512, false},
                    {p0("Shading_ShadingBuffer_XOffset"), 0, -1, 16, false},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("Bayer_White_BlueCoefficient"), 0, -1, 1.5, true},
                    {p0("LookupTable_G_LUTcontent"), 0, 1, 2, false}};

  // The region: one frame-buffer bank and one shading buffer (x in units of
  // four pixels), the offsets turning the Bayer phase between the two.
  s.frameBufferBanks = 1;
  s.writeCases = {
      {{}, FG_WIDTH, 8, 0, joinWrites({bankWrites(1, "XLength", 8), shadingWindowWrites(1, "XLength", 2)})},
      {{}, FG_WIDTH, 4096, 0,
       joinWrites({bankWrites(1, "XLength", 4096), shadingWindowWrites(1, "XLength", 1024)})},
      {{{FG_WIDTH, 96}, {FG_XOFFSET, 4000}}, FG_WIDTH, 96, 0,
       joinWrites({bankWrites(1, "XLength", 96), shadingWindowWrites(1, "XLength", 24)})},
      {{{FG_WIDTH, 8}}, FG_XOFFSET, 4088, 0,
       joinWrites({bankWrites(1, "XOffset", 4088), bayerWrites(2), shadingWindowWrites(1, "XOffset", 1022)})},
      {{}, FG_HEIGHT, 2, 0, joinWrites({bankWrites(1, "YLength", 2), shadingWindowWrites(1, "YLength", 2)})},
      // An odd y offset turns the Bayer phase.
      {{{FG_HEIGHT, 2}}, FG_YOFFSET, 4093, 0,
       joinWrites({bankWrites(1, "YOffset", 4093), bayerWrites(0), shadingWindowWrites(1, "YOffset", 4093)})},
      {{}, FG_WIDTH, 4, -6000, {}},
      {{}, FG_WIDTH, 10, -7080, {}},
      {{{FG_WIDTH, 96}, {FG_XOFFSET, 4000}}, FG_WIDTH, 100, -6000, {}},
      {{}, FG_XOFFSET, 6, -7080, {}},
      {{}, FG_XOFFSET, 3076, -6000, {}},
      {{}, FG_HEIGHT, 1, -6000, {}},
      {{}, FG_YOFFSET, 3073, -6000, {}},
  };

  s.widthMin = 8;
  s.widthInc = 4;
  return s;
}

const AppletRecord kMaple = makeRecord();

}  // namespace

const AppletRecord& mapleRecord() { return kMaple; }

QX_INSTANTIATE_APPLET_SUITES(kMaple);

}  // namespace applettest
