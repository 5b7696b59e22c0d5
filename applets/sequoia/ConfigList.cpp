// Configuration lists of sequoia: 65 keys in port 0's section, 53 in port 1's
// (the image generator's keys exist once and are kept with port 0).  The LUT
// file and processing values take effect through FG_LUT_TYPE; FG_DIGIO_INPUT
// is saved from the design's input status and never read back.  The format,
// its alignment and the custom shift are taken from a file together or not at
// all, so a load never leaves a placement that the file did not ask for; so
// are the other rows that are checked together (withSequoiaGroups).
#include <vector>

#include "SequoiaTables.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"

namespace qx {
namespace sequoia {

namespace {

constexpr ConfigFormat kInt = ConfigFormat::Integer;
constexpr ConfigFormat kDouble = ConfigFormat::Double;
constexpr ConfigFormat kText = ConfigFormat::Text;

// Rows whose setters check or compute with each other's values, taken from
// a file together (ConfigList.h): the region with the camera type that
// places its x offset, the image source that routes the triple-tap camera,
// and the image trigger mode and its height, which set the image height with
// the region; the image selector; the LUT switch with the LUT type, which
// decide the processing values' access; the line trigger mode with the
// period and exposure checked against it; the shaft encoder switch with the
// mode it writes.
std::vector<ConfigKey> withSequoiaGroups(std::vector<ConfigKey> rows) {
  rows = takenTogether(std::move(rows), area::kRegionGroup,
                       {FG_CAMERA_LINK_CAMTYPE, FG_WIDTH, FG_HEIGHT, FG_XOFFSET, FG_YOFFSET,
                        FG_GEN_ENABLE, FG_IMGTRIGGERMODE, FG_IMGTRIGGER_ASYNC_HEIGHT});
  rows = takenTogether(std::move(rows), FG_IMG_SELECT_PERIOD, {FG_IMG_SELECT_PERIOD, FG_IMG_SELECT});
  rows = takenTogether(std::move(rows), FG_LUT_ENABLE, {FG_LUT_ENABLE, FG_LUT_TYPE});
  rows = takenTogether(std::move(rows), FG_LINETRIGGERMODE,
                       {FG_LINETRIGGERMODE, FG_LINEPERIODE, FG_LINEEXPOSURE});
  return takenTogether(std::move(rows), FG_SHAFTENCODERON, {FG_SHAFTENCODERON, FG_SHAFTENCODERMODE});
}

}  // namespace

std::vector<ConfigKey> configKeys(const AppletProfile&) {
  return withSequoiaGroups(joinRows<ConfigKey>({
      {
          configKey("FG_TIMEOUT", FG_TIMEOUT, kInt),
          configKey("FG_TURBO_DMA_MODE", FG_TURBO_DMA_MODE, kInt),
          configKey("FG_CAMERA_LINK_CAMTYPE", FG_CAMERA_LINK_CAMTYPE, kInt),
          configKey("FG_USEDVAL", FG_USEDVAL, kInt),
          configKey("FG_WIDTH", FG_WIDTH, kInt),
          configKey("FG_HEIGHT", FG_HEIGHT, kInt),
          configKey("FG_XOFFSET", FG_XOFFSET, kInt),
          configKey("FG_YOFFSET", FG_YOFFSET, kInt),
          configKey("FG_SENSORREADOUT", FG_SENSORREADOUT, kInt),
          configKey("FG_IMG_SELECT_PERIOD", FG_IMG_SELECT_PERIOD, kInt),
          configKey("FG_IMG_SELECT", FG_IMG_SELECT, kInt),
          takenWith(configKey("FG_FORMAT", FG_FORMAT, kInt), FG_FORMAT),
          takenWith(configKey("FG_BITALIGNMENT", FG_BITALIGNMENT, kInt), FG_FORMAT),
          takenWith(configKey("FG_CUSTOM_BIT_SHIFT_RIGHT", FG_CUSTOM_BIT_SHIFT_RIGHT, kInt), FG_FORMAT),
      }, area::generatorConfigKeys(), {
          configKey("FG_LUT_ENABLE", FG_LUT_ENABLE, kInt),
          configKey("FG_LUT_TYPE", FG_LUT_TYPE, kInt),
          readFor(configKey("FG_LUT_CUSTOM_FILE", FG_LUT_CUSTOM_FILE, kText), FG_LUT_TYPE),
          readFor(configKey("FG_PROCESSING_OFFSET", FG_PROCESSING_OFFSET, kDouble), FG_LUT_TYPE),
          readFor(configKey("FG_PROCESSING_GAIN", FG_PROCESSING_GAIN, kDouble), FG_LUT_TYPE),
          readFor(configKey("FG_PROCESSING_GAMMA", FG_PROCESSING_GAMMA, kDouble), FG_LUT_TYPE),
          readFor(configKey("FG_PROCESSING_INVERT", FG_PROCESSING_INVERT, kInt), FG_LUT_TYPE),
          configKey("FG_LINETRIGGERMODE", FG_LINETRIGGERMODE, kInt),
          configKey("FG_EXSYNCON", FG_EXSYNCON, kInt),
          configKey("FG_LINETRIGGERINSRC", FG_LINETRIGGERINSRC, kInt),
          configKey("FG_LINETRIGGERINPOLARITY", FG_LINETRIGGERINPOLARITY, kInt),
          configKey("FG_LINETRIGGERDEBOUNCING", FG_LINETRIGGERDEBOUNCING, kDouble),
          configKey("FG_LINE_DOWNSCALE", FG_LINE_DOWNSCALE, kInt),
          configKey("FG_LINE_DOWNSCALEINIT", FG_LINE_DOWNSCALEINIT, kInt),
          configKey("FG_SHAFTENCODERON", FG_SHAFTENCODERON, kInt),
          configKey("FG_SHAFTENCODERMODE", FG_SHAFTENCODERMODE, kInt),
          configKey("FG_SHAFTENCODERINSRC", FG_SHAFTENCODERINSRC, kInt),
          configKey("FG_SHAFTENCODERLEADING", FG_SHAFTENCODERLEADING, kInt),
          configKey("FG_LINEPERIODE", FG_LINEPERIODE, kDouble),
          configKey("FG_LINEEXPOSURE", FG_LINEEXPOSURE, kDouble),
          configKey("FG_EXSYNCPOLARITY", FG_EXSYNCPOLARITY, kInt),
          configKey("FG_LINETRIGGERDELAY", FG_LINETRIGGERDELAY, kDouble),
          configKey("FG_IMGTRIGGERMODE", FG_IMGTRIGGERMODE, kInt),
          configKey("FG_IMGTRIGGERON", FG_IMGTRIGGERON, kInt),
          configKey("FG_FLASHON", FG_FLASHON, kInt),
          configKey("FG_IMGTRIGGER_ASYNC_HEIGHT", FG_IMGTRIGGER_ASYNC_HEIGHT, kInt),
          configKey("FG_IMGTRIGGERINSRC", FG_IMGTRIGGERINSRC, kInt),
          configKey("FG_IMGTRIGGERINPOLARITY", FG_IMGTRIGGERINPOLARITY, kInt),
          configKey("FG_IMGTRIGGERGATEDELAY", FG_IMGTRIGGERGATEDELAY, kInt),
          configKey("FG_IMGTRIGGERDEBOUNCING", FG_IMGTRIGGERDEBOUNCING, kDouble),
          configKey("FG_FLASH_POLARITY", FG_FLASH_POLARITY, kInt),
          configKey("FG_STROBEPULSEDELAY", FG_STROBEPULSEDELAY, kInt),
          configKey("FG_SETSOFTWARETRIGGER", FG_SETSOFTWARETRIGGER, kInt),
          configKey("FG_CCSEL0", FG_CCSEL0, kInt),
          configKey("FG_CCSEL1", FG_CCSEL1, kInt),
          configKey("FG_CCSEL2", FG_CCSEL2, kInt),
          configKey("FG_CCSEL3", FG_CCSEL3, kInt),
          configKey("FG_DIGIO_OUTPUT", FG_DIGIO_OUTPUT, kInt),
          saveOnly(configKey("FG_DIGIO_INPUT", FG_DIGIO_INPUT, kInt)),
      },
  }));
}

}  // namespace sequoia
}  // namespace qx
