// oak: one Camera Link Medium area camera, RGB 3 x 10 or 3 x 12 bit, 4096 x
// 4096 images with the region moving in steps of 4 pixels in two frame-buffer
// banks, three 4096-entry LUTs of 12 bits, three-channel 16-bit shading in two
// buffers (offsets with 4 fraction bits, gains with 12), white balance in a
// stage of its own, the single-camera trigger system with eight outputs.
#include "OakTables.h"
#include "params/Camera.h"
#include "params/HandlerKeys.h"
#include "params/ShadingUpload.h"
#include "profile/EnumTables.h"

namespace qx {
namespace oak {

namespace {

// Each plane as a 16-bit three-channel image in a shading buffer of its own:
// offsets to buffer 0 and its load, then gains to buffer 1 and its load.
const ShadingUploadStep kUploadSteps[] = {
    {ShadingPlaneKind::Offset, keys::shadingBuffer0CoefficientFile,
     keys::shadingBuffer0LoadCoefficients},
    {ShadingPlaneKind::Gain, keys::shadingBuffer1CoefficientFile,
     keys::shadingBuffer1LoadCoefficients},
};
const ShadingUploadLayout kUpload = {CoefficientImageForm::Samples, kUploadSteps, 2};

}  // namespace

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 4096;
    a.maxHeight = 4096;
    a.minWidth = 4;
    a.minHeight = 2;
    a.widthStep = 4;
    a.xOffsetStep = 4;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 12;
    a.cameraBits = 12;
    a.lutChannels = 3;
    a.lutEntries = 4096;
    a.lutOutputBits = 12;
    a.kneeLut = false;
    a.processingGainMax = 4096.0;
    a.hasShading = true;
    a.hasNoiseFilter = false;
    a.shadingChannels = 3;
    a.shadingSampleBits = 16;
    a.shadingPlaneWidth = 4096;
    a.shadingPlaneHeight = 4096;
    a.shadingBuffers = 2;              // offsets in buffer 0, gains in buffer 1
    a.shadingWindowUnit = 1;           // the shading windows count pixels
    a.shadingNormalizationMax = 4095.0;
    a.shadingOffsetFractionBits = 4;   // offsets: 12-bit levels times 16
    a.shadingGainFractionBits = 12;    // gains: 1.0 = 4096
    a.shadingDeadPixels = false;
    a.shadingReferenceChannels = 3;    // RGB reference images only
    a.gainModeSetsNormalization = true;
    a.shadingUpload = &kUpload;
    a.hasBayer = false;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = false;
    a.genWidthDivisor = 1;             // generator widths count pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = mediumRgbCameraTypes(216);
    a.formats = colorFormatsWithoutTrash();
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace oak
}  // namespace qx
