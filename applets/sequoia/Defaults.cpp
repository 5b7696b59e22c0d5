// sequoia's defaults, in the order the default writer runs them: the image
// generator's registers cleared first, then port 0's rows and port 1's rows
// (the generator rows once, in port 0's pass).  The order matters: the camera
// type before the region, the region before the image trigger mode, the line
// trigger mode before the period and exposure, the image trigger mode before
// the asynchronous height.  Kept rows are initial values only.
#include <vector>

#include "SequoiaTables.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace sequoia {

TableRef<DefaultStep> defaults() {
  static const std::vector<DefaultStep> rows = joinRows<DefaultStep>({
      {zeroGenRegisters()},
      {
          portDefault(FG_TIMEOUT, QX_PORT_FIELD(timeout), 1000000),
          portDefault(FG_TURBO_DMA_MODE, QX_PORT_FIELD(turboDmaMode), 0),
          portDefault(FG_CAMERA_LINK_CAMTYPE, QX_PORT_FIELD(cameraLinkCamType), 108),  // FG_CL_DUALTAP_8_BIT
          portDefault(FG_USEDVAL, QX_PORT_FIELD(useDval), 1),                          // FG_YES
          portDefault(FG_WIDTH, QX_PORT_FIELD(width), 1024),
          portDefault(FG_HEIGHT, QX_PORT_FIELD(height), 1024),
          portDefault(FG_XOFFSET, QX_PORT_FIELD(xOffset), 0),
          portDefault(FG_YOFFSET, QX_PORT_FIELD(yOffset), 0),
          portDefault(FG_SENSORREADOUT, QX_PORT_FIELD(line.sensorReadout), 0),  // SMODE_UNCHANGED
          portDefault(FG_IMG_SELECT_PERIOD, QX_PORT_FIELD(imgSelectPeriod), 1),
          portDefault(FG_IMG_SELECT, QX_PORT_FIELD(imgSelect), 0),
          portDefault(FG_FORMAT, QX_PORT_FIELD(format), 3),               // FG_GRAY
          portDefault(FG_BITALIGNMENT, QX_PORT_FIELD(bitAlignment), 1),   // FG_LEFT_ALIGNED
          portDefault(FG_CUSTOM_BIT_SHIFT_RIGHT, QX_PORT_FIELD(line.customBitShiftRight), 0),
      },
      area::generatorDefaults(),
      {
          portDefault(FG_LUT_ENABLE, QX_PORT_FIELD(line.lutEnable), 0),  // FG_OFF
          portDefault(FG_LUT_TYPE, QX_PORT_FIELD(lutType), 3),           // LUT_TYPE_PROCESSING
          portDefault(FG_LINETRIGGERMODE, QX_PORT_FIELD(line.lineTriggerMode), 1),  // GRABBER_CONTROLLED
          portDefault(FG_EXSYNCON, QX_PORT_FIELD(line.exsyncOn), 1),                // FG_ON
          portDefault(FG_LINETRIGGERINSRC, QX_PORT_FIELD(line.lineTriggerInSrc), 1),
          portDefault(FG_LINETRIGGERINPOLARITY, QX_PORT_FIELD(line.lineTriggerInPolarity), 0),
          portDefault(FG_LINETRIGGERDEBOUNCING, QX_PORT_FIELD(line.lineTriggerDebouncing), 0.112),
          portDefault(FG_LINE_DOWNSCALE, QX_PORT_FIELD(line.lineDownscale), 1),
          portDefault(FG_LINE_DOWNSCALEINIT, QX_PORT_FIELD(line.lineDownscaleInit), 1),
          portDefault(FG_SHAFTENCODERON, QX_PORT_FIELD(line.shaftEncoderOn), 0),      // FG_OFF
          portDefault(FG_SHAFTENCODERMODE, QX_PORT_FIELD(line.shaftEncoderMode), 1),  // FILTER_X1
          portDefault(FG_SHAFTENCODERINSRC, QX_PORT_FIELD(line.shaftEncoderInSrc), 2),
          portDefault(FG_SHAFTENCODERLEADING, QX_PORT_FIELD(line.shaftEncoderLeading), 0),  // SOURCE_A
          portDefault(FG_LINEPERIODE, QX_PORT_FIELD(line.linePeriode), 200.0),
          portDefault(FG_LINEEXPOSURE, QX_PORT_FIELD(line.lineExposure), 19.0),
          portDefault(FG_EXSYNCPOLARITY, QX_PORT_FIELD(line.exsyncPolarity), 1),  // FG_HIGH
          portDefault(FG_LINETRIGGERDELAY, QX_PORT_FIELD(line.lineTriggerDelay), 0.0),
          portDefault(FG_IMGTRIGGERMODE, QX_PORT_FIELD(line.imgTriggerMode), 0),  // FREE_RUN
          portDefault(FG_IMGTRIGGERON, QX_PORT_FIELD(line.imgTriggerOn), 1),      // FG_ON
          portDefault(FG_FLASHON, QX_PORT_FIELD(line.flashOn), 1),                // FG_ON
          portDefault(FG_IMGTRIGGER_ASYNC_HEIGHT, QX_PORT_FIELD(line.imgTriggerAsyncHeight), 1024),
          portDefault(FG_IMGTRIGGERINSRC, QX_PORT_FIELD(line.imgTriggerInSrc), 0),  // TRGINSRC_0
          portDefault(FG_IMGTRIGGERINPOLARITY, QX_PORT_FIELD(line.imgTriggerInPolarity), 0),
          portDefault(FG_IMGTRIGGERGATEDELAY, QX_PORT_FIELD(line.imgTriggerGateDelay), 0),
          portDefault(FG_IMGTRIGGERDEBOUNCING, QX_PORT_FIELD(line.imgTriggerDebouncing), 0.112),
          portDefault(FG_FLASH_POLARITY, QX_PORT_FIELD(line.flashPolarity), 1),  // FG_HIGH
          portDefault(FG_STROBEPULSEDELAY, QX_PORT_FIELD(line.strobePulseDelay), 0),
          portDefault(FG_SETSOFTWARETRIGGER, QX_PORT_FIELD(line.setSoftwareTrigger), 0),  // FG_LOW
          portDefault(FG_CCSEL0, QX_PORT_FIELD(line.ccSel[0]), 0),  // CC_EXSYNC
          portDefault(FG_CCSEL1, QX_PORT_FIELD(line.ccSel[1]), 5),  // CC_VCC
          portDefault(FG_CCSEL2, QX_PORT_FIELD(line.ccSel[2]), 5),
          portDefault(FG_CCSEL3, QX_PORT_FIELD(line.ccSel[3]), 5),
          portDefault(FG_DIGIO_OUTPUT, QX_PORT_FIELD(line.digIoOutput), 3),
          // initial values only
          keptDefault(FG_SENDSOFTWARETRIGGER, QX_PORT_FIELD(line.sendSoftwareTrigger), 1),
      },
      area::processingKeptDefaults(),
  });
  return tableOf(rows);
}

}  // namespace sequoia
}  // namespace qx
