// willow's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "WillowTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

// Fills the record field by field and returns it by value. Many fields depend on one another: the
// counts must add up, the last index of a sampled list must fit its count, and the region rows are
// worked out from the start size. A parameter added to willow therefore usually touches several
// fields below, not one.
AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "willow";
  s.pluginPath = QX_WILLOW_PLUGIN;
  s.ports = 1;
  s.bytePlanes = {4096, 10, 1023.0, 1023};  // 10-bit offsets, normalised to 1023

  // The parameters in a form of willow's own; its region is 4096 x 4096 in
  // steps of 16 pixels, its pixels, LUT and shading levels 10 bits wide.
  s.numericCases = withCommonCases(
      {
          {FG_CAMERA_LINK_CAMTYPE, 311, 310, -6000, {}},
          {FG_WIDTH, 512, 4112, -6000, {}},
          {FG_HEIGHT, 480, 1, -6000, {}},
          {FG_XOFFSET, 16, 8, -7080, {}},
          {FG_YOFFSET, 7, 4096, -6000, {}},
          {FG_FORMAT, 21, 2, -6000, {}},
          {FG_NOISEFILTER, 1, 2, -6000, {}},
          {FG_PROCESSING_GAIN, 2.0, 1100.0, -6000, {}},
          {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 2, -6000, {}},
          {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 900, 1024, -6000, {}},
          {FG_SHADING_GAIN_NORMALIZATION_VALUE, 800.0, 1024.0, -6000, {}},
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
  s.pointerIds = {FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE, FG_SHADING_BLACK_FILENAME,
                  FG_SHADING_GRAY_FILENAME};
  // 125 named parameters and the unnamed help-text query reach the dispatch:
  // 94 settable, 32 read-only.
  s.registryCount = 125;
  // 94 and 32 make 126, one more than registryCount, because the unnamed help-text query is
  // counted here but not among the 125 names.
  s.settableCount = 94;
  s.readOnlyCount = 32;
  s.hostCount = 7;
  // Positions count from zero, so 124 is the last of the 125 names and pins the end of the list as
  // well as its order.
  s.namesAt = {{0, "FG_TIMEOUT"}, {29, "FG_NOISEFILTER"}, {100, "FG_TRIGGEROUT_SELECT4"},
               {124, "FG_DIGIO_OUTPUT"}};
  // A name that willow does not offer must give -2070 instead of an id. The last four are such
  // names, among them those of the image generator.
  s.idsByName = {{"FG_NOISEFILTER", 110016}, {"FG_LUT_VALUE", 300001},
                 {"FG_TRIGGEROUT_SELECT4", 300244}, {"FG_TRIGGEROUT_SELECT7", 300247},
                 {"FG_DIGIO_OUTPUT", 14020},
                 {"FG_GEN_ENABLE", -2070}, {"FG_GEN_LINE_WIDTH", -2070},
                 {"FG_LUT_VALUE_RED", -2070}, {"FG_BAYERINIT", -2070}};
  // 30099 and 30103 are also among the ids that NoRegisterIsEverTouched sets and reads, expecting
  // -2070 both ways.
  s.foreignIds = {30099, 30103, 13020, 13000, 300009};
  s.pixelDepth = 10;

  // The expected text is one of four kinds: a written sentence, the parameter's own name
  // (FG_CCSEL1), an empty text (FG_DMA_PORT), or the error code in angle brackets for a name that
  // is not found. DRA_AAGenEnable is not found here, though it does resolve in
  // NoRegisterIsEverTouched, which sets KOVA_ENABLE_DRA first.
  s.helpCases = {
      {"FG_TIMEOUT", 0,
       "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
      {"FG_GEN_WIDTH", 0, "<-2070>"},
      {"FG_CCSEL1", 0, "FG_CCSEL1"},
      {"FG_DMA_PORT", 0, ""},
      {"FG_WIDTH", 0, "Image width of the acquisition ROI."},
      {"FG_TRIGGEROUT_SELECT6", 0,
       "Select the output source. Note the differing pin allocation for each camera."},
      {"FG_SHADING_GAIN_CORRECTION_MODE", 0, "Select the mode to determine the automatic gain correction values. "},
      {"FG_BAYERINIT", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  // This count and the next two split the registry without overlap: 7 empty, 14 that repeat the
  // name and 104 written make 125. Giving a parameter a real text moves one from its old count to
  // writtenHelpTexts.
  s.emptyHelpTexts = 7;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 104;
  // FG_SHADING_GAIN_CORRECTION_MODE belongs here although its sentence has a full stop: a blank
  // follows it, so the stop is not the last character.
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED",
                              "FG_SHADING_GAIN_CORRECTION_MODE"};

  s.lutIds = {FG_LUT_VALUE};
  // Named without the Device1_Process0_ prefix, which the same path carries at index 0 of
  // designPathsAsked.
  s.lutTables = {"LookupTable_LookupTable_LUTcontent"};
  // One entry for each 10-bit input value, 2 to the power of 10, in step with FG_LUT_IN_BITS in
  // startValues.
  s.lutEntries = 1024;

  s.designPathCount = 118;
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
                        {6, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {29, "Device1_Process0_Camera_DvalMode"},
                        {30, "Device1_Process0_Buffer_0_XLengthPlusOffsetDiv16_Number"},
                        {41, "Device1_Process0_Buffer_0_XOffsetDiv16_Number"},
                        {52, "Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value"},
                        {117, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  // With six fraction bits a gain of 1.0 is held as 64.
  s.stateGain = 64;
  s.stateGainType = 2;
  // The 1024 x 1024 start size at offset 0 is the basis of the writeCases rows without
  // preparation. An x offset of 3088 is refused there because 3088 + 1024 passes 4096, and a y
  // offset of 3073 fails the same way by one line.
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 311}, {FG_FORMAT, 3},      {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 10}, {FG_LUT_IN_BITS, 10},
                   {FG_LUT_OUT_BITS, 10},         {FG_NOISEFILTER, 0}, {FG_LUT_TYPE, 3},
                   {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0},
                   {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0},
                   {FG_TRIGGER_LEGACY_MODE, 0}, {FG_EXPOSURE, 4000}, {FG_TRIGGERSTATE, 2},
                   {FG_TRIGGEROUT_SELECT4, 5}, {FG_TRIGGEROUT_SELECT7, 5}};
  s.startNormalisation = 1023.0;
  s.startReadOnly = {FG_SHADING_GAIN_NORMALIZATION_VALUE, FG_EXPOSURE};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 311};
  s.readBackFromDesign = triggerReadBackIds();
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  // The last number is the expected answer, or an error code if negative. A known query asked with
  // a wrong selector gives -2070, as 4624 does with 1 in place of 0; a number that is no query,
  // such as 4609, 0 or 5000, gives -2130.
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
      {4176, "willow"},
      {4192, "2.4.2.2"},
      {4208, "2.4.2.2.20161220.051542"},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 10Bit image processing, shading "
       "correction, median noise filter, dead pixel interpolation and lookup table for one Camera "
       "Link FULL configuration grayscale area scan camera in 10Bit mode."},
  };
  // Lookup is case-sensitive: FG_GRAY10 gives 21, FG_gray10 gives -2070. Different names may share
  // a value, as GND and ATM_SOFTWARE share 4.
  s.constants = {{"FG_CL_FULL_8_TAP_10_BIT", 311}, {"FG_GRAY10", 21}, {"FG_GRAY16", 1},
                 {"FG_GRAY", 3}, {"GND", 4}, {"ATM_SOFTWARE", 4}, {"CC_NOT_STROBEPULSE", 8},
                 {"FG_gray10", -2070}, {"FG_CAMPORT", -2070}, {"FG_GENERATOR", -2070},
                 {"FG_CL_FULL_8_TAP_8_BIT", -2070}, {"ATM_SYNCHRONIZED", -2070}};
  // 71 names; the trigger block enters six of them a second time.
  s.constantCount = 77;

  s.portAKeys = 85;
  s.portBKeys = 0;
  // Positions count from zero, so 84 is the last of the 85 keys. Outputs 3 to 7 sit in one run
  // from 63 to 67, so a key inserted before them shifts these rows and portAKeys together.
  s.keysAt = {{12, "FG_NOISEFILTER"},
              {21, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE"},
              {26, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD"},
              {63, "FG_TRIGGEROUT_SELECT3"},
              {67, "FG_TRIGGEROUT_SELECT7"},
              {70, "FG_TRIGGER_LEGACY_MODE"},
              {84, "FG_DIGIO_OUTPUT"}};
  s.savedLines = {};
  // The values in loadedDesign follow from these, so change both together. Offset 64 plus width
  // 2048 ends the line at 2112, which is 132 units of 16 pixels and already a multiple of 12, so
  // the bank length stays 2112. The offset alone gives 4 units, and format 21 selects source 2
  // with the trash switch on. The flag is true on the two rows with floating-point values.
  s.settings = {
      {FG_WIDTH, 0, 2048, false, 0},              {FG_XOFFSET, 0, 64, false, 0},
      {FG_FORMAT, 0, 21, false, 0},               {FG_NOISEFILTER, 0, 1, false, 0},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0, 1, false, 0},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, 723, false, 0},
      {FG_SHADING_GAIN_CORRECTION_MODE, 0, 3, false, 0},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, 900.5, true, 0},
      {FG_PROCESSING_GAIN, 0, 2.0, true, 0},
      {FG_TRIGGERIN_SRC, 0, 5, false, 0},         {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: output format with its trash switch, the line end
  // and both frame-buffer banks, the noise filter, the seventh output, the
  // LUT.
  s.loadedDesign = {{p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 2, false},
                    {p0("OutputFormat_VirtualTrash_EnableTrash_Value"), 0, -1, 1, false},
                    {p0("Buffer_0_XLengthPlusOffsetDiv16_Number"), 0, -1, 132, false},
                    {p0("Buffer_0_XOffsetDiv16_Number"), 0, -1, 4, false},
                    {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 2112, false},
                    {p0("NoiseFilter_Select_Value"), 0, -1, 1, false},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("LookupTable_LookupTable_LUTcontent"), 0, 1, 2, false}};

  s.roots = {"Miscellaneous", "Output Format", "Processing", "Lookup Table", "Noise Filter",
             "Shading Correction", "Image Selector", "Overflow", "Trigger", "ROI", "Camera Link"};
  s.categoryCount = 28;
  // Equal to registryCount less hostCount, 125 - 7, with withoutNode empty. designPathCount is
  // also 118 but counts design paths, not nodes.
  s.nodeCount = 118;
  s.withoutNode = {};

  s.features = {"FG_NOISEFILTER", "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE",
                "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", "FG_FORMAT", "FG_TRIGGEROUT_SELECT7"};
  // The div-16 frame-buffer region: the line end and the x offset in
  // 16-pixel units, each bank's line length rounded up to 12, then both
  // shading buffers (x in units of eight pixels).
  s.frameBufferBanks = 2;
  // The three values are passed in ready worked out; nothing is derived here. The line end and
  // bank length include the x offset, the shading length does not. For offset 16 and width 1024
  // the line ends at 1040: 1040 / 16 = 65, 1040 rounded up to a multiple of 12 is 1044, and 1024 /
  // 8 = 128.
  const auto width = [](uint64_t end, uint64_t bank, uint64_t shading) {
    return joinWrites({{{"Buffer_0_XLengthPlusOffsetDiv16_Number", end}}, bankWrites(2, "XLength", bank),
                       shadingWindowWrites(2, "XLength", shading)});
  };
  // Each row gives the sets made beforehand, the set under test, its return code and the design
  // writes in order. A refused set expects no writes at all. A value off the 16-pixel step gives
  // -7080 (width 40), one out of range gives -6000 (width 16, or 4096 once the offset is 16). An
  // accepted x offset writes itself first, then the whole width group, then the shading offsets.
  s.writeCases = {
      {{}, FG_WIDTH, 32, 0, width(2, 36, 4)},            // the smallest width
      {{}, FG_WIDTH, 96, 0, width(6, 96, 12)},           // a line end a multiple of 12
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 1024, 0, width(65, 1044, 128)},  // rounded up to 12
      {{}, FG_WIDTH, 16, -6000, {}},
      {{}, FG_WIDTH, 40, -7080, {}},
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 4096, -6000, {}},
      {{}, FG_WIDTH, -16, -6000, {}},
      // the x offset rewrites the width
      {{{FG_WIDTH, 1024}}, FG_XOFFSET, 16, 0,
       joinWrites({{{"Buffer_0_XOffsetDiv16_Number", 1}}, width(65, 1044, 128),
                   shadingWindowWrites(2, "XOffset", 2)})},
      {{{FG_WIDTH, 32}}, FG_XOFFSET, 4064, 0,
       joinWrites({{{"Buffer_0_XOffsetDiv16_Number", 254}}, width(256, 4104, 4),
                   shadingWindowWrites(2, "XOffset", 508)})},
      {{}, FG_XOFFSET, 8, -7080, {}},
      {{}, FG_XOFFSET, 3088, -6000, {}},
      {{}, FG_XOFFSET, -16, -6000, {}},
      {{}, FG_HEIGHT, 3, 0, joinWrites({bankWrites(2, "YLength", 3), shadingWindowWrites(2, "YLength", 3)})},
      {{}, FG_HEIGHT, 1, -6000, {}},
      {{{FG_YOFFSET, 1}}, FG_HEIGHT, 4096, -6000, {}},
      {{{FG_HEIGHT, 2}}, FG_YOFFSET, 4094, 0,
       joinWrites({bankWrites(2, "YOffset", 4094), shadingWindowWrites(2, "YOffset", 4094)})},
      {{}, FG_YOFFSET, 3073, -6000, {}},
  };
  // The partner's limit follows each accepted value, so the next value is
  // judged against it; a refused one leaves the limit as it was.
  const RegionStep steps[] = {{FG_XOFFSET, 64, 0}, {FG_WIDTH, 1024, 0}, {FG_WIDTH, 1000, -7080},
                              {FG_YOFFSET, 100, 0}, {FG_HEIGHT, 2, 0}};
  // Entry i is the limit expected after step i. Offset 64 leaves 4096 - 64 = 4032 for the width,
  // and width 1024 leaves 3072 for the offset. Width 1000 is refused as no multiple of 16, so 3072
  // stands a second time.
  const NodeMaximum maxima[] = {{FG_WIDTH, 4032}, {FG_XOFFSET, 3072}, {FG_XOFFSET, 3072},
                                {FG_HEIGHT, 3996}, {FG_YOFFSET, 4094}};
  // Sequence i replays the steps from the first up to step i and then checks one maximum, so a
  // failure names the step that broke the limit. The bound 5 is the length of both arrays and has
  // to grow with them. The steps are copied into a vector because the arrays end with this
  // function.
  for (size_t i = 0; i < 5; ++i)
    s.regionSequences.push_back({"limits after " + std::to_string(i + 1) + " sets",
                                 std::vector<RegionStep>(steps, steps + i + 1), {maxima[i]}});
  s.widthMin = 32;
  s.widthInc = 16;
  // The highest accepted values: numericCases expects the next one up, 1024 for the threshold and
  // 4112 for the width, to be refused with -6000.
  s.featureMaxima = {{"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", 1023}, {"FG_WIDTH", 4096}};
  return s;
}

// Built during static initialisation, so makeRecord calls thisApplet before any test body runs. It
// must stay above the instantiation that uses it.
const AppletRecord kWillow = makeRecord();

}  // namespace

// Placed outside the unnamed namespace but inside applettest, where kWillow can still be named
// without qualification.
QX_INSTANTIATE_APPLET_SUITES(kWillow);

}  // namespace applettest
