// dogwood's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "DogwoodTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "dogwood";
  s.pluginPath = QX_DOGWOOD_PLUGIN;
  s.shading = false;

  // The parameters in a form of dogwood's own; the region lies inside the
  // camera size (1024 x 1024 after start-up).
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 8, 9, -6000, {}},
          {FG_WIDTH, 512, 1032, -6000, {}},
          {FG_HEIGHT, 480, 1, -6000, {}},
          {FG_XOFFSET, 16, 12, -7080, {{FG_WIDTH, 512}}},
          {FG_YOFFSET, 7, 1024, -6000, {{FG_HEIGHT, 480}}},
          {FG_CAMERA_WIDTH, 2048, 8200, -6000, {}},
          {FG_CAMERA_HEIGHT, 1025, 1, -6000, {}},
          {FG_DEVICETAPGEOMETRY, 36, 44, -6000, {}},
          {FG_FORMAT, 2, 3, -6000, {}},
          {FG_PROCESSING_GAIN, 2.0, 300.0, -6000, {}},
          {FG_BAYERINIT, 1, 4, -6000, {}},
          {FG_SCALINGFACTOR_GREEN, 2.5, 4.0, -6000, {}},
          {FG_SCALINGFACTOR_RED, 0.5, -0.1, -6000, {}},
          {FG_SCALINGFACTOR_BLUE, 3.9990234375, 4.0, -6000, {}},
      },
      false);
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE};
  s.registryCount = 135;
  s.settableCount = 101;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {{0, "FG_TIMEOUT"}, {20, "FG_CAMERA_WIDTH"}, {22, "FG_DEVICETAPGEOMETRY"},
               {60, "FG_BAYERINIT"}, {64, "FG_AREATRIGGERMODE"}, {134, "FG_DIGIO_OUTPUT"}};
  s.idsByName = {{"FG_CAMERA_WIDTH", 110133},         {"FG_CAMERA_HEIGHT", 110137},
                 {"FG_DEVICETAPGEOMETRY", 200367},    {"FG_BAYERINIT", 13020},
                 {"FG_LUT_VALUE_BLUE", 300011},       {"FG_SHADING_GAIN_ENABLE", -2070},
                 {"FG_SHADING_APPLY_SETTINGS", -2070}, {"FG_LUT_VALUE", -2070}};
  // Gray LUT, noise filter and shading of the other applets.
  s.foreignIds = {300001, 110016, 300100, 300102, 300103, 300107, 300108};
  s.pixelDepth = 8;

  s.helpCases = {
      {"FG_WIDTH", 1, "Image width of the acquisition ROI. Limited by X-Offset + Tap Geometry:Camera Width."},
      {"FG_CAMERA_HEIGHT", 0, "Image height of the source camera. This value is limiting the ROI-dimensions."},
      {"FG_OVERFLOW", 1, "Fill level of the buffers."},
      {"FG_BAYERINIT", 1, "Select the Bayer pattern starting at the top left corner."},
      {"FG_XOFFSET", 0, "X-offset of the acquisition ROI."},
      {"FG_EXPOSURE", 0, "FG_EXPOSURE"},
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_SHADING_GAIN_ENABLE", 0, "<-2070>"}};
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 100;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
  s.lutEntries = 256;

  s.designPathCount = 206;
  // Orders 1, 4, 6, 25, 30, 38, 50, 54, 58, 74, 84, 88, 92, 96, 102 and 206 of the
  // resolution list.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_R_LUTcontent"},
                        {3, "Device1_Process0_Bayer_White_BayerInit"},
                        {5, "Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {24, "Device1_Process1_LookupTable_R_LUTcontent"},
                        {29, "Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Select_Select"},
                        {37, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
                        {49, "Device1_Process0_Camera_Format"},
                        {53, "Device1_Process0_Buffer_0_ROI_X_Length"},
                        {57, "Device1_Process0_Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth"},
                        {73, "Device1_Process0_Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent"},
                        {83, "Device1_Process0_Buffer_0_ROI_X_Offset"},
                        {87, "Device1_Process0_Overflow_OverflowOccurred"},
                        {91, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor"},
                        {95, "Device1_Process0_Bayer_White_GreenCoefficient"},
                        {101, "Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number"},
                        {205, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 108}, {FG_FORMAT, 2},          {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_CAMERA_WIDTH, 1024}, {FG_CAMERA_HEIGHT, 1024},
                   {FG_DEVICETAPGEOMETRY, 40},    {FG_PIXELDEPTH, 8},      {FG_BAYERINIT, 2},
                   {FG_LUT_TYPE, 3},              {FG_GEN_WIDTH, 2048},    {FG_GEN_HEIGHT, 512},
                   {FG_EXPOSURE, 4000},           {FG_DIGIO_OUTPUT, 3},    {FG_TRIGGER_LEGACY_MODE, 0}};
  s.startNormalisation = 0;
  s.startReadOnly = {};
  s.slaveReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_CCSEL0, FG_DIGIO_OUTPUT};
  s.slaveValue = {FG_CAMERA_WIDTH, 1024};
  s.readBackFromDesign = triggerReadBackIds();
  // The design quantises the debounce time to steps of 48 ns.
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  s.infoQueries = {
      {848, 0, 0, 0},      {1040, 0, 0, 0},  {2160, 0, 0, 0},      {2192, 0, 0, 0},
      {2560, 0, 0, 0},     {3072, 0, 0, 0},  {3328, 0, 0, 0},      {1045, 0, 0, 1},
      {2816, 0, 0, 1},     {1792, 0, 0, 2},  {1872, 0, 0, 2},      {1888, 0, 0, 2},
      {4608, 0, 0, 2},     {2048, 0, 0, 131076}, {2176, 0, 0, 2628},
      {4624, 0, 0, 1},     {4624, 1, 0, 1},  {4624, 2, 0, -2070},
      {4640, 0, 0, 1},     {4640, 1, 0, 1},  {4640, 2, 0, -2070},
      {4688, 0, 0, 1},     {4688, 1, 0, 1},  {4688, 2, 0, -2070},
      {4656, 0, 0, 0},     {4656, 1, 0, 1},  {4656, 1, 1, -2070},  {4656, 2, 0, -2070},
      {4672, 0, 0, 0},     {4672, 1, 0, 1},  {4672, 1, 1, -2070},  {4672, 2, 0, -2070},
      {4704, 1, 0, 8},     {4704, 0, 0, 8},  {4704, 2, 0, -2070},
  };
  s.infoTexts = {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
       "(Qmx) demosaicing, 8Bit image processing, vertical 2 Tap Sorting, white balancing and "
       "lookup table for two Camera Link BASE configuration grayscale area scan cameras with "
       "Bayer CFA."},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl-base"},
      {4176, "dogwood"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.045427"},
  };
  s.constants = {{"Geometry_1X_2YM", 36},      {"ATM_SYNCHRONIZED", 3}, {"FG_COL24", 2},
                 {"GreenFollowedByRed", 3},    {"FG_APPLY", 1},         {"FG_GRAY", -2070},
                 {"FG_MAX_VALUE", -2070},      {"FG_CL_TRIPLETAP_8_BIT", -2070}};
  s.constantCount = 91;  // 82 names, nine of the trigger names entered twice

  s.portAKeys = 91;
  s.portBKeys = 79;
  s.keysAt = {};
  s.savedLines = {"FG_CAMERA_WIDTH=1024;", "FG_DEVICETAPGEOMETRY=40;", "FG_BAYERINIT=2;"};
  s.settings = {
      {FG_WIDTH, 1, 512, false, 1},          {FG_XOFFSET, 1, 64, false, 1},
      {FG_CAMERA_WIDTH, 0, 4096, false, 0},  {FG_CAMERA_HEIGHT, 1, 2001, false, 1},
      {FG_DEVICETAPGEOMETRY, 1, 36, false, 1},
      {FG_GEN_LINE_GAP, 0, 12, false, 1},    {FG_PROCESSING_GAMMA, 0, 2.0, true, 0},
      {FG_SCALINGFACTOR_RED, 1, 0.5, true, 1},
  };
  s.loadedDesign = {{pn(1, "Buffer_0_ROI_X_Length"), 1, -1, 512, false},
                    {pn(1, "Buffer_0_ROI_X_Offset"), 1, -1, 64, false},
                    {pn(0, "Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth"), 0, -1, 512, false},
                    {pn(1, "Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value"), 1, -1, 999, false},
                    {pn(1, "Bayer_White_RedCoefficient"), 1, -1, 0.5, true}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Bayer Filter", "White Balance", "Image Selector", "Overflow", "Trigger", "ROI",
             "Tap Geometry", "Camera Link"};
  s.categoryCount = 29;
  s.nodeCount = 128;
  s.withoutNode = {FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_NR_OF_CAMS, FG_NR_OF_PROCESSES,
                   FG_DMA_PORT, FG_CAM_PORT, FG_TRANSFER_LEN};

  s.features = {"FG_AREATRIGGERMODE", "FG_CAMERA_WIDTH", "FG_DEVICETAPGEOMETRY", "FG_BAYERINIT"};
  // The region stage before the frame buffer cuts the region; the bank takes
  // the whole camera image.
  s.frameBufferBanks = 0;
  // The region against the camera size: each value answers the new value when
  // accepted and keeps its old one when refused; the maxima the description
  // shows follow.  A camera made smaller than the region is accepted; the
  // region stays, its maxima show 0 where nothing fits, and every value that
  // does not fit is refused until the region is reduced.
  s.regionSequences = {
      {"width on the 1024 x 1024 camera",
       {{FG_WIDTH, 1024, 0}, {FG_WIDTH, 1032, -6000}, {FG_WIDTH, 1020, -7080}, {FG_WIDTH, 4, -6000}},
       {{FG_XOFFSET, 0}, {FG_WIDTH, 1024}}},
      {"x offset after width 512",
       {{FG_WIDTH, 512, 0}, {FG_XOFFSET, 512, 0}, {FG_XOFFSET, 520, -6000}, {FG_XOFFSET, 4, -7080}},
       {{FG_WIDTH, 512}, {FG_XOFFSET, 512}}},
      {"y offset after height 1000",
       {{FG_HEIGHT, 1000, 0}, {FG_YOFFSET, 24, 0}, {FG_YOFFSET, 25, -6000}, {FG_YOFFSET, 3, 0}},
       {{FG_HEIGHT, 1021}, {FG_YOFFSET, 24}}},
      {"height", {{FG_HEIGHT, 1, -6000}, {FG_HEIGHT, 3, 0}}, {{FG_YOFFSET, 1021}}},
      {"camera size range",
       {{FG_CAMERA_WIDTH, 8200, -6000}, {FG_CAMERA_WIDTH, 8192, 0}, {FG_CAMERA_HEIGHT, 8193, -6000},
        {FG_CAMERA_HEIGHT, 7, 0}},
       {{FG_WIDTH, 8192}, {FG_XOFFSET, 7168}}},
      {"camera shrunk below the region",
       {{FG_XOFFSET, 0, 0}, {FG_CAMERA_WIDTH, 512, 0}, {FG_CAMERA_HEIGHT, 100, 0},
        {FG_XOFFSET, 0, -6000}, {FG_YOFFSET, 0, -6000}, {FG_WIDTH, 1024, -6000},
        {FG_HEIGHT, 1024, -6000}, {FG_WIDTH, 512, 0}, {FG_HEIGHT, 100, 0}, {FG_XOFFSET, 0, 0},
        {FG_CAMERA_WIDTH, 8, 0}, {FG_CAMERA_HEIGHT, 2, 0}},
       {{FG_WIDTH, 8}, {FG_XOFFSET, 0}, {FG_HEIGHT, 2}, {FG_YOFFSET, 0}}},
      {"offset beyond a shrunk camera",
       {{FG_CAMERA_WIDTH, 8192, 0}, {FG_WIDTH, 8, 0}, {FG_XOFFSET, 8000, 0}, {FG_CAMERA_WIDTH, 1024, 0},
        {FG_WIDTH, 8, -6000}, {FG_WIDTH, -8, -6000}, {FG_XOFFSET, -8, -6000}},
       {{FG_WIDTH, 8}, {FG_XOFFSET, 1016}}},
  };
  s.widthMin = 8;
  s.widthInc = 8;
  // After the 1024 x 1024 defaults on a 1024 x 1024 camera.
  s.featureMaxima = {{"FG_WIDTH", 1024}, {"FG_HEIGHT", 1024}, {"FG_XOFFSET", 0},
                     {"FG_YOFFSET", 0}, {"FG_CAMERA_WIDTH", 8192}};
  return s;
}

const AppletRecord kDogwood = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kDogwood);

}  // namespace applettest
