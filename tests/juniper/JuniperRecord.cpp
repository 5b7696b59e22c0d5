// juniper's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "JuniperTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

// Gathers in one value what the shared suites expect of juniper: codes, counts, texts, start-up
// values and design writes. makeRecord fills the record once, kJuniper keeps the result as a
// constant, and the macro at the end hands it to the suites. Many entries depend on one another:
// positions and counts describe the same lists, and start values return as saved lines and maxima.
// A changed parameter therefore usually touches several fields. Error codes stand where a value
// would otherwise be: -6000 for a value out of range, -7080 for one off its step, -2070 for a name
// or index that is not known.
AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "juniper";
  // The same macro is what the Juniper fixture in JuniperTest.cpp returns from pluginPath, so the
  // shared suites and the special cases exercise one plugin.
  s.pluginPath = QX_JUNIPER_PLUGIN;
  // With a single port, the rows below use port 0 and portBKeys is 0.
  s.ports = 1;

  // The parameters in a form of juniper's own; the region lies inside the
  // camera size (1024 x 1024 after start-up), in steps of 16 pixels.
  s.numericCases = withCommonCases({
      {FG_CAMERA_LINK_CAMTYPE, 210, 214, -6000, {}},
      {FG_WIDTH, 512, 1040, -6000, {}},
      {FG_HEIGHT, 480, 1, -6000, {}},
      {FG_XOFFSET, 16, 8, -7080, {{FG_WIDTH, 512}}},
      {FG_YOFFSET, 7, 1024, -6000, {{FG_HEIGHT, 480}}},
      {FG_CAMERA_WIDTH, 2048, 8208, -6000, {}},
      {FG_CAMERA_HEIGHT, 1025, 1, -6000, {}},
      {FG_DEVICETAPGEOMETRY, 58565, 40, -6000, {}},
      {FG_FORMAT, 1, 2, -6000, {}},
      {FG_NOISEFILTER, 1, 2, -6000, {}},
      {FG_PROCESSING_GAIN, 2000.0, 5000.0, -6000, {}},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 2, -6000, {}},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 200, 4096, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 3000.0, 4096.0, -6000, {}},
      {FG_TRIGGEROUT_SELECT4, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT5, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT6, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT7, 10, 12, -6000, {}},
  });
  // These do not fit the single-number rows above: the shading file names are set as text, and
  // FG_LUT_VALUE stands for a whole table, described by the lut fields below.
  s.pointerIds = {FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE, FG_SHADING_BLACK_FILENAME,
                  FG_SHADING_GRAY_FILENAME};
  // 143 named parameters and the unnamed help-text query reach the dispatch:
  // 109 settable, 35 read-only.
  s.registryCount = 143;
  s.settableCount = 109;
  // 109 + 35 = 144 is one more than registryCount because the unnamed query counts here but not
  // there. A new parameter raises registryCount and one of these two.
  s.readOnlyCount = 35;
  s.hostCount = 7;
  // Positions count from 0, so 142 is the last of the 143 names. A parameter inserted in the
  // middle shifts each later position; the samples are spread out to show where a shift begins.
  s.namesAt = {{0, "FG_TIMEOUT"},       {20, "FG_CAMERA_WIDTH"},        {22, "FG_DEVICETAPGEOMETRY"},
               {47, "FG_NOISEFILTER"},  {118, "FG_TRIGGEROUT_SELECT4"}, {142, "FG_DIGIO_OUTPUT"}};
  // A negative entry is the expected error, not an id. The colour names belong here because this
  // gray applet has one table, FG_LUT_VALUE, and none per colour.
  s.idsByName = {{"FG_CAMERA_WIDTH", 110133},   {"FG_DEVICETAPGEOMETRY", 200367},
                 {"FG_NOISEFILTER", 110016},    {"FG_LUT_VALUE", 300001},
                 {"FG_TRIGGEROUT_SELECT7", 300247},
                 {"FG_LUT_VALUE_RED", -2070},   {"FG_SCALINGFACTOR_GREEN", -2070},
                 {"FG_BAYERINIT", -2070}};
  s.foreignIds = {13020, 13000, 300009, 300239};
  // Agrees with FG_PIXELDEPTH and both LUT bit widths in startValues, and with the 4096 table
  // entries.
  s.pixelDepth = 12;

  // Samples of the outcomes a help query can have: an empty text, the parameter's own name, a
  // written sentence, and the error code in angle brackets for a name that is not known. The first
  // three kinds are counted just below.
  s.helpCases = {
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_EXPOSURE", 0, "FG_EXPOSURE"},
      {"FG_WIDTH", 0, "Image width of the acquisition ROI. Limited by X-Offset + Tap Geometry:Camera Width."},
      {"FG_CAMERA_HEIGHT", 0, "Image height of the source camera. This value is limiting the ROI-dimensions."},
      {"FG_OVERFLOW", 0, "Fill level of the buffers."},
      {"FG_FILLLEVEL", 0, "Fill level of the buffers."},
      {"FG_NOISEFILTER", 0, "Enable or disable the noise filter."},
      {"FG_TRIGGEROUT_SELECT6", 0,
       "Select the output source. Note the differing pin allocation for each camera."},
      {"FG_BAYERINIT", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  // The three help-text counts split the named parameters without overlap: 21 + 14 + 108 = 143,
  // which is registryCount. Giving a parameter its first real text moves one from an upper count
  // to writtenHelpTexts.
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 108;
  // Exceptions to the full stop that closes the written texts sampled in helpCases.
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED",
                              "FG_SHADING_GAIN_CORRECTION_MODE"};

  s.lutIds = {FG_LUT_VALUE};
  s.lutTables = {"LookupTable_LookupTable_LUTcontent"};
  // One entry for each 12-bit input level: 2 to the power 12 is 4096, following FG_LUT_IN_BITS.
  s.lutEntries = 4096;

  s.designPathCount = 129;
  // Positions count from 0, so 128 is the last of the 129 paths. The order matters as much as the
  // spelling: a path added early moves the later ones.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
                        {6, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {29, "Device1_Process0_Camera_Format"},
                        {39, "Device1_Process0_Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth"},
                        {53, "Device1_Process0_Buffer_0_SelectTaps_Tap3_SELECT_Value"},
                        {62, "Device1_Process0_Buffer_0_FrameBuffer_Buffer_1_FillLevel"},
                        {128, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  s.stateGain = 4096;
  s.stateGainType = 2;
  // The region starts as large as the camera image, which leaves no room for an offset. Geometry
  // 58570 is hexadecimal E4CA: its low four bits 1010 mirror taps 1 and 3, the next four, 1100,
  // are inverted to give top-down entries 1, 1, 0, 0, and E4 selects taps 0 to 3 in order.
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 208}, {FG_FORMAT, 3},          {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_CAMERA_WIDTH, 1024}, {FG_CAMERA_HEIGHT, 1024},
                   {FG_DEVICETAPGEOMETRY, 58570}, {FG_PIXELDEPTH, 12},     {FG_LUT_IN_BITS, 12},
                   {FG_LUT_OUT_BITS, 12},         {FG_NOISEFILTER, 0},     {FG_LUT_TYPE, 3},
                   {FG_GEN_WIDTH, 2048},          {FG_GEN_HEIGHT, 512},
                   {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0},
                   {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0},
                   {FG_TRIGGEROUT_SELECT4, 5}, {FG_TRIGGEROUT_SELECT7, 5}};
  // The highest 12-bit level, also what gain correction mode 2 sets in JuniperTest.cpp. It is a
  // double, so it stands apart from the integer start values.
  s.startNormalisation = 4095.0;
  // Access to the normalisation value depends on the gain correction mode: JuniperTest.cpp finds
  // access 1 in modes 0, 1 and 2, and 7 in mode 3. This list holds for the state at start-up.
  s.startReadOnly = {FG_SHADING_GAIN_NORMALIZATION_VALUE, FG_EXPOSURE};
  s.slaveReadOnly = {};
  // The same camera type as in startValues.
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 208};
  s.readBackFromDesign = triggerReadBackIds();
  // The debounce time is compared within this margin instead of exactly.
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  // The last number in a row is the expected result, which may be an error. From 4624 to 4704 the
  // second number is accepted as 0 and refused as 1. The row with 4294967295 covers the largest
  // unsigned index, which would pass an upper-limit check if it were taken as signed -1. An
  // unknown query, 9999, gives -2130 instead of -2070.
  s.infoQueries = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 1},
      {1872, 0, 0, 1},    {1888, 0, 0, 1},    {2048, 0, 0, 0x20004}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 1},    {3328, 0, 0, 0},    {4608, 0, 0, 1},    {4624, 0, 0, 1},
      {4624, 1, 0, -2070}, {4640, 0, 0, 1},   {4640, 1, 0, -2070}, {4656, 0, 0, 0},
      {4656, 1, 0, -2070}, {4656, 0, 1, -2070}, {4672, 0, 0, 0},  {4672, 1, 0, -2070},
      {4688, 0, 0, 1},    {4688, 1, 0, -2070}, {4704, 0, 0, 9},   {4704, 1, 0, -2070},
      {4704, 4294967295u, 0, -2070}, {9999, 0, 0, -2130},
  };
  // The version text begins with 2.4, matching FG_APPLET_VERSION 2 and FG_APPLET_REVISION 4 in
  // startValues. In the long description the adjacent literals join into one string, so the space
  // that ends a piece is part of the expected text.
  s.infoTexts = {
      {4176, "juniper"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.052454"},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-medium"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, vertical TopBottom 4 Tap Sorting, "
       "12Bit image processing, shading correction, median noise filter, dead pixel interpolation and "
       "lookup table for one Camera Link MEDIUM configuration grayscale area scan camera."},
  };
  // Values used elsewhere as bare numbers get their names here: 212 is the camera type loaded in
  // settings, 3 and 1 are the start and loaded FG_FORMAT, and 58570 and 58565 the two geometries,
  // which differ only in their low four mirror bits.
  s.constants = {{"FG_CL_MEDIUM_12_BIT", 212}, {"Geometry_2XM_2YE", 58565},
                 {"Geometry_2XE_2YE", 58570},  {"FG_GRAY16", 1}, {"FG_GRAY", 3},
                 {"CC_NOT_STROBEPULSE", 8},    {"CC_GND", 4},    {"PULSEGEN3", 3},
                 {"fg_on", -2070},             {"ATM_SYNCHRONIZED", -2070},
                 {"FG_CL_FULL_8_TAP_8_BIT", -2070}};
  // 77 names; the pulse generators and two CC levels are listed again.
  s.constantCount = 83;

  s.portAKeys = 100;
  s.portBKeys = 0;
  // These positions are numbered apart from namesAt: FG_CAMERA_WIDTH is at 6 here and at 20 there.
  s.keysAt = {{4, "FG_WIDTH"},
              {6, "FG_CAMERA_WIDTH"},
              {8, "FG_DEVICETAPGEOMETRY"},
              {27, "FG_NOISEFILTER"},
              {36, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE"},
              {41, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD"},
              {82, "FG_TRIGGEROUT_SELECT7"},
              {85, "FG_TRIGGER_LEGACY_MODE"}};
  // Saved as name, equals sign, value and semicolon; the numbers repeat the start values and
  // change with them.
  s.savedLines = {"FG_CAMERA_WIDTH=1024;", "FG_DEVICETAPGEOMETRY=58570;"};
  // Order matters when the rows are applied from the top. A width of 2048 is refused while the
  // camera is 1024 wide, so the camera size comes before the region; then 64 + 2048 fits in 4096
  // and 3 + 1500 in 2000. Mode 3 comes before the custom normalisation, since mode 2 would replace
  // the value with 4095. The flag is true where the value is a double. In the design below, 4096 /
  // 16 gives 256, 2000 x 2 gives 4000 and the offset 64 / 4 gives 16.
  s.settings = {
      {FG_CAMERA_LINK_CAMTYPE, 0, 212, false, 0}, {FG_CAMERA_WIDTH, 0, 4096, false, 0},
      {FG_CAMERA_HEIGHT, 0, 2000, false, 0},      {FG_WIDTH, 0, 2048, false, 0},
      {FG_XOFFSET, 0, 64, false, 0},              {FG_HEIGHT, 0, 1500, false, 0},
      {FG_YOFFSET, 0, 3, false, 0},               {FG_DEVICETAPGEOMETRY, 0, 58565, false, 0},
      {FG_FORMAT, 0, 1, false, 0},                {FG_NOISEFILTER, 0, 1, false, 0},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0, 1, false, 0},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, 123, false, 0},
      {FG_SHADING_GAIN_CORRECTION_MODE, 0, 3, false, 0},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, 2000.5, true, 0},
      {FG_PROCESSING_GAIN, 0, 2.0, true, 0},      {FG_GEN_WIDTH, 0, 640, false, 0},
      {FG_TRIGGERIN_SRC, 0, 5, false, 0},         {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: camera format, output format, the sorting stage, the
  // region with both shading windows (x in units of 4 pixels), the noise
  // filter and dead-pixel replacement, the seventh output, the LUT.
  s.loadedDesign = {
      {p0("Camera_Format"), 0, -1, 2, false},
      {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
      {p0("Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth"), 0, -1, 256, false},
      {p0("Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageHeight"), 0, -1, 4000, false},
      {p0("Buffer_0_ROI_X_Length"), 0, -1, 2048, false},
      {p0("Shading_ShadingBuffer_1_XLength"), 0, -1, 512, false},
      {p0("Shading_ShadingBuffer_0_XOffset"), 0, -1, 16, false},
      {p0("Shading_ShadingBuffer_1_YOffset"), 0, -1, 3, false},
      {p0("NoiseFilter_Select_Value"), 0, -1, 1, false},
      {p0("NoiseFilter_EnableDeadPixelReplacement_Value"), 0, -1, 1, false},
      {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
      {p0("LookupTable_LookupTable_LUTcontent"), 0, 1, 2, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Noise Filter", "Shading Correction", "Image Selector", "Overflow", "Trigger", "ROI",
             "Tap Geometry", "Camera Link"};
  s.categoryCount = 30;
  s.nodeCount = 136;
  // Parameters that exist in the registry but are expected to have no entry in the parameter tree.
  s.withoutNode = {FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_TRANSFER_LEN};

  s.features = {"FG_CAMERA_WIDTH", "FG_DEVICETAPGEOMETRY", "FG_NOISEFILTER",
                "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", "FG_TRIGGEROUT_SELECT7"};
  // The region stage before the frame buffer cuts the region; the bank takes
  // the whole camera image.
  s.frameBufferBanks = 0;
  // The four-tap sorting stage (image width in 16-pixel units, line length in
  // pixel pairs, the right-left count; twice the height, the height three
  // times, half the height less one), and the region cut from the sorted
  // image with both shading windows following it (x in units of four pixels).
  s.writeCases = {
      {{}, FG_CAMERA_WIDTH, 1024, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth", 64},
        {"Buffer_0_WidthDIV2_LineLength", 512},
        {"Buffer_0_verticalTS_RightLeft_WidthDiv16Minus1_Value", 63}}},
      {{}, FG_CAMERA_WIDTH, 8192, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth", 512},
        {"Buffer_0_WidthDIV2_LineLength", 4096},
        {"Buffer_0_verticalTS_RightLeft_WidthDiv16Minus1_Value", 511}}},
      {{}, FG_CAMERA_HEIGHT, 1000, 0,
       {{"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageHeight", 2000},
        {"Buffer_0_verticalTS_TopBottom_Height_TopBottom_Divisor", 1000},
        {"Buffer_0_verticalTS_TopBottom_Height_TopDownSplit_Number", 1000},
        {"Buffer_0_verticalTS_Heightx2_AppendNumber", 1000},
        {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", 499}}},
      {{}, FG_CAMERA_WIDTH, 8, -6000, {}},
      {{}, FG_CAMERA_WIDTH, 8208, -6000, {}},
      {{}, FG_CAMERA_WIDTH, 1000, -7080, {}},
      {{}, FG_CAMERA_HEIGHT, 1, -6000, {}},
      {{}, FG_CAMERA_HEIGHT, 8193, -6000, {}},
      {{}, FG_DEVICETAPGEOMETRY, 40, -6000, {}},
      {{}, FG_WIDTH, 1024, 0,
       joinWrites({{{"Buffer_0_ROI_X_Length", 1024}}, shadingWindowWrites(2, "XLength", 256)})},
      {{{FG_WIDTH, 512}}, FG_XOFFSET, 512, 0,
       joinWrites({{{"Buffer_0_ROI_X_Offset", 512}}, shadingWindowWrites(2, "XOffset", 128)})},
      {{{FG_CAMERA_WIDTH, 8192}, {FG_WIDTH, 16}}, FG_XOFFSET, 8176, 0,
       joinWrites({{{"Buffer_0_ROI_X_Offset", 8176}}, shadingWindowWrites(2, "XOffset", 2044)})},
      {{}, FG_HEIGHT, 3, 0, joinWrites({{{"Buffer_0_ROI_Y_Length", 3}}, shadingWindowWrites(2, "YLength", 3)})},
      {{{FG_CAMERA_HEIGHT, 8192}, {FG_HEIGHT, 2}}, FG_YOFFSET, 8190, 0,
       joinWrites({{{"Buffer_0_ROI_Y_Offset", 8190}}, shadingWindowWrites(2, "YOffset", 8190)})},
      {{}, FG_WIDTH, 1040, -6000, {}},
      {{}, FG_WIDTH, 1000, -7080, {}},
      {{}, FG_WIDTH, 8, -6000, {}},  // below 16 before the step
      {{{FG_WIDTH, 512}}, FG_XOFFSET, 528, -6000, {}},
      {{{FG_WIDTH, 512}}, FG_XOFFSET, 8, -7080, {}},
      {{}, FG_HEIGHT, 1, -6000, {}},
      {{}, FG_YOFFSET, 1, -6000, {}},
  };
  // A camera made smaller than the region is taken; the maxima saturate at 0
  // and every region value that does not fit is refused until the region is
  // reduced.
  s.regionSequences = {
      {"a camera shrunk below the region",
       {{FG_CAMERA_WIDTH, 512, 0}, {FG_XOFFSET, 0, -6000}, {FG_WIDTH, 1024, -6000},
        {FG_WIDTH, 256, 0}, {FG_XOFFSET, 256, 0}, {FG_XOFFSET, 272, -6000}, {FG_XOFFSET, 8, -7080},
        {FG_CAMERA_WIDTH, 256, 0}, {FG_CAMERA_WIDTH, 16, 0}}},
      {"an offset beyond a shrunk camera",
       {{FG_CAMERA_WIDTH, 8192, 0}, {FG_WIDTH, 16, 0}, {FG_XOFFSET, 8000, 0},
        {FG_CAMERA_WIDTH, 1024, 0}, {FG_WIDTH, 16, -6000}, {FG_WIDTH, -16, -6000},
        {FG_XOFFSET, 0, 0}, {FG_WIDTH, 1024, 0}}},
      {"a camera 100 lines high",
       {{FG_CAMERA_HEIGHT, 100, 0}, {FG_HEIGHT, 1024, -6000}, {FG_YOFFSET, 0, -6000},
        {FG_HEIGHT, 50, 0}, {FG_YOFFSET, 50, 0}, {FG_YOFFSET, 51, -6000}}},
      {"the start-up region", {}, {{FG_WIDTH, 1024}, {FG_XOFFSET, 0}}},
      {"a camera half as wide", {{FG_CAMERA_WIDTH, 512, 0}}, {{FG_WIDTH, 512}, {FG_XOFFSET, 0}}},
      {"x offset 16 on the widest camera", {{FG_CAMERA_WIDTH, 8192, 0}, {FG_XOFFSET, 16, 0}},
       {{FG_WIDTH, 8176}}},
      {"64 pixels at 16 on the widest camera",
       {{FG_CAMERA_WIDTH, 8192, 0}, {FG_XOFFSET, 16, 0}, {FG_WIDTH, 64, 0}}, {{FG_XOFFSET, 8128}}},
      {"a camera 4000 lines high", {{FG_CAMERA_HEIGHT, 4000, 0}}, {{FG_HEIGHT, 4000}, {FG_YOFFSET, 2976}}},
      {"y offset 100 on it", {{FG_CAMERA_HEIGHT, 4000, 0}, {FG_YOFFSET, 100, 0}}, {{FG_HEIGHT, 3900}}},
  };
  // The range is checked before the step: width 8 is below 16 and gives -6000, although it is also
  // off the step.
  s.widthMin = 16;
  // Within the range, a width off the step gives -7080: 1000 is 62 x 16 + 8. Width 1040 is a
  // multiple of 16 but wider than the start-up camera, so it gives -6000.
  s.widthInc = 16;
  // Region maxima are derived from the current state: width up to 1024 - 0 and offset up to 1024 -
  // 1024 = 0 at start-up. With the width cut to 512, offset 512 would be taken and 528 refused.
  // The camera width limit of 8192 does not depend on the region.
  s.featureMaxima = {{"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", 4095},
                     {"FG_WIDTH", 1024}, {"FG_XOFFSET", 0}, {"FG_CAMERA_WIDTH", 8192}};
  return s;
}

// Built during static initialisation, before main runs. The helpers makeRecord calls must not rely
// on globals of other source files that are themselves set up at run time, because the order
// between files is not fixed.
const AppletRecord kJuniper = makeRecord();

}  // namespace

// Must stay below kJuniper, since globals in one file are initialised from top to bottom, and in
// this file, since the unnamed namespace hides kJuniper from others.
QX_INSTANTIATE_APPLET_SUITES(kJuniper);

}  // namespace applettest
