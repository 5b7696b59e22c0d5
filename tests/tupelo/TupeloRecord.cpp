// tupelo's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "TupeloTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

// Builds the table of answers expected from the tupelo plug-in and hands it, as one constant, to
// the shared suites. The record starts from tupelo's own numeric cases, which withCommonCases
// joins with the common ones according to the applet's parameter table; the remaining fields are
// literal expectations. Many of them describe the same state from different sides, so start
// values, saved lines, settings and loaded design have to change together. In the expected codes 0
// is acceptance, -6000 a refused value, -7080 a value within range but off the step, and -2070 an
// unknown name or index.
AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "tupelo";
  // The same macro gives the path in the Tupelo test fixture, so the shared suites and tupelo's
  // own tests load one plug-in.
  s.pluginPath = QX_TUPELO_PLUGIN;
  // Agrees with the shading names further down, such as FG_SHADING_OFFSET_ENABLE, which are
  // expected to be unknown.
  s.shading = false;
  s.ports = 1;
  s.failingCallStride = 1;  // every call of a load failed in turn

  // The parameters in a form of tupelo's own; its region is 16384 x 65535 in
  // steps of 4 pixels, its LUT 12 bits with a processing gain up to 4096.
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 218, 208, -6000, {}},
          {FG_WIDTH, 16384, 16388, -6000, {}},
          {FG_HEIGHT, 65535, 1, -6000, {}},
          {FG_XOFFSET, 4, 2, -7080, {}},
          {FG_YOFFSET, 1, 65535, -6000, {}},
          {FG_FORMAT, 6, 3, -6000, {}},
          {FG_SCALINGFACTOR_RED, 1.5, 4.0, -6000, {}},
          {FG_SCALINGFACTOR_BLUE, 0.25, -0.5, -6000, {}},
          {FG_SCALINGFACTOR_GREEN, 3.9990234375, 4.5, -6000, {}},
          {FG_PROCESSING_GAIN, 1000.0, 4097.0, -6000, {}},
          // with the queue on, pulses are queued rather than refused while the
          // simulated generator reports itself busy
          {FG_SENDSOFTWARETRIGGER, 2, 2041, -6000,
           {{FG_TRIGGERQUEUE_MODE, 1}, {FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}}},
          {FG_TRIGGEROUT_SELECT4, 10, 12, -6000, {}},
          {FG_TRIGGEROUT_SELECT5, 10, 12, -6000, {}},
          {FG_TRIGGEROUT_SELECT6, 10, 12, -6000, {}},
          {FG_TRIGGEROUT_SELECT7, 10, 12, -6000, {}},
      },
      qx::thisApplet().tables->parameters);
  s.pointerIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE, FG_LUT_CUSTOM_FILE,
                  FG_LUT_SAVE_FILE};
  // 135 named parameters and the unnamed help-text query reach the dispatch:
  // 101 settable, 35 read-only.
  s.registryCount = 135;
  // 101 + 35 = 136, one more than registryCount, because the unnamed help-text query is counted
  // here but has no place among the 135 names.
  s.settableCount = 101;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  // Positions count from 0, so 134 is the last of the 135 names. The white balance gains stand in
  // the order red, blue, green; a parameter added or removed ahead of an entry shifts its
  // position.
  s.namesAt = {{0, "FG_TIMEOUT"},           {18, "FG_WIDTH"},
               {24, "FG_FORMAT"},           {44, "FG_LUT_TYPE"},
               {57, "FG_SCALINGFACTOR_RED"}, {58, "FG_SCALINGFACTOR_BLUE"},
               {59, "FG_SCALINGFACTOR_GREEN"}, {60, "FG_AREATRIGGERMODE"},
               {110, "FG_TRIGGEROUT_SELECT4"}, {134, "FG_DIGIO_OUTPUT"}};
  // Names tupelo does not offer must give -2070. FG_LUT_VALUE is among them because tupelo has one
  // table per colour instead, and the lower-case fg_width shows that the lookup is case-sensitive.
  s.idsByName = {{"FG_WIDTH", 100},
                 {"FG_SCALINGFACTOR_RED", 13000},
                 {"FG_SCALINGFACTOR_BLUE", 13010},
                 {"FG_SCALINGFACTOR_GREEN", 13030},
                 {"FG_LUT_VALUE_RED", 300009},
                 {"FG_TRIGGEROUT_SELECT7", 300247},
                 {"FG_DIGIO_OUTPUT", 14020},
                 {"FG_SHADING_OFFSET_ENABLE", -2070},
                 {"FG_SHADING_APPLY_SETTINGS", -2070},
                 {"FG_BAYERINIT", -2070},
                 {"FG_LUT_VALUE", -2070},
                 {"FG_NOISEFILTER", -2070},
                 {"fg_width", -2070}};
  // Bayer, gray LUT, the error-bit field, shading, noise filter and tap sorting
  // of the other applets.
  s.foreignIds = {13020, 300001, 300239, 300100, 300101, 300106, 110016, 110133};
  s.pixelDepth = 12;

  // Shows the three kinds of help text counted below: empty, the parameter's own name, and a
  // written sentence. An unknown name is expected as its error code in angle brackets, which keeps
  // it distinct from a known parameter whose text is empty.
  s.helpCases = {
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_TRANSFER_LEN", 0, ""},
      {"FG_EXPOSURE", 0, "FG_EXPOSURE"},
      {"FG_CCSEL0", 0, "FG_CCSEL0"},
      {"FG_WIDTH", 0, "Image width of the acquisition ROI."},
      {"FG_LUT_VALUE_RED", 0, "Field with red LUT Values."},
      {"FG_SCALINGFACTOR_RED", 0, "Red gain of the Rgb white balancing."},
      {"FG_SCALINGFACTOR_BLUE", 0, "Blue gain of the Rgb white balancing."},
      {"FG_SCALINGFACTOR_GREEN", 0, "Green gain of the Rgb white balancing."},
      {"FG_BAYERINIT", 0, "<-2070>"},
      {"FG_SHADING_OFFSET_ENABLE", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  // The three kinds of text cover every named parameter: 21 + 14 + 100 = 135, the registryCount. A
  // new parameter therefore raises one of these as well.
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 100;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED"};

  // Kept in the same red, green, blue order as the design tables on the next line.
  s.lutIds = {FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE};
  s.lutTables = {"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent",
                 "LookupTable_B_LUTcontent"};
  // One entry for each 12-bit input value: 2 to the power 12 is 4096, matching the start value of
  // FG_LUT_IN_BITS.
  s.lutEntries = 4096;

  // The orders named below count from 1 while the indices in the rows count from 0, so order 104
  // is index 103, the last path.
  s.designPathCount = 104;
  // Orders 1, 4, 27, 29, 44, 46 and 104 of the resolution list.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_R_LUTcontent"},
                        {3, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {26, "Device1_Process0_Camera_Format"},
                        {28, "Device1_Process0_Buffer_0_DRAM_A_0_XLength"},
                        {43, "Device1_Process0_WhiteBalance_White_RedCoefficient"},
                        {45, "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
                        {103, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  // 216 and 2 are the values of FG_CL_MEDIUM_RGB_30 and FG_COL24 in the constants below. The
  // generator's line width is its width plus the line gap, so 1028 against a width of 1024 means a
  // starting gap of 4 pixels.
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 216}, {FG_FORMAT, 2},         {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_XOFFSET, 0},       {FG_YOFFSET, 0},
                   {FG_BITALIGNMENT, 1},          {FG_PIXELDEPTH, 12},   {FG_LUT_IN_BITS, 12},
                   {FG_LUT_OUT_BITS, 12},         {FG_LUT_TYPE, 3},      {FG_LUT_IMPLEMENTATION_TYPE, 0},
                   {FG_APPLET_VERSION, 2},        {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0},
                   {FG_GEN_WIDTH, 1024},          {FG_GEN_LINE_WIDTH, 1028},
                   {FG_SCALINGFACTOR_RED, 1.0},   {FG_SCALINGFACTOR_BLUE, 1.0},
                   {FG_SCALINGFACTOR_GREEN, 1.0}, {FG_TRIGGEROUT_SELECT1, 7},
                   {FG_TRIGGEROUT_SELECT7, 5},    {FG_TRIGGER_LEGACY_MODE, 0}};
  s.startNormalisation = 0;
  s.startReadOnly = {FG_TRIGGERMODE, FG_EXPOSURE, FG_DIGIO_OUTPUT};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 216};
  s.readBackFromDesign = triggerReadBackIds();
  // The design quantises the debounce time to steps of 48 ns.
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  // The last number of each row is the expected result. Several queries are repeated with index 1,
  // which must give -2070 where index 0 succeeds; 4294967295u tries the largest 32-bit unsigned
  // index. The unknown query 9999 has a code of its own, -2130.
  s.infoQueries = {
      {848, 0, 0, 1},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 1},
      {1872, 0, 0, 1},    {1888, 0, 0, 1},    {2048, 0, 0, 131076}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 1},    {3328, 0, 0, 0},    {4608, 0, 0, 1},    {4624, 0, 0, 1},
      {4624, 1, 0, -2070}, {4640, 0, 0, 1},   {4640, 1, 0, -2070}, {4656, 0, 0, 0},
      {4656, 1, 0, -2070}, {4656, 0, 1, -2070}, {4672, 0, 0, 0},  {4672, 1, 0, -2070},
      {4688, 0, 0, 1},    {4688, 1, 0, -2070}, {4704, 0, 0, 10},  {4704, 1, 0, -2070},
      {4704, 4294967295u, 0, -2070}, {9999, 0, 0, -2130},
  };
  // The adjacent literals of the long text are joined into one string, so the space that ends each
  // piece is part of the expected answer.
  s.infoTexts = {
      {4176, "tupelo"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.053014"},
      {4112, "Framewright Advanced:Area XL"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl-medium"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 36Bit image processing, "
       "shading correction, white balancing and lookup table for one Camera Link MEDIUM "
       "configuration RGB area scan camera."},
  };
  // The values tie in with the other tables: 216 and 218 are the camera types, 2 and 6 the output
  // formats, and ATM_SOFTWARE is the 4 set before the software trigger case. Gray and Bayer names
  // must be unknown, and so must atm_software, since case counts here too.
  s.constants = {{"FG_CL_MEDIUM_RGB_30", 216}, {"FG_CL_MEDIUM_RGB_36", 218}, {"FG_COL24", 2},
                 {"FG_COL48", 6}, {"FG_APPLY", 1}, {"ATM_SOFTWARE", 4}, {"CC_NOT_STROBEPULSE", 8},
                 {"CC_GND", 4}, {"PULSEGEN3", 3}, {"FG_CL_MEDIUM_12_BIT", -2070},
                 {"FG_MEAN_VALUE", -2070}, {"GreenFollowedByRed", -2070},
                 {"ATM_SYNCHRONIZED", -2070}, {"atm_software", -2070}, {"FG_GRAY", -2070}};
  s.constantCount = 75;  // entered, with six names entered twice

  // One more than the last index in keysAt, which counts from 0. These positions are not those of
  // namesAt: FG_SCALINGFACTOR_RED is 57 there and 30 here.
  s.portAKeys = 91;
  s.portBKeys = 0;
  s.keysAt = {{0, "FG_TIMEOUT"},
              {2, "FG_CAMERA_LINK_CAMTYPE"},
              {25, "FG_LUT_CUSTOM_FILE"},
              {30, "FG_SCALINGFACTOR_RED"},
              {31, "FG_SCALINGFACTOR_BLUE"},
              {32, "FG_SCALINGFACTOR_GREEN"},
              {33, "FG_AREATRIGGERMODE"},
              {73, "FG_TRIGGEROUT_SELECT7"},
              {76, "FG_TRIGGER_LEGACY_MODE"},
              {90, "FG_DIGIO_OUTPUT"}};
  // Start values in their saved form; the gain of 1.0 is written without a decimal part.
  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=216;", "FG_FORMAT=2;", "FG_SCALINGFACTOR_RED=1;"};
  // The flag is true on the rows with floating-point values. The region is chosen to fit: 12000 +
  // 64 stays within 16384, and 60000 + 5535 is exactly 65535, so one more line in either would be
  // out of range. loadedDesign expects these same values in the design; entry 1 of the red LUT is
  // 1000 there because of the processing gain of 1000.
  s.settings = {
      {FG_CAMERA_LINK_CAMTYPE, 0, 218, false, 0}, {FG_WIDTH, 0, 12000, false, 0},
      {FG_XOFFSET, 0, 64, false, 0},              {FG_HEIGHT, 0, 60000, false, 0},
      {FG_YOFFSET, 0, 5535, false, 0},            {FG_FORMAT, 0, 6, false, 0},
      {FG_SCALINGFACTOR_BLUE, 0, 1.5, true, 0},   {FG_PROCESSING_GAIN, 0, 1000.0, true, 0},
      {FG_GEN_WIDTH, 0, 640, false, 0},           {FG_TRIGGERIN_SRC, 0, 5, false, 0},
      {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: camera format, output format (no trash switch), both
  // frame-buffer banks, white balance, the seventh output, the red LUT.
  s.loadedDesign = {{p0("Camera_Format"), 0, -1, 2, false},
                    {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
                    {p0("Buffer_0_DRAM_A_0_XLength"), 0, -1, 12000, false},
                    {p0("Buffer_0_DRAM_A_1_YOffset"), 0, -1, 5535, false},
                    {p0("WhiteBalance_White_BlueCoefficient"), 0, -1, 1.5, true},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("LookupTable_R_LUTcontent"), 0, 1, 1000, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "White Balance", "Image Selector", "Overflow", "Trigger", "ROI", "Camera Link"};
  s.categoryCount = 27;
  // The 135 named parameters less the seven in withoutNode.
  s.nodeCount = 128;
  s.withoutNode = {FG_TRANSFER_LEN, FG_NR_OF_PROCESSES, FG_NR_OF_DMAS, FG_NR_OF_CAMS,
                   FG_DMA_PORT,     FG_CAM_PORT,        FG_APC_STOP_TIMEOUT};

  s.features = {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_GREEN", "FG_CAMERA_LINK_CAMTYPE",
                "FG_FORMAT", "FG_TRIGGEROUT_SELECT7"};
  // The region: 16384 x 65535 in steps of 4 pixels from two lines, in two
  // frame-buffer banks; each setter bounded by its partner's value, the maxima
  // following it.
  s.frameBufferBanks = 2;
  // Steps run in order, and each accepted value limits the next: with the width at 1024 the x
  // offset may reach 16384 - 1024 = 15360, after which a width of 1028 is refused. Range comes
  // before step, so width 2 gives -6000 although it is also off the step, while width 6 gives
  // -7080. The optional last list holds the maxima expected afterwards: 4000 pixels at 8000 leave
  // a width of up to 16384 - 8000 = 8384 and an offset of up to 16384 - 4000 = 12384.
  s.regionSequences = {
      {"width and x offset",
       {{FG_WIDTH, 2, -6000}, {FG_WIDTH, 6, -7080}, {FG_WIDTH, 16384, 0}, {FG_XOFFSET, 4, -6000},
        {FG_XOFFSET, 0, 0}, {FG_WIDTH, 16388, -6000}, {FG_WIDTH, -4, -6000}, {FG_WIDTH, 1024, 0},
        {FG_XOFFSET, 15360, 0}, {FG_XOFFSET, 2, -7080}, {FG_XOFFSET, -4, -6000},
        {FG_WIDTH, 1028, -6000}}},
      {"height and y offset",
       {{FG_HEIGHT, 1, -6000}, {FG_HEIGHT, 0, -6000}, {FG_HEIGHT, -1, -6000},
        {FG_HEIGHT, 65535, 0}, {FG_YOFFSET, 1, -6000}, {FG_HEIGHT, 1000, 0},
        {FG_YOFFSET, 64535, 0}, {FG_YOFFSET, 64536, -6000}, {FG_HEIGHT, 1001, -6000},
        {FG_YOFFSET, -1, -6000}}},
      {"the whole width", {{FG_WIDTH, 16384, 0}}, {{FG_XOFFSET, 0}}},
      {"4000 pixels at 8000", {{FG_WIDTH, 4000, 0}, {FG_XOFFSET, 8000, 0}},
       {{FG_WIDTH, 8384}, {FG_XOFFSET, 12384}}},
      {"the whole height", {{FG_HEIGHT, 65535, 0}}, {{FG_YOFFSET, 0}}},
      {"35 lines at 65500", {{FG_HEIGHT, 35, 0}, {FG_YOFFSET, 65500, 0}},
       {{FG_HEIGHT, 35}, {FG_YOFFSET, 65500}}},
  };
  // Bank 0, then bank 1, and nothing else.
  s.writeCases = {
      {{}, FG_WIDTH, 16384, 0, bankWrites(2, "XLength", 16384)},
      {{}, FG_WIDTH, 4, 0, bankWrites(2, "XLength", 4)},
      {{}, FG_HEIGHT, 65535, 0, bankWrites(2, "YLength", 65535)},
      {{}, FG_HEIGHT, 2, 0, bankWrites(2, "YLength", 2)},
      {{}, FG_XOFFSET, 4, 0, bankWrites(2, "XOffset", 4)},
      {{}, FG_YOFFSET, 1, 0, bankWrites(2, "YOffset", 1)},
      {{}, FG_YOFFSET, 64511, 0, bankWrites(2, "YOffset", 64511)},
  };
  // Every design write of tupelo's own forms (the region's come with its
  // write cases).
  s.failingWrites = {
      {"Camera_Format", FG_CAMERA_LINK_CAMTYPE, 218},
      {"OutputFormat_FG_FORMAT_SelectSource", FG_FORMAT, 6},
      {"Camera_UseDval", FG_USEDVAL, 0},
      {"OutputFormat_FG_BITALIGNMENT_Value", FG_BITALIGNMENT, 0},
  };
  // Has to agree with the region cases above, where a width of 4 is written, 2 is refused as too
  // small and 6 as off the step.
  s.widthMin = 4;
  s.widthInc = 4;
  // The offsets' maxima follow the 1024 x 1024 region of the start-up.
  s.featureMaxima = {{"FG_WIDTH", 16384}, {"FG_HEIGHT", 65535}, {"FG_XOFFSET", 15360},
                     {"FG_YOFFSET", 64511}};
  return s;
}

// Filled during static initialisation, before main runs, so the applet's tables must already be
// usable when makeRecord asks for them. The unnamed namespace keeps this makeRecord apart from the
// function of the same name in walnut's file.
const AppletRecord kTupelo = makeRecord();

}  // namespace

// Stands after kTupelo because it names it, and inside applettest so that the name resolves
// without qualification.
QX_INSTANTIATE_APPLET_SUITES(kTupelo);

}  // namespace applettest
