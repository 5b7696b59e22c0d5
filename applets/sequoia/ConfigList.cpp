// Configuration lists of sequoia: 65 keys in port 0's section, 53 in port 1's
// (the image generator's keys exist once and are kept with port 0).  The LUT
// file and processing values take effect through FG_LUT_TYPE; FG_DIGIO_INPUT
// is saved from the design's input status and never read back.  The format,
// its alignment and the custom shift are taken from a file together or not at
// all, so a load never leaves a placement that the file did not ask for; so
// are the other rows that are checked together (withSequoiaGroups).
#include <vector>

#include "SequoiaTables.h"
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
          QX_CONFIG_KEY(FG_TIMEOUT, kInt),
          QX_CONFIG_KEY(FG_TURBO_DMA_MODE, kInt),
          QX_CONFIG_KEY(FG_CAMERA_LINK_CAMTYPE, kInt),
          QX_CONFIG_KEY(FG_USEDVAL, kInt),
          QX_CONFIG_KEY(FG_WIDTH, kInt),
          QX_CONFIG_KEY(FG_HEIGHT, kInt),
          QX_CONFIG_KEY(FG_XOFFSET, kInt),
          QX_CONFIG_KEY(FG_YOFFSET, kInt),
          QX_CONFIG_KEY(FG_SENSORREADOUT, kInt),
          QX_CONFIG_KEY(FG_IMG_SELECT_PERIOD, kInt),
          QX_CONFIG_KEY(FG_IMG_SELECT, kInt),
          takenWith(QX_CONFIG_KEY(FG_FORMAT, kInt), FG_FORMAT),
          takenWith(QX_CONFIG_KEY(FG_BITALIGNMENT, kInt), FG_FORMAT),
          takenWith(QX_CONFIG_KEY(FG_CUSTOM_BIT_SHIFT_RIGHT, kInt), FG_FORMAT),
      }, area::generatorConfigKeys(), {
          QX_CONFIG_KEY(FG_LUT_ENABLE, kInt),
          QX_CONFIG_KEY(FG_LUT_TYPE, kInt),
          readFor(QX_CONFIG_KEY(FG_LUT_CUSTOM_FILE, kText), FG_LUT_TYPE),
          readFor(QX_CONFIG_KEY(FG_PROCESSING_OFFSET, kDouble), FG_LUT_TYPE),
          readFor(QX_CONFIG_KEY(FG_PROCESSING_GAIN, kDouble), FG_LUT_TYPE),
          readFor(QX_CONFIG_KEY(FG_PROCESSING_GAMMA, kDouble), FG_LUT_TYPE),
          readFor(QX_CONFIG_KEY(FG_PROCESSING_INVERT, kInt), FG_LUT_TYPE),
          QX_CONFIG_KEY(FG_LINETRIGGERMODE, kInt),
          QX_CONFIG_KEY(FG_EXSYNCON, kInt),
          QX_CONFIG_KEY(FG_LINETRIGGERINSRC, kInt),
          QX_CONFIG_KEY(FG_LINETRIGGERINPOLARITY, kInt),
          QX_CONFIG_KEY(FG_LINETRIGGERDEBOUNCING, kDouble),
          QX_CONFIG_KEY(FG_LINE_DOWNSCALE, kInt),
          QX_CONFIG_KEY(FG_LINE_DOWNSCALEINIT, kInt),
          QX_CONFIG_KEY(FG_SHAFTENCODERON, kInt),
          QX_CONFIG_KEY(FG_SHAFTENCODERMODE, kInt),
          QX_CONFIG_KEY(FG_SHAFTENCODERINSRC, kInt),
          QX_CONFIG_KEY(FG_SHAFTENCODERLEADING, kInt),
          QX_CONFIG_KEY(FG_LINEPERIODE, kDouble),
          QX_CONFIG_KEY(FG_LINEEXPOSURE, kDouble),
          QX_CONFIG_KEY(FG_EXSYNCPOLARITY, kInt),
          QX_CONFIG_KEY(FG_LINETRIGGERDELAY, kDouble),
          QX_CONFIG_KEY(FG_IMGTRIGGERMODE, kInt),
          QX_CONFIG_KEY(FG_IMGTRIGGERON, kInt),
          QX_CONFIG_KEY(FG_FLASHON, kInt),
          QX_CONFIG_KEY(FG_IMGTRIGGER_ASYNC_HEIGHT, kInt),
          QX_CONFIG_KEY(FG_IMGTRIGGERINSRC, kInt),
          QX_CONFIG_KEY(FG_IMGTRIGGERINPOLARITY, kInt),
          QX_CONFIG_KEY(FG_IMGTRIGGERGATEDELAY, kInt),
          QX_CONFIG_KEY(FG_IMGTRIGGERDEBOUNCING, kDouble),
          QX_CONFIG_KEY(FG_FLASH_POLARITY, kInt),
          QX_CONFIG_KEY(FG_STROBEPULSEDELAY, kInt),
          QX_CONFIG_KEY(FG_SETSOFTWARETRIGGER, kInt),
          QX_CONFIG_KEY(FG_CCSEL0, kInt),
          QX_CONFIG_KEY(FG_CCSEL1, kInt),
          QX_CONFIG_KEY(FG_CCSEL2, kInt),
          QX_CONFIG_KEY(FG_CCSEL3, kInt),
          QX_CONFIG_KEY(FG_DIGIO_OUTPUT, kInt),
          saveOnly(QX_CONFIG_KEY(FG_DIGIO_INPUT, kInt)),
      },
  }));
}

}  // namespace sequoia
}  // namespace qx
