// birch's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "BirchTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "birch";
  s.pluginPath = QX_BIRCH_PLUGIN;

  // The parameters in a form of birch's own.
  s.numericCases = withCommonCases({
      {FG_CAMERA_LINK_CAMTYPE, 500, 8, -6000, {}},
      {FG_XOFFSET, 16, 2, -7080, {}},
      {FG_FORMAT, 6, 3, -6000, {}},
      {FG_PROCESSING_GAIN, 200.0, 300.0, -6000, {}},
      {FG_SCALINGFACTOR_RED, 1.5, 4.0, -6000, {}},
      {FG_SCALINGFACTOR_BLUE, 0.25, -0.5, -6000, {}},
      {FG_SCALINGFACTOR_GREEN, 3.99, 4.5, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 100.0, 256.0, -6000, {}},
  });
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE, FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME};
  // 138 named parameters and the unnamed help-text query reach the dispatch:
  // 104 settable, 35 read-only.
  s.registryCount = 138;
  s.settableCount = 104;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {{57, "FG_SCALINGFACTOR_RED"}, {58, "FG_SCALINGFACTOR_BLUE"}, {59, "FG_SCALINGFACTOR_GREEN"}};
  s.idsByName = {{"FG_SCALINGFACTOR_RED", 13000}, {"FG_SCALINGFACTOR_BLUE", 13010},
                 {"FG_SCALINGFACTOR_GREEN", 13030}, {"FG_LUT_VALUE_BLUE", 300011},
                 {"FG_BAYERINIT", -2070}, {"FG_NOISEFILTER", -2070}, {"FG_LUT_VALUE", -2070}};
  s.foreignIds = {13020, 110016, 300001};
  s.pixelDepth = 8;

  s.helpCases = {
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_CCSEL1", 1, "FG_CCSEL1"},
      {"FG_TIMEOUT", 0, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
      {"FG_SCALINGFACTOR_BLUE", 1, "Blue gain of the Rgb white balancing."},
      {"FG_TRIGGEROUT_SELECT2", 0, "Select the output source. Note the differing pin allocation for each camera."},
      {"FG_BAYERINIT", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 103;
  s.writtenWithoutFullStop = {"FG_CAMSTATUS_EXTENDED"};

  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
  s.lutEntries = 256;

  s.designPathCount = 200;
  // Port 1 has the one node port 0 lacks; a path with a blank is asked with it.
  s.designPathsAsked = {{41, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
                        {5, "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1"}};
  // Three bytes of 64 in a 64-bit value.
  s.stateGain = 0x404040;
  s.stateGainType = 4;
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 500}, {FG_FORMAT, 2},     {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 8}, {FG_LUT_IN_BITS, 8},
                   {FG_LUT_OUT_BITS, 8},          {FG_LUT_TYPE, 3},   {FG_TRIGGER_LEGACY_MODE, 0},
                   {FG_EXPOSURE, 4000},           {FG_TRIGGERMODE, 0}, {FG_GEN_WIDTH, 1024},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4},       {FG_APPLET_ID, 0},
                   {FG_SCALINGFACTOR_RED, 1.0},   {FG_SCALINGFACTOR_BLUE, 1.0},
                   {FG_SCALINGFACTOR_GREEN, 1.0}};
  s.startNormalisation = 255.0;
  s.startReadOnly = {FG_SHADING_GAIN_NORMALIZATION_VALUE};
  s.slaveReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_CCSEL0, FG_DIGIO_OUTPUT,
                     FG_SHADING_GAIN_NORMALIZATION_VALUE};
  s.slaveValue = {FG_WIDTH, 1024};
  s.readBackFromDesign = triggerReadBackIds();
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  s.infoQueries = {
      {848, 0, 0, 1},     {1040, 0, 0, 0},       {1045, 0, 0, 1},       {1792, 0, 0, 2},
      {2048, 0, 0, 0x20004}, {2176, 0, 0, 2628}, {2816, 0, 0, 1},       {4608, 0, 0, 2},
      {4624, 1, 0, 1},    {4624, 2, 0, -2070},   {4656, 0, 0, 0},       {4656, 1, 0, 1},
      {4656, 0, 1, -2070}, {4672, 1, 0, 1},      {4672, 2, 0, -2070},   {4688, 0, 0, 1},
      {4704, 1, 0, 10},   {4704, 0, 0, 10},      {4704, 2, 0, -2070},   {4704, 4294967295u, 0, -2070},
  };
  s.infoTexts = {
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.050524"},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl-base"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 24Bit image processing, "
       "shading correction, white balancing and lookup table for two Camera Link BASE "
       "configuration RGB area scan cameras."},
  };
  s.constants = {{"FG_CL_RGB", 500},   {"FG_COL48", 6},           {"ATM_SYNCHRONIZED", 3},
                 {"CC_GND", 4},        {"PULSEGEN3", 3},          {"CC_NOT_STROBEPULSE", 8},
                 {"FG_BAYERINIT", -2070}, {"FG_CL_DUALTAP_8_BIT", -2070}};
  s.constantCount = 82;

  s.portAKeys = 93;
  s.portBKeys = 81;
  s.keysAt = {};
  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=500;", "FG_SCALINGFACTOR_BLUE=1;"};
  s.settings = {
      {FG_WIDTH, 1, 640, false, 1},         {FG_XOFFSET, 1, 64, false, 1},
      {FG_FORMAT, 0, 6, false, 0},          {FG_SCALINGFACTOR_RED, 1, 1.25, true, 1},
      {FG_GEN_LINE_GAP, 0, 12, false, 1},   {FG_PROCESSING_GAMMA, 0, 2.0, true, 0},
  };
  s.loadedDesign = {{pn(1, "Buffer_0_DRAM_A_0_XLength"), 1, -1, 640, false},
                    {pn(1, "WhiteBalance_White_RedCoefficient"), 1, -1, 1.25, true}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "White Balance", "Shading Correction", "Image Selector", "Overflow", "Trigger", "ROI",
             "Camera Link"};
  s.categoryCount = 29;
  s.nodeCount = 131;
  s.withoutNode = {FG_BAYERINIT};

  s.features = {"FG_AREATRIGGERMODE", "FG_TRIGGER_FRAMESPERSECOND"};
  // The region on the four-pixel grid of a 4096 x 4096 sensor, each case on
  // a fresh object.
  s.frameBufferBanks = 1;
  const struct {
    RegionStep first;  // taken first (id 0: none)
    RegionStep step;
  } region[] = {
      {{0, 0, 0}, {FG_WIDTH, 4, 0}},
      {{0, 0, 0}, {FG_WIDTH, 4096, 0}},
      {{0, 0, 0}, {FG_WIDTH, 4100, -6000}},
      {{0, 0, 0}, {FG_WIDTH, 1026, -7080}},
      {{0, 0, 0}, {FG_WIDTH, -4, -6000}},
      {{0, 0, 0}, {FG_WIDTH, 0, -6000}},
      {{FG_XOFFSET, 1024, 0}, {FG_WIDTH, 3072, 0}},
      {{FG_XOFFSET, 1024, 0}, {FG_WIDTH, 3076, -6000}},
      {{0, 0, 0}, {FG_XOFFSET, 2, -7080}},
      {{0, 0, 0}, {FG_XOFFSET, 3072, 0}},
      {{0, 0, 0}, {FG_XOFFSET, 3076, -6000}},
      {{0, 0, 0}, {FG_YOFFSET, 3072, 0}},
      {{0, 0, 0}, {FG_YOFFSET, 3073, -6000}},
      {{0, 0, 0}, {FG_YOFFSET, 3, 0}},
      {{0, 0, 0}, {FG_HEIGHT, 1, -6000}},
  };
  for (const auto& r : region) {
    std::vector<RegionStep> steps;
    if (r.first.id != 0) steps.push_back(r.first);
    steps.push_back(r.step);
    s.regionSequences.push_back({"the four-pixel grid", steps});
  }
  s.widthMin = 4;
  s.widthInc = 4;
  s.featureMaxima = {};
  return s;
}

const AppletRecord kBirch = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kBirch);

}  // namespace applettest
