// rowan's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "RowanTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "rowan";
  s.pluginPath = QX_ROWAN_PLUGIN;
  s.shading = false;
  s.ports = 1;

  // The parameters in a form of rowan's own; the region lies inside the
  // camera image (1024 x 1024 after start-up), x in steps of 16 pixels.
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 212, 216, -6000, {}},
          {FG_CAMERA_WIDTH, 8192, 8200, -6000, {}},
          {FG_CAMERA_HEIGHT, 3, 8193, -6000, {}},
          {FG_DEVICETAPGEOMETRY, 58565, 58571, -6000, {}},
          {FG_WIDTH, 1024, 1040, -6000, {}},
          {FG_HEIGHT, 1024, 1, -6000, {}},
          {FG_XOFFSET, 16, 8, -7080, {{FG_WIDTH, 512}}},
          {FG_YOFFSET, 1, 25, -6000, {{FG_HEIGHT, 1000}}},
          {FG_FORMAT, 6, 3, -6000, {}},
          {FG_PROCESSING_GAIN, 2.0, 5000.0, -6000, {}},
          {FG_BAYERINIT, 1, 4, -6000, {}},
          {FG_SCALINGFACTOR_GREEN, 2.5, 4.0, -6000, {}},
          {FG_SCALINGFACTOR_RED, 0.5, -0.1, -6000, {}},
          {FG_SCALINGFACTOR_BLUE, 3.9990234375, 4.0, -6000, {}},
          // with the queue on, pulses are queued rather than refused while the
          // simulated generator reports itself busy
          {FG_SENDSOFTWARETRIGGER, 2, 2041, -6000,
           {{FG_TRIGGERQUEUE_MODE, 1}, {FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}}},
          {FG_TRIGGEROUT_SELECT4, 10, 12, -6000, {}},
          {FG_TRIGGEROUT_SELECT5, 10, 12, -6000, {}},
          {FG_TRIGGEROUT_SELECT6, 10, 12, -6000, {}},
          {FG_TRIGGEROUT_SELECT7, 10, 12, -6000, {}},
      },
      qx::thisApplet().tables->parameters);
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE};
  // 139 named parameters and the unnamed help-text query reach the dispatch:
  // 105 settable, 35 read-only.
  s.registryCount = 139;
  s.settableCount = 105;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {{0, "FG_TIMEOUT"},           {18, "FG_WIDTH"},
               {20, "FG_CAMERA_WIDTH"},      {22, "FG_DEVICETAPGEOMETRY"},
               {60, "FG_BAYERINIT"},         {64, "FG_AREATRIGGERMODE"},
               {114, "FG_TRIGGEROUT_SELECT4"}, {138, "FG_DIGIO_OUTPUT"}};
  s.idsByName = {{"FG_WIDTH", 100},
                 {"FG_TRIGGER_FRAMESPERSECOND", 90},
                 {"FG_TRIGGER_LEGACY_MODE", 300254},
                 {"FG_BAYERINIT", 13020},
                 {"FG_CAMERA_WIDTH", 110133},
                 {"FG_CAMERA_HEIGHT", 110137},
                 {"FG_DEVICETAPGEOMETRY", 200367},
                 {"FG_LUT_VALUE_BLUE", 300011},
                 {"FG_TRIGGEROUT_SELECT7", 300247},
                 {"FG_SHADING_OFFSET_ENABLE", -2070},
                 {"FG_SHADING_GAIN_ENABLE", -2070},
                 {"FG_SHADING_BLACK_FILENAME", -2070},
                 {"FG_SHADING_GRAY_FILENAME", -2070},
                 {"FG_SHADING_GAIN_CORRECTION_MODE", -2070},
                 {"FG_SHADING_GAIN_NORMALIZATION_VALUE", -2070},
                 {"FG_SHADING_APPLY_SETTINGS", -2070},
                 {"FG_LUT_VALUE", -2070},
                 {"fg_width", -2070}};
  // Shading, noise filter and gray LUT of the other applets.
  s.foreignIds = {300100, 300101, 300102, 300103, 300106, 300107, 300108, 110016, 300001};
  s.pixelDepth = 12;

  s.helpCases = {
      {"FG_TRANSFER_LEN", 0, ""},
      {"FG_EXPOSURE", 0, "FG_EXPOSURE"},
      {"FG_CAMERA_LINK_CAMTYPE", 0, "Select the Camera Link Mode."},
      {"FG_WIDTH", 0, "Image width of the acquisition ROI. Limited by X-Offset + Tap Geometry:Camera Width."},
      {"FG_CAMERA_HEIGHT", 0, "Image height of the source camera. This value is limiting the ROI-dimensions."},
      {"FG_OVERFLOW", 0, "Fill level of the buffers."},
      {"FG_GEN_START", 0, ""},
      {"FG_BAYERINIT", 0, "Select the Bayer pattern starting at the top left corner."},
      {"FG_SCALINGFACTOR_BLUE", 0, "Blue gain of the Bayer white balancing."},
      {"FG_TRIGGEROUT_SELECT6", 0,
       "Select the output source. Note the differing pin allocation for each camera."},
      {"FG_SHADING_OFFSET_ENABLE", 0, "<-2070>"},
      {"FG_SHADING_APPLY_SETTINGS", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 104;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
  s.lutEntries = 4096;

  s.designPathCount = 118;
  // Orders 1, 4, 6, 29, 31, 33, 41, 47, 49, 50, 51, 54, 58 and 118 of the
  // resolution list.
  s.designPathsAsked = {
      {0, "Device1_Process0_LookupTable_R_LUTcontent"},
      {3, "Device1_Process0_Bayer_White_BayerInit"},
      {5, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
      {28, "Device1_Process0_Camera_Format"},
      {30, "Device1_Process0_Buffer_0_ROI_X_Length"},
      {32, "Device1_Process0_Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth"},
      {40, "Device1_Process0_Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent"},
      {46, "Device1_Process0_Buffer_0_SelectTaps_Tap3_SELECT_Value"},
      {48, "Device1_Process0_Buffer_0_ROI_Y_Offset"},
      {49, "Device1_Process0_Overflow_OverflowOccurred"},
      {50, "Device1_Process0_Buffer_0_FrameBuffer_Buffer_0_FillLevel"},
      {53, "Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value"},
      {57, "Device1_Process0_Bayer_White_GreenCoefficient"},
      {117, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 208}, {FG_FORMAT, 2},         {FG_WIDTH, 1024},
                   {FG_CAMERA_WIDTH, 1024},       {FG_CAMERA_HEIGHT, 1024},
                   {FG_DEVICETAPGEOMETRY, 58570}, {FG_GEN_HEIGHT, 512},
                   {FG_HEIGHT, 1024},             {FG_XOFFSET, 0},       {FG_YOFFSET, 0},
                   {FG_PIXELDEPTH, 12},           {FG_LUT_IN_BITS, 12},  {FG_LUT_OUT_BITS, 12},
                   {FG_BAYERINIT, 2},             {FG_LUT_TYPE, 3},      {FG_GEN_WIDTH, 2048},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4},       {FG_APPLET_ID, 0},
                   {FG_TRIGGEROUT_SELECT1, 7},    {FG_TRIGGEROUT_SELECT7, 5},
                   {FG_TRIGGER_LEGACY_MODE, 0},   {FG_SCALINGFACTOR_GREEN, 1.0},
                   {FG_SCALINGFACTOR_RED, 1.0},   {FG_SCALINGFACTOR_BLUE, 1.0}};
  s.startNormalisation = 0;
  s.startReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_DIGIO_OUTPUT};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 208};
  s.readBackFromDesign = triggerReadBackIds();
  // The design quantises the debounce time to steps of 48 ns.
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  s.infoQueries = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 1},
      {1872, 0, 0, 1},    {1888, 0, 0, 1},    {2048, 0, 0, 131076}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 1},    {3328, 0, 0, 0},    {4608, 0, 0, 1},    {4624, 0, 0, 1},
      {4624, 1, 0, -2070}, {4640, 0, 0, 1},   {4640, 1, 0, -2070}, {4656, 0, 0, 0},
      {4656, 1, 0, -2070}, {4656, 0, 1, -2070}, {4672, 0, 0, 0},  {4672, 1, 0, -2070},
      {4688, 0, 0, 1},    {4688, 1, 0, -2070}, {4704, 0, 0, 10},  {4704, 1, 0, -2070},
      {4704, 4294967295u, 0, -2070}, {5000, 0, 0, -2130},
  };
  s.infoTexts = {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
       "(Qmx) demosaicing, vertical TopBottom 4 Tap Sorting, 12Bit image processing, white "
       "balancing and lookup table for one Camera Link MEDIUM configuration grayscale area scan "
       "camera with Bayer CFA."},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-medium"},
      {4176, "rowan"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.052051"},
  };
  s.constants = {{"FG_CL_MEDIUM_12_BIT", 212},   {"Geometry_2XM_2YE", 58565},
                 {"Geometry_2XE_2YE", 58570},     {"GreenFollowedByBlue", 0},
                 {"FG_COL48", 6},                 {"FG_APPLY", 1},
                 {"PULSEGEN3", 3},                {"CC_NOT_STROBEPULSE", 8},
                 {"FG_CL_MEDIUM_RGB_36", -2070},  {"FG_CL_DUALTAP_12_BIT", -2070},
                 {"Geometry_1X_2YE", -2070},      {"ATM_SYNCHRONIZED", -2070}};
  s.constantCount = 83;  // entered, with six names entered twice

  s.portAKeys = 95;
  s.portBKeys = 0;
  s.keysAt = {{0, "FG_TIMEOUT"},
              {6, "FG_CAMERA_WIDTH"},
              {8, "FG_DEVICETAPGEOMETRY"},
              {28, "FG_LUT_CUSTOM_FILE"},
              {33, "FG_BAYERINIT"},
              {34, "FG_SCALINGFACTOR_GREEN"},
              {37, "FG_AREATRIGGERMODE"},
              {77, "FG_TRIGGEROUT_SELECT7"},
              {80, "FG_TRIGGER_LEGACY_MODE"},
              {94, "FG_DIGIO_OUTPUT"}};
  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=208;", "FG_CAMERA_WIDTH=1024;", "FG_DEVICETAPGEOMETRY=58570;",
                  "FG_BAYERINIT=2;", "FG_FORMAT=2;"};
  s.settings = {
      {FG_WIDTH, 0, 512, false, 0},         {FG_XOFFSET, 0, 64, false, 0},
      {FG_HEIGHT, 0, 1000, false, 0},       {FG_YOFFSET, 0, 23, false, 0},
      {FG_DEVICETAPGEOMETRY, 0, 58560, false, 0},
      {FG_CAMERA_LINK_CAMTYPE, 0, 210, false, 0},
      {FG_FORMAT, 0, 6, false, 0},          {FG_GEN_LINE_GAP, 0, 12, false, 0},
      {FG_PROCESSING_GAMMA, 0, 1.23456789012, true, 0}, {FG_SCALINGFACTOR_RED, 0, 0.5, true, 0},
      {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: the region stage, the tap selects and mirror tables,
  // the camera format of a Medium 10-bit camera, the output format with its
  // trash switch, the seventh output (NOT_PULSEGEN3: generator 3, inverted).
  s.loadedDesign = {
      {p0("Buffer_0_ROI_X_Length"), 0, -1, 512, false},
      {p0("Buffer_0_ROI_Y_Offset"), 0, -1, 23, false},
      {p0("Buffer_0_SelectTaps_Tap3_SELECT_Value"), 0, -1, 3, false},
      {p0("Camera_Format"), 0, -1, 1, false},
      {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
      {p0("OutputFormat_VirtualTrash_EnableTrash_Value"), 0, -1, 0, false},
      {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Bayer Filter", "White Balance", "Image Selector", "Overflow", "Trigger", "ROI",
             "Tap Geometry", "Camera Link"};
  s.categoryCount = 29;
  s.nodeCount = 132;
  s.withoutNode = {FG_TRANSFER_LEN, FG_NR_OF_PROCESSES, FG_NR_OF_DMAS, FG_NR_OF_CAMS,
                   FG_DMA_PORT,     FG_CAM_PORT,        FG_APC_STOP_TIMEOUT};

  s.features = {"FG_CAMERA_LINK_CAMTYPE", "FG_DEVICETAPGEOMETRY", "FG_BAYERINIT", "FG_FORMAT",
                "FG_TRIGGEROUT_SELECT7"};
  // The region stage before the frame buffer cuts the region; the bank takes
  // the whole camera image.
  s.frameBufferBanks = 0;
  // The region against the camera size: accepted, refused, and no
  // wrap-around once the camera is smaller than the region.
  s.regionSequences = {
      {"on the start-up camera of 1024 x 1024",
       {{FG_WIDTH, 1024, 0}, {FG_WIDTH, 1040, -6000}, {FG_WIDTH, 1000, -7080}, {FG_WIDTH, 0, -6000},
        {FG_XOFFSET, 16, -6000}, {FG_WIDTH, 512, 0}, {FG_XOFFSET, 8, -7080}, {FG_XOFFSET, 16, 0},
        {FG_XOFFSET, 512, 0}, {FG_XOFFSET, 528, -6000}, {FG_HEIGHT, 1000, 0},
        {FG_YOFFSET, 1, 0}, {FG_YOFFSET, 24, 0}, {FG_YOFFSET, 25, -6000}, {FG_HEIGHT, 1001, -6000},
        {FG_HEIGHT, 1, -6000}, {FG_YOFFSET, -1, -6000}}},
      {"a smaller camera is taken; what no longer fits is refused",
       {{FG_CAMERA_WIDTH, 512, 0}, {FG_XOFFSET, 0, -6000}, {FG_WIDTH, 1024, -6000},
        {FG_WIDTH, 256, 0}, {FG_XOFFSET, 256, 0}, {FG_XOFFSET, 272, -6000},
        {FG_CAMERA_HEIGHT, 2, 0}, {FG_YOFFSET, 0, -6000}, {FG_HEIGHT, 2, 0}, {FG_YOFFSET, 0, 0}}},
      {"an x offset beyond the camera refuses every width and offset",
       {{FG_CAMERA_WIDTH, 8192, 0}, {FG_WIDTH, 16, 0}, {FG_XOFFSET, 8000, 0},
        {FG_CAMERA_WIDTH, 1024, 0}, {FG_WIDTH, 16, -6000}, {FG_WIDTH, -16, -6000},
        {FG_XOFFSET, 1024, -6000}, {FG_XOFFSET, 0, 0}, {FG_WIDTH, 1024, 0}}},
      {"a y offset beyond the camera refuses every height and offset",
       {{FG_CAMERA_HEIGHT, 8192, 0}, {FG_HEIGHT, 2, 0}, {FG_YOFFSET, 8190, 0},
        {FG_CAMERA_HEIGHT, 100, 0}, {FG_HEIGHT, 2, -6000}, {FG_HEIGHT, -2, -6000},
        {FG_YOFFSET, 99, -6000}, {FG_YOFFSET, 0, 0}, {FG_HEIGHT, 100, 0}}},
  };
  // The description's limits follow the camera size; after a shrink below
  // the region they show the minimum (16 for the width, 2 for the height, 0
  // for the offsets), never a negative or wrapped value.
  const struct {
    RegionStep step;
    int64_t widthMax, heightMax, xOffsetMax, yOffsetMax;
  } limits[] = {
      {{FG_CAMERA_WIDTH, 1024, 0}, 1024, 1024, 0, 0},
      {{FG_CAMERA_WIDTH, 4096, 0}, 4096, 1024, 3072, 0},
      {{FG_WIDTH, 512, 0}, 4096, 1024, 3584, 0},
      {{FG_XOFFSET, 1024, 0}, 3072, 1024, 3584, 0},
      {{FG_CAMERA_HEIGHT, 2048, 0}, 3072, 2048, 3584, 1024},
      {{FG_YOFFSET, 1000, 0}, 3072, 1048, 3584, 1024},
      {{FG_CAMERA_WIDTH, 512, 0}, 16, 1048, 0, 1024},  // below offset + width
      {{FG_CAMERA_HEIGHT, 512, 0}, 16, 2, 0, 0},       // below offset + height
      {{FG_CAMERA_HEIGHT, 8192, 0}, 16, 7192, 0, 7168},
  };
  std::vector<RegionStep> steps;
  for (const auto& l : limits) {
    steps.push_back(l.step);
    s.regionSequences.push_back({"limits after " + std::to_string(steps.size()) + " sets", steps,
                                 {{FG_WIDTH, l.widthMax},
                                  {FG_HEIGHT, l.heightMax},
                                  {FG_XOFFSET, l.xOffsetMax},
                                  {FG_YOFFSET, l.yOffsetMax}}});
  }
  // The region's values reach the region stage; the offsets' parity turns
  // the Bayer pattern both Bayer stages get (RedFollowedByGreen, 2; an odd
  // line 0; x offsets are multiples of 16).
  s.writeCases = {
      {{}, FG_WIDTH, 512, 0, {{"Buffer_0_ROI_X_Length", 512}}},
      {{}, FG_HEIGHT, 1000, 0, {{"Buffer_0_ROI_Y_Length", 1000}}},
      {{{FG_WIDTH, 512}}, FG_XOFFSET, 16, 0, joinWrites({{{"Buffer_0_ROI_X_Offset", 16}}, bayerWrites(2)})},
      {{{FG_HEIGHT, 1000}}, FG_YOFFSET, 1, 0, joinWrites({{{"Buffer_0_ROI_Y_Offset", 1}}, bayerWrites(0)})},
      {{{FG_HEIGHT, 1000}}, FG_YOFFSET, 2, 0, joinWrites({{{"Buffer_0_ROI_Y_Offset", 2}}, bayerWrites(2)})},
  };
  // The tap sorting's, the camera size's and the camera type's writes (the
  // region's come with its write cases).
  s.failingWrites = {
      {"Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent", FG_DEVICETAPGEOMETRY, 58565},
      {"Buffer_0_verticalTS_RightLeftMode_TapMirrorMode_LUTcontent", FG_DEVICETAPGEOMETRY, 58565},
      {"Buffer_0_MirrorParCompensation_TapMirrorMode_LUTcontent", FG_DEVICETAPGEOMETRY, 58565},
      {"Buffer_0_SelectTaps_Tap0_SELECT_Value", FG_DEVICETAPGEOMETRY, 58560},
      {"Buffer_0_SelectTaps_Tap3_SELECT_Value", FG_DEVICETAPGEOMETRY, 58560},
      {"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth", FG_CAMERA_WIDTH, 512},
      {"Buffer_0_WidthDIV2_LineLength", FG_CAMERA_WIDTH, 512},
      {"Buffer_0_verticalTS_RightLeft_WidthDiv16Minus1_Value", FG_CAMERA_WIDTH, 512},
      {"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageHeight", FG_CAMERA_HEIGHT, 512},
      {"Buffer_0_verticalTS_TopBottom_Height_TopBottom_Divisor", FG_CAMERA_HEIGHT, 512},
      {"Buffer_0_verticalTS_TopBottom_Height_TopDownSplit_Number", FG_CAMERA_HEIGHT, 512},
      {"Buffer_0_verticalTS_Heightx2_AppendNumber", FG_CAMERA_HEIGHT, 512},
      {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", FG_CAMERA_HEIGHT, 512},
      {"Camera_Format", FG_CAMERA_LINK_CAMTYPE, 212},
  };
  s.widthMin = 16;
  s.widthInc = 16;
  // after the defaults: a 1024 x 1024 region filling the 1024 x 1024 camera
  s.featureMaxima = {{"FG_WIDTH", 1024}, {"FG_HEIGHT", 1024}, {"FG_XOFFSET", 0},
                     {"FG_YOFFSET", 0}, {"FG_CAMERA_WIDTH", 8192}};
  return s;
}

const AppletRecord kRowan = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kRowan);

}  // namespace applettest
