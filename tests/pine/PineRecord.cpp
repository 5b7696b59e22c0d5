// pine's record for the shared suites, and their instantiation: poplar's
// record (pine carries poplar's tables) with what pine's profile changes.
#include "../poplar/PoplarRecordData.h"
#include "AppletSuite.h"
#include "PineTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s = poplarRecordData();
  s.name = "pine";
  s.pluginPath = QX_PINE_PLUGIN;
  s.bytePlanes = {};  // pine keeps 16-bit planes (its own tests)

  // The parameters in a form of pine's own: Medium camera types, a 4096 x
  // 4096 region in steps of 16 pixels, 12-bit processing, normalisation and
  // dead-pixel threshold.
  overrideRows(s.numericCases, {
      {FG_CAMERA_LINK_CAMTYPE, 212, 308, -6000, {}},
      {FG_WIDTH, 512, 4112, -6000, {}},
      {FG_YOFFSET, 7, 4096, -6000, {}},
      {FG_PROCESSING_GAIN, 2.0, 4096.5, -6000, {}},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 4095, 4096, -6000, {}},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 3000.0, 4095.5, -6000, {}},
  });
  // pixelDepth stays poplar's answer (the carried dispatch's).

  s.lutEntries = 4096;

  s.designPathCount = 118;
  s.designPathsAsked = {{0, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
                        {6, "Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select"},
                        {29, "Device1_Process0_Camera_Format"},
                        {30, "Device1_Process0_Camera_UseDval"},
                        {53, "Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value"},
                        {59, "Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value"},
                        {117, "Device1_Process1_Trigger_TriggerCam0_OutputEvent_Select_Select"}};
  s.stateGain = 4096;
  overrideRows(s.startValues, {{FG_CAMERA_LINK_CAMTYPE, 208}, {FG_LUT_IN_BITS, 12},
                               {FG_LUT_OUT_BITS, 12}});
  s.startNormalisation = 4095.0;
  s.slaveValue = {FG_CAMERA_LINK_CAMTYPE, 208};

  overrideRows(s.infoQueries, {{3072, 0, 0, 1}, {3328, 0, 0, 0}});
  overrideRows(s.infoTexts, {
      {4176, "pine"},
      {4192, "2.4.1.2"},
      {4208, "2.4.1.2.20161220.052617"},
      {4128, "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-medium"},
      {4096,
       "Framewright Advanced with support of FlowBurst technology, 12Bit image processing, shading "
       "correction, median noise filter, dead pixel interpolation and lookup table for one Camera "
       "Link MEDIUM configuration grayscale area scan camera."},
  });
  s.constants = {{"FG_CL_MEDIUM_8_BIT", 208}, {"FG_CL_MEDIUM_10_BIT", 210},
                 {"FG_CL_MEDIUM_12_BIT", 212}, {"FG_GRAY16", 1}, {"FG_GRAY", 3},
                 {"FG_GENERATOR", 1}, {"ATM_SOFTWARE", 4}, {"CC_NOT_STROBEPULSE", 8},
                 {"CC_GND", 4}, {"PULSEGEN3", 3}, {"FG_GRAY10", -2070}, {"fg_gray16", -2070},
                 {"FG_CL_FULL_8_TAP_8_BIT", -2070}, {"ATM_SYNCHRONIZED", -2070}};
  // 74 names; the pulse generators and the two CC levels are entered twice.
  s.constantCount = 80;

  overrideRows(s.settings, {
      {FG_CAMERA_LINK_CAMTYPE, 0, 212, false, 0},
      {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, 4000, false, 0},
      {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, 3000.25, true, 0},
      {FG_PROCESSING_GAIN, 0, 2000.0, true, 0},
  });
  // The design follows: camera format, output format, both frame-buffer
  // banks, the noise filter, the seventh output, the LUT (gain 2000: entry 1
  // is 2000).
  s.loadedDesign = {{p0("Camera_Format"), 0, -1, 2, false},
                    {p0("OutputFormat_FG_FORMAT_SelectSource"), 0, -1, 0, false},
                    {p0("Buffer_0_DRAM_A_1_XLength"), 0, -1, 2048, false},
                    {p0("NoiseFilter_Select_Value"), 0, -1, 1, false},
                    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", 0, -1, 3, false},
                    {p0("LookupTable_LookupTable_LUTcontent"), 0, 1, 2000, false}};

  // The region: both banks, then each shading buffer's window (x values in
  // units of four pixels) followed by its UpdateROI; refusals write nothing.
  s.frameBufferBanks = 2;
  s.writeCases = {
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 1024, 0,
       joinWrites({bankWrites(2, "XLength", 1024), shadingWindowWrites(2, "XLength", 256)})},
      {{}, FG_WIDTH, 16, 0, joinWrites({bankWrites(2, "XLength", 16), shadingWindowWrites(2, "XLength", 4)})},
      {{{FG_WIDTH, 16}}, FG_XOFFSET, 4080, 0,
       joinWrites({bankWrites(2, "XOffset", 4080), shadingWindowWrites(2, "XOffset", 1020)})},
      {{}, FG_HEIGHT, 3, 0, joinWrites({bankWrites(2, "YLength", 3), shadingWindowWrites(2, "YLength", 3)})},
      {{{FG_HEIGHT, 2}}, FG_YOFFSET, 4094, 0,
       joinWrites({bankWrites(2, "YOffset", 4094), shadingWindowWrites(2, "YOffset", 4094)})},
      {{}, FG_WIDTH, 8, -6000, {}},
      {{}, FG_WIDTH, 24, -7080, {}},
      {{}, FG_WIDTH, -16, -6000, {}},
      {{{FG_XOFFSET, 16}}, FG_WIDTH, 4096, -6000, {}},
      {{}, FG_XOFFSET, 8, -7080, {}},
      {{}, FG_XOFFSET, -16, -6000, {}},
      {{}, FG_HEIGHT, 1, -6000, {}},
      {{}, FG_YOFFSET, 3073, -6000, {}},  // height 1024
  };

  s.widthMin = 16;
  s.featureMaxima = {{"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", 4095}, {"FG_WIDTH", 4096}};
  return s;
}

const AppletRecord kPine = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kPine);

}  // namespace applettest
