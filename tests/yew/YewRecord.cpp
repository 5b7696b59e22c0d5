// yew's record for the shared suites, and their instantiation: walnut's
// record (yew carries walnut's tables) with what yew's profile changes.
#include "../walnut/WalnutRecordData.h"
#include "AppletSuite.h"
#include "YewTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s = walnutRecordData(qx::thisApplet().tables->parameters);
  s.name = "yew";
  s.pluginPath = QX_YEW_PLUGIN;

  // The parameters in a form of yew's own; its region is 16384 x 65535 in
  // steps of 8 pixels from four lines, its LUT 12 bits with a processing gain
  // up to 4096.
  overrideRows(s.numericCases, {
      {FG_CAMERA_LINK_CAMTYPE, 212, 214, -6000, {}},
      {FG_WIDTH, 16384, 16392, -6000, {}},
      {FG_HEIGHT, 4, 3, -6000, {}},
      {FG_XOFFSET, 8, 4, -7080, {}},
      {FG_PROCESSING_GAIN, 4000.0, 4097.0, -6000, {}},
  });
  // Blue white balance is not among yew's parameters either.
  s.idsByName.insert(s.idsByName.end() - 1, {"FG_SCALINGFACTOR_BLUE", -2070});
  s.pixelDepth = 12;
  s.lutEntries = 4096;

  s.designPathCount = 99;
  // Orders 1, 2, 25, 27, 38, 39 and 99 of the resolution list.
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
                        {1, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {24, "Device1_Process0_Camera_Format"},
                        {26, "Device1_Process0_Buffer_0_DRAM_A_0_XLength"},
                        {37, "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource"},
                        {38, "Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value"},
                        {98, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  overrideRows(s.startValues, {{FG_CAMERA_LINK_CAMTYPE, 208}, {FG_PIXELDEPTH, 12},
                               {FG_LUT_IN_BITS, 12}, {FG_LUT_OUT_BITS, 12}});
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 208};

  overrideRows(s.infoQueries, {{3072, 0, 0, 1}, {3328, 0, 0, 0}});
  overrideRows(s.infoTexts, {
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 12Bit image processing and "
       "lookup table for one Camera Link MEDIUM configuration grayscale area scan camera with "
       "high resolution sensor."},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-medium"},
      {4176, "yew"},
      {4208, "2.4.1.2.20161220.052735"},
  });
  s.constants = {{"FG_CL_MEDIUM_8_BIT", 208},     {"FG_CL_MEDIUM_12_BIT", 212},
                 {"FG_GRAY", 3},                 {"FG_GRAY16", 1},
                 {"FG_APPLY", 1},                {"ATM_SOFTWARE", 4},
                 {"CC_NOT_STROBEPULSE", 8},      {"PULSEGEN3", 3},
                 {"FG_COL24", -2070},            {"FG_CL_FULL_8_TAP_8_BIT", -2070},
                 {"FG_MEAN_VALUE", -2070},       {"ATM_SYNCHRONIZED", -2070}};
  s.constantCount = 76;  // entered, with six names entered twice

  s.savedLines = {"FG_CAMERA_LINK_CAMTYPE=208;", "FG_FORMAT=3;", "FG_WIDTH=1024;"};
  overrideRows(s.settings, {{FG_CAMERA_LINK_CAMTYPE, 0, 212, false, 0}});
  // The design follows: camera format, DVAL, output format (no trash switch),
  // both frame-buffer banks, the seventh output, the gray LUT.
  s.loadedDesign = {{p0("Camera_Format"), 0, -1, 2, false},
                    {p0("Camera_UseDval"), 0, -1, 0, false},
                    {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
                    {p0("Buffer_0_DRAM_A_0_XLength"), 0, -1, 12000, false},
                    {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 12000, false},
                    {p0("Buffer_0_DRAM_A_1_YOffset"), 0, -1, 5535, false},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("LookupTable_LookupTable_LUTcontent"), 0, 1, 2, false}};

  // The region: 16384 x 65535 from four lines, in steps of 8 pixels, in two
  // frame-buffer banks; each setter bounded by its partner's value.
  s.frameBufferBanks = 2;
  s.regionSequences = {
      {"width and x offset",
       {{FG_WIDTH, 8, -6000}, {FG_WIDTH, 16380, -7080}, {FG_WIDTH, 16384, 0}, {FG_XOFFSET, 8, -6000},
        {FG_WIDTH, 1024, 0}, {FG_XOFFSET, 4, -7080}, {FG_XOFFSET, 8, 0}, {FG_WIDTH, 16384, -6000},
        {FG_WIDTH, 16376, 0}, {FG_WIDTH, -8, -6000}, {FG_XOFFSET, -8, -6000}}},
      {"height and y offset",
       {{FG_HEIGHT, 3, -6000}, {FG_HEIGHT, 4, 0}, {FG_HEIGHT, -1, -6000}, {FG_YOFFSET, 65531, 0},
        {FG_YOFFSET, 65532, -6000}, {FG_HEIGHT, 5, -6000}, {FG_YOFFSET, 0, 0}, {FG_HEIGHT, 65535, 0},
        {FG_YOFFSET, 1, -6000}}},
      {"x offset 8", {{FG_XOFFSET, 8, 0}}, {{FG_WIDTH, 16376}}},
      {"the whole width", {{FG_XOFFSET, 8, 0}, {FG_XOFFSET, 0, 0}, {FG_WIDTH, 16384, 0}}, {{FG_XOFFSET, 0}}},
  };
  s.writeCases = {
      {{}, FG_WIDTH, 16384, 0, bankWrites(2, "XLength", 16384)},
      {{}, FG_WIDTH, 16, 0, bankWrites(2, "XLength", 16)},
      {{}, FG_HEIGHT, 65535, 0, bankWrites(2, "YLength", 65535)},
      {{}, FG_HEIGHT, 4, 0, bankWrites(2, "YLength", 4)},
      {{}, FG_XOFFSET, 8, 0, bankWrites(2, "XOffset", 8)},
      {{}, FG_YOFFSET, 1, 0, bankWrites(2, "YOffset", 1)},
      {{}, FG_YOFFSET, 64511, 0, bankWrites(2, "YOffset", 64511)},
  };
  // Every design write of yew's own forms (the region's come with its write
  // cases).
  s.failingWrites = {
      {"Camera_Format", FG_CAMERA_LINK_CAMTYPE, 212},
      {"Camera_UseDval", FG_USEDVAL, 0},
      {"OutputFormat_FG_FORMAT_SelectSource", FG_FORMAT, 1},
      {"OutputFormat_FG_BITALIGNMENT_Value", FG_BITALIGNMENT, 0},
  };

  s.widthMin = 16;
  s.widthInc = 8;
  return s;
}

const AppletRecord kYew = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kYew);

}  // namespace applettest
