// fir's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "FirTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

// Describes fir to the shared suites as one record, kept as kFir and passed to the instantiation
// at the end. Its region is bounded by a camera size that can itself be set, so region rows depend
// on the camera rows before them: offset plus length must fit the camera at the time of the set.
// Shrinking the camera does not alter a region already stored; the next region set is measured
// against the new size. The maxima, saved lines and loaded design values follow from the start
// values and settings, and have to be changed together with them.
AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "fir";
  s.pluginPath = QX_FIR_PLUGIN;
  s.shading = false;

  // The parameters in a form of fir's own; the region lies inside the
  // camera size (1024 x 1024 after start-up).
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 112, 120, -6000, {}},
          {FG_WIDTH, 512, 1032, -6000, {}},
          {FG_HEIGHT, 480, 1, -6000, {}},
          {FG_XOFFSET, 16, 12, -7080, {{FG_WIDTH, 512}}},
          {FG_YOFFSET, 7, 1024, -6000, {{FG_HEIGHT, 480}}},
          {FG_CAMERA_WIDTH, 2048, 8200, -6000, {}},
          {FG_CAMERA_HEIGHT, 1025, 1, -6000, {}},
          {FG_DEVICETAPGEOMETRY, 36, 33, -6000, {}},
          {FG_FORMAT, 1, 2, -6000, {}},
          {FG_PROCESSING_GAIN, 2000.0, 5000.0, -6000, {}},
      },
      false);
  // One grey lookup table instead of one per colour, so a single table parameter is listed;
  // FG_LUT_VALUE_RED is expected to be unknown below.
  s.pointerIds = {FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE};
  // Row 128 of namesAt is the last of these 129 parameters, as the indices start at 0.
  s.registryCount = 129;
  s.settableCount = 95;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {{0, "FG_TIMEOUT"}, {20, "FG_CAMERA_WIDTH"}, {22, "FG_DEVICETAPGEOMETRY"},
               {51, "FG_LUT_VALUE"}, {58, "FG_AREATRIGGERMODE"}, {128, "FG_DIGIO_OUTPUT"}};
  // The tap-sorting names resolve to ids here, while the Bayer, shading and colour table names
  // must give -2070.
  s.idsByName = {{"FG_CAMERA_WIDTH", 110133},  {"FG_CAMERA_HEIGHT", 110137},
                 {"FG_DEVICETAPGEOMETRY", 200367}, {"FG_LUT_VALUE", 300001},
                 {"FG_BAYERINIT", -2070},      {"FG_SHADING_GAIN_ENABLE", -2070},
                 {"FG_LUT_VALUE_RED", -2070}};
  // Bayer, white balance, colour LUTs, noise filter and shading of the others.
  s.foreignIds = {13020, 13000, 300009, 110016, 300100, 300102, 300103, 300107, 300108};
  // Decides the table length below: 12 bits give 2^12 = 4096 entries.
  s.pixelDepth = 12;

  // The wording for the region and the overflow is specific to applets with tap sorting, so these
  // texts cannot be copied from a record without it. Unknown names give the error code in angle
  // brackets.
  s.helpCases = {
      {"FG_WIDTH", 1, "Image width of the acquisition ROI. Limited by X-Offset + Tap Geometry:Camera Width."},
      {"FG_CAMERA_HEIGHT", 0, "Image height of the source camera. This value is limiting the ROI-dimensions."},
      {"FG_OVERFLOW", 0, "Fill level of the buffers."},
      {"FG_LUT_VALUE", 1, "Field with LUT Values."},
      {"FG_CCSEL0", 0, "FG_CCSEL0"},
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_BAYERINIT", 0, "<-2070>"}};
  // 21 empty, 14 own-name and 94 written texts make up the 129 registered parameters.
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 94;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  s.lutIds = {FG_LUT_VALUE};
  // A single path is enough for the grey table; designPathsAsked shows it once under port 0 at
  // index 0 and once under port 1 at index 20.
  s.lutTables = {"LookupTable_LookupTable_LUTcontent"};
  s.lutEntries = 4096;

  // Indices below run from 0 to 197. A path added to the design's list moves the indices after it,
  // not just this count.
  s.designPathCount = 198;
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
                        {20, "Device1_Process1_LookupTable_LookupTable_LUTcontent"},
                        {29, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
                        {41, "Device1_Process0_Camera_Format"},
                        {49, "Device1_Process0_Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth"},
                        {65, "Device1_Process0_Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent"},
                        {75, "Device1_Process0_Buffer_0_ROI_X_Offset"},
                        {83, "Device1_Process1_Buffer_0_FrameBuffer_Buffer_0_FillLevel"},
                        {93, "Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number"},
                        {197, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  // The camera starts exactly as large as the region, which leaves no room for an offset: both
  // offset maxima are 0 until the region shrinks or the camera grows. Tap geometry 40 is the
  // constant Geometry_1X_2YE listed further down. The generator's 2048 x 512 is independent of the
  // region.
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 108}, {FG_FORMAT, 3},          {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_CAMERA_WIDTH, 1024}, {FG_CAMERA_HEIGHT, 1024},
                   {FG_DEVICETAPGEOMETRY, 40},    {FG_PIXELDEPTH, 12},     {FG_LUT_TYPE, 3},
                   {FG_GEN_WIDTH, 2048},          {FG_GEN_HEIGHT, 512},    {FG_TRIGGER_LEGACY_MODE, 0}};
  s.startNormalisation = 0;
  s.startReadOnly = {};
  s.slaveReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_CCSEL0, FG_DIGIO_OUTPUT};
  // Has to equal the camera width among the start values.
  s.slaveValue = {FG_CAMERA_WIDTH, 1024};
  s.readBackFromDesign = triggerReadBackIds();
  // The design quantises the debounce time to steps of 48 ns.
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  // A first argument of 2 is one past the last port and gives -2070 in the queries that take a
  // port. Query 4656 answers 0 for port 0 and 1 for port 1, and refuses a second argument of 1.
  s.infoQueries = {
      {848, 0, 0, 0},      {1040, 0, 0, 0},  {2160, 0, 0, 0},      {2192, 0, 0, 0},
      {2560, 0, 0, 0},     {3072, 0, 0, 0},  {3328, 0, 0, 0},      {1045, 0, 0, 1},
      {2816, 0, 0, 1},     {1792, 0, 0, 2},  {1872, 0, 0, 2},      {1888, 0, 0, 2},
      {4608, 0, 0, 2},     {2048, 0, 0, 131076}, {2176, 0, 0, 2628},
      {4624, 0, 0, 1},     {4624, 1, 0, 1},  {4624, 2, 0, -2070},
      {4656, 0, 0, 0},     {4656, 1, 0, 1},  {4656, 1, 1, -2070},  {4656, 2, 0, -2070},
      {4672, 0, 0, 0},     {4672, 1, 0, 1},  {4672, 1, 1, -2070},  {4672, 2, 0, -2070},
      {4704, 1, 0, 9},     {4704, 0, 0, 9},  {4704, 2, 0, -2070},
  };
  // The text under 4096 is one string built from adjacent literals, so the spaces before the
  // closing quotes count.
  s.infoTexts = {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 12Bit image processing, "
       "vertical 2 Tap Sorting and lookup table for two Camera Link BASE configuration grayscale "
       "area scan cameras."},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl-base"},
      {4176, "fir"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.045957"},
  };
  // FG_CL_TRIPLETAP_8_BIT must not resolve, in line with camera type 120 being refused among the
  // numeric cases.
  s.constants = {{"Geometry_1X_2YE", 40}, {"Geometry_1X_2YM", 36}, {"FG_GRAY", 3},
                 {"FG_CL_TRIPLETAP_8_BIT", -2070}, {"FG_APPLY", 1}, {"FG_MAX_VALUE", -2070}};
  s.constantCount = 88;  // 79 names, nine of the trigger names entered twice

  s.portAKeys = 87;
  s.portBKeys = 75;
  s.keysAt = {};
  // Both lines show start values, 1024 and 40, so they change with startValues.
  s.savedLines = {"FG_CAMERA_WIDTH=1024;", "FG_DEVICETAPGEOMETRY=40;"};
  // On port 1 the width has to come before the x offset: with the default width of 1024 on a 1024
  // camera an offset of 64 would be refused, while 512 + 64 = 576 fits.
  s.settings = {
      {FG_WIDTH, 1, 512, false, 1},          {FG_XOFFSET, 1, 64, false, 1},
      {FG_CAMERA_WIDTH, 0, 4096, false, 0},  {FG_CAMERA_HEIGHT, 1, 2001, false, 1},
      {FG_DEVICETAPGEOMETRY, 1, 36, false, 1},
      {FG_GEN_LINE_GAP, 0, 12, false, 1},    {FG_PROCESSING_GAMMA, 0, 2.0, true, 0},
  };
  // The camera size reaches the design in derived form. Width 4096 on port 0 becomes 4096 / 8 =
  // 512, and height 2001 on port 1 becomes 2001 / 2 - 1 = 999, the odd line being lost in the
  // integer division. The region's length and offset arrive unchanged.
  s.loadedDesign = {{pn(1, "Buffer_0_ROI_X_Length"), 1, -1, 512, false},
                    {pn(1, "Buffer_0_ROI_X_Offset"), 1, -1, 64, false},
                    {pn(0, "Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth"), 0, -1, 512, false},
                    {pn(1, "Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value"), 1, -1, 999, false}};

  // Differs from a Bayer applet's tree by having Tap Geometry and no Bayer Filter or White
  // Balance.
  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Image Selector", "Overflow", "Trigger", "ROI", "Tap Geometry", "Camera Link"};
  s.categoryCount = 27;
  s.nodeCount = 122;
  s.withoutNode = {FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_TRANSFER_LEN};

  s.features = {"FG_AREATRIGGERMODE", "FG_CAMERA_WIDTH", "FG_DEVICETAPGEOMETRY"};
  // The region stage before the frame buffer cuts the region; the bank takes
  // the whole camera image.
  s.frameBufferBanks = 0;
  // The region against the camera size: accepted, refused, and the limits
  // that follow (never below 0).
  s.regionSequences = {
      {"on the start-up camera of 1024 x 1024",
       {{FG_WIDTH, 1024, 0}, {FG_WIDTH, 1032, -6000}, {FG_WIDTH, 1020, -7080}, {FG_WIDTH, 0, -6000},
        {FG_HEIGHT, 1024, 0}, {FG_HEIGHT, 1025, -6000}, {FG_HEIGHT, 1, -6000}, {FG_HEIGHT, 1023, 0},
        {FG_YOFFSET, 1, 0}, {FG_YOFFSET, 2, -6000}}},
      {"a smaller camera leaves the region alone but refuses new offsets",
       {{FG_CAMERA_WIDTH, 512, 0}, {FG_XOFFSET, 0, -6000}, {FG_WIDTH, 1024, -6000},
        {FG_WIDTH, 256, 0}, {FG_XOFFSET, 256, 0}, {FG_XOFFSET, 264, -6000}, {FG_XOFFSET, 4, -7080}}},
      {"an offset beyond the camera refuses every width: no wrap-around",
       {{FG_CAMERA_WIDTH, 8192, 0}, {FG_WIDTH, 8, 0}, {FG_XOFFSET, 8000, 0},
        {FG_CAMERA_WIDTH, 1024, 0}, {FG_WIDTH, 8, -6000}, {FG_WIDTH, -8, -6000},
        {FG_XOFFSET, 0, 0}, {FG_WIDTH, 1024, 0}}},
      {"the start-up region", {}, {{FG_WIDTH, 1024}, {FG_YOFFSET, 0}}},
      {"a camera below the region gives 0", {{FG_CAMERA_WIDTH, 512, 0}},
       {{FG_WIDTH, 512}, {FG_XOFFSET, 0}}},
      {"a camera 4000 lines high", {{FG_CAMERA_WIDTH, 512, 0}, {FG_CAMERA_HEIGHT, 4000, 0}},
       {{FG_HEIGHT, 4000}, {FG_YOFFSET, 2976}}},
      {"y offset 100 on it",
       {{FG_CAMERA_WIDTH, 512, 0}, {FG_CAMERA_HEIGHT, 4000, 0}, {FG_YOFFSET, 100, 0}},
       {{FG_HEIGHT, 3900}}},
      {"a camera below the y offset: the height's maximum stays at its minimum",
       {{FG_CAMERA_HEIGHT, 8192, 0}, {FG_YOFFSET, 3000, 0}, {FG_CAMERA_HEIGHT, 2000, 0}},
       {{FG_HEIGHT, 2}, {FG_YOFFSET, 976}}},
      {"a region that fits the narrower camera is taken again",
       {{FG_CAMERA_WIDTH, 8192, 0}, {FG_WIDTH, 2176, 0}, {FG_XOFFSET, 2048, 0},
        {FG_CAMERA_WIDTH, 3392, 0}, {FG_XOFFSET, 1224, -6000}, {FG_XOFFSET, 1216, 0},
        {FG_XOFFSET, 2048, -6000}, {FG_WIDTH, 1344, 0}, {FG_XOFFSET, 2048, 0}},
       {{FG_WIDTH, 1344}, {FG_XOFFSET, 2048}}},
      {"a region that fits the lower camera is taken again",
       {{FG_CAMERA_HEIGHT, 8192, 0}, {FG_YOFFSET, 3000, 0}, {FG_CAMERA_HEIGHT, 2000, 0},
        {FG_HEIGHT, 2, -6000}, {FG_YOFFSET, 977, -6000}, {FG_YOFFSET, 976, 0}},
       {{FG_HEIGHT, 1024}, {FG_YOFFSET, 976}}},
  };
  // The region's values reach the region stage.
  s.writeCases = {
      {{}, FG_WIDTH, 256, 0, {{"Buffer_0_ROI_X_Length", 256}}},
      {{{FG_WIDTH, 256}}, FG_XOFFSET, 64, 0, {{"Buffer_0_ROI_X_Offset", 64}}},
      {{}, FG_HEIGHT, 1000, 0, {{"Buffer_0_ROI_Y_Length", 1000}}},
      {{{FG_CAMERA_HEIGHT, 4000}}, FG_YOFFSET, 100, 0, {{"Buffer_0_ROI_Y_Offset", 100}}},
  };
  // Every design write of the tap sorting and the camera size (the region's
  // come with its write cases).
  s.failingWrites = {
      {"Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent", FG_DEVICETAPGEOMETRY, 36},
      {"Buffer_0_verticalTS_RightLeftMode_TapMirrorMode_LUTcontent", FG_DEVICETAPGEOMETRY, 36},
      {"Buffer_0_MirrorParCompensation_TapMirrorMode_LUTcontent", FG_DEVICETAPGEOMETRY, 36},
      {"Buffer_0_SelectTaps_Tap0_SELECT_Value", FG_DEVICETAPGEOMETRY, 36},
      {"Buffer_0_SelectTaps_Tap1_SELECT_Value", FG_DEVICETAPGEOMETRY, 36},
      {"Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth", FG_CAMERA_WIDTH, 2048},
      {"Buffer_0_Width_LineLength", FG_CAMERA_WIDTH, 2048},
      {"Buffer_0_verticalTS_RightLeft_WidthDiv8Minus1_Value", FG_CAMERA_WIDTH, 2048},
      {"Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageHeight", FG_CAMERA_HEIGHT, 2048},
      {"Buffer_0_verticalTS_Height_AppendNumber", FG_CAMERA_HEIGHT, 2048},
      {"Buffer_0_verticalTS_TopBottom_HeightDiv2_TopBottom_Divisor", FG_CAMERA_HEIGHT, 2048},
      {"Buffer_0_verticalTS_TopBottom_HeightDiv2_TopDownSplit_Number", FG_CAMERA_HEIGHT, 2048},
      {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", FG_CAMERA_HEIGHT, 2048},
  };
  // Narrowest width, and the step is the same size. Height differs: it starts at 2 and moves in
  // steps of 1, so 1 is refused and 1023 is accepted.
  s.widthMin = 8;
  // The step is reported only for values in range. On a 1024 camera a width of 1020 gets -7080,
  // while 1032, a multiple of 8, gets -6000 for being too wide. Offsets use the same step, so 4 is
  // refused where 256 fits.
  s.widthInc = 8;
  // After the 1024 x 1024 defaults on a 1024 x 1024 camera.
  s.featureMaxima = {{"FG_WIDTH", 1024}, {"FG_HEIGHT", 1024}, {"FG_XOFFSET", 0},
                     {"FG_YOFFSET", 0}, {"FG_CAMERA_WIDTH", 8192}};
  return s;
}

// Initialised before main together with the other namespace-scope objects of this file; it is
// const and local to the file, so no other record can clash with it.
const AppletRecord kFir = makeRecord();

}  // namespace

// Stands after kFir because the name must be declared by then, and outside the unnamed namespace
// but still inside applettest.
QX_INSTANTIATE_APPLET_SUITES(kFir);

}  // namespace applettest
