// oak's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "OakTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

// Builds the record in one pass and returns it by value. Several fields state the same fact from
// different sides, so a change to the parameter set has to be carried through all of them: one
// more named parameter moves registryCount, either settableCount or readOnlyCount, one of the
// three help-text counts, and the indexes in namesAt that lie behind it.
AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "oak";
  s.pluginPath = QX_OAK_PLUGIN;
  s.ports = 1;

  // The parameters in a form of oak's own; its region is 4096 x 4096 in
  // steps of 4 pixels, its LUT 12 bits with a processing gain up to 4096.
  s.numericCases = withCommonCases({
      {FG_CAMERA_LINK_CAMTYPE, 218, 212, -6000, {}},
      {FG_WIDTH, 512, 4100, -6000, {}},
      {FG_XOFFSET, 4, 2, -7080, {}},
      {FG_YOFFSET, 7, 4096, -6000, {}},
      {FG_FORMAT, 6, 3, -6000, {}},
      {FG_SCALINGFACTOR_RED, 1.5, 4.0, -6000, {}},
      {FG_SCALINGFACTOR_BLUE, 0.25, -0.5, -6000, {}},
      {FG_SCALINGFACTOR_GREEN, 3.99, 4.5, -6000, {}},
      {FG_PROCESSING_GAIN, 1000.0, 4097.0, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 2000.0, 4096.0, -6000, {}},
      {FG_TRIGGEROUT_SELECT4, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT5, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT6, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT7, 10, 12, -6000, {}},
  });
  // Three tables and four file names, none of which can be tried with a single number, so they
  // have no row in the numeric list above. The shading tests set the two shading names as text.
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE, FG_SHADING_BLACK_FILENAME, FG_SHADING_GRAY_FILENAME};
  // 142 named parameters and the unnamed help-text query reach the dispatch:
  // 108 settable, 35 read-only.
  s.registryCount = 142;
  // The two counts add up to 143, one more than registryCount, because the unnamed query is
  // counted here but has no name in the registry.
  s.settableCount = 108;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  // Positions count from 0, so the entries at 0 and 141 pin both ends of the 142 names. The
  // scaling factors stand in the order red, blue, green, unlike the LUT channels.
  s.namesAt = {{0, "FG_TIMEOUT"},
               {44, "FG_LUT_TYPE"},
               {57, "FG_SCALINGFACTOR_RED"},
               {58, "FG_SCALINGFACTOR_BLUE"},
               {59, "FG_SCALINGFACTOR_GREEN"},
               {60, "FG_SHADING_OFFSET_ENABLE"},
               {117, "FG_TRIGGEROUT_SELECT4"},
               {141, "FG_DIGIO_OUTPUT"}};
  // A name that oak does not know answers -2070 in place of an id, as the last three entries do.
  s.idsByName = {{"FG_SCALINGFACTOR_RED", 13000}, {"FG_SCALINGFACTOR_BLUE", 13010},
                 {"FG_SCALINGFACTOR_GREEN", 13030}, {"FG_LUT_VALUE_RED", 300009},
                 {"FG_TRIGGEROUT_SELECT7", 300247}, {"FG_DIGIO_OUTPUT", 14020},
                 {"FG_BAYERINIT", -2070}, {"FG_LUT_VALUE", -2070}, {"FG_NOISEFILTER", -2070}};
  // 13020 lies between the ids of the blue (13010) and green (13030) factors, so closeness to
  // oak's own ids does not make an id one of them.
  s.foreignIds = {13020, 300001, 110016};
  s.pixelDepth = 12;

  // Each row is a name, the return code and the text. An unknown name still returns 0 and carries
  // its error in the text, as "<-2070>". The blank at the end of the gain correction text belongs
  // to the expected string.
  s.helpCases = {
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_TRANSFER_LEN", 0, ""},
      {"FG_EXPOSURE", 0, "FG_EXPOSURE"},
      {"FG_WIDTH", 0, "Image width of the acquisition ROI."},
      {"FG_SCALINGFACTOR_RED", 0, "Red gain of the Rgb white balancing."},
      {"FG_SCALINGFACTOR_BLUE", 0, "Blue gain of the Rgb white balancing."},
      {"FG_SCALINGFACTOR_GREEN", 0, "Green gain of the Rgb white balancing."},
      {"FG_SHADING_GAIN_CORRECTION_MODE", 0, "Select the mode to determine the automatic gain correction values. "},
      {"FG_BAYERINIT", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  // Empty, own-name and written texts divide the named parameters between them: 21 + 14 + 107 =
  // 142.
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 107;
  // The gain correction mode is listed although its sentence has a full stop, because a blank
  // follows it and is the last character.
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED",
                              "FG_SHADING_GAIN_CORRECTION_MODE"};

  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  // Runs parallel to lutIds: the table at an index belongs to the id at the same index, so both
  // lists must keep the order red, green, blue.
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent",
                 "LookupTable_B_LUTcontent"};
  // One entry for each 12-bit input value, 2^12 = 4096, in step with FG_LUT_IN_BITS in
  // startValues.
  s.lutEntries = 4096;

  s.designPathCount = 121;
  // Positions count from 0, so 120 is the last of the 121 paths.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_R_LUTcontent"},
                        {3, "Device1_Process0_Shading_EnableGain_Default_Value"},
                        {8, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {31, "Device1_Process0_Camera_Format"},
                        {58, "Device1_Process0_WhiteBalance_White_RedCoefficient"},
                        {60, "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
                        {120, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  // Gain 1.0 (4096) in each of the three low 16-bit fields of one 64-bit value.
  s.stateGain = 0x100010001000ull;
  s.stateGainType = 4;
  // The write cases below build on the 1024 x 1024 region given here: with no setup, an X offset
  // can reach 4096 - 1024 = 3072. Version 2 and revision 4 also have to agree with the "2.4" that
  // opens the version texts in infoTexts.
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 216}, {FG_FORMAT, 2},        {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 12},  {FG_LUT_IN_BITS, 12},
                   {FG_LUT_OUT_BITS, 12},         {FG_LUT_TYPE, 3},     {FG_LUT_IMPLEMENTATION_TYPE, 0},
                   {FG_APPLET_VERSION, 2},        {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0},
                   {FG_GEN_LINE_WIDTH, 1028},     {FG_SCALINGFACTOR_RED, 1.0},
                   {FG_SCALINGFACTOR_BLUE, 1.0},  {FG_SCALINGFACTOR_GREEN, 1.0},
                   {FG_TRIGGEROUT_SELECT7, 5}};
  // 4095 stands for a level of 1.0, the top of the 12-bit range; the numeric cases refuse 4096.
  s.startNormalisation = 4095.0;
  // The normalisation value does not stay read-only: the shading test writes it after selecting
  // gain correction mode 3.
  s.startReadOnly = {FG_SHADING_GAIN_NORMALIZATION_VALUE, FG_EXPOSURE};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 216};
  s.readBackFromDesign = triggerReadBackIds();
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  // The last column holds the answer or a negative error code. The queries from 4624 to 4704
  // answer with 0 in the second column and give -2070 with 1. The largest unsigned 32-bit value is
  // refused in the same way.
  s.infoQueries = {
      {848, 0, 0, 1},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 1},
      {1872, 0, 0, 1},    {1888, 0, 0, 1},    {2048, 0, 0, 131076}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 1},    {3328, 0, 0, 0},    {4608, 0, 0, 1},    {4624, 0, 0, 1},
      {4624, 1, 0, -2070}, {4640, 0, 0, 1},   {4640, 1, 0, -2070}, {4656, 0, 0, 0},
      {4656, 1, 0, -2070}, {4656, 0, 1, -2070}, {4672, 0, 0, 0},  {4672, 1, 0, -2070},
      {4688, 0, 0, 1},    {4688, 1, 0, -2070}, {4704, 0, 0, 10},  {4704, 1, 0, -2070},
      {4704, 4294967295u, 0, -2070}, {5000, 0, 0, -2130},
  };
  s.infoTexts = {
      {4176, "oak"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.052854"},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl-medium"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 36Bit image processing, "
       "shading correction, white balancing and lookup table for one Camera Link MEDIUM "
       "configuration RGB area scan camera."},
  };
  // Constants and parameters are looked up separately: FG_WIDTH is a parameter name, so here it
  // answers -2070.
  s.constants = {{"FG_CL_MEDIUM_RGB_30", 216}, {"FG_CL_MEDIUM_RGB_36", 218}, {"FG_COL24", 2},
                 {"FG_COL48", 6}, {"ATM_SOFTWARE", 4}, {"CC_NOT_STROBEPULSE", 8}, {"CC_GND", 4},
                 {"PULSEGEN3", 3}, {"FG_CL_MEDIUM_12_BIT", -2070}, {"GreenFollowedByRed", -2070},
                 {"ATM_SYNCHRONIZED", -2070}, {"FG_WIDTH", -2070}, {"FG_GRAY", -2070}};
  s.constantCount = 79;

  s.portAKeys = 97;
  s.portBKeys = 0;
  // Positions count from 0 up to portAKeys - 1 = 96 and differ from those in namesAt: the red
  // factor is 30 here and 57 there.
  s.keysAt = {{2, "FG_CAMERA_LINK_CAMTYPE"},
              {30, "FG_SCALINGFACTOR_RED"},
              {31, "FG_SCALINGFACTOR_BLUE"},
              {32, "FG_SCALINGFACTOR_GREEN"},
              {33, "FG_SHADING_OFFSET_ENABLE"},
              {79, "FG_TRIGGEROUT_SELECT7"},
              {82, "FG_TRIGGER_LEGACY_MODE"},
              {96, "FG_DIGIO_OUTPUT"}};
  s.savedLines = {};
  // The flag marks real-valued parameters, even for a whole number such as 1000.0. Mode 3 comes
  // before the normalisation value, the order the shading test uses too. Offset 64 and width 2048
  // end at 2112, inside the 4096 pixels.
  s.settings = {
      {FG_CAMERA_LINK_CAMTYPE, 0, 218, false, 0}, {FG_WIDTH, 0, 2048, false, 0},
      {FG_XOFFSET, 0, 64, false, 0},              {FG_FORMAT, 0, 6, false, 0},
      {FG_SCALINGFACTOR_BLUE, 0, 1.5, true, 0},
      {FG_SHADING_GAIN_CORRECTION_MODE, 0, 3, false, 0},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, 2000.5, true, 0},
      {FG_PROCESSING_GAIN, 0, 1000.0, true, 0},   {FG_GEN_WIDTH, 0, 640, false, 0},
      {FG_TRIGGERIN_SRC, 0, 5, false, 0},         {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: camera format, output format (no trash switch), both
  // frame-buffer banks, white balance, the seventh output, the red LUT.
  s.loadedDesign = {{p0("Camera_Format"), 0, -1, 2, false},
                    {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
                    {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 2048, false},
                    {p0("WhiteBalance_White_BlueCoefficient"), 0, -1, 1.5, true},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("LookupTable_R_LUTcontent"), 0, 1, 1000, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "White Balance", "Shading Correction", "Image Selector", "Overflow", "Trigger", "ROI",
             "Camera Link"};
  s.categoryCount = 29;
  s.nodeCount = 135;
  s.withoutNode = {};

  s.features = {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_GREEN", "FG_CAMERA_LINK_CAMTYPE",
                "FG_FORMAT", "FG_TRIGGEROUT_SELECT7"};
  // The region: both frame-buffer banks, then both shading buffers, in
  // pixels, each followed by its own UpdateROI.
  s.frameBufferBanks = 2;
  // Each row gives the settings made first, the parameter, its value, the expected code and the
  // expected writes; a refused value expects no writes. Offset plus length may reach 4096 but not
  // pass it: width 8 allows offset 4088, while offset 4 refuses width 4096. A value off the step
  // of 4 answers -7080, as width 6 does; one on the step but out of range answers -6000, as width
  // 0 does.
  s.writeCases = {
      {{}, FG_WIDTH, 1000, 0,
       joinWrites({bankWrites(2, "XLength", 1000), shadingWindowWrites(2, "XLength", 1000)})},
      {{}, FG_WIDTH, 4, 0, joinWrites({bankWrites(2, "XLength", 4), shadingWindowWrites(2, "XLength", 4)})},
      {{}, FG_WIDTH, 4096, 0,
       joinWrites({bankWrites(2, "XLength", 4096), shadingWindowWrites(2, "XLength", 4096)})},
      {{{FG_WIDTH, 8}}, FG_XOFFSET, 4088, 0,
       joinWrites({bankWrites(2, "XOffset", 4088), shadingWindowWrites(2, "XOffset", 4088)})},
      {{}, FG_XOFFSET, 4, 0, joinWrites({bankWrites(2, "XOffset", 4), shadingWindowWrites(2, "XOffset", 4)})},
      {{}, FG_HEIGHT, 4096, 0,
       joinWrites({bankWrites(2, "YLength", 4096), shadingWindowWrites(2, "YLength", 4096)})},
      {{{FG_HEIGHT, 2}}, FG_YOFFSET, 4094, 0,
       joinWrites({bankWrites(2, "YOffset", 4094), shadingWindowWrites(2, "YOffset", 4094)})},
      {{{FG_XOFFSET, 4}}, FG_WIDTH, 4096, -6000, {}},
      {{}, FG_WIDTH, 6, -7080, {}},
      {{}, FG_WIDTH, 0, -6000, {}},
      {{}, FG_XOFFSET, 2, -7080, {}},
      {{}, FG_XOFFSET, 3076, -6000, {}},  // 4096 - 1024 is the largest
      {{}, FG_HEIGHT, 1, -6000, {}},
      {{{FG_YOFFSET, 1}}, FG_HEIGHT, 4096, -6000, {}},
      {{}, FG_YOFFSET, 3073, -6000, {}},
  };
  // Minimum and step have to match the width rows above, where 4 is taken and 0 and 6 are refused.
  s.widthMin = 4;
  s.widthInc = 4;
  // The offsets' maxima follow the 1024 x 1024 region of the start-up.
  s.featureMaxima = {{"FG_WIDTH", 4096}, {"FG_XOFFSET", 3072}, {"FG_YOFFSET", 3072}};
  return s;
}

// Initialised at run time during static initialisation, so makeRecord and its helpers must not
// depend on namespace-scope objects of other source files being constructed already.
const AppletRecord kOak = makeRecord();

}  // namespace

// kOak is still visible here, after its unnamed namespace has closed, because the enclosing
// namespace sees those names.
QX_INSTANTIATE_APPLET_SUITES(kOak);

}  // namespace applettest
