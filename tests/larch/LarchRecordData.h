// larch's record data for the shared suites (all but its name, plug-in and
// tables), kept apart so that maple and linden, which carry larch's tables, build
// their records from it and override what differs.
#ifndef QX_TESTS_LARCH_LARCH_RECORD_DATA_H
#define QX_TESTS_LARCH_LARCH_RECORD_DATA_H

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {

// Builds the table of inputs and expected answers that drives the shared suites for this applet,
// and returns it by value, so a caller can override fields without touching another caller's copy.
// The fields depend on one another: the counts must agree with the position tables, the region
// rows assume the start values, and the loaded design is the result of the settings. The values
// accepted by the hand-written tests reappear here, so a change in the applet's ranges usually has
// to be made in both places. A negative number in a row is the error code expected back.
inline AppletRecord larchRecordData() {
  using namespace qx;
  // The empty braces value-initialise the record, so a field not assigned below, such as name or
  // pluginPath, does not hold an indeterminate value before the caller fills it in.
  AppletRecord s{};
  s.ports = 1;

  // The parameters in a form of larch's own: Medium camera types, a 4096 x
  // 4096 region in steps of 8 pixels, colour formats, 12-bit processing and
  // normalisation, eight trigger outputs.
  s.numericCases = withCommonCases({
      {FG_CAMERA_LINK_CAMTYPE, 212, 12, -6000, {}},
      {FG_WIDTH, 512, 4104, -6000, {}},
      {FG_XOFFSET, 16, 4, -7080, {}},
      {FG_YOFFSET, 7, 4096, -6000, {}},
      {FG_FORMAT, 6, 3, -6000, {}},
      {FG_BAYERINIT, 3, 4, -6000, {}},
      {FG_SCALINGFACTOR_RED, 2.0, 4.0, -6000, {}},
      {FG_SCALINGFACTOR_GREEN, 0.5, -0.5, -6000, {}},
      {FG_SCALINGFACTOR_BLUE, 3.9990234375, 4.5, -6000, {}},
      {FG_PROCESSING_GAIN, 2.0, 5000.0, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 3000.0, 4096.0, -6000, {}},
      // with the queue on, pulses are queued rather than refused while the
      // simulated generator reports itself busy
      {FG_SENDSOFTWARETRIGGER, 2, 2041, -6000,
       {{FG_TRIGGERQUEUE_MODE, 1}, {FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}}},
      {FG_TRIGGEROUT_SELECT4, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT5, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT6, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT7, 10, 12, -6000, {}},
  });
  // None of larch's own numeric rows above covers these ids: a single number cannot carry a file
  // name or a whole lookup table.
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE, FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME};
  // 143 named parameters and the unnamed help-text query reach the dispatch:
  // 109 settable, 35 read-only.
  s.registryCount = 143;
  // Adding a named parameter raises registryCount and one of these two counts together. The sum is
  // 109 + 35 = 144, one above 143, because the unnamed query is counted here but has no name.
  s.settableCount = 109;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  // Positions count from zero, so 142 is the last of the 143 names. A parameter inserted in the
  // middle shifts each later position: one added before FG_LUT_TYPE would move it from 44 to 45
  // and the four entries after it as well.
  s.namesAt = {{0, "FG_TIMEOUT"}, {44, "FG_LUT_TYPE"}, {57, "FG_BAYERINIT"},
               {66, "FG_SHADING_GAIN_NORMALIZATION_VALUE"}, {121, "FG_TRIGGEROUT_SELECT7"},
               {142, "FG_DIGIO_OUTPUT"}};
  // The -2070 rows pin down exact matching: fg_width fails on case alone, and FG_LUT_VALUE fails
  // although it is the beginning of a known name.
  s.idsByName = {{"FG_WIDTH", 100}, {"FG_TRIGGER_FRAMESPERSECOND", 90},
                 {"FG_TRIGGER_LEGACY_MODE", 300254}, {"FG_TRIGGEROUT_SELECT4", 300244},
                 {"FG_LUT_VALUE_GREEN", 300010}, {"FG_BAYERINIT", 13020},
                 {"fg_width", -2070}, {"FG_LUT_VALUE", -2070}, {"FG_NOISEFILTER", -2070}};
  s.foreignIds = {300001, 110016, 300012, 300239, 30114};
  s.pixelDepth = 12;

  // An unknown name is not reported through the return code: the call still answers 0 and the text
  // itself carries the error, "<-2070>". The trailing blank in the text of
  // FG_SHADING_GAIN_CORRECTION_MODE is part of the expected answer and must stay.
  s.helpCases = {
      {"FG_TRANSFER_LEN", 0, ""},
      {"FG_EXPOSURE", 0, "FG_EXPOSURE"},
      {"FG_WIDTH", 0, "Image width of the acquisition ROI."},
      {"FG_TRIGGEROUT_SELECT6", 0,
       "Select the output source. Note the differing pin allocation for each camera."},
      {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 0, "Signal Output Width."},
      {"FG_SHADING_GAIN_CORRECTION_MODE", 0, "Select the mode to determine the automatic gain correction values. "},
      {"FG_BAYERINIT", 0, "Select the Bayer pattern starting at the top left corner."},
      {"FG_NOISEFILTER", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  // The three counts split the named parameters without overlap: 21 empty + 14 repeating the name
  // + 108 written = 143, the registryCount.
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 108;
  // FG_SHADING_GAIN_CORRECTION_MODE is listed although its sentence has a full stop, since the
  // last character of its text is a blank.
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED",
                              "FG_SHADING_GAIN_CORRECTION_MODE"};

  // Ids and table names run in the same order, red, green, blue; reorder both lists together.
  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
  // One entry for each 12-bit input level: 2 to the power of 12 is 4096, in step with
  // FG_LUT_IN_BITS in the start values.
  s.lutEntries = 4096;

  s.designPathCount = 124;
  // Zero-based again: 123 is the last of 124 paths.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_R_LUTcontent"},
                        {3, "Device1_Process0_Bayer_White_BayerInit"},
                        {10, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {33, "Device1_Process0_Camera_Format"},
                        {43, "Device1_Process0_Shading_ShadingBuffer_0_YLength"},
                        {57, "Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value"},
                        {61, "Device1_Process0_Bayer_White_GreenCoefficient"},
                        {123, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  s.stateGain = 4096;
  s.stateGainType = 2;
  // Other rows lean on these. Width and height of 1024 leave 4096 - 1024 = 3072 as the largest
  // offset, and format 2 is what a failed format write has to restore.
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 208}, {FG_FORMAT, 2},       {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 12},  {FG_LUT_IN_BITS, 12},
                   {FG_LUT_OUT_BITS, 12},         {FG_LUT_TYPE, 3},     {FG_BAYERINIT, 2},
                   {FG_TRIGGER_LEGACY_MODE, 0},   {FG_LUT_IMPLEMENTATION_TYPE, 0},
                   {FG_APPLET_VERSION, 2},        {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0},
                   {FG_GEN_LINE_WIDTH, 1028},      {FG_TRIGGEROUT_SELECT4, 5},
                   {FG_TRIGGEROUT_SELECT7, 5}};
  // The highest 12-bit level, 4096 - 1. The plane tests expect the same value whenever no gray
  // reference is given.
  s.startNormalisation = 4095.0;
  // The normalisation value is listed here and still written in the settings below, which first
  // choose correction mode 3.
  s.startReadOnly = {FG_SHADING_GAIN_NORMALIZATION_VALUE, FG_EXPOSURE};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 208};
  s.readBackFromDesign = triggerReadBackIds();
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  // A row holds the query, its two arguments and the answer. An unknown query gives -2130, even
  // when it lies next to a known one (4097 beside 4096), while a known query with an argument out
  // of range gives -2070. The argument 4294967295 is -1 in 32 unsigned bits and is refused like
  // any other bad index.
  s.infoQueries = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 1},
      {1872, 0, 0, 1},    {1888, 0, 0, 1},    {2048, 0, 0, 0x20004}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 1},    {3328, 0, 0, 0},    {4608, 0, 0, 1},    {4624, 0, 0, 1},
      {4624, 1, 0, -2070}, {4640, 0, 0, 1},   {4640, 1, 0, -2070}, {4656, 0, 0, 0},
      {4656, 1, 0, -2070}, {4656, 0, 1, -2070}, {4672, 0, 0, 0},  {4672, 1, 0, -2070},
      {4688, 0, 0, 1},    {4688, 1, 0, -2070}, {4704, 0, 0, 10},  {4704, 1, 0, -2070},
      {4704, 4294967295u, 0, -2070}, {0, 0, 0, -2130}, {4097, 0, 0, -2130}, {4353, 0, 0, -2130},
  };
  // The answer to 4192 is the beginning of the answer to 4208, so the two change together.
  // Adjacent literals join into one string, which is why the pieces of the long text end in a
  // blank.
  s.infoTexts = {
      {4176, "larch"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.052213"},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-medium"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer (Qmx) "
       "demosaicing, 12Bit image processing, shading correction, white balancing and lookup table "
       "for one Camera Link MEDIUM configuration grayscale area scan camera with Bayer CFA."},
  };
  // Lookup of constants is exact too: lower case and a leading blank both give -2070.
  s.constants = {{"FG_CL_MEDIUM_12_BIT", 212}, {"FG_COL48", 6}, {"FG_COL24", 2},
                 {"RedFollowedByGreen", 2}, {"PULSEGEN2", 2}, {"CC_GND", 4},
                 {"CC_NOT_STROBEPULSE", 8}, {"fg_yes", -2070}, {" FG_YES", -2070},
                 {"ATM_SYNCHRONIZED", -2070}, {"FG_GRAY", -2070}};
  // Repeated names count each time, which accounts for the difference of 84 - 78 = 6.
  s.constantCount = 84;  // assignments; 78 names

  s.portAKeys = 98;
  s.portBKeys = 0;
  // These positions belong to the 98 saved keys, not to the registry: FG_BAYERINIT is 30 here but
  // 57 in namesAt.
  s.keysAt = {{0, "FG_TIMEOUT"},
              {30, "FG_BAYERINIT"},
              {38, "FG_SHADING_GAIN_CORRECTION_MODE"},
              {76, "FG_TRIGGEROUT_SELECT3"},
              {80, "FG_TRIGGEROUT_SELECT7"},
              {83, "FG_TRIGGER_LEGACY_MODE"},
              {97, "FG_DIGIO_OUTPUT"}};
  s.savedLines = {};
  // The flag marks floating-point values. These inputs produce the design values below: width 2048
  // gives a shading length of 2048 / 4 = 512, x offset 64 gives 64 / 4 = 16, and camera type 212
  // gives format 2.
  s.settings = {
      {FG_CAMERA_LINK_CAMTYPE, 0, 212, false, 0}, {FG_WIDTH, 0, 2048, false, 0},
      {FG_XOFFSET, 0, 64, false, 0},              {FG_FORMAT, 0, 6, false, 0},
      {FG_BAYERINIT, 0, 1, false, 0},             {FG_SCALINGFACTOR_BLUE, 0, 1.5, true, 0},
      {FG_SHADING_GAIN_CORRECTION_MODE, 0, 3, false, 0},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, 2000.5, true, 0},
      {FG_PROCESSING_GAIN, 0, 2.0, true, 0},      {FG_GEN_WIDTH, 0, 640, false, 0},
      {FG_TRIGGERIN_SRC, 0, 5, false, 0},         {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: camera format, output format with its trash switch,
  // both frame-buffer banks, both shading windows (x in units of 4 pixels),
  // the seventh output, the blue white-balance coefficient, the LUT.
  s.loadedDesign = {{p0("Camera_Format"), 0, -1, 2, false},
                    {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
                    {p0("OutputFormat_VirtualTrash_EnableTrash_Value"), 0, -1, 0, false},
                    {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 2048, false},
                    {p0("Shading_ShadingBuffer_1_XLength"), 0, -1, 512, false},
                    {p0("Shading_ShadingBuffer_0_XOffset"), 0, -1, 16, false},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("Bayer_White_BlueCoefficient"), 0, -1, 1.5, true},
                    {p0("LookupTable_G_LUTcontent"), 0, 1, 2, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Bayer Filter", "White Balance", "Shading Correction", "Image Selector", "Overflow",
             "Trigger", "ROI", "Camera Link"};
  s.categoryCount = 30;
  s.nodeCount = 136;
  s.withoutNode = {};

  s.features = {"FG_BAYERINIT", "FG_SCALINGFACTOR_RED", "FG_LUT_TYPE", "FG_FORMAT",
                "FG_TRIGGEROUT_SELECT7", "FG_SHADING_GAIN_NORMALIZATION_VALUE"};
  // The region: both frame-buffer banks, then both shading buffers (x in
  // units of four pixels, each buffer followed by its UpdateROI, no shading
  // height from the y offset); the offsets turn the Bayer phase of
  // RedFollowedByGreen, the start-up pattern, between the two.
  s.frameBufferBanks = 2;
  // A row holds the settings made first, the parameter, its value, the code and the expected
  // writes in order; a refused value expects none. Offset and size may fill the plane exactly:
  // 4000 + 96 = 4096 passes, 4000 + 104 is refused. Pattern 2 has red, green in its first row and
  // green, blue in its second, so an odd y offset starts on green, blue, which is pattern 0; x
  // offset 4080 is even and keeps 2.
  s.writeCases = {
      {{}, FG_WIDTH, 16, 0, joinWrites({bankWrites(2, "XLength", 16), shadingWindowWrites(2, "XLength", 4)})},
      {{}, FG_WIDTH, 4096, 0,
       joinWrites({bankWrites(2, "XLength", 4096), shadingWindowWrites(2, "XLength", 1024)})},
      {{{FG_WIDTH, 96}, {FG_XOFFSET, 4000}}, FG_WIDTH, 96, 0,
       joinWrites({bankWrites(2, "XLength", 96), shadingWindowWrites(2, "XLength", 24)})},
      {{{FG_WIDTH, 16}}, FG_XOFFSET, 4080, 0,
       joinWrites({bankWrites(2, "XOffset", 4080), bayerWrites(2), shadingWindowWrites(2, "XOffset", 1020)})},
      {{}, FG_HEIGHT, 4096, 0,
       joinWrites({bankWrites(2, "YLength", 4096), shadingWindowWrites(2, "YLength", 4096)})},
      // An odd y offset turns the Bayer phase; the shading buffers take the
      // offset, and no height: the region still fits the plane.
      {{{FG_HEIGHT, 2}}, FG_YOFFSET, 4093, 0,
       joinWrites({bankWrites(2, "YOffset", 4093), bayerWrites(0), shadingWindowWrites(2, "YOffset", 4093)})},
      {{}, FG_YOFFSET, 7, 0,
       joinWrites({bankWrites(2, "YOffset", 7), bayerWrites(0), shadingWindowWrites(2, "YOffset", 7)})},
      {{}, FG_WIDTH, 8, -6000, {}},
      {{}, FG_WIDTH, 20, -7080, {}},
      {{{FG_WIDTH, 96}, {FG_XOFFSET, 4000}}, FG_WIDTH, 104, -6000, {}},
      {{}, FG_XOFFSET, 4, -7080, {}},
      {{}, FG_XOFFSET, 3080, -6000, {}},
      {{}, FG_HEIGHT, 1, -6000, {}},
      {{}, FG_YOFFSET, 3073, -6000, {}},
  };
  // Minimum and step fail differently: 8 is a multiple of the step but too small, giving -6000,
  // while 20 is large enough but off the step, giving -7080.
  s.widthMin = 16;
  s.widthInc = 8;
  // The offset maxima hold for the start-up region only; with a width of 16 the x offset reaches
  // 4080.
  s.featureMaxima = {{"FG_WIDTH", 4096}, {"FG_XOFFSET", 3072}, {"FG_YOFFSET", 3072},
                     {"FG_GEN_WIDTH", 65535}};
  return s;
}

}  // namespace applettest

#endif
