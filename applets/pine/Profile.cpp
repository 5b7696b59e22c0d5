// pine: one Camera Link Medium area camera, gray 12 bit, 4096 x 4096 images
// with the region moving in steps of 16 pixels in two frame-buffer banks,
// one 4096-entry LUT of 12 bits, 16-bit shading in two buffers (offsets with
// 4 fraction bits in buffer 0, gains with 12 in buffer 1) with dead-pixel
// marking and shading windows counted in four pixels, the single-camera
// trigger system with eight outputs.
#include "PineTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"

namespace qx {
namespace pine {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 4096;
    a.maxHeight = 4096;
    a.minWidth = 16;
    a.minHeight = 2;
    a.widthStep = 16;
    a.xOffsetStep = 16;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 12;
    a.cameraBits = 12;
    a.lutChannels = 1;
    a.lutEntries = 4096;
    a.lutOutputBits = 12;
    a.kneeLut = false;
    a.processingGainMax = 4096.0;
    a.lutGrayFileId = 3;
    a.hasShading = true;
    a.hasNoiseFilter = true;
    a.shadingChannels = 1;
    a.shadingSampleBits = 16;
    a.shadingPlaneWidth = 4096;
    a.shadingPlaneHeight = 4096;
    a.shadingBuffers = 2;              // offsets in buffer 0, gains in buffer 1
    a.shadingUpload = &kBufferPerPlaneUpload;
    a.shadingWindowUnit = 4;
    a.shadingNormalizationMax = 4095.0;
    a.shadingOffsetFractionBits = 4;   // offsets: 12-bit black level x 16
    a.shadingGainFractionBits = 12;    // gains: 1.0 = 4096
    a.shadingDeadPixels = true;        // 65535 marks a dead pixel
    a.shadingReferenceChannels = 1;    // gray reference images only
    a.gainModeSetsNormalization = true;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.genWidthDivisor = 4;             // generator widths count four pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = mediumCameraTypes(208);           // 208, 210, 212 -> Camera_Format 0, 1, 2
    a.formats = grayFormats();                 // FG_GRAY, FG_GRAY16: selector 1, 0
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace pine
}  // namespace qx
