// elm's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "ElmTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

// Collects what the shared suites expect of elm into one record, which is built once as kElm and
// handed to the instantiation at the end of the file. The rows are data that lean on one another:
// the 1024 x 1024 start region sets the offset maxima, the counts go with the index lists, and the
// settings go with the design values expected after loading. Among the refusals, -6000 goes with a
// value outside the permitted range or set, -7080 with one that misses the step, and -2070 with an
// unknown name or index.
AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "elm";
  s.pluginPath = QX_ELM_PLUGIN;
  // Agrees with the -2070 expected below for FG_SHADING_GAIN_ENABLE, as an id and as a help text;
  // these have to change together.
  s.shading = false;

  // The parameters in a form of elm's own; the region is 8192 x 65535.
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 120, 9, -6000, {}},
          {FG_WIDTH, 8192, 8196, -6000, {}},
          {FG_HEIGHT, 65535, 0, -6000, {}},
          {FG_XOFFSET, 16, 18, -7080, {}},
          {FG_YOFFSET, 60000, 65535, -6000, {}},
          {FG_FORMAT, 2, 3, -6000, {}},
          {FG_PROCESSING_GAIN, 2.0, 300.0, -6000, {}},
          {FG_BAYERINIT, 1, 4, -6000, {}},
          {FG_SCALINGFACTOR_GREEN, 2.5, 4.0, -6000, {}},
          {FG_SCALINGFACTOR_RED, 0.5, -0.1, -6000, {}},
          {FG_SCALINGFACTOR_BLUE, 3.9990234375, 4.0, -6000, {}},
      },
      false);
  // The lookup table is split by colour, so three table parameters stand beside the two file
  // parameters, and the single FG_LUT_VALUE is expected to be unknown in idsByName.
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE};
  // The indices in namesAt count from 0, so its row 131 is the last of these 132 parameters. A
  // parameter inserted in the middle shifts the later indices as well as this count.
  s.registryCount = 132;
  // 98 settable and 35 read-only add up to 133, one more than the registry count, so none of the
  // three can be derived from the other two by subtraction.
  s.settableCount = 98;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {{0, "FG_TIMEOUT"}, {18, "FG_WIDTH"}, {57, "FG_BAYERINIT"},
               {61, "FG_AREATRIGGERMODE"}, {131, "FG_DIGIO_OUTPUT"}};
  s.idsByName = {{"FG_BAYERINIT", 13020},          {"FG_LUT_VALUE_BLUE", 300011},
                 {"FG_DIGIO_OUTPUT", 14020},       {"FG_SHADING_GAIN_ENABLE", -2070},
                 {"FG_CAMERA_WIDTH", -2070},       {"FG_LUT_VALUE", -2070}};
  // Noise filter, shading and tap sorting of the other applets.
  s.foreignIds = {110016, 300001, 300100, 300102, 300103, 300107, 300108, 110133, 200367};
  s.pixelDepth = 8;

  // The rows cover a written text, a text that is just the parameter's own name (FG_CCSEL0), an
  // empty text (FG_GEN_WIDTH) and the error code in angle brackets for a name elm does not have.
  s.helpCases = {{"FG_WIDTH", 1, "Image width of the acquisition ROI."},
                 {"FG_OVERFLOW", 0, "Signals if the image buffer is in overflow state."},
                 {"FG_BAYERINIT", 1, "Select the Bayer pattern starting at the top left corner."},
                 {"FG_CCSEL0", 0, "FG_CCSEL0"},
                 {"FG_GEN_ENABLE", 0, "Use internal frame generator or CameraLink input."},
                 {"FG_GEN_WIDTH", 0, ""},
                 {"FG_SHADING_GAIN_ENABLE", 0, "<-2070>"},
                 {"DRA_AAGenEnable", 0, "<-2070>"}};
  // The three kinds of help text add up to the registry: 21 empty + 14 own names + 97 written =
  // 132. A new parameter raises one of them along with registryCount.
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 97;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"};
  // One entry for each 8-bit pixel value, 2^8 = 256, so this goes with pixelDepth.
  s.lutEntries = 256;

  // The path list below is indexed from 0, which makes 187 the last valid index for 188 paths.
  s.designPathCount = 188;
  // Orders 1, 38 (port 1 only), 50, 58, 70 and 188 of the resolution list.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_R_LUTcontent"},
                        {37, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
                        {49, "Device1_Process0_TripleTapExtraction_EnableTripleTap_SelectSource"},
                        {57, "Device1_Process0_ROI_X_Length"},
                        {69, "Device1_Process0_Overflow_OverflowOccurred"},
                        {187, "Device1_Process2_Trigger_TriggerCam1_OutputEvent_Select_Select"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 108}, {FG_FORMAT, 2},      {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 8},  {FG_BAYERINIT, 2},
                   {FG_LUT_TYPE, 3},              {FG_GEN_WIDTH, 1024}, {FG_TRIGGER_LEGACY_MODE, 0}};
  s.startNormalisation = 0;
  s.startReadOnly = {};
  s.slaveReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_CCSEL0, FG_DIGIO_OUTPUT};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 108};
  // The debounce tolerance set next, 0.024, is half of a 48 ns step when counted in microseconds,
  // which is the most that rounding to the nearest step can shift a value.
  s.readBackFromDesign = triggerReadBackIds();
  // The design quantises the debounce time to steps of 48 ns.
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  // A row is a query, two arguments and the expected answer. Query 4624 answers 1 for the first
  // arguments 0 and 1 but -2070 for 2, one past the two ports; 4656 also refuses a second argument
  // of 1.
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
      {4704, 1, 0, 10},    {4704, 0, 0, 10}, {4704, 2, 0, -2070},
  };
  // Adjacent literals join into one string, so the space at the end of a piece belongs to the
  // expected text. The answer to 4176 has to match s.name.
  s.infoTexts = {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
       "(Qmx) demosaicing, 8Bit image processing, white balancing and lookup table for two "
       "Camera Link BASE configuration grayscale area scan cameras with Bayer CFA and high "
       "resolution sensor."},
      {4112, "Framewright Advanced:Area XL"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl-base"},
      {4176, "elm"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.045810"},
  };
  // The last row is a name that must not resolve: -2070 is the error there, not a constant's
  // value.
  s.constants = {{"FG_CL_TRIPLETAP_8_BIT", 120}, {"FG_CL_DUALTAP_8_BIT", 108},
                 {"ATM_SYNCHRONIZED", 3},        {"FG_APPLY", 1},
                 {"GreenFollowedByRed", 3},      {"FG_MAX_VALUE", -2070}};
  s.constantCount = 80;

  s.portAKeys = 88;
  s.portBKeys = 76;
  s.keysAt = {};
  // These lines repeat the start values 108 and 2, so a changed default has to be changed here
  // too.
  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=108;", "FG_BAYERINIT=2;"};
  // The pairs stay inside the region: width 8000 + x offset 64 = 8064 of 8192, and height 60000 +
  // y offset 5535 = 65535, exactly the limit. One line more in either of the latter would be
  // refused.
  s.settings = {
      {FG_WIDTH, 1, 8000, false, 1},         {FG_XOFFSET, 1, 64, false, 1},
      {FG_HEIGHT, 0, 60000, false, 0},       {FG_YOFFSET, 0, 5535, false, 0},
      {FG_CAMERA_LINK_CAMTYPE, 1, 120, false, 1},
      {FG_GEN_LINE_GAP, 0, 12, false, 1},    {FG_PROCESSING_GAMMA, 0, 2.0, true, 0},
      {FG_SCALINGFACTOR_RED, 1, 0.5, true, 1},
  };
  // Follows from the settings above. Port 1 is set to camera type 120, which sends the x offset of
  // 64 to the ROI operator and leaves the buffer's own offset at 0; the same type gives format
  // code 7.
  s.loadedDesign = {{pn(0, "Buffer_0_DRAM_A_0_YLength"), 0, -1, 60000, false},
                    {pn(1, "ROI_X_Length"), 1, -1, 8000, false},
                    {pn(1, "ROI_X_Offset"), 1, -1, 64, false},
                    {pn(1, "Buffer_0_DRAM_A_0_XOffset"), 1, -1, 0, false},
                    {pn(1, "Camera_Format"), 1, -1, 7, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Bayer Filter", "White Balance", "Image Selector", "Overflow", "Trigger", "ROI",
             "Camera Link"};
  s.categoryCount = 28;
  s.nodeCount = 125;
  s.withoutNode = {FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_TRANSFER_LEN};

  s.features = {"FG_AREATRIGGERMODE", "FG_TRIGGER_FRAMESPERSECOND", "FG_BAYERINIT"};
  // The high-resolution region: 8192 x 65535 in steps of 4 pixels, each
  // setter bounded by its partner's value.
  s.frameBufferBanks = 1;
  // A sequence lists sets with their expected results, then the maxima expected afterwards, and
  // begins from the start-up values. With x offset 4 the width may reach 8192 - 4 = 8188, so 8190
  // gets -6000 although it also misses the step of 4: the range is checked first. At offset 0,
  // 8186 is in range and gets -7080.
  s.regionSequences = {
      {"width and x offset",
       {{FG_WIDTH, 8192, 0}, {FG_WIDTH, 8196, -6000}, {FG_WIDTH, 8186, -7080}, {FG_WIDTH, 4, -6000},
        {FG_WIDTH, 1024, 0}, {FG_XOFFSET, 4, 0}, {FG_WIDTH, 8188, 0}, {FG_WIDTH, 8190, -6000}}},
      {"height and y offset",
       {{FG_HEIGHT, 65535, 0}, {FG_YOFFSET, 1, -6000}, {FG_HEIGHT, 1, 0}, {FG_HEIGHT, 0, -6000},
        {FG_YOFFSET, 65534, 0}, {FG_HEIGHT, 2, -6000}, {FG_YOFFSET, -1, -6000}}},
      {"the start-up region", {}, {{FG_WIDTH, 8192}, {FG_YOFFSET, 64511}}},
      {"x offset 100", {{FG_XOFFSET, 100, 0}}, {{FG_WIDTH, 8092}}},
      {"1000 lines", {{FG_HEIGHT, 1000, 0}}, {{FG_YOFFSET, 64535}}},
  };
  // Every design write of the camera type and the region.
  s.failingWrites = {
      {"TripleTapExtraction_EnableTripleTap_SelectSource", FG_CAMERA_LINK_CAMTYPE, 120},
      {"TripleTapExtraction_VirtualTrash_EnableTrash_Value", FG_CAMERA_LINK_CAMTYPE, 120},
      {"ROI_X_Offset", FG_CAMERA_LINK_CAMTYPE, 120},
      {"ROI_X_Length", FG_CAMERA_LINK_CAMTYPE, 120},
      {"Buffer_0_DRAM_A_0_XLength", FG_CAMERA_LINK_CAMTYPE, 120},
      {"Buffer_0_DRAM_A_0_XOffset", FG_CAMERA_LINK_CAMTYPE, 120},
      {"Bayer_Bayer_BayerInit", FG_CAMERA_LINK_CAMTYPE, 120},
      {"Camera_Format", FG_CAMERA_LINK_CAMTYPE, 120},
      {"ROI_X_Length", FG_WIDTH, 512},
      {"Buffer_0_DRAM_A_0_XLength", FG_WIDTH, 512},
      {"Buffer_0_DRAM_A_0_YLength", FG_HEIGHT, 512},
      {"ROI_X_Offset", FG_XOFFSET, 64},
      {"ROI_X_Length", FG_XOFFSET, 64},
      {"Buffer_0_DRAM_A_0_XOffset", FG_XOFFSET, 64},
      {"Bayer_White_BayerInit", FG_XOFFSET, 64},
      {"Buffer_0_DRAM_A_0_YOffset", FG_YOFFSET, 3},
      {"Bayer_Bayer_BayerInit", FG_YOFFSET, 3},
  };
  s.widthMin = 8;
  // The minimum is two steps, not one: a width of 4 is a multiple of the step and is still refused
  // as out of range.
  s.widthInc = 4;
  // The offsets get what the default region leaves: 8192 - 1024 = 7168 and 65535 - 1024 = 64511.
  // Width and height keep their full limits because the offsets start at 0.
  s.featureMaxima = {{"FG_WIDTH", 8192}, {"FG_HEIGHT", 65535}, {"FG_XOFFSET", 7168},
                     {"FG_YOFFSET", 64511}};  // after the 1024 x 1024 defaults
  return s;
}

// Built during static initialisation, before main, so makeRecord must not depend on
// namespace-scope objects of other source files that are initialised at run time. The unnamed
// namespace keeps this makeRecord apart from the functions of the same name in other records.
const AppletRecord kElm = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kElm);

}  // namespace applettest
