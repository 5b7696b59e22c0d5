// poplar's record data for the shared suites (all but its name, plug-in and
// tables), kept apart so that pine, which carries poplar's tables, builds its
// record from it and overrides what differs.
#ifndef QX_TESTS_POPLAR_POPLAR_RECORD_DATA_H
#define QX_TESTS_POPLAR_POPLAR_RECORD_DATA_H

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {

// Fills one AppletRecord with the answers the shared suites expect: parameter limits, name and id
// lookups, help texts, start values, configuration keys and the design writes a set causes. It is
// returned by value, so a caller can change its copy freely. makeRecord in PoplarRecord.cpp adds
// the name and plug-in path and hands the result to the suite macro. Because kPoplar is a
// namespace-scope constant, this runs before main, so neither it nor its helpers may rely on
// objects that another source file initialises dynamically. Many entries restate one fact from
// different sides and have to change together.
inline AppletRecord poplarRecordData() {
  using namespace qx;
  // The empty braces value-initialise the record, so a field left unassigned here does not hold an
  // indeterminate value.
  AppletRecord s{};
  s.ports = 1;
  s.bytePlanes = {8192, 8, 255.0, 255};  // 8-bit offsets, normalised to 255

  // The parameters in a form of poplar's own; its region is 8192 x 8192 in
  // steps of 16 pixels.
  s.numericCases = withCommonCases({
      {FG_CAMERA_LINK_CAMTYPE, 310, 9, -6000, {}},
      {FG_WIDTH, 512, 8208, -6000, {}},
      {FG_XOFFSET, 16, 8, -7080, {}},
      {FG_YOFFSET, 7, 8192, -6000, {}},
      {FG_FORMAT, 1, 2, -6000, {}},
      {FG_NOISEFILTER, 1, 2, -6000, {}},
      {FG_PROCESSING_GAIN, 2.0, 300.0, -6000, {}},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 2, -6000, {}},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 200, 256, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 100.0, 256.0, -6000, {}},
      {FG_TRIGGEROUT_SELECT4, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT5, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT6, 10, 12, -6000, {}},
      {FG_TRIGGEROUT_SELECT7, 10, 12, -6000, {}},
  });
  s.pointerIds = {FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE, FG_SHADING_BLACK_FILENAME,
                  FG_SHADING_GRAY_FILENAME};
  // 140 named parameters and the unnamed help-text query reach the dispatch:
  // 106 settable, 35 read-only.
  s.registryCount = 140;
  // These two add up to 141, one more than registryCount, because the unnamed query is counted
  // here but has no name.
  s.settableCount = 106;
  s.readOnlyCount = 35;
  s.hostCount = 7;
  // Positions count from 0, so 139 is the last of the 140 names. Inserting a parameter shifts the
  // positions after it.
  s.namesAt = {{0, "FG_TIMEOUT"}, {44, "FG_NOISEFILTER"}, {115, "FG_TRIGGEROUT_SELECT4"},
               {139, "FG_DIGIO_OUTPUT"}};
  // A name the applet does not carry answers -2070 in place of an id. Callers therefore test the
  // sign, as the Bayer thread in ConcurrencyTest does with bayer > 0.
  s.idsByName = {{"FG_NOISEFILTER", 110016}, {"FG_LUT_VALUE", 300001},
                 {"FG_TRIGGEROUT_SELECT4", 300244}, {"FG_TRIGGEROUT_SELECT7", 300247},
                 {"FG_DIGIO_OUTPUT", 14020},
                 {"FG_LUT_VALUE_RED", -2070}, {"FG_SCALINGFACTOR_GREEN", -2070},
                 {"FG_BAYERINIT", -2070}};
  s.foreignIds = {13020, 13000, 300009};
  s.pixelDepth = 8;

  // The cases cover the kinds counted below: an empty text, a text that is just the parameter's
  // own name, and a written one. An unknown name yields the error code in angle brackets. The
  // trailing space in the correction mode text is part of the expected string.
  s.helpCases = {
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_CCSEL1", 0, "FG_CCSEL1"},
      {"FG_WIDTH", 0, "Image width of the acquisition ROI."},
      {"FG_TRIGGEROUT_SELECT6", 0,
       "Select the output source. Note the differing pin allocation for each camera."},
      {"FG_SHADING_GAIN_CORRECTION_MODE", 0, "Select the mode to determine the automatic gain correction values. "},
      {"FG_BAYERINIT", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  // The three counts split the named parameters without overlap: 21 + 14 + 105 = 140, which is
  // registryCount. A new parameter raises exactly one of them.
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 14;
  s.writtenHelpTexts = 105;
  // FG_SHADING_GAIN_CORRECTION_MODE belongs here because its text ends in a space after the full
  // stop, so its last character is not a full stop.
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED",
                              "FG_SHADING_GAIN_CORRECTION_MODE"};

  s.lutIds = {FG_LUT_VALUE};
  s.lutTables = {"LookupTable_LookupTable_LUTcontent"};
  // 256 is 2 to the power of 8, in step with the FG_LUT_IN_BITS value of 8 in startValues.
  s.lutEntries = 256;

  s.designPathCount = 119;
  // Positions count from 0 here too, so 118 is the last of the 119 paths.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
                        {6, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {29, "Device1_Process0_Camera_FullMode"},
                        {53, "Device1_Process0_OutputFormat_VirtualTrash_EnableTrash_Value"},
                        {118, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  s.stateGain = 64;
  s.stateGainType = 2;
  // 308 and 3 are the values that constants lists for FG_CL_FULL_8_TAP_8_BIT and FG_GRAY.
  // FG_GEN_LINE_WIDTH is derived, the generator's width plus its line gap: PoplarTest sets 1023
  // and 4 and reads 1027. A changed default for either moves the 1028.
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 308}, {FG_FORMAT, 3},      {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 8},  {FG_LUT_IN_BITS, 8},
                   {FG_LUT_OUT_BITS, 8},          {FG_NOISEFILTER, 0}, {FG_LUT_TYPE, 3},
                   {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0},
                   {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0}, {FG_GEN_LINE_WIDTH, 1028},
                   {FG_TRIGGEROUT_SELECT4, 5}, {FG_TRIGGEROUT_SELECT7, 5}};
  // The start value is also the top of the range: numericCases has 256.0 refused.
  s.startNormalisation = 255.0;
  s.startReadOnly = {FG_SHADING_GAIN_NORMALIZATION_VALUE, FG_EXPOSURE};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 308};
  s.readBackFromDesign = triggerReadBackIds();
  s.defaultTolerance = {{FG_TRIGGERIN_DEBOUNCE, 0.024}};

  // The last number is the expected answer. The queries from 4624 to 4704 are repeated with a
  // second number of 1 and must answer -2070. 4294967295 is -1 when read as a signed 32-bit
  // number, so it catches a check that tests only the upper bound after such a conversion.
  s.infoQueries = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 1},
      {1872, 0, 0, 1},    {1888, 0, 0, 1},    {2048, 0, 0, 0x20004}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 1},
      {3072, 0, 0, 0},    {3328, 0, 0, 1},    {4608, 0, 0, 1},    {4624, 0, 0, 1},
      {4624, 1, 0, -2070}, {4640, 0, 0, 1},   {4640, 1, 0, -2070}, {4656, 0, 0, 0},
      {4656, 1, 0, -2070}, {4656, 0, 1, -2070}, {4672, 0, 0, 0},  {4672, 1, 0, -2070},
      {4688, 0, 0, 1},    {4688, 1, 0, -2070}, {4704, 0, 0, 9},   {4704, 1, 0, -2070},
      {4704, 4294967295u, 0, -2070}, {5000, 0, 0, -2130},
  };
  // The short version text is the beginning of the long one, and its first two numbers match
  // FG_APPLET_VERSION and FG_APPLET_REVISION in startValues. The entry for 4176 is separate from
  // s.name, so setting the name later leaves it unchanged.
  s.infoTexts = {
      {4176, "poplar"},
      {4192, "2.4.3.2"},
      {4208, "2.4.3.2.20161220.051814"},
      {4112, "Framewright Advanced:Area"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 8Bit image processing, shading "
       "correction, median noise filter, dead pixel interpolation and lookup table for one Camera "
       "Link FULL configuration grayscale area scan camera."},
  };
  // FG_WIDTH is refused although it is a known parameter, because parameter names and constant
  // names are looked up separately.
  s.constants = {{"FG_CL_FULL_8_TAP_8_BIT", 308}, {"FG_CL_FULL_10_TAP_8_BIT", 310},
                 {"FG_GRAY16", 1}, {"FG_GRAY", 3}, {"ATM_SOFTWARE", 4},
                 {"CC_NOT_STROBEPULSE", 8}, {"CC_GND", 4}, {"PULSEGEN3", 3},
                 {"ATM_SYNCHRONIZED", -2070}, {"FG_WIDTH", -2070}, {"FG_CL_DUALTAP_8_BIT", -2070}};
  s.constantCount = 79;

  s.portAKeys = 97;
  s.portBKeys = 0;
  s.keysAt = {{24, "FG_NOISEFILTER"},
              {33, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE"},
              {38, "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD"},
              {75, "FG_TRIGGEROUT_SELECT3"},
              {79, "FG_TRIGGEROUT_SELECT7"},
              {82, "FG_TRIGGER_LEGACY_MODE"}};
  s.savedLines = {};
  // The fourth field is true for the values given as doubles. Where startValues has the same
  // parameter, the value here differs, so a load that did nothing would show. loadedDesign follows
  // from these rows: type 310 gives FullMode 1, format 1 gives source 0 and trash 0, and output
  // value 9 gives select 3.
  s.settings = {
      {FG_CAMERA_LINK_CAMTYPE, 0, 310, false, 0}, {FG_WIDTH, 0, 2048, false, 0},
      {FG_XOFFSET, 0, 64, false, 0},              {FG_FORMAT, 0, 1, false, 0},
      {FG_NOISEFILTER, 0, 1, false, 0},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 0, 1, false, 0},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, 123, false, 0},
      {FG_SHADING_GAIN_CORRECTION_MODE, 0, 3, false, 0},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, 200.5, true, 0},
      {FG_PROCESSING_GAIN, 0, 2.0, true, 0},      {FG_GEN_WIDTH, 0, 640, false, 0},
      {FG_TRIGGERIN_SRC, 0, 5, false, 0},         {FG_TRIGGEROUT_SELECT6, 0, 9, false, 0},
  };
  // The design follows: camera mode, output format with its trash switch,
  // both frame-buffer banks, the noise filter, the eighth output, the LUT.
  s.loadedDesign = {{p0("Camera_FullMode"), 0, -1, 1, false},
                    {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
                    {p0("OutputFormat_VirtualTrash_EnableTrash_Value"), 0, -1, 0, false},
                    {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 2048, false},
                    {p0("NoiseFilter_Select_Value"), 0, -1, 1, false},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("LookupTable_LookupTable_LUTcontent"), 0, 1, 2, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Noise Filter", "Shading Correction", "Image Selector", "Overflow", "Trigger", "ROI",
             "Camera Link"};
  s.categoryCount = 29;
  s.nodeCount = 133;
  s.withoutNode = {};

  s.features = {"FG_NOISEFILTER", "FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE",
                "FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", "FG_FORMAT", "FG_TRIGGEROUT_SELECT7"};
  // The region: both frame-buffer banks, then both shading buffers (x in
  // units of eight pixels), each followed by its own UpdateROI.
  s.frameBufferBanks = 2;
  // Each row holds the sets made first, the set under test, its answer and its writes. Shading x
  // values are divided by 8 (8160 becomes 1020), y values are not. The preparing sets make the
  // edge reachable: 8160 + 32 and 8190 + 2 both end exactly at 8192. Width 24 is both too small
  // and off the step yet answers -6000, so the range is judged before the step; 40 is in range and
  // answers -7080.
  s.writeCases = {
      {{}, FG_WIDTH, 8192, 0,
       joinWrites({bankWrites(2, "XLength", 8192), shadingWindowWrites(2, "XLength", 1024)})},
      {{}, FG_WIDTH, 48, 0, joinWrites({bankWrites(2, "XLength", 48), shadingWindowWrites(2, "XLength", 6)})},
      {{{FG_WIDTH, 32}}, FG_XOFFSET, 8160, 0,
       joinWrites({bankWrites(2, "XOffset", 8160), shadingWindowWrites(2, "XOffset", 1020)})},
      {{}, FG_HEIGHT, 8192, 0,
       joinWrites({bankWrites(2, "YLength", 8192), shadingWindowWrites(2, "YLength", 8192)})},
      {{{FG_HEIGHT, 2}}, FG_YOFFSET, 8190, 0,
       joinWrites({bankWrites(2, "YOffset", 8190), shadingWindowWrites(2, "YOffset", 8190)})},
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 8192, -6000, {}},
      {{}, FG_WIDTH, 24, -6000, {}},
      {{}, FG_WIDTH, 40, -7080, {}},
      {{}, FG_XOFFSET, 8, -7080, {}},
      {{}, FG_HEIGHT, 1, -6000, {}},
      {{}, FG_YOFFSET, -1, -6000, {}},
  };
  s.widthMin = 32;
  s.widthInc = 16;
  // The width maximum holds at offset 0 only: writeCases has 8192 refused once FG_XOFFSET is 16.
  s.featureMaxima = {{"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", 255}, {"FG_WIDTH", 8192}};
  return s;
}

}  // namespace applettest

#endif
