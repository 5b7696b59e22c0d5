// The design parameters sequoia's handlers use, in resolution order: the
// pipelines of port 0 (Process0) and port 1 (Process1), then the digital
// outputs and input shared by both (Process2).  The output-format constants
// are looked up when the table is read at start-up and are not listed.  The
// camera stages, the region of the ROI-operator form, the overflow flags and
// fill levels and the image selector are the shared fragments' rows for
// sequoia's profile (two cameras, one frame-buffer bank each).
#include <vector>

#include "SequoiaTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace sequoia {

namespace {

const DesignPath kHead[] = {
    {"Device1_Process0_OutputFormat_DynamicShift_Shift_Value", nullptr, 0},
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", nullptr, 0},
    {"Device1_Process0_Trigger_YOffset", nullptr, 0},
    {"Device1_Process0_Trigger_YLength", nullptr, 0},
    {"Device1_Process0_ImageHeight_ImageHeight", nullptr, 0},
    {"Device1_Process1_OutputFormat_DynamicShift_Shift_Value", nullptr, 1},
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", nullptr, 1},
    {"Device1_Process1_Trigger_YOffset", nullptr, 1},
    {"Device1_Process1_Trigger_YLength", nullptr, 1},
    {"Device1_Process1_ImageHeight_ImageHeight", nullptr, 1},
};

// The frame buffer's line correction of each camera.
const DesignPath kSensorCorrection[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_SensorCorrection", nullptr, 0},
    {"Device1_Process1_Buffer_0_DRAM_A_0_SensorCorrection", nullptr, 1},
};

const DesignPath kTail[] = {
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},
    {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", nullptr, 1},
    {"Device1_Process0_LookupTable_EnableLUT_Value", nullptr, 0},
    {"Device1_Process1_LookupTable_EnableLUT_Value", nullptr, 1},
    {"Device1_Process0_Trigger_LineTriggerMode", nullptr, 0},
    {"Device1_Process1_Trigger_LineTriggerMode", nullptr, 1},
    {"Device1_Process0_Trigger_ExsyncEnable", nullptr, 0},
    {"Device1_Process1_Trigger_ExsyncEnable", nullptr, 1},
    {"Device1_Process0_Trigger_LineTrgInSourceA", nullptr, 0},
    {"Device1_Process1_Trigger_LineTrgInSourceA", nullptr, 1},
    {"Device1_Process0_Trigger_LineTrgInPolarity", nullptr, 0},
    {"Device1_Process1_Trigger_LineTrgInPolarity", nullptr, 1},
    {"Device1_Process0_Trigger_LineTrgDebouncingTime", nullptr, 0},
    {"Device1_Process1_Trigger_LineTrgDebouncingTime", nullptr, 1},
    {"Device1_Process0_Trigger_LineTrgDownscaler", nullptr, 0},
    {"Device1_Process1_Trigger_LineTrgDownscaler", nullptr, 1},
    {"Device1_Process0_Trigger_LineTrgPhase", nullptr, 0},
    {"Device1_Process1_Trigger_LineTrgPhase", nullptr, 1},
    {"Device1_Process0_Trigger_EncoderABMode", nullptr, 0},
    {"Device1_Process1_Trigger_EncoderABMode", nullptr, 1},
    {"Device1_Process0_Trigger_LineTrgInSourceB", nullptr, 0},
    {"Device1_Process1_Trigger_LineTrgInSourceB", nullptr, 1},
    {"Device1_Process0_Trigger_EncoderABLead", nullptr, 0},
    {"Device1_Process1_Trigger_EncoderABLead", nullptr, 1},
    {"Device1_Process0_Trigger_ExsyncPeriod", nullptr, 0},
    {"Device1_Process1_Trigger_ExsyncPeriod", nullptr, 1},
    {"Device1_Process0_Trigger_ExsyncExposure", nullptr, 0},
    {"Device1_Process1_Trigger_ExsyncExposure", nullptr, 1},
    {"Device1_Process0_Trigger_ExsyncPolarity", nullptr, 0},
    {"Device1_Process1_Trigger_ExsyncPolarity", nullptr, 1},
    {"Device1_Process0_Trigger_Exsync2Delay", nullptr, 0},
    {"Device1_Process1_Trigger_Exsync2Delay", nullptr, 1},
    {"Device1_Process0_Trigger_ImgTriggerMode", nullptr, 0},
    {"Device1_Process0_Trigger_MaxGatedHeight", nullptr, 0},
    {"Device1_Process1_Trigger_ImgTriggerMode", nullptr, 1},
    {"Device1_Process1_Trigger_MaxGatedHeight", nullptr, 1},
    {"Device1_Process0_Trigger_ImgTriggerEnable", nullptr, 0},
    {"Device1_Process1_Trigger_ImgTriggerEnable", nullptr, 1},
    {"Device1_Process0_Trigger_FlashEnable", nullptr, 0},
    {"Device1_Process1_Trigger_FlashEnable", nullptr, 1},
    {"Device1_Process0_Trigger_ImgTrgIsBusy", nullptr, 0},
    {"Device1_Process1_Trigger_ImgTrgIsBusy", nullptr, 1},
    {"Device1_Process0_Trigger_ImgTrgInSource", nullptr, 0},
    {"Device1_Process1_Trigger_ImgTrgInSource", nullptr, 1},
    {"Device1_Process0_Trigger_ImgTrgInPolarity", nullptr, 0},
    {"Device1_Process1_Trigger_ImgTrgInPolarity", nullptr, 1},
    {"Device1_Process0_Trigger_ImgTrgDelay", nullptr, 0},
    {"Device1_Process1_Trigger_ImgTrgDelay", nullptr, 1},
    {"Device1_Process0_Trigger_ImgTrgDebouncingTime", nullptr, 0},
    {"Device1_Process1_Trigger_ImgTrgDebouncingTime", nullptr, 1},
    {"Device1_Process0_Trigger_FlashPolarity", nullptr, 0},
    {"Device1_Process1_Trigger_FlashPolarity", nullptr, 1},
    {"Device1_Process0_Trigger_FlashDelay", nullptr, 0},
    {"Device1_Process1_Trigger_FlashDelay", nullptr, 1},
    {"Device1_Process0_Trigger_SoftwareTrgPulse", nullptr, 0},
    {"Device1_Process1_Trigger_SoftwareTrgPulse", nullptr, 1},
    {"Device1_Process0_Trigger_SoftwareTrgInput", nullptr, 0},
    {"Device1_Process1_Trigger_SoftwareTrgInput", nullptr, 1},
    {"Device1_Process0_Trigger_CC1output", nullptr, 0},
    {"Device1_Process1_Trigger_CC1output", nullptr, 1},
    {"Device1_Process0_Trigger_CC2output", nullptr, 0},
    {"Device1_Process1_Trigger_CC2output", nullptr, 1},
    {"Device1_Process0_Trigger_CC3output", nullptr, 0},
    {"Device1_Process1_Trigger_CC3output", nullptr, 1},
    {"Device1_Process0_Trigger_CC4output", nullptr, 0},
    {"Device1_Process1_Trigger_CC4output", nullptr, 1},
    {"Device1_Process2_Trigger_SetOut3_Mode", nullptr, -1},
    {"Device1_Process2_Trigger_SetOut7_Mode", nullptr, -1},
    {"Device1_Process2_Trigger_InputStatus_Status", nullptr, -1},
};

}  // namespace

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      rowsOf(kHead),
      area::tripleTapCameraDesignPaths(),
      // the region's y offset is the line trigger's (Trigger_YOffset above)
      area::roiOperatorRegionDesignPaths(profile, area::YOffsetRows::Without),
      area::bankOverflowDesignPaths(profile),
      rowsOf(kSensorCorrection),
      area::imageSelectorDesignPaths(),
      rowsOf(kTail),
  });
}

}  // namespace sequoia
}  // namespace qx
