// cedar's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "CedarTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "cedar";
  s.pluginPath = QX_CEDAR_PLUGIN;

  // The parameters in a form of cedar's own.
  s.numericCases = withCommonCases({
      {FG_CAMERA_LINK_CAMTYPE, 120, 9, -6000, {}},
      {FG_XOFFSET, 16, 12, -7080, {}},
      {FG_FORMAT, 1, 2, -6000, {}},
      {FG_NOISEFILTER, 1, 2, -6000, {}},
      {FG_PROCESSING_GAIN, 2000.0, 5000.0, -6000, {}},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 2, -6000, {}},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 300, 4096, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 1000.0, 4096.0, -6000, {}},
  });
  s.pointerIds = {FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE, FG_SHADING_BLACK_FILENAME,
                  FG_SHADING_GRAY_FILENAME};
  // 136 named parameters and the unnamed help-text query reach the dispatch:
  // 102 settable, 35 read-only.
  s.registryCount = 136;
  s.settableCount = 102;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {{44, "FG_NOISEFILTER"}};
  s.idsByName = {{"FG_NOISEFILTER", 110016}, {"FG_LUT_VALUE", 300001},
                 {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", 300104},
                 {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", 300105},
                 {"FG_LUT_VALUE_RED", -2070}, {"FG_SCALINGFACTOR_GREEN", -2070},
                 {"FG_BAYERINIT", -2070}};
  s.foreignIds = {13020, 13000, 300009};
  s.pixelDepth = 12;

  s.helpCases = {
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_CCSEL1", 1, "FG_CCSEL1"},
      {"FG_NOISEFILTER", 1, "Enable or disable the noise filter."},
      {"FG_SHADING_GAIN_CORRECTION_MODE", 0, "Select the mode to determine the automatic gain correction values. "},
      {"FG_BAYERINIT", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 101;
  s.writtenWithoutFullStop = {"FG_CAMSTATUS_EXTENDED", "FG_SHADING_GAIN_CORRECTION_MODE"};

  s.lutIds = {FG_LUT_VALUE};
  s.lutTables = {"LookupTable_LookupTable_LUTcontent"};
  s.lutEntries = 4096;

  s.designPathCount = 200;
  s.designPathsAsked = {};
  s.stateGain = 4096;
  s.stateGainType = 2;
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 108}, {FG_FORMAT, 3},      {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 12}, {FG_LUT_IN_BITS, 12},
                   {FG_LUT_OUT_BITS, 12},         {FG_NOISEFILTER, 0}, {FG_LUT_TYPE, 3},
                   {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0},
                   {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0}};
  s.startNormalisation = 4095.0;
  s.startReadOnly = {};
  s.slaveReadOnly = {FG_TRIGGERMODE, FG_EXSYNCON, FG_DIGIO_OUTPUT, FG_SHADING_GAIN_NORMALIZATION_VALUE};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 108};
  s.readBackFromDesign = triggerReadBackIds();
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  s.infoQueries = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 2},
      {1872, 0, 0, 2},    {1888, 0, 0, 2},    {2048, 0, 0, 0x20004}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 0},    {3328, 0, 0, 0},    {4608, 0, 0, 2},    {4624, 1, 0, 1},
      {4624, 2, 0, -2070}, {4640, 0, 0, 1},   {4656, 0, 0, 0},    {4656, 1, 0, 1},
      {4656, 0, 1, -2070}, {4672, 1, 0, 1},   {4672, 2, 0, -2070}, {4688, 1, 0, 1},
      {4704, 1, 0, 9},    {4704, 2, 0, -2070}, {4704, 4294967295u, 0, -2070},
  };
  s.infoTexts = {
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.050147"},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl-base"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 12Bit image processing, shading "
       "correction, median noise filter, dead pixel interpolation and lookup table for two Camera "
       "Link BASE configuration grayscale area scan cameras."},
  };
  s.constants = {{"FG_CL_TRIPLETAP_8_BIT", 120}, {"FG_GRAY16", 1}, {"FG_GRAY", 3},
                 {"ATM_SYNCHRONIZED", 3},       {"CC_GND", 4},   {"PULSEGEN3", 3},
                 {"FG_CL_RGB", -2070},          {"FG_COL24", -2070}};
  s.constantCount = 90;

  s.portAKeys = 93;
  s.portBKeys = 81;
  s.keysAt = {{24, "FG_NOISEFILTER"},
              {33, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE"},
              {38, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD"}};
  s.savedLines = {};
  s.settings = {
      {FG_CAMERA_LINK_CAMTYPE, 0, 120, false, 0}, {FG_CAMERA_LINK_CAMTYPE, 1, 112, false, 1},
      {FG_WIDTH, 1, 2048, false, 1},              {FG_XOFFSET, 1, 64, false, 1},
      {FG_FORMAT, 0, 1, false, 0},                {FG_NOISEFILTER, 1, 1, false, 1},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0, 1, false, 0},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 1, 1234, false, 1},
      {FG_SHADING_GAIN_CORRECTION_MODE, 1, 3, false, 1},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 1, 2000.5, true, 1},
      {FG_PROCESSING_GAIN, 0, 1000.0, true, 0},   {FG_GEN_WIDTH, 0, 640, false, 0},
      {FG_TRIGGERIN_SRC, 1, 5, false, 1},         {FG_SHADING_OFFSET_ENABLE, 1, 1, false, 1},
  };
  // The design follows: routing of the triple-tap camera, the noise filter,
  // the dead-pixel replacement (applied like the other switches), the LUT.
  s.loadedDesign = {{p0("TripleTapExtraction_EnableTripleTap_SelectSource"), 0, -1, 1, false},
                    {p1("NoiseFilter_Select_Value"), 1, -1, 1, false},
                    {p0("NoiseFilter_EnableDeadPixelReplacement_Value"), 0, -1, 1, false},
                    {p1("NoiseFilter_EnableDeadPixelReplacement_Value"), 1, -1, 0, false},
                    {p0("LookupTable_LookupTable_LUTcontent"), 0, 1, 1000, false},
                    {p0("LookupTable_LookupTable_LUTcontent"), 0, 5, 4095, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Noise Filter", "Shading Correction", "Image Selector", "Overflow", "Trigger", "ROI",
             "Camera Link"};
  s.categoryCount = 29;
  s.nodeCount = 129;
  s.withoutNode = {};

  s.features = {"FG_NOISEFILTER", "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE",
                "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", "FG_FORMAT"};
  s.frameBufferBanks = 1;
  s.widthMin = 8;
  s.widthInc = 8;
  s.featureMaxima = {{"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", 4095}};
  return s;
}

const AppletRecord kCedar = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kCedar);

}  // namespace applettest
