// hazel's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "HazelTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "hazel";
  s.pluginPath = QX_HAZEL_PLUGIN;
  s.shading = false;

  // The parameters in a form of hazel's own; the region is 16384 x 65535 in
  // steps of 8, the processing gain reaches 65536.
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 120, 9, -6000, {}},
          {FG_WIDTH, 16384, 16392, -6000, {}},
          {FG_HEIGHT, 65535, 0, -6000, {}},
          {FG_XOFFSET, 16, 12, -7080, {}},
          {FG_YOFFSET, 60001, 65535, -6000, {}},
          {FG_FORMAT, 1, 2, -6000, {}},
          {FG_PROCESSING_GAIN, 60000.0, 65537.0, -6000, {}},
      },
      false);
  // FG_LUT_VALUE takes one knee base point {double value, index}.
  s.pointerIds = {FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE};
  // 125 named parameters and the unnamed help-text query reach the dispatch:
  // 92 settable, 34 read-only.
  s.registryCount = 125;
  s.settableCount = 92;
  s.readOnlyCount = 34;
  s.hostCount = 7;
  s.namesAt = {{0, "FG_TIMEOUT"},         {44, "FG_LUT_TYPE"},       {46, "FG_LUT_BASEPOINTS"},
               {47, "FG_LUT_VALUE"},      {54, "FG_AREATRIGGERMODE"}, {124, "FG_DIGIO_OUTPUT"}};
  s.idsByName = {{"FG_LUT_BASEPOINTS", 300012},    {"FG_LUT_VALUE", 300001},
                 {"FG_DIGIO_OUTPUT", 14020},       {"FG_LUT_IN_BITS", -2070},
                 {"FG_LUT_VALUE_RED", -2070},      {"FG_SCALINGFACTOR_RED", -2070},
                 {"FG_SHADING_GAIN_ENABLE", -2070}, {"FG_BAYERINIT", -2070}};
  // Full-LUT widths and colours, white balance, Bayer, noise filter, shading
  // and tap sorting of the other applets.
  s.foreignIds = {300007, 300008, 300009, 300010, 300011, 13000, 13010, 13020, 13030,
                  110016, 300100, 300102, 300103, 300107, 300108, 110133, 200367};
  s.pixelDepth = 16;

  s.helpCases = {
      {"FG_LUT_BASEPOINTS", 0, "No of base points in KneeLUT."},
      {"FG_LUT_VALUE", 1, "Field with LUT Values."},
      {"FG_TIMEOUT", 0, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
      {"FG_WIDTH", 1, "Image width of the acquisition ROI."},
      {"FG_LUT_CUSTOM_FILE", 0, "Filename with custom lookup table values."},
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_CCSEL1", 1, "FG_CCSEL1"},
      {"FG_LUT_VALUE_RED", 0, "<-2070>"},
      {"FG_SCALINGFACTOR_BLUE", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 90;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  // No full LUT: the knee LUT has its own tests (KneeLutTest.cpp).
  s.lutIds = {};
  s.lutTables = {};
  s.lutEntries = 0;

  s.designPathCount = 178;
  // Orders 1, 23, 32 (port 1 only), 44, 52, 64, 68 and 178 of the resolution list.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_LookupTable_StartBasePoints"},
                        {22, "Device1_Process1_LookupTable_LookupTable_EndBasePoints"},
                        {31, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
                        {43, "Device1_Process0_TripleTapExtraction_EnableTripleTap_SelectSource"},
                        {51, "Device1_Process0_ROI_X_Length"},
                        {63, "Device1_Process0_Overflow_OverflowOccurred"},
                        {67, "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"},
                        {177, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 108}, {FG_FORMAT, 3},        {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 16},   {FG_LUT_TYPE, 3},
                   {FG_LUT_BASEPOINTS, 10},       {FG_LUT_IMPLEMENTATION_TYPE, 1},
                   {FG_PROCESSING_GAIN, 1.0},     {FG_GEN_WIDTH, 1024},  {FG_TRIGGER_LEGACY_MODE, 0},
                   {FG_EXPOSURE, 4000},           {FG_APPLET_VERSION, 2}, {FG_APPLET_REVISION, 4},
                   {FG_APPLET_ID, 0}};
  s.startNormalisation = 0;
  s.startReadOnly = {};
  s.slaveReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_CCSEL0, FG_DIGIO_OUTPUT};
  s.slaveValue = {FG_WIDTH, 1024};
  s.readBackFromDesign = triggerReadBackIds();
  // The design quantises the debounce time to steps of 48 ns.
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  s.infoQueries = {
      {848, 0, 0, 0},      {849, 0, 0, -2130},  {0, 0, 0, -2130},     {1040, 0, 0, 0},
      {2160, 0, 0, 0},     {2192, 0, 0, 0},     {2560, 0, 0, 0},      {3072, 0, 0, 0},
      {3328, 0, 0, 0},     {1045, 0, 0, 1},     {2816, 0, 0, 1},      {1792, 0, 0, 2},
      {1872, 0, 0, 2},     {1888, 0, 0, 2},     {4608, 0, 0, 2},      {2048, 0, 0, 131076},
      {2176, 0, 0, 2628},  {4624, 1, 0, 1},     {4624, 2, 0, -2070},  {4640, 0, 0, 1},
      {4688, 1, 0, 1},     {4656, 0, 0, 0},     {4656, 1, 0, 1},      {4656, 1, 1, -2070},
      {4672, 1, 0, 1},     {4672, 0, 1, -2070}, {4704, 1, 0, 9},      {4704, 0, 0, 9},
      {4704, 2, 0, -2070},
  };
  s.infoTexts = {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 16Bit image processing and "
       "knee lookup table for two Camera Link BASE configuration grayscale area scan cameras "
       "with high resolution sensor."},
      {4112, "Framewright Advanced:Area XL"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl-base"},
      {4176, "hazel"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.050336"},
  };
  s.constants = {{"FG_CL_TRIPLETAP_8_BIT", 120}, {"FG_GRAY16", 1},     {"LUT_IMPLEMENTATION_KNEELUT", 1},
                 {"TS_SYNC_STOP", 2},            {"ATM_SYNCHRONIZED", 3}, {"CC_NOT_STROBEPULSE", 8},
                 {"fg_cl_tripletap_8_bit", -2070}, {"FG_COL24", -2070}, {"FG_MAX_VALUE", -2070}};
  s.constantCount = 77;

  s.portAKeys = 84;
  s.portBKeys = 72;
  s.keysAt = {};
  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=108;", "FG_FORMAT=3;", "FG_PROCESSING_GAIN=1;",
                  "FG_LUT_CUSTOM_FILE='';"};
  s.settings = {
      {FG_WIDTH, 1, 16000, false, 1},        {FG_XOFFSET, 1, 64, false, 1},
      {FG_HEIGHT, 0, 60000, false, 0},       {FG_YOFFSET, 0, 5535, false, 0},
      {FG_CAMERA_LINK_CAMTYPE, 1, 120, false, 1},
      {FG_FORMAT, 0, 1, false, 0},           {FG_GEN_LINE_GAP, 0, 12, false, 1},
      {FG_PROCESSING_GAMMA, 0, 2.0, true, 0}, {FG_PROCESSING_GAIN, 1, 3000.0, true, 1},
  };
  // In triple-tap mode the operator takes the x offset and the buffer line
  // holds 4 of every 6 pixels of offset plus width: 4 * ceil(16064 / 6).
  s.loadedDesign = {{pn(0, "Buffer_0_DRAM_A_0_YLength"), 0, -1, 60000, false},
                    {pn(1, "ROI_X_Length"), 1, -1, 16000, false},
                    {pn(1, "ROI_X_Offset"), 1, -1, 64, false},
                    {pn(1, "Buffer_0_DRAM_A_0_XLength"), 1, -1, 10712, false},
                    {pn(1, "Buffer_0_DRAM_A_0_XOffset"), 1, -1, 0, false},
                    {pn(1, "Camera_Format"), 1, -1, 7, false},
                    {pn(0, "OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Image Selector", "Overflow", "Trigger", "ROI", "Camera Link"};
  s.categoryCount = 26;
  s.nodeCount = 118;
  s.withoutNode = {FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_NR_OF_CAMS, FG_NR_OF_PROCESSES,
                   FG_DMA_PORT, FG_CAM_PORT, FG_TRANSFER_LEN};

  s.features = {"FG_AREATRIGGERMODE", "FG_TRIGGER_FRAMESPERSECOND", "FG_PROCESSING_GAIN"};
  // The region: lines up to 16384 pixels in steps of 8 cut by the region
  // operator, frames up to 65535 lines; each setter checks its range, then
  // the step, against the partner's value.
  s.frameBufferBanks = 1;
  // Differs from the description: to be settled (the description or the
  // setter's range).
  s.conformanceExceptions.push_back(
      {FG_LUT_VALUE, Unlike::Limits,
       "a knee point's setter takes the curve's band -1/65535 .. 65536/65535 (the last base "
       "point of the start-up curve is 65536/65535), while the description offers 0 .. 1"});
  s.regionSequences = {
      {"width",
       {{FG_WIDTH, 16, 0}, {FG_WIDTH, 16384, 0}, {FG_WIDTH, 8, -6000}, {FG_WIDTH, 1028, -7080},
        {FG_WIDTH, 16392, -6000}, {FG_WIDTH, -8, -6000}}},
      {"x offset",
       {{FG_XOFFSET, 15360, 0}, {FG_WIDTH, 1032, -6000}, {FG_XOFFSET, 4, -7080},
        {FG_XOFFSET, 15368, -6000}, {FG_XOFFSET, -8, -6000}},
       {{FG_WIDTH, 1024}, {FG_XOFFSET, 15360}}},
      {"height and y offset",
       {{FG_HEIGHT, 0, -6000}, {FG_HEIGHT, 1, 0}, {FG_HEIGHT, 65535, 0}, {FG_YOFFSET, 1, -6000},
        {FG_HEIGHT, 1024, 0}, {FG_YOFFSET, 3, 0}, {FG_YOFFSET, 64511, 0},
        {FG_YOFFSET, 64512, -6000}, {FG_HEIGHT, 1025, -6000}}},
  };
  s.widthMin = 16;
  s.widthInc = 8;
  s.featureMaxima = {{"FG_WIDTH", 16384}, {"FG_HEIGHT", 65535}, {"FG_XOFFSET", 15360},
                     {"FG_YOFFSET", 64511}};  // after the 1024 x 1024 defaults
  return s;
}

const AppletRecord kHazel = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kHazel);

}  // namespace applettest
