// aspen's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "AspenTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "aspen";
  s.pluginPath = QX_ASPEN_PLUGIN;
  s.ports = 1;
  s.shading = false;

  // The parameters in a form of aspen's own; its region is 16384 x 65535 in
  // steps of 16 pixels, its pixels and LUT 10 bits wide.
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 311, 310, -6000, {}},
          {FG_WIDTH, 512, 16400, -6000, {}},
          {FG_HEIGHT, 1, 0, -6000, {}},
          {FG_XOFFSET, 16, 8, -7080, {}},
          {FG_YOFFSET, 7, 64512, -6000, {}},
          {FG_FORMAT, 21, 2, -6000, {}},
          {FG_PROCESSING_GAIN, 2.0, 1100.0, -6000, {}},
          // with the queue on, pulses are queued rather than refused while
          // the simulated generator reports itself busy
          {FG_SENDSOFTWARETRIGGER, 2, 2041, -6000,
           {{FG_TRIGGERQUEUE_MODE, 1}, {FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}}},
          {FG_TRIGGEROUT_SELECT4, 10, 12, -6000, {}},
          {FG_TRIGGEROUT_SELECT5, 10, 12, -6000, {}},
          {FG_TRIGGEROUT_SELECT6, 10, 12, -6000, {}},
          {FG_TRIGGEROUT_SELECT7, 10, 12, -6000, {}},
      },
      qx::thisApplet().tables->parameters);
  s.pointerIds = {FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE};
  // 115 named parameters and the unnamed help-text query reach the dispatch:
  // 84 settable, 32 read-only.
  s.registryCount = 115;
  s.settableCount = 84;
  s.readOnlyCount = 32;
  s.hostCount = 7;
  s.namesAt = {{0, "FG_TIMEOUT"}, {29, "FG_LUT_TYPE"}, {90, "FG_TRIGGEROUT_SELECT4"},
               {114, "FG_DIGIO_OUTPUT"}};
  s.idsByName = {{"FG_NOISEFILTER", -2070}, {"FG_SHADING_GAIN_ENABLE", -2070}, {"FG_LUT_VALUE", 300001},
                 {"FG_TRIGGEROUT_SELECT4", 300244}, {"FG_TRIGGEROUT_SELECT7", 300247},
                 {"FG_DIGIO_OUTPUT", 14020},
                 {"FG_GEN_ENABLE", -2070}, {"FG_GEN_LINE_WIDTH", -2070},
                 {"FG_LUT_VALUE_RED", -2070}, {"FG_BAYERINIT", -2070}};
  s.foreignIds = {30099, 30103, 13020, 13000, 300009, 110016, 300100, 300107};
  s.pixelDepth = 10;

  s.helpCases = {
      {"FG_TIMEOUT", 0,
       "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
      {"FG_GEN_WIDTH", 0, "<-2070>"},
      {"FG_CCSEL1", 0, "FG_CCSEL1"},
      {"FG_DMA_PORT", 0, ""},
      {"FG_WIDTH", 0, "Image width of the acquisition ROI."},
      {"FG_TRIGGEROUT_SELECT6", 0,
       "Select the output source. Note the differing pin allocation for each camera."},
      {"FG_LUT_TYPE", 0, "Enables the LUT to be load with custom values or use the applet's processor."},
      {"FG_SHADING_GAIN_CORRECTION_MODE", 0, "<-2070>"},
      {"FG_NOISEFILTER", 0, "<-2070>"},
      {"FG_BAYERINIT", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  s.emptyHelpTexts = 7;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 94;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  s.lutIds = {FG_LUT_VALUE};
  s.lutTables = {"LookupTable_LookupTable_LUTcontent"};
  s.lutEntries = 1024;

  s.designPathCount = 99;
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
                        {1, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {24, "Device1_Process0_Camera_DvalMode"},
                        {25, "Device1_Process0_Buffer_0_XLengthPlusOffsetDiv16_Number"},
                        {30, "Device1_Process0_Buffer_0_XOffsetDiv16_Number"},
                        {37, "Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value"},
                        {98, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 311}, {FG_FORMAT, 3},      {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 10}, {FG_LUT_IN_BITS, 10},
                   {FG_LUT_OUT_BITS, 10},         {FG_LUT_TYPE, 3},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0},
                   {FG_TRIGGER_LEGACY_MODE, 0}, {FG_EXPOSURE, 4000}, {FG_TRIGGERSTATE, 2},
                   {FG_TRIGGEROUT_SELECT4, 5}, {FG_TRIGGEROUT_SELECT7, 5}};
  s.startReadOnly = {FG_EXPOSURE, FG_CCSEL0};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 311};
  s.readBackFromDesign = triggerReadBackIds();
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  s.infoQueries = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 1},
      {1872, 0, 0, 1},    {1888, 0, 0, 1},    {2048, 0, 0, 0x20004}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 0},    {3328, 0, 0, 1},    {4608, 0, 0, 1},    {4624, 0, 0, 1},
      {4624, 1, 0, -2070}, {4640, 0, 0, 1},   {4640, 1, 0, -2070}, {4656, 0, 0, 0},
      {4656, 1, 0, -2070}, {4656, 0, 1, -2070}, {4672, 0, 0, 0},  {4672, 1, 0, -2070},
      {4688, 0, 0, 1},    {4688, 1, 0, -2070}, {4704, 0, 0, 9},   {4704, 1, 0, -2070},
      {4609, 0, 0, -2130}, {0, 0, 0, -2130},  {-1, 0, 0, -2130},  {5000, 0, 0, -2130},
  };
  s.infoTexts = {
      {4176, "aspen"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.051657"},
      {4112, "Framewright Advanced:Area XL"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 10Bit image processing and "
       "lookup table for one Camera Link FULL configuration grayscale area scan camera in 10Bit "
       "mode with high resolution sensor."},
  };
  s.constants = {{"FG_CL_FULL_8_TAP_10_BIT", 311}, {"FG_GRAY10", 21}, {"FG_GRAY16", 1},
                 {"FG_GRAY", 3}, {"GND", 4}, {"ATM_SOFTWARE", 4}, {"CC_NOT_STROBEPULSE", 8},
                 {"FG_gray10", -2070}, {"FG_CAMPORT", -2070}, {"FG_GENERATOR", -2070}, {"FG_MAX_RANGE", -2070}, {"FG_APPLY", 1},
                 {"FG_CL_FULL_8_TAP_8_BIT", -2070}, {"ATM_SYNCHRONIZED", -2070}};
  // 67 names; the trigger block enters six of them a second time.
  s.constantCount = 73;

  s.portAKeys = 76;
  s.portBKeys = 0;
  s.keysAt = {{12, "FG_LUT_TYPE"},
              {54, "FG_TRIGGEROUT_SELECT3"},
              {58, "FG_TRIGGEROUT_SELECT7"},
              {61, "FG_TRIGGER_LEGACY_MODE"},
              {75, "FG_DIGIO_OUTPUT"}};
  s.savedLines = {};
  s.settings = {
      {FG_WIDTH, 0, 2048, false, 0},              {FG_XOFFSET, 0, 64, false, 0},
      {FG_FORMAT, 0, 21, false, 0},               {FG_HEIGHT, 0, 40000, false, 0},
      {FG_YOFFSET, 0, 20000, false, 0},
      {FG_PROCESSING_GAIN, 0, 2.0, true, 0},
      {FG_TRIGGERIN_SRC, 0, 5, false, 0},         {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: output format with its trash switch, the line end
  // and both frame-buffer banks, the high-resolution height and y offset,
  // the seventh output, the LUT.
  s.loadedDesign = {{p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 2, false},
                    {p0("OutputFormat_VirtualTrash_EnableTrash_Value"), 0, -1, 1, false},
                    {p0("Buffer_0_XLengthPlusOffsetDiv16_Number"), 0, -1, 132, false},
                    {p0("Buffer_0_XOffsetDiv16_Number"), 0, -1, 4, false},
                    {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 2112, false},
                    {p0("Buffer_0_DRAM_A_1_YLength"), 0, -1, 40000, false},
                    {p0("Buffer_0_DRAM_A_0_YOffset"), 0, -1, 20000, false},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("LookupTable_LookupTable_LUTcontent"), 0, 1, 2, false}};

  s.roots = {"Miscellaneous", "Output Format", "Processing", "Lookup Table", "Image Selector",
             "Overflow", "Trigger", "ROI", "Camera Link"};
  s.categoryCount = 25;
  s.nodeCount = 108;
  s.withoutNode = {};

  s.features = {"FG_LUT_TYPE", "FG_FORMAT", "FG_YOFFSET", "FG_TRIGGEROUT_SELECT7"};
  // The div-16 frame-buffer region of a high-resolution sensor (16384 x
  // 65535, no shading windows): the line end and the x offset in 16-pixel
  // units, each bank's line length rounded up to 12; the partner's maximum
  // afterwards.
  s.frameBufferBanks = 2;
  const auto width = [](uint64_t end, uint64_t bank) {
    return joinWrites({{{"Buffer_0_XLengthPlusOffsetDiv16_Number", end}}, bankWrites(2, "XLength", bank)});
  };
  s.writeCases = {
      {{}, FG_WIDTH, 16384, 0, width(1024, 16392), {{FG_XOFFSET, 0}}},
      {{{FG_WIDTH, 32}, {FG_XOFFSET, 16}}, FG_WIDTH, 16368, 0, width(1024, 16392), {{FG_XOFFSET, 16}}},
      {{{FG_XOFFSET, 12288}}, FG_WIDTH, 4096, 0, width(1024, 16392), {{FG_XOFFSET, 12288}}},
      {{}, FG_WIDTH, 16, -6000, {}, {{FG_XOFFSET, 15360}}},
      {{}, FG_WIDTH, 40, -7080, {}, {{FG_XOFFSET, 15360}}},
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 16384, -6000, {}, {{FG_XOFFSET, 15360}}},
      {{}, FG_WIDTH, -16, -6000, {}, {{FG_XOFFSET, 15360}}},
      // the x offset rewrites the width
      {{}, FG_XOFFSET, 48, 0,
       joinWrites({{{"Buffer_0_XOffsetDiv16_Number", 3}}, width(67, 1080)}), {{FG_WIDTH, 16336}}},
      {{}, FG_XOFFSET, 8, -7080, {}, {{FG_WIDTH, 16384}}},
      {{}, FG_XOFFSET, 16384 - 1024 + 16, -6000, {}, {{FG_WIDTH, 16384}}},
      {{}, FG_HEIGHT, 1, 0, bankWrites(2, "YLength", 1), {{FG_YOFFSET, 65534}}},
      {{}, FG_HEIGHT, 65535, 0, bankWrites(2, "YLength", 65535), {{FG_YOFFSET, 0}}},
      {{}, FG_HEIGHT, 0, -6000, {}, {{FG_YOFFSET, 64511}}},
      {{{FG_YOFFSET, 1}}, FG_HEIGHT, 65535, -6000, {}, {{FG_YOFFSET, 64511}}},
      {{}, FG_YOFFSET, 60000, 0, bankWrites(2, "YOffset", 60000), {{FG_HEIGHT, 5535}}},
      {{}, FG_YOFFSET, -1, -6000, {}, {{FG_HEIGHT, 65535}}},
  };
  s.widthMin = 32;
  s.widthInc = 16;
  s.featureMaxima = {{"FG_WIDTH", 16384}, {"FG_HEIGHT", 65535}};
  return s;
}

const AppletRecord kAspen = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kAspen);

}  // namespace applettest
