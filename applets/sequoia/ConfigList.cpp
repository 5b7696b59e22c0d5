// Configuration lists of sequoia: 65 keys in port 0's section, 53 in port 1's
// (the image generator's keys exist once and are kept with port 0).  The LUT
// file and processing values take effect through FG_LUT_TYPE; FG_DIGIO_INPUT
// is saved from the design's input status and never read back.
#include <vector>

#include "SequoiaHandlers.h"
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

}  // namespace

TableRef<ConfigKey> configKeys() {
  static const std::vector<ConfigKey> rows = joinRows<ConfigKey>({
      {
          configKey("FG_TIMEOUT", FG_TIMEOUT, kInt, QX_CONFIG_PORT_FIELD(timeout), setTimeout, getTimeout),
          configKey("FG_TURBO_DMA_MODE", FG_TURBO_DMA_MODE, kInt, QX_CONFIG_PORT_FIELD(turboDmaMode), setTurboDmaMode, getTurboDmaMode),
          configKey("FG_CAMERA_LINK_CAMTYPE", FG_CAMERA_LINK_CAMTYPE, kInt, QX_CONFIG_PORT_FIELD(cameraLinkCamType), setCameraType, getCameraLinkCamType),
          configKey("FG_USEDVAL", FG_USEDVAL, kInt, QX_CONFIG_PORT_FIELD(useDval), setUseDval, getUseDval),
          configKey("FG_WIDTH", FG_WIDTH, kInt, QX_CONFIG_PORT_FIELD(width), sequoia::setWidth, getWidth),
          configKey("FG_HEIGHT", FG_HEIGHT, kInt, QX_CONFIG_PORT_FIELD(height), sequoia::setHeight, getHeight),
          configKey("FG_XOFFSET", FG_XOFFSET, kInt, QX_CONFIG_PORT_FIELD(xOffset), sequoia::setXOffset, getXOffset),
          configKey("FG_YOFFSET", FG_YOFFSET, kInt, QX_CONFIG_PORT_FIELD(yOffset), sequoia::setYOffset, getYOffset),
          configKey("FG_SENSORREADOUT", FG_SENSORREADOUT, kInt, QX_CONFIG_PORT_FIELD(line.sensorReadout), setSensorReadout, QX_LINE_GET(sensorReadout)),
          configKey("FG_IMG_SELECT_PERIOD", FG_IMG_SELECT_PERIOD, kInt, QX_CONFIG_PORT_FIELD(imgSelectPeriod), setImgSelectPeriod, getImgSelectPeriod),
          configKey("FG_IMG_SELECT", FG_IMG_SELECT, kInt, QX_CONFIG_PORT_FIELD(imgSelect), setImgSelect, getImgSelect),
          configKey("FG_FORMAT", FG_FORMAT, kInt, QX_CONFIG_PORT_FIELD(format), sequoia::setFormat, getFormat),
          configKey("FG_BITALIGNMENT", FG_BITALIGNMENT, kInt, QX_CONFIG_PORT_FIELD(bitAlignment), sequoia::setBitAlignment, getBitAlignment),
          configKey("FG_CUSTOM_BIT_SHIFT_RIGHT", FG_CUSTOM_BIT_SHIFT_RIGHT, kInt, QX_CONFIG_PORT_FIELD(line.customBitShiftRight), setCustomBitShiftRight, QX_LINE_GET(customBitShiftRight)),
      }, area::generatorConfigKeys(), {
          configKey("FG_LUT_ENABLE", FG_LUT_ENABLE, kInt, QX_CONFIG_PORT_FIELD(line.lutEnable), setLutEnable, QX_LINE_GET(lutEnable)),
          configKey("FG_LUT_TYPE", FG_LUT_TYPE, kInt, QX_CONFIG_PORT_FIELD(lutType), sequoia::setLutType, getLutType),
          readFor(configKey("FG_LUT_CUSTOM_FILE", FG_LUT_CUSTOM_FILE, kText, QX_CONFIG_PORT_FIELD(lutCustomFile), setLutCustomFile, getLutCustomFile), FG_LUT_TYPE),
          readFor(configKey("FG_PROCESSING_OFFSET", FG_PROCESSING_OFFSET, kDouble, QX_CONFIG_PORT_FIELD(processingOffset), setProcessingOffset, getProcessingOffset), FG_LUT_TYPE),
          readFor(configKey("FG_PROCESSING_GAIN", FG_PROCESSING_GAIN, kDouble, QX_CONFIG_PORT_FIELD(processingGain), setProcessingGain, getProcessingGain), FG_LUT_TYPE),
          readFor(configKey("FG_PROCESSING_GAMMA", FG_PROCESSING_GAMMA, kDouble, QX_CONFIG_PORT_FIELD(processingGamma), setProcessingGamma, getProcessingGamma), FG_LUT_TYPE),
          readFor(configKey("FG_PROCESSING_INVERT", FG_PROCESSING_INVERT, kInt, QX_CONFIG_PORT_FIELD(processingInvert), setProcessingInvert, getProcessingInvert), FG_LUT_TYPE),
          configKey("FG_LINETRIGGERMODE", FG_LINETRIGGERMODE, kInt, QX_CONFIG_PORT_FIELD(line.lineTriggerMode), setLineTriggerMode, QX_LINE_GET(lineTriggerMode)),
          configKey("FG_EXSYNCON", FG_EXSYNCON, kInt, QX_CONFIG_PORT_FIELD(line.exsyncOn), setExsyncOn, QX_LINE_GET(exsyncOn)),
          configKey("FG_LINETRIGGERINSRC", FG_LINETRIGGERINSRC, kInt, QX_CONFIG_PORT_FIELD(line.lineTriggerInSrc), setLineTriggerInSrc, QX_LINE_GET(lineTriggerInSrc)),
          configKey("FG_LINETRIGGERINPOLARITY", FG_LINETRIGGERINPOLARITY, kInt, QX_CONFIG_PORT_FIELD(line.lineTriggerInPolarity), setLineTriggerInPolarity, QX_LINE_GET(lineTriggerInPolarity)),
          configKey("FG_LINETRIGGERDEBOUNCING", FG_LINETRIGGERDEBOUNCING, kDouble, QX_CONFIG_PORT_FIELD(line.lineTriggerDebouncing), setLineTriggerDebouncing, QX_LINE_GET(lineTriggerDebouncing)),
          configKey("FG_LINE_DOWNSCALE", FG_LINE_DOWNSCALE, kInt, QX_CONFIG_PORT_FIELD(line.lineDownscale), setLineDownscale, QX_LINE_GET(lineDownscale)),
          configKey("FG_LINE_DOWNSCALEINIT", FG_LINE_DOWNSCALEINIT, kInt, QX_CONFIG_PORT_FIELD(line.lineDownscaleInit), setLineDownscaleInit, QX_LINE_GET(lineDownscaleInit)),
          configKey("FG_SHAFTENCODERON", FG_SHAFTENCODERON, kInt, QX_CONFIG_PORT_FIELD(line.shaftEncoderOn), setShaftEncoderOn, QX_LINE_GET(shaftEncoderOn)),
          configKey("FG_SHAFTENCODERMODE", FG_SHAFTENCODERMODE, kInt, QX_CONFIG_PORT_FIELD(line.shaftEncoderMode), setShaftEncoderMode, QX_LINE_GET(shaftEncoderMode)),
          configKey("FG_SHAFTENCODERINSRC", FG_SHAFTENCODERINSRC, kInt, QX_CONFIG_PORT_FIELD(line.shaftEncoderInSrc), setShaftEncoderInSrc, QX_LINE_GET(shaftEncoderInSrc)),
          configKey("FG_SHAFTENCODERLEADING", FG_SHAFTENCODERLEADING, kInt, QX_CONFIG_PORT_FIELD(line.shaftEncoderLeading), setShaftEncoderLeading, QX_LINE_GET(shaftEncoderLeading)),
          configKey("FG_LINEPERIODE", FG_LINEPERIODE, kDouble, QX_CONFIG_PORT_FIELD(line.linePeriode), setLinePeriode, QX_LINE_GET(linePeriode)),
          configKey("FG_LINEEXPOSURE", FG_LINEEXPOSURE, kDouble, QX_CONFIG_PORT_FIELD(line.lineExposure), setLineExposure, QX_LINE_GET(lineExposure)),
          configKey("FG_EXSYNCPOLARITY", FG_EXSYNCPOLARITY, kInt, QX_CONFIG_PORT_FIELD(line.exsyncPolarity), setExsyncPolarity, QX_LINE_GET(exsyncPolarity)),
          configKey("FG_LINETRIGGERDELAY", FG_LINETRIGGERDELAY, kDouble, QX_CONFIG_PORT_FIELD(line.lineTriggerDelay), setLineTriggerDelay, QX_LINE_GET(lineTriggerDelay)),
          configKey("FG_IMGTRIGGERMODE", FG_IMGTRIGGERMODE, kInt, QX_CONFIG_PORT_FIELD(line.imgTriggerMode), setImgTriggerMode, QX_LINE_GET(imgTriggerMode)),
          configKey("FG_IMGTRIGGERON", FG_IMGTRIGGERON, kInt, QX_CONFIG_PORT_FIELD(line.imgTriggerOn), setImgTriggerOn, QX_LINE_GET(imgTriggerOn)),
          configKey("FG_FLASHON", FG_FLASHON, kInt, QX_CONFIG_PORT_FIELD(line.flashOn), sequoia::setFlashOn, QX_LINE_GET(flashOn)),
          configKey("FG_IMGTRIGGER_ASYNC_HEIGHT", FG_IMGTRIGGER_ASYNC_HEIGHT, kInt, QX_CONFIG_PORT_FIELD(line.imgTriggerAsyncHeight), setImgTriggerAsyncHeight, QX_LINE_GET(imgTriggerAsyncHeight)),
          configKey("FG_IMGTRIGGERINSRC", FG_IMGTRIGGERINSRC, kInt, QX_CONFIG_PORT_FIELD(line.imgTriggerInSrc), setImgTriggerInSrc, QX_LINE_GET(imgTriggerInSrc)),
          configKey("FG_IMGTRIGGERINPOLARITY", FG_IMGTRIGGERINPOLARITY, kInt, QX_CONFIG_PORT_FIELD(line.imgTriggerInPolarity), setImgTriggerInPolarity, QX_LINE_GET(imgTriggerInPolarity)),
          configKey("FG_IMGTRIGGERGATEDELAY", FG_IMGTRIGGERGATEDELAY, kInt, QX_CONFIG_PORT_FIELD(line.imgTriggerGateDelay), setImgTriggerGateDelay, QX_LINE_GET(imgTriggerGateDelay)),
          configKey("FG_IMGTRIGGERDEBOUNCING", FG_IMGTRIGGERDEBOUNCING, kDouble, QX_CONFIG_PORT_FIELD(line.imgTriggerDebouncing), setImgTriggerDebouncing, QX_LINE_GET(imgTriggerDebouncing)),
          configKey("FG_FLASH_POLARITY", FG_FLASH_POLARITY, kInt, QX_CONFIG_PORT_FIELD(line.flashPolarity), sequoia::setFlashPolarity, QX_LINE_GET(flashPolarity)),
          configKey("FG_STROBEPULSEDELAY", FG_STROBEPULSEDELAY, kInt, QX_CONFIG_PORT_FIELD(line.strobePulseDelay), sequoia::setStrobePulseDelay, QX_LINE_GET(strobePulseDelay)),
          configKey("FG_SETSOFTWARETRIGGER", FG_SETSOFTWARETRIGGER, kInt, QX_CONFIG_PORT_FIELD(line.setSoftwareTrigger), setSetSoftwareTrigger, QX_LINE_GET(setSoftwareTrigger)),
          configKey("FG_CCSEL0", FG_CCSEL0, kInt, QX_CONFIG_PORT_FIELD(line.ccSel[0]), sequoia::setCcSel0, getCcSel<0>),
          configKey("FG_CCSEL1", FG_CCSEL1, kInt, QX_CONFIG_PORT_FIELD(line.ccSel[1]), sequoia::setCcSel1, getCcSel<1>),
          configKey("FG_CCSEL2", FG_CCSEL2, kInt, QX_CONFIG_PORT_FIELD(line.ccSel[2]), sequoia::setCcSel2, getCcSel<2>),
          configKey("FG_CCSEL3", FG_CCSEL3, kInt, QX_CONFIG_PORT_FIELD(line.ccSel[3]), sequoia::setCcSel3, getCcSel<3>),
          configKey("FG_DIGIO_OUTPUT", FG_DIGIO_OUTPUT, kInt, QX_CONFIG_PORT_FIELD(line.digIoOutput), sequoia::setDigIoOutput, QX_LINE_GET(digIoOutput)),
          saveOnly(configKey("FG_DIGIO_INPUT", FG_DIGIO_INPUT, kInt, {}, nullptr, getDigIoInput)),
      },
  });
  return tableOf(rows);
}

}  // namespace sequoia
}  // namespace qx
