// sequoia's standard parameters in index order: identifier, name, how a set
// reads the caller's value, setter (null: read-only), getter (null: the host
// answers the get), flags, and the value field where the parameter keeps one.
// The line trigger system, the image trigger and I/O, the output format and
// the region's height and Y offset are sequoia's own; the rest are shared
// handlers (width and X offset take the ROI-operator form).
#include <vector>

#include "SequoiaHandlers.h"
#include "SequoiaTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"

namespace qx {
namespace sequoia {

namespace {

// A row's form has to agree with the member of ParamValue that its setter reads: setFormat and
// setBitAlignment take value.i, so their rows carry this form.
constexpr ValueForm kInt = ValueForm::Int32;
// For values with a fraction: times in microseconds, and the processing offset, gain and gamma.
// The shortest line period, 1.024, is 64 ticks of 0.016 and could not be given as an integer. The
// gate and strobe delays count lines, so they stay kInt.
constexpr ValueForm kDouble = ValueForm::Double;
// For parameters whose value is reached through an address, here the LUT values and the LUT file
// names.
constexpr ValueForm kPointer = ValueForm::Pointer;

// The field of a row is the value the configuration and default tables
// reach through the parameter; it is named here once per parameter: a field
// of the shared port block or of the line-scan block that is sequoia's own.
#define QX_PORT_ROW(id, form, set, get, flags, field) \
  QX_ROW(id, form, set, get, flags, QX_PORT_FIELD(field))
// A stored line-scan parameter names its member twice, once in QX_LINE_GET for the getter and once
// as the field. Keep the two the same: the getter would otherwise answer with a different value
// from the one the configuration and default tables reach.
#define QX_LINE_ROW(id, form, set, get, flags, field) \
  QX_ROW(id, form, set, get, flags, QX_APPLET_FIELD(LineScanValues, field))

// Builds the whole list by appending blocks to the shared status rows. Since the list is in index
// order, a row's place matters: one put in the middle moves the index of every row after it.
std::vector<ParameterDef> rows() {
  // The identity and status rows as the area applets have them; FG_HAP_FILE
  // takes a text.
  std::vector<ParameterDef> rows = area::statusParameters(kPointer);
  // FG_FORMAT, FG_BITALIGNMENT and FG_CUSTOM_BIT_SHIFT_RIGHT depend on each other, because each
  // setter applies the port's format again with the stored values of the other two. If the design
  // reports 16 bits at most, a 12-bit format with custom shift 2 gives 2 + 16 - 12 = 6. An 8-bit
  // format with custom shift 8 gives 16, beyond the limit of 15, and is refused with -6000 before
  // anything is written, although 8 alone is a valid custom shift.
  rows.insert(rows.end(), {
    QX_PORT_ROW(FG_CAMERA_LINK_CAMTYPE, kInt, setCameraLinkCamTypeReapplyingOffset, getCameraLinkCamType, 0, cameraLinkCamType),
    QX_PORT_ROW(FG_USEDVAL, kInt, setUseDval, getUseDval, 0, useDval),
    QX_PORT_ROW(FG_WIDTH, kInt, setWidthRoiOperator, getWidth, 0, width),
    QX_PORT_ROW(FG_HEIGHT, kInt, sequoia::setHeight, getHeight, 0, height),
    QX_PORT_ROW(FG_XOFFSET, kInt, setXOffsetRoiOperator, getXOffset, 0, xOffset),
    QX_PORT_ROW(FG_YOFFSET, kInt, sequoia::setYOffset, getYOffset, 0, yOffset),
    QX_ROW(FG_FILLLEVEL, kInt, nullptr, getFillLevel, 0),
    QX_ROW(FG_OVERFLOW, kInt, nullptr, getOverflow, 0),
    QX_LINE_ROW(FG_SENSORREADOUT, kInt, setSensorReadout, QX_LINE_GET(sensorReadout), 0, sensorReadout),
    QX_PORT_ROW(FG_IMG_SELECT_PERIOD, kInt, setImgSelectPeriod, getImgSelectPeriod, 0, imgSelectPeriod),
    QX_PORT_ROW(FG_IMG_SELECT, kInt, setImgSelect, getImgSelect, 0, imgSelect),
    QX_PORT_ROW(FG_FORMAT, kInt, sequoia::setFormat, getFormat, 0, format),
    QX_PORT_ROW(FG_BITALIGNMENT, kInt, sequoia::setBitAlignment, getBitAlignment, 0, bitAlignment),
    QX_ROW(FG_PIXELDEPTH, kInt, nullptr, getPixelDepth, 0),
    QX_LINE_ROW(FG_CUSTOM_BIT_SHIFT_RIGHT, kInt, setCustomBitShiftRight, QX_LINE_GET(customBitShiftRight), 0, customBitShiftRight),
  });
  // Held in a local because insert needs both iterators from one vector; calling the function once
  // for begin and again for end would pair iterators of two different vectors.
  const std::vector<ParameterDef> generator = area::generatorParameters();
  rows.insert(rows.end(), generator.begin(), generator.end());
  // FG_LUT_VALUE can be set but names no field, so the configuration and default tables reach no
  // stored value through its row. The line period and exposure are tied together: in the
  // grabber-controlled modes the period is the upper limit of the exposure, otherwise the limit is
  // 2097.136 microseconds.
  rows.insert(rows.end(), {
    QX_LINE_ROW(FG_LUT_ENABLE, kInt, setLutEnable, QX_LINE_GET(lutEnable), 0, lutEnable),
    QX_PORT_ROW(FG_LUT_TYPE, kInt, sequoia::setLutType, getLutType, 0, lutType),
    QX_ROW(FG_LUT_IMPLEMENTATION_TYPE, kInt, nullptr, getLutImplementationType, 0),
    QX_ROW(FG_LUT_IN_BITS, kInt, nullptr, getLutInBits, 0),
    QX_ROW(FG_LUT_OUT_BITS, kInt, nullptr, getLutOutBits, 0),
    QX_ROW(FG_LUT_VALUE, kPointer, setLutValue, getLutValue, 0),
    QX_PORT_ROW(FG_LUT_CUSTOM_FILE, kPointer, setLutCustomFile, getLutCustomFile, 0, lutCustomFile),
    QX_PORT_ROW(FG_LUT_SAVE_FILE, kPointer, setLutSaveFile, getLutSaveFile, 0, lutSaveFile),
    QX_PORT_ROW(FG_PROCESSING_OFFSET, kDouble, setProcessingOffset, getProcessingOffset, 0, processingOffset),
    QX_PORT_ROW(FG_PROCESSING_GAIN, kDouble, setProcessingGain, getProcessingGain, 0, processingGain),
    QX_PORT_ROW(FG_PROCESSING_GAMMA, kDouble, setProcessingGamma, getProcessingGamma, 0, processingGamma),
    QX_PORT_ROW(FG_PROCESSING_INVERT, kInt, setProcessingInvert, getProcessingInvert, 0, processingInvert),
    QX_LINE_ROW(FG_LINETRIGGERMODE, kInt, setLineTriggerMode, QX_LINE_GET(lineTriggerMode), 0, lineTriggerMode),
    QX_LINE_ROW(FG_EXSYNCON, kInt, setExsyncOn, QX_LINE_GET(exsyncOn), 0, exsyncOn),
    QX_LINE_ROW(FG_LINETRIGGERINSRC, kInt, setLineTriggerInSrc, QX_LINE_GET(lineTriggerInSrc), 0, lineTriggerInSrc),
    QX_LINE_ROW(FG_LINETRIGGERINPOLARITY, kInt, setLineTriggerInPolarity, QX_LINE_GET(lineTriggerInPolarity), 0, lineTriggerInPolarity),
    QX_LINE_ROW(FG_LINETRIGGERDEBOUNCING, kDouble, setLineTriggerDebouncing, QX_LINE_GET(lineTriggerDebouncing), 0, lineTriggerDebouncing),
    QX_LINE_ROW(FG_LINE_DOWNSCALE, kInt, setLineDownscale, QX_LINE_GET(lineDownscale), 0, lineDownscale),
    QX_LINE_ROW(FG_LINE_DOWNSCALEINIT, kInt, setLineDownscaleInit, QX_LINE_GET(lineDownscaleInit), 0, lineDownscaleInit),
    QX_LINE_ROW(FG_SHAFTENCODERON, kInt, setShaftEncoderOn, QX_LINE_GET(shaftEncoderOn), 0, shaftEncoderOn),
    QX_LINE_ROW(FG_SHAFTENCODERMODE, kInt, setShaftEncoderMode, QX_LINE_GET(shaftEncoderMode), 0, shaftEncoderMode),
    QX_LINE_ROW(FG_SHAFTENCODERINSRC, kInt, setShaftEncoderInSrc, QX_LINE_GET(shaftEncoderInSrc), 0, shaftEncoderInSrc),
    QX_LINE_ROW(FG_SHAFTENCODERLEADING, kInt, setShaftEncoderLeading, QX_LINE_GET(shaftEncoderLeading), 0, shaftEncoderLeading),
    QX_LINE_ROW(FG_LINEPERIODE, kDouble, setLinePeriode, QX_LINE_GET(linePeriode), 0, linePeriode),
    QX_LINE_ROW(FG_LINEEXPOSURE, kDouble, setLineExposure, QX_LINE_GET(lineExposure), 0, lineExposure),
    QX_LINE_ROW(FG_EXSYNCPOLARITY, kInt, setExsyncPolarity, QX_LINE_GET(exsyncPolarity), 0, exsyncPolarity),
    QX_LINE_ROW(FG_LINETRIGGERDELAY, kDouble, setLineTriggerDelay, QX_LINE_GET(lineTriggerDelay), 0, lineTriggerDelay),
    QX_LINE_ROW(FG_IMGTRIGGERMODE, kInt, setImgTriggerMode, QX_LINE_GET(imgTriggerMode), 0, imgTriggerMode),
    QX_LINE_ROW(FG_IMGTRIGGERON, kInt, setImgTriggerOn, QX_LINE_GET(imgTriggerOn), 0, imgTriggerOn),
    QX_LINE_ROW(FG_FLASHON, kInt, sequoia::setFlashOn, QX_LINE_GET(flashOn), 0, flashOn),
    QX_LINE_ROW(FG_IMGTRIGGER_ASYNC_HEIGHT, kInt, setImgTriggerAsyncHeight, QX_LINE_GET(imgTriggerAsyncHeight), 0, imgTriggerAsyncHeight),
    QX_ROW(FG_IMGTRIGGER_IS_BUSY, kInt, nullptr, getImgTriggerIsBusy, 0),
    QX_LINE_ROW(FG_IMGTRIGGERINSRC, kInt, setImgTriggerInSrc, QX_LINE_GET(imgTriggerInSrc), 0, imgTriggerInSrc),
    QX_LINE_ROW(FG_IMGTRIGGERINPOLARITY, kInt, setImgTriggerInPolarity, QX_LINE_GET(imgTriggerInPolarity), 0, imgTriggerInPolarity),
    QX_LINE_ROW(FG_IMGTRIGGERGATEDELAY, kInt, setImgTriggerGateDelay, QX_LINE_GET(imgTriggerGateDelay), 0, imgTriggerGateDelay),
    QX_LINE_ROW(FG_IMGTRIGGERDEBOUNCING, kDouble, setImgTriggerDebouncing, QX_LINE_GET(imgTriggerDebouncing), 0, imgTriggerDebouncing),
    QX_LINE_ROW(FG_FLASH_POLARITY, kInt, sequoia::setFlashPolarity, QX_LINE_GET(flashPolarity), 0, flashPolarity),
    QX_LINE_ROW(FG_STROBEPULSEDELAY, kInt, sequoia::setStrobePulseDelay, QX_LINE_GET(strobePulseDelay), 0, strobePulseDelay),
    QX_LINE_ROW(FG_SENDSOFTWARETRIGGER, kInt, sequoia::setSendSoftwareTrigger, QX_LINE_GET(sendSoftwareTrigger), 0, sendSoftwareTrigger),
    QX_LINE_ROW(FG_SETSOFTWARETRIGGER, kInt, setSetSoftwareTrigger, QX_LINE_GET(setSoftwareTrigger), 0, setSoftwareTrigger),
  });
  // The four camera-control lines: one handler pair for the family.
  const std::vector<ParameterDef> lines = familyRows(
      {{"FG_CCSEL{n}", [](int line) { return FG_CCSEL0 + line; }, kInt, setCcSelect, getCcSelect,
        0, QX_APPLET_INDEXED_FIELD(LineScanValues, ccSel)}},
      4);
  rows.insert(rows.end(), lines.begin(), lines.end());
  // The output keeps its last value in the line-scan block and is read back from there. The input
  // has no setter and no field, only a getter of its own.
  rows.insert(rows.end(), {
    QX_LINE_ROW(FG_DIGIO_OUTPUT, kInt, sequoia::setDigIoOutput, QX_LINE_GET(digIoOutput), 0, digIoOutput),
    QX_ROW(FG_DIGIO_INPUT, kInt, nullptr, getDigIoInput, 0),
  });
  return rows;
}

#undef QX_PORT_ROW
#undef QX_LINE_ROW

}  // namespace

// The profile does not shape the list. Limits that depend on it are looked up when a value is set,
// as setFormat does with the profile's formats. Each call builds a new vector that belongs to the
// caller.
std::vector<ParameterDef> parameters(const AppletProfile&) { return rows(); }

}  // namespace sequoia
}  // namespace qx
