// How a line-scan camera port cuts its stream of lines into images (image
// trigger mode, input, gate delay, heights), the flash output, the four
// camera-control lines, the two shared digital outputs and the software
// trigger.
#include <cstring>

#include "LineScanInternal.h"
#include "SequoiaHandlers.h"
#include "params/ParameterIds.h"
#include "params/Trigger.h"

namespace qx {
namespace sequoia {

namespace {

QX_DESIGN_KEY(imgTriggerModeKey, "Trigger_ImgTriggerMode")
QX_DESIGN_KEY(maxGatedHeightKey, "Trigger_MaxGatedHeight")
QX_DESIGN_KEY(triggerYOffsetKey, "Trigger_YOffset")
QX_DESIGN_KEY(triggerYLengthKey, "Trigger_YLength")
QX_DESIGN_KEY(imageHeightKey, "ImageHeight_ImageHeight")
QX_DESIGN_KEY(imgTriggerEnableKey, "Trigger_ImgTriggerEnable")
QX_DESIGN_KEY(flashEnableKey, "Trigger_FlashEnable")
QX_DESIGN_KEY(imgTrgIsBusyKey, "Trigger_ImgTrgIsBusy")
QX_DESIGN_KEY(imgTrgInSourceKey, "Trigger_ImgTrgInSource")
QX_DESIGN_KEY(imgTrgInPolarityKey, "Trigger_ImgTrgInPolarity")
QX_DESIGN_KEY(imgTrgDelayKey, "Trigger_ImgTrgDelay")
QX_DESIGN_KEY(imgTrgDebouncingKey, "Trigger_ImgTrgDebouncingTime")
QX_DESIGN_KEY(flashPolarityKey, "Trigger_FlashPolarity")
QX_DESIGN_KEY(flashDelayKey, "Trigger_FlashDelay")
QX_DESIGN_KEY(softwarePulseKey, "Trigger_SoftwareTrgPulse")
QX_DESIGN_KEY(softwareInputKey, "Trigger_SoftwareTrgInput")
QX_DESIGN_KEY(cc1Key, "Trigger_CC1output")
QX_DESIGN_KEY(cc2Key, "Trigger_CC2output")
QX_DESIGN_KEY(cc3Key, "Trigger_CC3output")
QX_DESIGN_KEY(cc4Key, "Trigger_CC4output")
QX_DESIGN_KEY(setOut3Key, "Trigger_SetOut3_Mode")
QX_DESIGN_KEY(setOut7Key, "Trigger_SetOut7_Mode")
QX_DESIGN_KEY(inputStatusKey, "Trigger_InputStatus_Status")

constexpr int32_t kFreeRun = 0;
constexpr int32_t kAsyncTriggerMultiframe = 8;
constexpr int32_t kAsyncGatedMultiframe = 6;
constexpr int32_t kSoftwareSource = -1;  // TRGINSOFTWARE
constexpr uint32_t kFullHeight = 65535;

struct ImageMode {
  int32_t value;
  uint32_t code;
};
constexpr ImageMode kImageModes[] = {
    {0, 0},  // FREE_RUN
    {2, 1},  // ASYNC_TRIGGER
    {8, 1},  // ASYNC_TRIGGER_MULTIFRAME
    {5, 2},  // ASYNC_GATED
    {6, 2},  // ASYNC_GATED_MULTIFRAME
};

const ImageMode* findImageMode(int32_t value) {
  for (const ImageMode& m : kImageModes)
    if (m.value == value) return &m;
  return nullptr;
}

// Camera-control select and the output code the design takes for it.
struct CcCode {
  int32_t value;
  uint32_t code;
};
constexpr CcCode kCcCodes[] = {
    {0, 0},  // CC_EXSYNC
    {6, 1},  // CC_NOT_EXSYNC
    {1, 2},  // CC_EXSYNC2
    {7, 3},  // CC_NOT_EXSYNC2
    {2, 4},  // CC_STROBEPULSE
    {8, 5},  // CC_NOT_STROBEPULSE
    {4, 7},  // CC_GND
    {5, 8},  // CC_VCC
};

// The design switch of camera-control line 0..3; -2070 for a line the port has not.
const DesignKey& ccKey(int line) {
  switch (line) {
    case 0: return cc1Key();
    case 1: return cc2Key();
    case 2: return cc3Key();
    case 3: return cc4Key();
    default: break;
  }
  raise(kErrInvalidParameter);
}

void setCcSel(HandlerContext& applet, int port, int line, const DesignKey& key, ParamValue value,
              bool throwOnError) {
  const CcCode* found = nullptr;
  for (const CcCode& c : kCcCodes)
    if (c.value == value.i) found = &c;
  setField(lineValues(applet, port).ccSel[line], value.i, found != nullptr ? kOk : kErrRange,
           throwOnError, [&] { writeU32(applet, key, port, found->code); });
}

void setDelayLines(HandlerContext& applet, int port, int32_t& field, ParamValue value,
                   const DesignKey& key, bool throwOnError) {
  setField(field, value.i, checkRange(int64_t{value.u}, 0, kMaxDelayLines), throwOnError,
           [&] { writeU32(applet, key, port, value.u); });
}

void readDesignInt(HandlerContext& applet, const DesignKey& key, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  designRead(applet, key, port, out, port, kDesignU32, true);
}

}  // namespace

void writeImageHeight(HandlerContext& applet, int port, uint32_t yOffset, uint32_t height,
                      int32_t mode) {
  uint32_t triggerOffset = yOffset, triggerLength = height, imageHeight = kFullHeight;
  if (mode == kAsyncGatedMultiframe) {
    triggerOffset = 0;
    triggerLength = kFullHeight;
    imageHeight = height;
  } else if (mode == kAsyncTriggerMultiframe) {
    triggerOffset = 0;
    triggerLength = static_cast<uint32_t>(lineValues(applet, port).imgTriggerAsyncHeight);
    imageHeight = height;
  }
  writeU32(applet, triggerYOffsetKey(), port, triggerOffset);
  writeU32(applet, triggerYLengthKey(), port, triggerLength);
  writeU32(applet, imageHeightKey(), port, imageHeight);
}

void setImgTriggerMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  const int32_t v = value.i;
  const ImageMode* mode = findImageMode(v);
  LineScanValues& line = lineValues(applet, port);
  const bool taken = setField(line.imgTriggerMode, v, mode != nullptr ? kOk : kErrRange,
                              throwOnError, [&] {
                                writeU32(applet, imgTriggerModeKey(), port, mode->code);
                                writeU32(applet, maxGatedHeightKey(), port,
                                         v == kAsyncGatedMultiframe ? 1u : 0u);
                                writeImageHeight(applet, port, pv.yOffset, pv.height, v);
                              });
  if (!taken) return;
  // Access follows the mode only once the design took it.
  const int inputs = v == kFreeRun ? kReadOnly : kReadWrite;
  for (int id : {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY, FG_IMGTRIGGERGATEDELAY,
                 FG_IMGTRIGGERDEBOUNCING})
    setNodeAccess(applet, port, id, inputs);
  setNodeAccess(applet, port, FG_IMGTRIGGER_ASYNC_HEIGHT,
                v == kAsyncTriggerMultiframe ? kReadWrite : kReadOnly);
}

void setImgTriggerOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setTwoValued(applet, port, lineValues(applet, port).imgTriggerOn, value.i, 1, 0,
               imgTriggerEnableKey(), throwOnError);
}

void setFlashOn(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setTwoValued(applet, port, lineValues(applet, port).flashOn, value.i, 1, 0, flashEnableKey(),
               throwOnError);
}

void setImgTriggerAsyncHeight(HandlerContext& applet, int port, ParamValue value,
                              bool throwOnError) {
  LineScanValues& line = lineValues(applet, port);
  const int32_t v = value.i;
  setField(line.imgTriggerAsyncHeight, v, checkRange(int64_t{v}, kAsyncHeightMin, kAsyncHeightMax), throwOnError, [&] {
    // Other modes take the height when they switch to the multi-buffer trigger.
    if (line.imgTriggerMode == kAsyncTriggerMultiframe)
      writeU32(applet, triggerYLengthKey(), port, static_cast<uint32_t>(v));
  });
}

void setImgTriggerInSrc(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const int32_t v = value.i;
  const int valid = (v == kSoftwareSource) ? kOk : checkRange(int64_t{v}, 0, 7);
  setField(lineValues(applet, port).imgTriggerInSrc, v, valid, throwOnError, [&] {
    writeU32(applet, imgTrgInSourceKey(), port, v == kSoftwareSource ? 4u : triggerInputCode(v));
  });
}

void setImgTriggerInPolarity(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError) {
  setTwoValued(applet, port, lineValues(applet, port).imgTriggerInPolarity, value.i, 1, 0,
               imgTrgInPolarityKey(), throwOnError);
}

void setImgTriggerGateDelay(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError) {
  setDelayLines(applet, port, lineValues(applet, port).imgTriggerGateDelay, value, imgTrgDelayKey(),
                throwOnError);
}

void setImgTriggerDebouncing(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError) {
  setTime(applet, port, lineValues(applet, port).imgTriggerDebouncing, value.d, kDebouncingMin, kDebouncingMax,
          imgTrgDebouncingKey(), throwOnError);
}

void setFlashPolarity(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setInvertedPolarity(applet, port, lineValues(applet, port).flashPolarity, value.i,
                      flashPolarityKey(), throwOnError);
}

void setStrobePulseDelay(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setDelayLines(applet, port, lineValues(applet, port).strobePulseDelay, value, flashDelayKey(),
                throwOnError);
}

void setSendSoftwareTrigger(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError) {
  setField(lineValues(applet, port).sendSoftwareTrigger, value.i, value.i == 1 ? kOk : kErrRange,
           throwOnError, [&] { writeU32(applet, softwarePulseKey(), port, 1u); });
}

void setSetSoftwareTrigger(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setTwoValued(applet, port, lineValues(applet, port).setSoftwareTrigger, value.i, 0, 1,
               softwareInputKey(), throwOnError);
}

void setCcSelect(HandlerContext& applet, int port, int line, ParamValue value,
                 bool throwOnError) {
  setCcSel(applet, port, line, ccKey(line), value, throwOnError);
}
void getCcSelect(HandlerContext& applet, int port, int line, void* out) {
  if (line < 0 || line > 3) raise(kErrInvalidParameter);
  getField(lineValues(applet, port).ccSel[line], out);
}

void setDigIoOutput(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  // Both ports drive the same two outputs; the port set last decides them.
  setField(lineValues(applet, port).digIoOutput, value.i, checkRange(int64_t{value.u}, 0, kDigIoOutputMax),
           throwOnError, [&] {
             writeU32(applet, setOut3Key(), port, value.u & 1u);
             writeU32(applet, setOut7Key(), port, (value.u >> 1) & 1u);
           });
}

void getImgTriggerIsBusy(HandlerContext& applet, int port, void* out) {
  readDesignInt(applet, imgTrgIsBusyKey(), port, out);
}

void getDigIoInput(HandlerContext& applet, int port, void* out) {
  readDesignInt(applet, inputStatusKey(), port, out);
}

}  // namespace sequoia
}  // namespace qx
