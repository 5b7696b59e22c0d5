// walnut's record data for the shared suites (all but its name, plug-in and
// tables), kept apart so that yew, which carries walnut's tables, builds its
// record from it and overrides what differs.
#ifndef QX_TESTS_WALNUT_WALNUT_RECORD_DATA_H
#define QX_TESTS_WALNUT_WALNUT_RECORD_DATA_H

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {

// `parameters`: the applet's parameter table (walnut's, or walnut's compiled
// with a carrier's profile); the common cases follow what it offers.
inline AppletRecord walnutRecordData(qx::TableRef<qx::ParameterDef> parameters) {
  using namespace qx;
  AppletRecord s{};
  s.shading = false;
  s.ports = 1;

  // The parameters in a form of walnut's own; its region is 16384 x 65535 in
  // steps of 16 pixels from one line, its LUT 8 bits.
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 310, 208, -6000, {}},
          {FG_WIDTH, 16384, 16400, -6000, {}},
          {FG_HEIGHT, 1, 0, -6000, {}},
          {FG_XOFFSET, 16, 8, -7080, {}},
          {FG_YOFFSET, 1, 65535, -6000, {}},
          {FG_FORMAT, 1, 2, -6000, {}},
          {FG_PROCESSING_GAIN, 200.0, 257.0, -6000, {}},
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
  s.pointerIds = {FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE};
  // 130 named parameters and the unnamed help-text query reach the dispatch:
  // 96 settable, 35 read-only.
  s.registryCount = 130;
  s.settableCount = 96;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  s.namesAt = {{0, "FG_TIMEOUT"},         {18, "FG_WIDTH"},
               {44, "FG_LUT_TYPE"},       {48, "FG_LUT_VALUE"},
               {54, "FG_PROCESSING_INVERT"}, {55, "FG_AREATRIGGERMODE"},
               {105, "FG_TRIGGEROUT_SELECT4"}, {129, "FG_DIGIO_OUTPUT"}};
  s.idsByName = {{"FG_WIDTH", 100},
                 {"FG_LUT_VALUE", 300001},
                 {"FG_TRIGGEROUT_SELECT7", 300247},
                 {"FG_DIGIO_OUTPUT", 14020},
                 {"FG_SCALINGFACTOR_RED", -2070},
                 {"FG_LUT_VALUE_RED", -2070},
                 {"FG_BAYERINIT", -2070},
                 {"FG_NOISEFILTER", -2070},
                 {"FG_SHADING_OFFSET_ENABLE", -2070},
                 {"FG_CAMERA_WIDTH", -2070},
                 {"fg_width", -2070}};
  // White balance, colour LUTs, Bayer, shading, noise filter and tap sorting
  // of the other applets.
  s.foreignIds = {13000, 13010, 13030, 300009, 300010, 300011, 13020, 300100, 300106, 110016, 110133};
  s.pixelDepth = 8;

  s.helpCases = {
      {"FG_GEN_START", 0, ""},
      {"FG_TRANSFER_LEN", 0, ""},
      {"FG_EXPOSURE", 0, "FG_EXPOSURE"},
      {"FG_WIDTH", 0, "Image width of the acquisition ROI."},
      {"FG_LUT_VALUE", 0, "Field with LUT Values."},
      {"FG_SCALINGFACTOR_RED", 0, "<-2070>"},
      {"FG_NOISEFILTER", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 95;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  s.lutIds = {FG_LUT_VALUE};
  s.lutTables = {"LookupTable_LookupTable_LUTcontent"};
  s.lutEntries = 256;

  s.designPathCount = 110;
  // Orders 1, 2, 25, 29, 46, 49 and 110 of the resolution list.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
                        {1, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {24, "Device1_Process0_Camera_FullMode"},
                        {28, "Device1_Process0_Buffer_0_DRAM_A_2_XLength"},
                        {45, "Device1_Process0_Buffer_0_DRAM_A_2_FillLevel"},
                        {48, "Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value"},
                        {109, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 308}, {FG_FORMAT, 3},         {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_XOFFSET, 0},       {FG_YOFFSET, 0},
                   {FG_USEDVAL, 1},               {FG_PIXELDEPTH, 8},    {FG_LUT_IN_BITS, 8},
                   {FG_LUT_OUT_BITS, 8},          {FG_LUT_TYPE, 3},      {FG_LUT_IMPLEMENTATION_TYPE, 0},
                   {FG_APPLET_VERSION, 2},        {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0},
                   {FG_GEN_WIDTH, 1024},          {FG_GEN_LINE_WIDTH, 1028},
                   {FG_TRIGGEROUT_SELECT1, 7},    {FG_TRIGGEROUT_SELECT7, 5},
                   {FG_TRIGGER_LEGACY_MODE, 0}};
  s.startNormalisation = 0;
  s.startReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_DIGIO_OUTPUT};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 308};
  s.readBackFromDesign = triggerReadBackIds();
  // The design quantises the debounce time to steps of 48 ns.
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  s.infoQueries = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 1},
      {1872, 0, 0, 1},    {1888, 0, 0, 1},    {2048, 0, 0, 131076}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 0},    {3328, 0, 0, 1},    {4608, 0, 0, 1},    {4624, 0, 0, 1},
      {4624, 1, 0, -2070}, {4640, 0, 0, 1},   {4640, 1, 0, -2070}, {4656, 0, 0, 0},
      {4656, 1, 0, -2070}, {4656, 0, 1, -2070}, {4672, 0, 0, 0},  {4672, 1, 0, -2070},
      {4688, 0, 0, 1},    {4688, 1, 0, -2070}, {4704, 0, 0, 9},   {4704, 1, 0, -2070},
      {4704, 4294967295u, 0, -2070}, {9999, 0, 0, -2130},
  };
  s.infoTexts = {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 8Bit image processing and "
       "lookup table for one Camera Link FULL configuration grayscale area scan camera with high "
       "resolution sensor."},
      {4112, "Framewright Advanced:Area XL"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full"},
      {4176, "walnut"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.051933"},
  };
  s.constants = {{"FG_CL_FULL_8_TAP_8_BIT", 308}, {"FG_CL_FULL_10_TAP_8_BIT", 310},
                 {"FG_GRAY", 3},                 {"FG_GRAY16", 1},
                 {"FG_APPLY", 1},                {"ATM_SOFTWARE", 4},
                 {"CC_NOT_STROBEPULSE", 8},      {"PULSEGEN3", 3},
                 {"FG_COL24", -2070},            {"FG_CL_MEDIUM_RGB_30", -2070},
                 {"FG_MEAN_VALUE", -2070},       {"ATM_SYNCHRONIZED", -2070}};
  s.constantCount = 75;  // entered, with six names entered twice

  s.portAKeys = 88;
  s.portBKeys = 0;
  s.keysAt = {{0, "FG_TIMEOUT"},
              {2, "FG_CAMERA_LINK_CAMTYPE"},
              {25, "FG_LUT_CUSTOM_FILE"},
              {29, "FG_PROCESSING_INVERT"},
              {30, "FG_AREATRIGGERMODE"},
              {70, "FG_TRIGGEROUT_SELECT7"},
              {73, "FG_TRIGGER_LEGACY_MODE"},
              {87, "FG_DIGIO_OUTPUT"}};
  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=308;", "FG_FORMAT=3;", "FG_WIDTH=1024;"};
  s.settings = {
      {FG_CAMERA_LINK_CAMTYPE, 0, 310, false, 0}, {FG_WIDTH, 0, 12000, false, 0},
      {FG_XOFFSET, 0, 64, false, 0},              {FG_HEIGHT, 0, 60000, false, 0},
      {FG_YOFFSET, 0, 5535, false, 0},            {FG_FORMAT, 0, 1, false, 0},
      {FG_USEDVAL, 0, 0, false, 0},               {FG_PROCESSING_GAIN, 0, 2.0, true, 0},
      {FG_GEN_WIDTH, 0, 640, false, 0},           {FG_TRIGGERIN_SRC, 0, 5, false, 0},
      {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: camera mode, DVAL mode, output format with its trash
  // switch, all four frame-buffer banks, the seventh output, the gray LUT.
  s.loadedDesign = {{p0("Camera_FullMode"), 0, -1, 1, false},
                    {p0("Camera_DvalMode"), 0, -1, 0, false},
                    {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
                    {p0("OutputFormat_VirtualTrash_EnableTrash_Value"), 0, -1, 0, false},
                    {p0("Buffer_0_DRAM_A_0_XLength"), 0, -1, 12000, false},
                    {p0("Buffer_0_DRAM_A_3_XLength"), 0, -1, 12000, false},
                    {p0("Buffer_0_DRAM_A_3_YOffset"), 0, -1, 5535, false},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("LookupTable_LookupTable_LUTcontent"), 0, 1, 2, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Image Selector", "Overflow", "Trigger", "ROI", "Camera Link"};
  s.categoryCount = 26;
  s.nodeCount = 123;
  s.withoutNode = {FG_TRANSFER_LEN, FG_NR_OF_PROCESSES, FG_NR_OF_DMAS, FG_NR_OF_CAMS,
                   FG_DMA_PORT,     FG_CAM_PORT,        FG_APC_STOP_TIMEOUT};

  s.features = {"FG_GEN_WIDTH", "FG_CAMERA_LINK_CAMTYPE", "FG_FORMAT", "FG_TRIGGEROUT_SELECT7"};
  // The region: 16384 x 65535 from one line, in steps of 16 pixels, in four
  // frame-buffer banks; each setter bounded by its partner's value, the maxima
  // never below 0.
  s.frameBufferBanks = 4;
  s.regionSequences = {
      {"width and x offset",
       {{FG_WIDTH, 16, -6000}, {FG_WIDTH, 40, -7080}, {FG_WIDTH, 48, 0}, {FG_XOFFSET, 8, -7080},
        {FG_XOFFSET, 16, 0}, {FG_WIDTH, 16384, -6000}, {FG_WIDTH, 16368, 0}, {FG_XOFFSET, 32, -6000},
        {FG_WIDTH, -16, -6000}, {FG_XOFFSET, -16, -6000}}},
      {"height and y offset",
       {{FG_HEIGHT, 0, -6000}, {FG_HEIGHT, 1, 0}, {FG_HEIGHT, -1, -6000}, {FG_YOFFSET, 65534, 0},
        {FG_HEIGHT, 2, -6000}, {FG_YOFFSET, 65535, -6000}, {FG_YOFFSET, 0, 0}, {FG_HEIGHT, 65535, 0},
        {FG_YOFFSET, 1, -6000}, {FG_YOFFSET, -1, -6000}}},
      {"one line", {{FG_HEIGHT, 1, 0}}, {{FG_YOFFSET, 65534}}},
      {"one line at the bottom", {{FG_HEIGHT, 1, 0}, {FG_YOFFSET, 65534, 0}}, {{FG_HEIGHT, 1}}},
      {"the whole width", {{FG_HEIGHT, 1, 0}, {FG_YOFFSET, 65534, 0}, {FG_WIDTH, 16384, 0}},
       {{FG_XOFFSET, 0}}},
  };
  s.writeCases = {
      {{}, FG_WIDTH, 16384, 0, bankWrites(4, "XLength", 16384)},
      {{}, FG_WIDTH, 32, 0, bankWrites(4, "XLength", 32)},
      {{}, FG_HEIGHT, 65535, 0, bankWrites(4, "YLength", 65535)},
      {{}, FG_HEIGHT, 1, 0, bankWrites(4, "YLength", 1)},
      {{}, FG_XOFFSET, 16, 0, bankWrites(4, "XOffset", 16)},
      {{}, FG_YOFFSET, 1, 0, bankWrites(4, "YOffset", 1)},
      {{}, FG_YOFFSET, 64511, 0, bankWrites(4, "YOffset", 64511)},
  };
  // Every design write of walnut's own forms (the region's come with its
  // write cases).
  s.failingWrites = {
      {"Camera_FullMode", FG_CAMERA_LINK_CAMTYPE, 310},
      {"Camera_DvalMode", FG_USEDVAL, 0},
      {"OutputFormat_FG_FORMAT_SelectSource", FG_FORMAT, 1},
      {"OutputFormat_VirtualTrash_EnableTrash_Value", FG_FORMAT, 1},
  };
  s.widthMin = 32;
  s.widthInc = 16;
  // The offsets' maxima follow the 1024 x 1024 region of the start-up.
  s.featureMaxima = {{"FG_WIDTH", 16384}, {"FG_HEIGHT", 65535}, {"FG_XOFFSET", 15360},
                     {"FG_YOFFSET", 64511}};
  return s;
}

}  // namespace applettest

#endif
