// sequoia's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "SequoiaTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

// Fills one field after another of a default-constructed record and returns it by value. Many
// numbers depend on each other (counts, last indices, start values), so a changed parameter, path
// or default usually needs edits in several places below.
AppletRecord makeRecord() {
  AppletRecord s;
  s.name = "sequoia";
  s.pluginPath = QX_SEQUOIA_PLUGIN;
  s.shading = false;

  // Each row gives a parameter, a value it takes, a value it refuses and the code of the refusal.
  // The refused value often lies just past a limit: width 32772 is one step of 4 above the 32768
  // in featureMaxima, and gate delay 4096 is one above the accepted 4095.
  s.numericCases = withCommonCases({
      {FG_WIDTH, 512, 32772, -6000, {}},
      {FG_YOFFSET, 7, 65535, -6000, {}},
      {FG_BITALIGNMENT, 0, 3, -6000, {}},
      {FG_CAMERA_LINK_CAMTYPE, 120, 9, -6000, {}},
      {FG_XOFFSET, 16, 10, -7080, {}},
      {FG_FORMAT, 1, 2, -6000, {}},
      {FG_CUSTOM_BIT_SHIFT_RIGHT, 7, 16, -6000, {}},
      {FG_SENSORREADOUT, 3, 2, -6000, {}},
      {FG_LUT_ENABLE, 1, 2, -6000, {}},
      {FG_PROCESSING_GAIN, 2000.0, 5000.0, -6000, {}},
      {FG_LINETRIGGERMODE, 2, 3, -6000, {}},
      {FG_LINEPERIODE, 100.0, 4194.289, -6000, {}},
      {FG_LINEEXPOSURE, 150.0, 200.016, -6000, {}},
      {FG_LINETRIGGERINSRC, 4, 8, -6000, {}},
      {FG_LINETRIGGERINPOLARITY, 1, 2, -6000, {}},
      {FG_LINETRIGGERDEBOUNCING, 1.0, 30.5, -6000, {}},
      {FG_LINETRIGGERDELAY, 2097.136, 2097.2, -6000, {}},
      {FG_LINE_DOWNSCALE, 255, 256, -6000, {}},
      {FG_LINE_DOWNSCALEINIT, 255, 0, -6000, {}},
      {FG_SHAFTENCODERON, 1, 2, -6000, {}},
      {FG_SHAFTENCODERMODE, 3, 4, -6000, {}},
      {FG_SHAFTENCODERINSRC, 7, 8, -6000, {}},
      {FG_SHAFTENCODERLEADING, 1, 2, -6000, {}},
      {FG_IMGTRIGGERMODE, 8, 1, -6000, {}},
      {FG_IMGTRIGGERON, 0, 2, -6000, {}},
      {FG_IMGTRIGGER_ASYNC_HEIGHT, 4096, 7, -6000, {}},
      {FG_IMGTRIGGERINSRC, -1, 8, -6000, {}},
      {FG_IMGTRIGGERINPOLARITY, 1, 2, -6000, {}},
      {FG_IMGTRIGGERGATEDELAY, 4095, 4096, -6000, {}},
      {FG_IMGTRIGGERDEBOUNCING, 0.016, 0.0, -6000, {}},
      {FG_SETSOFTWARETRIGGER, 1, 2, -6000, {}},
      {FG_EXSYNCON, 0, 2, -6000, {}},
      {FG_FLASHON, 0, 2, -6000, {}},
      {FG_EXSYNCPOLARITY, 0, 2, -6000, {}},
      {FG_FLASH_POLARITY, 0, 2, -6000, {}},
      {FG_STROBEPULSEDELAY, 4095, 4096, -6000, {}},
      {FG_SENDSOFTWARETRIGGER, 1, 0, -6000, {}},
      {FG_CCSEL0, 6, 3, -6000, {}},
      {FG_CCSEL1, 8, 3, -6000, {}},
      {FG_CCSEL2, 4, 9, -6000, {}},
      {FG_CCSEL3, 0, -1, -6000, {}},
      {FG_DIGIO_OUTPUT, 2, 4, -6000, {}},
  }, qx::thisApplet().tables->parameters);
  // These have no row in the list above: their values are a table or a file name rather than a
  // single number.
  s.pointerIds = {FG_LUT_VALUE, FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE};
  // 92 named parameters and the unnamed help-text query reach the dispatch.
  s.registryCount = 92;
  // Settable and read-only add up to 67 + 26 = 93, which is the 92 named parameters plus the
  // unnamed query.
  s.settableCount = 67;
  s.readOnlyCount = 26;
  s.hostCount = 7;
  // Indices count from 0, so 91 is the last of the 92 registered parameters and moves when one is
  // added.
  s.namesAt = {{0, "FG_TIMEOUT"}, {69, "FG_LINEPERIODE"}, {91, "FG_DIGIO_INPUT"},
               {43, "FG_GEN_ACTIVE"}, {44, "FG_GEN_PASSIVE"}, {32, "FG_GEN_START"}};
  // A name that sequoia does not register gives -2070 in place of an id.
  s.idsByName = {{"FG_LINEPERIODE", 96}, {"FG_GEN_ACTIVE", 30101}, {"FG_CUSTOM_BIT_SHIFT_RIGHT", 200396},
                 {"FG_SHADING_OFFSET_ENABLE", -2070}, {"FG_TRIGGERMODE", -2070},
                 {"FG_AREATRIGGERMODE", -2070}};
  s.foreignIds = {13020, 300100, 8100, 300009};
  s.pixelDepth = 16;

  s.helpCases = {
      {"FG_GEN_WIDTH", 0, ""},
      {"FG_LINEPERIODE", 1, "Length of the ExSync period."},
      {"FG_DIGIO_OUTPUT", 0, "Set the output values on outputs 3 and 7."},
      {"FG_TRIGGERMODE", 0, "<-2070>"},
      {"DRA_AAGenEnable", 0, "<-2070>"},
  };
  // The three kinds of help text cover the whole registry: 21 + 0 + 71 = 92.
  s.emptyHelpTexts = 21;
  s.ownNameHelpTexts = 0;
  s.writtenHelpTexts = 71;
  s.writtenWithoutFullStop = {"FG_TURBO_DMA_MODE", "FG_CAMSTATUS_EXTENDED", "FG_CCSEL0", "FG_CCSEL1",
                              "FG_CCSEL2", "FG_CCSEL3"};

  s.lutIds = {FG_LUT_VALUE};
  s.lutTables = {"LookupTable_LookupTable_LUTcontent"};
  // 4096 entries are 2^12, one for each 12-bit input (FG_LUT_IN_BITS), and the largest entry,
  // 65535, is 2^16 - 1 for FG_LUT_OUT_BITS of 16.
  s.lutEntries = 4096;
  s.lutMaxValue = 65535;

  s.designPathCount = 107;
  // Each port's output-format constants: count, bit width, four inputs with
  // their flags, three discard switches.
  s.designLookupsAfterPaths = 2 * (2 + 4 * 2 + 3);
  // The last index asked, 106, is designPathCount - 1, so the two change together.
  s.designPathsAsked = {{0, "Device1_Process0_OutputFormat_DynamicShift_Shift_Value"},
                        {68, "Device1_Process0_Trigger_Exsync2Delay"},
                        {106, "Device1_Process2_Trigger_InputStatus_Status"}};
  s.stateGain = 0;
  s.stateGainType = 0;
  // The line period of 200.0 returns in slaveValue and, as text, in savedLines; a new default has
  // to be entered in all three.
  s.startValues = {{FG_CAMERA_LINK_CAMTYPE, 108}, {FG_FORMAT, 3},      {FG_WIDTH, 1024},
                   {FG_HEIGHT, 1024},             {FG_PIXELDEPTH, 16}, {FG_LUT_IN_BITS, 12},
                   {FG_LUT_OUT_BITS, 16},         {FG_LUT_TYPE, 3},    {FG_LUT_ENABLE, 0},
                   {FG_LUT_IMPLEMENTATION_TYPE, 0}, {FG_APPLET_VERSION, 2},
                   {FG_APPLET_REVISION, 4}, {FG_APPLET_ID, 0}, {FG_LINEPERIODE, 200.0},
                   {FG_LINEEXPOSURE, 19.0}, {FG_LINETRIGGERMODE, 1}, {FG_IMGTRIGGERMODE, 0},
                   {FG_SENDSOFTWARETRIGGER, 1}, {FG_DIGIO_OUTPUT, 3}, {FG_CCSEL1, 5}};
  s.startNormalisation = 0.0;
  // This holds for the state right after start only. All of these but FG_LUT_CUSTOM_FILE also have
  // a row with an accepted value in numericCases.
  s.startReadOnly = {FG_LINETRIGGERINSRC, FG_LINETRIGGERINPOLARITY, FG_IMGTRIGGERINSRC,
                     FG_IMGTRIGGERINPOLARITY, FG_IMGTRIGGERGATEDELAY, FG_IMGTRIGGERDEBOUNCING,
                     FG_IMGTRIGGER_ASYNC_HEIGHT, FG_PROCESSING_GAIN, FG_LUT_CUSTOM_FILE};
  s.slaveReadOnly = {};
  s.slaveValue = {FG_LINEPERIODE, 200.0};
  s.readBackFromDesign = {};
  s.defaultTolerance = {};

  // The last number of a row is the expected result, either a value or a negative code. Repeated
  // ids are separate queries, because the two numbers in the middle count as well: 4656 gives 0
  // for 0, 0, then 1 for 1, 0 and -2070 for 0, 1.
  s.infoQueries = {
      {848, 0, 0, 0},     {1040, 0, 0, 0},    {1045, 0, 0, 1},    {1792, 0, 0, 2},
      {1872, 0, 0, 2},    {1888, 0, 0, 2},    {2048, 0, 0, 0x20004}, {2160, 0, 0, 0},
      {2176, 0, 0, 2628}, {2192, 0, 0, 0},    {2560, 0, 0, 0},    {2816, 0, 0, 0},
      {3072, 0, 0, 0},    {3328, 0, 0, 0},    {4608, 0, 0, 2},    {4624, 1, 0, 1},
      {4624, 2, 0, -2070}, {4640, 0, 0, 1},   {4656, 0, 0, 0},    {4656, 1, 0, 1},
      {4656, 0, 1, -2070}, {4672, 1, 0, 1},   {4672, 2, 0, -2070}, {4688, 1, 0, 1},
      {4704, 1, 0, 9},    {4704, 2, 0, -2070}, {5000, 0, 0, -2130},
  };
  // The text of 4176 equals the record's name, and 2.4 at the head of the version texts agrees
  // with FG_APPLET_VERSION 2 and FG_APPLET_REVISION 4 in startValues.
  s.infoTexts = {
      {4192, "2.4.1.1"},
      {4208, "2.4.1.1.20161220.050844"},
      {4112, "Framewright Advanced:Line"},
      {4128, "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cl-base"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 12bit image processing and lookup "
       "table for two Camera Link Base configuration monochrome line scan cameras."},
      {4176, "sequoia"},
  };
  // Only names of values are found here. FG_WIDTH is a registered parameter and still gives -2070.
  s.constants = {{"ASYNC_TRIGGER_MULTIFRAME", 8}, {"TRGINSOFTWARE", -1}, {"CC_NOT_EXSYNC2", 7},
                 {"FG_CL_TRIPLETAP_8_BIT", 120}, {"FG_GRAY12", 22}, {"SMODE_TAB2_2", 6},
                 {"FG_WIDTH", -2070},             {"ATM_SYNCHRONIZED", -2070}};
  s.constantCount = 85;  // 67 names, some entered more than once

  // Port A's 65 keys end at index 64, the last entry of keysAt; port B has 12 keys fewer.
  s.portAKeys = 65;
  s.portBKeys = 53;
  s.keysAt = {{8, "FG_SENSORREADOUT"}, {33, "FG_LINETRIGGERMODE"}, {64, "FG_DIGIO_INPUT"}};
  // A whole double is saved without decimals, and an empty file name as a pair of quotes.
  s.savedLines = {"FG_LINEPERIODE=200;", "FG_LUT_CUSTOM_FILE='';"};
  // The flag marks values set as doubles. The order matters: the exposure of 250.25 is above the
  // start period of 200.0, so the period of 300.5 comes first, and the image trigger mode precedes
  // the height that is read-only at start.
  s.settings = {
      {FG_CAMERA_LINK_CAMTYPE, 0, 120, false, 0}, {FG_CAMERA_LINK_CAMTYPE, 1, 112, false, 1},
      {FG_WIDTH, 1, 2048, false, 1},              {FG_XOFFSET, 1, 64, false, 1},
      {FG_FORMAT, 0, 1, false, 0},                {FG_LINETRIGGERMODE, 1, 2, false, 1},
      {FG_LINEPERIODE, 0, 300.5, true, 0},        {FG_LINEEXPOSURE, 0, 250.25, true, 0},
      {FG_IMGTRIGGERMODE, 1, 8, false, 1},        {FG_IMGTRIGGER_ASYNC_HEIGHT, 1, 4096, false, 1},
      {FG_CCSEL2, 1, 8, false, 1},                {FG_PROCESSING_GAIN, 0, 1000.0, true, 0},
      {FG_GEN_WIDTH, 0, 640, false, 0},           {FG_LUT_ENABLE, 1, 1, false, 1},
  };
  // These are the design's values for some of the settings above, and they need not equal the
  // parameter's value: FG_CCSEL2 at 8 appears as 5 in CC3output, while the height of 4096 appears
  // unchanged in YLength.
  s.loadedDesign = {{p0("TripleTapExtraction_EnableTripleTap_SelectSource"), 0, -1, 1, false},
                    {p1("Trigger_LineTriggerMode"), 1, -1, 1, false},
                    {p1("Trigger_YLength"), 1, -1, 4096, false},
                    {p1("Trigger_CC3output"), 1, -1, 5, false},
                    {p1("LookupTable_EnableLUT_Value"), 1, -1, 1, false}};

  s.roots = {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
             "Image Selector", "Overflow", "Digital I/O", "Image Trigger / Flash",
             "Line Trigger / ExSync", "CC Signal Mapping", "Sensor Correction", "ROI", "Camera Link"};
  s.categoryCount = 22;
  // 85 equals the 92 registered parameters less the 7 of hostCount.
  s.nodeCount = 85;
  s.withoutNode = {};

  s.features = {"FG_LINEPERIODE", "FG_IMGTRIGGERMODE", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_FORMAT"};
  s.frameBufferBanks = 1;
  // Appended rather than assigned, so entries that a default-constructed record may already hold
  // are kept.
  s.conformanceExceptions.push_back(
      {FG_YOFFSET, Unlike::Banks,
       "the line-scan frame buffer has no y offset: the offset goes to the image trigger's "
       "y offset and length (ImageTrigger.cpp, writeImageHeight)"});
  // Widths run 8, 12, 16 and so on up to 32768, so a width used in this record has to be a
  // multiple of 4.
  s.widthMin = 8;
  s.widthInc = 4;
  s.featureMaxima = {{"FG_IMGTRIGGER_ASYNC_HEIGHT", 16777216}, {"FG_WIDTH", 32768}};
  return s;
}

// Built during static initialisation, so makeRecord, and with it qx::thisApplet(), runs before any
// test does.
const AppletRecord kSequoia = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kSequoia);

}  // namespace applettest
