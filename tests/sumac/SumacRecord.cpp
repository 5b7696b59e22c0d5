// sumac's record for the shared suites, and their instantiation: spruce's
// record (sumac carries spruce's tables) with what sumac's profile changes.
#include "../spruce/SpruceRecordData.h"
#include "AppletSuite.h"
#include "SumacTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s = spruceRecordData(qx::thisApplet().tables->parameters);
  s.name = "sumac";
  s.pluginPath = QX_SUMAC_PLUGIN;

  // The parameters in a form of sumac's own: Medium camera types; the region
  // is 16384 x 65535, widths and x offsets in steps of 16, heights from 4.
  overrideRows(s.numericCases, {
      {FG_CAMERA_LINK_CAMTYPE, 212, 120, -6000, {}},
      {FG_WIDTH, 16384, 16400, -6000, {}},
      {FG_HEIGHT, 65535, 3, -6000, {}},
      {FG_XOFFSET, 32, 8, -7080, {}},
  });

  s.designPathCount = 107;
  // Orders 1, 6, 29, 30, 43 and 107 of the resolution list.
  s.designPathsAsked = {
      {0, "Device1_Process0_LookupTable_R_LUTcontent"},
      {5, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
      {28, "Device1_Process0_Camera_Format"},
      {29, "Device1_Process0_Camera_UseDval"},
      {42, "Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value"},
      {106, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  overrideRows(s.startValues, {{FG_CAMERA_LINK_CAMTYPE, 208}});
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 208};

  overrideRows(s.infoQueries, {{3072, 0, 0, 1}});
  overrideRows(s.infoTexts, {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
       "(Qmx) demosaicing, 12Bit image processing, white balancing and lookup table for one "
       "Camera Link MEDIUM configuration grayscale area scan camera with Bayer CFA and high "
       "resolution sensor."},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-medium"},
      {4176, "sumac"},
      {4208, "2.4.1.2.20161220.052334"},
  });
  s.constants = {{"FG_CL_MEDIUM_12_BIT", 212}, {"FG_CL_TRIPLETAP_8_BIT", -2070},
                 {"FG_COL48", 6},                {"FG_APPLY", 1},
                 {"PULSEGEN3", 3},               {"CC_VCC", 5},
                 {"GreenFollowedByRed", 3},      {"FG_CL_DUALTAP_12_BIT", -2070},
                 {"FG_MEAN_VALUE", -2070},       {"ATM_SYNCHRONIZED", -2070}};
  s.constantCount = 74;  // every name once

  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=208;", "FG_BAYERINIT=2;", "FG_FORMAT=2;"};
  overrideRows(s.settings, {{FG_CAMERA_LINK_CAMTYPE, 0, 212, false, 0}});
  // The design follows: both frame-buffer banks, the camera format of a
  // Medium 12-bit camera, the output format with its trash switch, the
  // seventh output (NOT_PULSEGEN3: generator 3, inverted).
  s.loadedDesign = {
      {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 8000, false},
      {p0("Buffer_0_DRAM_A_1_YOffset"), 0, -1, 5535, false},
      {p0("Camera_Format"), 0, -1, 2, false},
      {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
      {p0("OutputFormat_VirtualTrash_EnableTrash_Value"), 0, -1, 0, false},
      {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false}};

  // The region in steps of 16 pixels with heights from 4 lines, in both
  // frame-buffer banks; the offsets turn the Bayer phase.  After each accepted
  // value the partner's described maximum is what the region leaves.
  s.regionSequences = {};
  s.writeCases = {
      {{{FG_XOFFSET, 0}}, FG_WIDTH, 16, 0, bankWrites(2, "XLength", 16), {{FG_XOFFSET, 16368}}},
      {{}, FG_WIDTH, 8, -6000, {}},
      {{}, FG_WIDTH, 24, -7080, {}},
      {{}, FG_WIDTH, -16, -6000, {}},
      {{{FG_WIDTH, 16}, {FG_XOFFSET, 16}}, FG_WIDTH, 16384, -6000, {}},
      {{{FG_WIDTH, 16}, {FG_XOFFSET, 16}}, FG_WIDTH, 16368, 0, bankWrites(2, "XLength", 16368),
       {{FG_XOFFSET, 16}}},
      {{}, FG_HEIGHT, 3, -6000, {}},
      {{}, FG_HEIGHT, 4, 0, bankWrites(2, "YLength", 4), {{FG_YOFFSET, 65531}}},
      {{}, FG_HEIGHT, 5, 0, bankWrites(2, "YLength", 5), {{FG_YOFFSET, 65530}}},
      {{}, FG_HEIGHT, 65535, 0, bankWrites(2, "YLength", 65535), {{FG_YOFFSET, 0}}},
      {{}, FG_XOFFSET, 16, 0, joinWrites({bankWrites(2, "XOffset", 16), bayerWrites(2)}), {{FG_WIDTH, 16368}}},
      {{}, FG_XOFFSET, 8, -7080, {}},
      {{}, FG_XOFFSET, -16, -6000, {}},
      {{{FG_HEIGHT, 4}}, FG_YOFFSET, 65531, 0, joinWrites({bankWrites(2, "YOffset", 65531), bayerWrites(0)}),
       {{FG_HEIGHT, 4}}},
      {{{FG_HEIGHT, 4}}, FG_YOFFSET, 65532, -6000, {}},
  };
  // No triple-tap stage: the camera format and the output format.
  s.failingWrites = {
      {"Camera_Format", FG_CAMERA_LINK_CAMTYPE, 212},
      {"OutputFormat_FG_FORMAT_SelectSource", FG_FORMAT, 6},
      {"OutputFormat_VirtualTrash_EnableTrash_Value", FG_FORMAT, 6},
  };

  s.widthInc = 16;
  return s;
}

const AppletRecord kSumac = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kSumac);

}  // namespace applettest
