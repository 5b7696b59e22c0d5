// sequoia's defaults, in the order the default writer runs them: the image
// generator's registers cleared first, then port 0's rows and port 1's rows
// (the generator rows once, in port 0's pass).  The order matters: the camera
// type before the region, the region before the image trigger mode, the line
// trigger mode before the period and exposure, the image trigger mode before
// the asynchronous height.  Kept rows are initial values only.
#include <vector>

#include "SequoiaTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace sequoia {

std::vector<DefaultStep> defaults(const AppletProfile& profile) {
  return joinRows<DefaultStep>({
      {zeroGenRegisters()},
      {
          portDefault(FG_TIMEOUT, 1000000),
          portDefault(FG_TURBO_DMA_MODE, 0),
          portDefault(FG_CAMERA_LINK_CAMTYPE, profile.camTypes.defaultType),
          portDefault(FG_USEDVAL, 1),                          // FG_YES
          portDefault(FG_WIDTH, 1024),
          portDefault(FG_HEIGHT, 1024),
          portDefault(FG_XOFFSET, 0),
          portDefault(FG_YOFFSET, 0),
          portDefault(FG_SENSORREADOUT, 0),  // SMODE_UNCHANGED
          portDefault(FG_IMG_SELECT_PERIOD, 1),
          portDefault(FG_IMG_SELECT, 0),
          portDefault(FG_FORMAT, profile.formats.defaultFormat),
          portDefault(FG_BITALIGNMENT, 1),   // FG_LEFT_ALIGNED
          portDefault(FG_CUSTOM_BIT_SHIFT_RIGHT, 0),
      },
      area::generatorDefaults(),
      {
          portDefault(FG_LUT_ENABLE, 0),  // FG_OFF
          portDefault(FG_LUT_TYPE, 3),           // LUT_TYPE_PROCESSING
          portDefault(FG_LINETRIGGERMODE, 1),  // GRABBER_CONTROLLED
          portDefault(FG_EXSYNCON, 1),                // FG_ON
          portDefault(FG_LINETRIGGERINSRC, 1),
          portDefault(FG_LINETRIGGERINPOLARITY, 0),
          portDefault(FG_LINETRIGGERDEBOUNCING, 0.112),
          portDefault(FG_LINE_DOWNSCALE, 1),
          portDefault(FG_LINE_DOWNSCALEINIT, 1),
          portDefault(FG_SHAFTENCODERON, 0),      // FG_OFF
          portDefault(FG_SHAFTENCODERMODE, 1),  // FILTER_X1
          portDefault(FG_SHAFTENCODERINSRC, 2),
          portDefault(FG_SHAFTENCODERLEADING, 0),  // SOURCE_A
          portDefault(FG_LINEPERIODE, 200.0),
          portDefault(FG_LINEEXPOSURE, 19.0),
          portDefault(FG_EXSYNCPOLARITY, 1),  // FG_HIGH
          portDefault(FG_LINETRIGGERDELAY, 0.0),
          portDefault(FG_IMGTRIGGERMODE, 0),  // FREE_RUN
          portDefault(FG_IMGTRIGGERON, 1),      // FG_ON
          portDefault(FG_FLASHON, 1),                // FG_ON
          portDefault(FG_IMGTRIGGER_ASYNC_HEIGHT, 1024),
          portDefault(FG_IMGTRIGGERINSRC, 0),  // TRGINSRC_0
          portDefault(FG_IMGTRIGGERINPOLARITY, 0),
          portDefault(FG_IMGTRIGGERGATEDELAY, 0),
          portDefault(FG_IMGTRIGGERDEBOUNCING, 0.112),
          portDefault(FG_FLASH_POLARITY, 1),  // FG_HIGH
          portDefault(FG_STROBEPULSEDELAY, 0),
          portDefault(FG_SETSOFTWARETRIGGER, 0),  // FG_LOW
          portDefault(FG_CCSEL0, 0),  // CC_EXSYNC
          portDefault(FG_CCSEL1, 5),  // CC_VCC
          portDefault(FG_CCSEL2, 5),
          portDefault(FG_CCSEL3, 5),
          portDefault(FG_DIGIO_OUTPUT, 3),
          // initial values only
          keptDefault(FG_SENDSOFTWARETRIGGER, 1),
      },
      area::processingKeptDefaults(),
  });
}

}  // namespace sequoia
}  // namespace qx
