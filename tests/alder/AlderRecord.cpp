// alder's record for the shared suites, and their instantiation.
#include "AlderTables.h"
#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "alder";
  s.failingCallStride = 1;  // every call of a load failed in turn
  s.pluginPath = QX_ALDER_PLUGIN;

  // The parameters in a form of alder's own.
  s.numericCases = withCommonCases({
      {FG_CAMERA_LINK_CAMTYPE, 8, 9, -6000, {}},
      {FG_XOFFSET, 16, 18, -7080, {}},
      {FG_FORMAT, 2, 3, -6000, {}},
      {FG_PROCESSING_GAIN, 2.0, 300.0, -6000, {}},
      {FG_BAYERINIT, 1, 4, -6000, {}},
      {FG_SCALINGFACTOR_GREEN, 2.5, 4.0, -6000, {}},
      {FG_SCALINGFACTOR_RED, 0.5, -0.1, -6000, {}},
      {FG_SCALINGFACTOR_BLUE, 3.9990234375, 4.0, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 100.0, 256.0, -6000, {}},
  });
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE, FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME};
  s.registryCount = 139;
  s.settableCount = 105;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {};
  s.idsByName = {};
  s.foreignIds = {};
  s.pixelDepth = 8;

  s.helpCases = {{"FG_WIDTH", 1, "Image width of the acquisition ROI."},
                 {"FG_TRIGGERMODE", 0, "FG_TRIGGERMODE"},
                 {"FG_GEN_START", 0, ""}};
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 104;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED",
                              "FG_SHADING_GAIN_CORRECTION_MODE"};

  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
  s.lutEntries = 256;

  s.designPathCount = 202;
  s.stateGain = 4096;
  s.stateGainType = 2;
  s.startValues = {};
  s.startNormalisation = 255.0;
  s.startReadOnly = {FG_SHADING_GAIN_NORMALIZATION_VALUE};
  s.slaveReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_CCSEL0, FG_DIGIO_OUTPUT,
                     FG_SHADING_GAIN_NORMALIZATION_VALUE};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 108};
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
       "(Qmx) demosaicing, 8Bit image processing, shading correction, white balancing and lookup "
       "table for two Camera Link BASE configuration grayscale area scan cameras with Bayer CFA."},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl-base"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.045619"},
  };
  s.constants = {{"FG_CL_DUALTAP_8_BIT", 108}, {"ATM_SYNCHRONIZED", 3}};
  s.constantCount = 83;

  s.portAKeys = 94;
  s.portBKeys = 82;
  s.keysAt = {};
  s.savedLines = {};
  s.settings = {
      {FG_WIDTH, 1, 640, false, 1},          {FG_XOFFSET, 1, 64, false, 1},
      {FG_GEN_LINE_GAP, 0, 12, false, 1},    {FG_PROCESSING_GAMMA, 0, 2.0, true, 0},
      {FG_SCALINGFACTOR_RED, 1, 0.5, true, 1},
  };
  s.loadedDesign = {};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Bayer Filter", "White Balance", "Shading Correction", "Image Selector", "Overflow",
             "Trigger", "ROI", "Camera Link"};
  s.categoryCount = 30;
  s.nodeCount = 132;
  s.withoutNode = {};

  s.features = {"FG_AREATRIGGERMODE", "FG_TRIGGER_FRAMESPERSECOND"};
  s.frameBufferBanks = 1;
  s.widthMin = 8;
  s.widthInc = 4;
  s.featureMaxima = {};
  return s;
}

const AppletRecord kAlder = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kAlder);

}  // namespace applettest
