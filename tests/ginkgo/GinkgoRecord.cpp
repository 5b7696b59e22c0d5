// ginkgo's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "GinkgoTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "ginkgo";
  s.pluginPath = QX_GINKGO_PLUGIN;
  s.shading = false;

  // The parameters in a form of ginkgo's own; the region is 16384 x 65535.
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 500, 8, -6000, {}},
          {FG_WIDTH, 8192, 16388, -6000, {}},
          {FG_XOFFSET, 16, 2, -7080, {}},
          {FG_YOFFSET, 60000, 65535, -6000, {}},
          {FG_FORMAT, 6, 3, -6000, {}},
          {FG_PROCESSING_GAIN, 200.0, 300.0, -6000, {}},
          {FG_SCALINGFACTOR_RED, 1.5, 4.0, -6000, {}},
          {FG_SCALINGFACTOR_BLUE, 0.25, -0.5, -6000, {}},
          {FG_SCALINGFACTOR_GREEN, 3.99, 4.5, -6000, {}},
      },
      false);
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE};
  // 131 named parameters and the unnamed help-text query reach the dispatch:
  // 97 settable, 35 read-only.
  s.registryCount = 131;
  s.settableCount = 97;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {{0, "FG_TIMEOUT"}, {57, "FG_SCALINGFACTOR_RED"}, {58, "FG_SCALINGFACTOR_BLUE"},
               {59, "FG_SCALINGFACTOR_GREEN"}, {60, "FG_AREATRIGGERMODE"}, {130, "FG_DIGIO_OUTPUT"}};
  s.idsByName = {{"FG_SCALINGFACTOR_RED", 13000}, {"FG_SCALINGFACTOR_BLUE", 13010},
                 {"FG_SCALINGFACTOR_GREEN", 13030}, {"FG_LUT_VALUE_BLUE", 300011},
                 {"FG_DIGIO_OUTPUT", 14020},        {"FG_SHADING_GAIN_ENABLE", -2070},
                 {"FG_BAYERINIT", -2070},           {"FG_LUT_VALUE", -2070}};
  // Bayer, noise filter, shading of the other applets.
  s.foreignIds = {13020, 110016, 300001, 300100, 300102, 300103, 300107, 300108};
  s.pixelDepth = 8;

  s.helpCases = {
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_CCSEL1", 1, "FG_CCSEL1"},
      {"FG_TIMEOUT", 0, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
      {"FG_SCALINGFACTOR_BLUE", 1, "Blue gain of the Rgb white balancing."},
      {"FG_WIDTH", 1, "Image width of the acquisition ROI."},
      {"FG_LUT_VALUE_RED", 0, "Field with red LUT Values."},
      {"FG_SHADING_GAIN_ENABLE", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 96;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
  s.lutEntries = 256;

  s.designPathCount = 178;
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_R_LUTcontent"},
                        {33, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
                        {45, "Device1_Process0_Camera_UseDval"},
                        {55, "Device1_Process0_Overflow_OverflowOccurred"},
                        {177, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 500}, {FG_FORMAT, 2},     {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 8}, {FG_LUT_IN_BITS, 8},
                   {FG_LUT_OUT_BITS, 8},          {FG_LUT_TYPE, 3},   {FG_TRIGGER_LEGACY_MODE, 0},
                   {FG_EXPOSURE, 4000},           {FG_TRIGGERMODE, 0}, {FG_GEN_WIDTH, 1024},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4},       {FG_APPLET_ID, 0},
                   {FG_SCALINGFACTOR_RED, 1.0},   {FG_SCALINGFACTOR_BLUE, 1.0},
                   {FG_SCALINGFACTOR_GREEN, 1.0}};
  s.startNormalisation = 0;
  s.startReadOnly = {};
  s.slaveReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_CCSEL0, FG_DIGIO_OUTPUT};
  s.slaveValue = {FG_WIDTH, 1024};
  s.readBackFromDesign = triggerReadBackIds();
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  s.infoQueries = {
      {848, 0, 0, 1},     {849, 0, 0, -2130},    {0, 0, 0, -2130},      {1040, 0, 0, 0},
      {1045, 0, 0, 1},    {1792, 0, 0, 2},       {2048, 0, 0, 0x20004}, {2176, 0, 0, 2628},
      {2816, 0, 0, 1},    {4608, 0, 0, 2},       {4624, 1, 0, 1},       {4624, 2, 0, -2070},
      {4656, 0, 0, 0},    {4656, 1, 0, 1},       {4656, 1, 1, -2070},   {4672, 1, 0, 1},
      {4672, 0, 1, -2070}, {4672, 2, 0, -2070},  {4688, 0, 0, 1},       {4704, 1, 0, 10},
      {4704, 0, 0, 10},   {4704, 2, 0, -2070},   {4704, 4294967295u, 0, -2070},
  };
  s.infoTexts = {
      {4176, "ginkgo"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.050714"},
      {4112, "Framewright Advanced:Area XL"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl-base"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 24Bit image processing, "
       "shading correction, white balancing and lookup table for two Camera Link BASE "
       "configuration RGB area scan cameras."},
  };
  s.constants = {{"FG_CL_RGB", 500},       {"TS_SYNC_STOP", 2},   {"FG_COL48", 6},
                 {"ATM_SYNCHRONIZED", 3},  {"CC_GND", 4},         {"PULSEGEN3", 3},
                 {"FG_APPLY", 1},          {"LUT_IMPLEMENTATION_KNEELUT", 1},
                 {"CC_NOT_STROBEPULSE", 8}, {"fg_cl_rgb", -2070}, {"FG_MAX_VALUE", -2070},
                 {"FG_BAYERINIT", -2070}};
  s.constantCount = 69;

  s.portAKeys = 87;
  s.portBKeys = 75;
  s.keysAt = {};
  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=500;", "FG_SCALINGFACTOR_BLUE=1;"};
  s.settings = {
      {FG_WIDTH, 1, 16000, false, 1},       {FG_XOFFSET, 1, 64, false, 1},
      {FG_HEIGHT, 0, 60000, false, 0},      {FG_YOFFSET, 0, 5535, false, 0},
      {FG_FORMAT, 0, 6, false, 0},          {FG_SCALINGFACTOR_RED, 1, 1.25, true, 1},
      {FG_GEN_LINE_GAP, 0, 12, false, 1},   {FG_PROCESSING_GAMMA, 0, 2.0, true, 0},
  };
  s.loadedDesign = {{pn(1, "Buffer_0_DRAM_A_0_XLength"), 1, -1, 16000, false},
                    {pn(0, "Buffer_0_DRAM_A_0_YLength"), 0, -1, 60000, false},
                    {pn(1, "WhiteBalance_White_RedCoefficient"), 1, -1, 1.25, true}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "White Balance", "Image Selector", "Overflow", "Trigger", "ROI", "Camera Link"};
  s.categoryCount = 27;
  s.nodeCount = 124;
  s.withoutNode = {FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_TRANSFER_LEN};

  s.features = {"FG_AREATRIGGERMODE", "FG_TRIGGER_FRAMESPERSECOND", "FG_SCALINGFACTOR_GREEN"};
  // The region: lines up to 16384 pixels in steps of 4, frames up to 65535
  // lines, each setter bounded by its partner's value and moving its
  // partner's description maximum; the design has no shading window to
  // follow the region.
  s.frameBufferBanks = 1;
  s.regionSequences = {
      {"width",
       {{FG_WIDTH, 16384, 0}, {FG_WIDTH, 16388, -6000}, {FG_WIDTH, 16386, -6000},
        {FG_WIDTH, 6, -7080}, {FG_WIDTH, 2, -6000}, {FG_WIDTH, -4, -6000}, {FG_WIDTH, 4, 0}}},
      {"x offset",
       {{FG_WIDTH, 16384, 0}, {FG_XOFFSET, 4, -6000}, {FG_WIDTH, 1024, 0},
        {FG_XOFFSET, 15360, 0}, {FG_XOFFSET, 15364, -6000}, {FG_XOFFSET, 2, -7080},
        {FG_WIDTH, 1028, -6000}}},
      {"height and y offset",
       {{FG_HEIGHT, 1, -6000}, {FG_HEIGHT, 2, 0}, {FG_HEIGHT, 65535, 0}, {FG_YOFFSET, 1, -6000},
        {FG_HEIGHT, 1024, 0}, {FG_YOFFSET, 3, 0}, {FG_YOFFSET, 64511, 0},
        {FG_YOFFSET, 64512, -6000}, {FG_HEIGHT, 1025, -6000}, {FG_YOFFSET, -1, -6000}}},
  };
  s.writeCases = {
      {{}, FG_WIDTH, 1000, 0, bankWrites(1, "XLength", 1000), {{FG_XOFFSET, 15384}}},
      {{{FG_WIDTH, 1000}}, FG_XOFFSET, 384, 0, bankWrites(1, "XOffset", 384), {{FG_WIDTH, 16000}}},
      {{}, FG_HEIGHT, 60000, 0, bankWrites(1, "YLength", 60000), {{FG_YOFFSET, 5535}}},
      {{{FG_HEIGHT, 60000}}, FG_YOFFSET, 35, 0, bankWrites(1, "YOffset", 35), {{FG_HEIGHT, 65500}}},
  };
  s.widthMin = 4;
  s.widthInc = 4;
  s.featureMaxima = {{"FG_WIDTH", 16384}, {"FG_HEIGHT", 65535}, {"FG_XOFFSET", 15360},
                     {"FG_YOFFSET", 64511}};
  return s;
}

const AppletRecord kGinkgo = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kGinkgo);

}  // namespace applettest
