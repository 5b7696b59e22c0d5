// teak's record for the shared suites, and their instantiation: spruce's
// record (teak carries spruce's tables) with what teak's profile changes.
#include "../spruce/SpruceRecordData.h"
#include "AppletSuite.h"
#include "TeakTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s = spruceRecordData(qx::thisApplet().tables->parameters);
  s.name = "teak";
  s.pluginPath = QX_TEAK_PLUGIN;

  // The parameters in a form of teak's own: Full camera types, the region
  // 16384 x 65535 in steps of 16 pixels, one colour format, 8-bit processing.
  overrideRows(s.numericCases, {
      {FG_CAMERA_LINK_CAMTYPE, 310, 108, -6000, {}},
      {FG_WIDTH, 16384, 16400, -6000, {}},
      {FG_XOFFSET, 16, 8, -7080, {}},
      {FG_FORMAT, 2, 6, -6000, {}},
      {FG_PROCESSING_GAIN, 2.0, 300.0, -6000, {}},
  });
  s.pixelDepth = 8;
  s.lutEntries = 256;

  s.designPathCount = 104;
  // Orders 1, 6, 29, 30, 41, 42 and 104 of the resolution list.
  s.designPathsAsked = {
      {0, "Device1_Process0_LookupTable_R_LUTcontent"},
      {5, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
      {28, "Device1_Process0_Camera_FullMode"},
      {29, "Device1_Process0_Camera_DvalMode"},
      {40, "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel"},
      {41, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"},
      {103, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  overrideRows(s.startValues, {{FG_CAMERA_LINK_CAMTYPE, 308}, {FG_PIXELDEPTH, 8},
                               {FG_LUT_IN_BITS, 8}, {FG_LUT_OUT_BITS, 8}});
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 308};

  overrideRows(s.infoQueries, {{3328, 0, 0, 1}});
  overrideRows(s.infoTexts, {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
       "(Qmx) demosaicing, 8Bit image processing, white balancing and lookup table for one "
       "Camera Link FULL configuration grayscale area scan camera with Bayer CFA and high "
       "resolution sensor."},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-full"},
      {4176, "teak"},
      {4208, "2.4.1.2.20161220.051424"},
  });
  s.constants = {{"FG_CL_FULL_10_TAP_8_BIT", 310}, {"FG_CL_FULL_8_TAP_8_BIT", 308},
                 {"FG_COL48", -2070},            {"FG_APPLY", 1},
                 {"FG_MAX_RANGE", -2070},        {"FG_CL_TRIPLETAP_8_BIT", -2070},
                 {"PULSEGEN3", 3},               {"CC_VCC", 5},
                 {"GreenFollowedByRed", 3},      {"FG_CL_MEDIUM_12_BIT", -2070},
                 {"FG_MEAN_VALUE", -2070},       {"ATM_SYNCHRONIZED", -2070}};
  s.constantCount = 78;  // entered, with six names entered twice

  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=308;", "FG_BAYERINIT=2;", "FG_FORMAT=2;"};
  // One colour format: the bit alignment is set where spruce sets the format.
  overrideRows(s.settings, {{FG_CAMERA_LINK_CAMTYPE, 0, 310, false, 0}});
  replaceRow(s.settings, FG_FORMAT, Setting{FG_BITALIGNMENT, 0, 0, false, 0});
  // The design follows: both frame-buffer banks, the camera mode of a 10-tap
  // camera, the seventh output (NOT_PULSEGEN3: generator 3, inverted).
  s.loadedDesign = {
      {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 8000, false},
      {p0("Buffer_0_DRAM_A_1_YOffset"), 0, -1, 5535, false},
      {p0("Camera_FullMode"), 0, -1, 1, false},
      {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false}};

  // The region in steps of 16 pixels goes to both banks only (no shading);
  // the offsets turn the Bayer phase.  After each accepted value the
  // partner's described maximum is what the region leaves.
  s.frameBufferBanks = 2;
  s.regionSequences = {};
  s.writeCases = {
      {{}, FG_WIDTH, 16384, 0, bankWrites(2, "XLength", 16384), {{FG_XOFFSET, 0}}},
      {{}, FG_WIDTH, 16400, -6000, {}},
      {{}, FG_WIDTH, 1000, -7080, {}},
      {{}, FG_WIDTH, 16, -6000, {}},
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 16384, -6000, {}},
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 16368, 0, bankWrites(2, "XLength", 16368), {{FG_XOFFSET, 16}}},
      {{}, FG_XOFFSET, 16, 0, joinWrites({bankWrites(2, "XOffset", 16), bayerWrites(2)}), {{FG_WIDTH, 16368}}},
      {{}, FG_XOFFSET, 8, -7080, {}},
      {{{FG_WIDTH, 32}}, FG_XOFFSET, 16352, 0, joinWrites({bankWrites(2, "XOffset", 16352), bayerWrites(2)}),
       {{FG_WIDTH, 32}}},
      {{}, FG_HEIGHT, 0, -6000, {}},
      {{}, FG_HEIGHT, 65535, 0, bankWrites(2, "YLength", 65535), {{FG_YOFFSET, 0}}},
      {{}, FG_HEIGHT, 1024, 0, bankWrites(2, "YLength", 1024), {{FG_YOFFSET, 64511}}},
      {{{FG_HEIGHT, 65535}}, FG_YOFFSET, 1, -6000, {}},
      {{{FG_HEIGHT, 1}}, FG_YOFFSET, 65533, 0, joinWrites({bankWrites(2, "YOffset", 65533), bayerWrites(0)}),
       {{FG_HEIGHT, 2}}},
      {{}, FG_YOFFSET, 64512, -6000, {}},
  };
  s.failingWrites = {};

  s.widthMin = 32;
  s.widthInc = 16;
  return s;
}

const AppletRecord kTeak = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kTeak);

}  // namespace applettest
