// spruce's record data for the shared suites (all but its name, plug-in and
// tables), kept apart so that sumac and teak, which carry spruce's tables, build
// their records from it and override what differs.
#ifndef QX_TESTS_SPRUCE_SPRUCE_RECORD_DATA_H
#define QX_TESTS_SPRUCE_SPRUCE_RECORD_DATA_H

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {

// `parameters`: the applet's parameter table (spruce's, or spruce's compiled
// with a carrier's profile); the common cases follow what it offers.
inline AppletRecord spruceRecordData(qx::TableRef<qx::ParameterDef> parameters) {
  using namespace qx;
  AppletRecord s{};
  s.shading = false;
  s.ports = 1;

  // The parameters in a form of spruce's own; the region is 16384 x 65535 in
  // steps of 8 pixels.
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 120, 9, -6000, {}},
          {FG_WIDTH, 16384, 16392, -6000, {}},
          {FG_HEIGHT, 65535, 0, -6000, {}},
          {FG_XOFFSET, 16, 12, -7080, {}},
          {FG_YOFFSET, 60000, 65535, -6000, {}},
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
      parameters);
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE};
  // 136 named parameters and the unnamed help-text query reach the dispatch:
  // 102 settable, 35 read-only.
  s.registryCount = 136;
  s.settableCount = 102;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {{0, "FG_TIMEOUT"},         {18, "FG_WIDTH"},
               {57, "FG_BAYERINIT"},      {61, "FG_AREATRIGGERMODE"},
               {111, "FG_TRIGGEROUT_SELECT4"}, {135, "FG_DIGIO_OUTPUT"}};
  s.idsByName = {{"FG_WIDTH", 100},
                 {"FG_TRIGGER_FRAMESPERSECOND", 90},
                 {"FG_TRIGGER_LEGACY_MODE", 300254},
                 {"FG_BAYERINIT", 13020},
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
  // Shading, noise filter, gray LUT and tap sorting of the other applets.
  s.foreignIds = {300100, 300101, 300102, 300103, 300106, 300107, 300108, 110016, 300001, 110133};
  s.pixelDepth = 12;

  s.helpCases = {
      {"FG_TRANSFER_LEN", 0, ""},
      {"FG_EXPOSURE", 0, "FG_EXPOSURE"},
      {"FG_CAMERA_LINK_CAMTYPE", 0, "Select the Camera Link Mode."},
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
  s.writtenHelpTexts = 101;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
  s.lutEntries = 4096;

  s.designPathCount = 109;
  // Orders 1, 6, 29, 31, 45 and 109 of the resolution list.
  s.designPathsAsked = {
      {0, "Device1_Process0_LookupTable_R_LUTcontent"},
      {5, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
      {28, "Device1_Process0_TripleTapExtraction_EnableTripleTap_SelectSource"},
      {30, "Device1_Process0_Camera_Format"},
      {44, "Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value"},
      {108, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 108}, {FG_FORMAT, 2},         {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_XOFFSET, 0},       {FG_YOFFSET, 0},
                   {FG_PIXELDEPTH, 12},           {FG_LUT_IN_BITS, 12},  {FG_LUT_OUT_BITS, 12},
                   {FG_BAYERINIT, 2},             {FG_LUT_TYPE, 3},      {FG_GEN_WIDTH, 1024},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4},       {FG_APPLET_ID, 0},     {FG_GEN_LINE_WIDTH, 1028},
                   {FG_TRIGGEROUT_SELECT1, 7},    {FG_TRIGGEROUT_SELECT7, 5},
                   {FG_TRIGGER_LEGACY_MODE, 0}};
  s.startNormalisation = 0;
  s.startReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_DIGIO_OUTPUT};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 108};
  s.readBackFromDesign = triggerReadBackIds();
  // The design quantises the debounce time to steps of 48 ns.
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  s.infoQueries = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 1},
      {1872, 0, 0, 1},    {1888, 0, 0, 1},    {2048, 0, 0, 131076}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 0},    {3328, 0, 0, 0},    {4608, 0, 0, 1},    {4624, 0, 0, 1},
      {4624, 1, 0, -2070}, {4640, 0, 0, 1},   {4640, 1, 0, -2070}, {4656, 0, 0, 0},
      {4656, 1, 0, -2070}, {4656, 0, 1, -2070}, {4672, 0, 0, 0},  {4672, 1, 0, -2070},
      {4688, 0, 0, 1},    {4688, 1, 0, -2070}, {4704, 0, 0, 10},  {4704, 1, 0, -2070},
      {4704, 4294967295u, 0, -2070}, {5000, 0, 0, -2130},
  };
  s.infoTexts = {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
       "(Qmx) demosaicing, 12Bit image processing, white balancing and lookup table for one "
       "Camera Link BASE configuration grayscale area scan camera with Bayer CFA and high "
       "resolution sensor."},
      {4112, "Framewright Advanced:Area XL"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-base"},
      {4176, "spruce"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.045252"},
  };
  s.constants = {{"FG_CL_TRIPLETAP_8_BIT", 120}, {"FG_CL_DUALTAP_12_BIT", 112},
                 {"FG_COL48", 6},                {"FG_APPLY", 1},
                 {"PULSEGEN3", 3},               {"CC_VCC", 5},
                 {"GreenFollowedByRed", 3},      {"FG_CL_MEDIUM_12_BIT", -2070},
                 {"FG_MEAN_VALUE", -2070},       {"ATM_SYNCHRONIZED", -2070}};
  s.constantCount = 86;  // entered, with six names entered twice

  s.portAKeys = 92;
  s.portBKeys = 0;
  s.keysAt = {{0, "FG_TIMEOUT"},
              {25, "FG_LUT_CUSTOM_FILE"},
              {30, "FG_BAYERINIT"},
              {34, "FG_AREATRIGGERMODE"},
              {74, "FG_TRIGGEROUT_SELECT7"},
              {77, "FG_TRIGGER_LEGACY_MODE"},
              {91, "FG_DIGIO_OUTPUT"}};
  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=108;", "FG_BAYERINIT=2;", "FG_FORMAT=2;"};
  s.settings = {
      {FG_WIDTH, 0, 8000, false, 0},        {FG_XOFFSET, 0, 64, false, 0},
      {FG_HEIGHT, 0, 60000, false, 0},      {FG_YOFFSET, 0, 5535, false, 0},
      {FG_CAMERA_LINK_CAMTYPE, 0, 120, false, 0},
      {FG_FORMAT, 0, 6, false, 0},          {FG_GEN_LINE_GAP, 0, 12, false, 0},
      {FG_PROCESSING_GAMMA, 0, 1.23456789012, true, 0}, {FG_SCALINGFACTOR_RED, 0, 0.5, true, 0},
      {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: both frame-buffer banks, the extraction stage and
  // the camera format of a triple-tap camera, the output format with its
  // trash switch, the seventh output (NOT_PULSEGEN3: generator 3, inverted).
  s.loadedDesign = {
      {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 8000, false},
      {p0("Buffer_0_DRAM_A_1_YOffset"), 0, -1, 5535, false},
      {p0("TripleTapExtraction_EnableTripleTap_SelectSource"), 0, -1, 1, false},
      {p0("Camera_Format"), 0, -1, 7, false},
      {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
      {p0("OutputFormat_VirtualTrash_EnableTrash_Value"), 0, -1, 0, false},
      {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Bayer Filter", "White Balance", "Image Selector", "Overflow", "Trigger", "ROI",
             "Camera Link"};
  s.categoryCount = 28;
  s.nodeCount = 129;
  s.withoutNode = {FG_TRANSFER_LEN, FG_NR_OF_PROCESSES, FG_NR_OF_DMAS, FG_NR_OF_CAMS,
                   FG_DMA_PORT,     FG_CAM_PORT,        FG_APC_STOP_TIMEOUT};

  s.features = {"FG_CAMERA_LINK_CAMTYPE", "FG_BAYERINIT", "FG_FORMAT", "FG_TRIGGEROUT_SELECT7"};
  // The region: 16384 x 65535 in steps of 8 pixels from one line, in two
  // frame-buffer banks; the offsets turn the Bayer phase (RedFollowedByGreen,
  // code 2, after an even offset, 0 after an odd y offset).
  s.frameBufferBanks = 2;
  s.regionSequences = {
      {"width and x offset",
       {{FG_WIDTH, 16384, 0}, {FG_WIDTH, 16392, -6000}, {FG_WIDTH, 16380, -7080},
        {FG_WIDTH, 8, -6000}, {FG_WIDTH, 1024, 0}, {FG_XOFFSET, 15360, 0}, {FG_XOFFSET, 15368, -6000},
        {FG_XOFFSET, 4, -7080}, {FG_WIDTH, 1032, -6000}}},
      {"height and y offset",
       {{FG_HEIGHT, 1, 0}, {FG_HEIGHT, 0, -6000}, {FG_HEIGHT, 65535, 0}, {FG_YOFFSET, 1, -6000},
        {FG_HEIGHT, 1000, 0}, {FG_YOFFSET, 64535, 0}, {FG_HEIGHT, 1001, -6000},
        {FG_YOFFSET, -1, -6000}}},
      {"the start-up region", {},
       {{FG_WIDTH, 16384}, {FG_XOFFSET, 15360}, {FG_HEIGHT, 65535}, {FG_YOFFSET, 64511}}},
      {"x offset 8000", {{FG_XOFFSET, 8000, 0}}, {{FG_WIDTH, 8384}}},
      {"1000 lines", {{FG_HEIGHT, 1000, 0}}, {{FG_YOFFSET, 64535}}},
      {"the whole height", {{FG_HEIGHT, 65535, 0}}, {{FG_YOFFSET, 0}}},
  };
  s.writeCases = {
      {{}, FG_WIDTH, 16384, 0, bankWrites(2, "XLength", 16384)},
      {{}, FG_WIDTH, 16, 0, bankWrites(2, "XLength", 16)},
      {{}, FG_HEIGHT, 65535, 0, bankWrites(2, "YLength", 65535)},
      {{}, FG_HEIGHT, 1, 0, bankWrites(2, "YLength", 1)},
      {{}, FG_XOFFSET, 8, 0, joinWrites({bankWrites(2, "XOffset", 8), bayerWrites(2)})},
      {{}, FG_YOFFSET, 64511, 0, joinWrites({bankWrites(2, "YOffset", 64511), bayerWrites(0)})},
  };
  // Every design write of spruce's own forms (the region's come with its
  // write cases).
  s.failingWrites = {
      {"TripleTapExtraction_EnableTripleTap_SelectSource", FG_CAMERA_LINK_CAMTYPE, 120},
      {"TripleTapExtraction_VirtualTrash_EnableTrash_Value", FG_CAMERA_LINK_CAMTYPE, 120},
      {"Camera_Format", FG_CAMERA_LINK_CAMTYPE, 120},
      {"TripleTapExtraction_EnableTripleTap_SelectSource", FG_GEN_ENABLE, 1},
      {"TripleTapExtraction_VirtualTrash_EnableTrash_Value", FG_GEN_ENABLE, 1},
      {"OutputFormat_FG_FORMAT_SelectSource", FG_FORMAT, 6},
      {"OutputFormat_VirtualTrash_EnableTrash_Value", FG_FORMAT, 6},
  };
  s.widthMin = 16;
  s.widthInc = 8;
  s.featureMaxima = {{"FG_WIDTH", 16384}, {"FG_HEIGHT", 65535}, {"FG_XOFFSET", 15360},
                     {"FG_YOFFSET", 64511}};  // after the 1024 x 1024 defaults
  return s;
}

}  // namespace applettest

#endif
