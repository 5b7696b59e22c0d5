// poplar: one Camera Link Full area camera, gray 8 bit, 8192 x 8192 images
// with the region moving in steps of 16 pixels in two frame-buffer banks,
// one 256-entry LUT of 8 bits, 8-bit shading in two buffers (offsets, gains)
// with dead-pixel marking, the single-camera trigger system with eight
// outputs.
#include "PoplarTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"

namespace qx {
namespace poplar {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 8192;
    a.maxHeight = 8192;
    a.minWidth = 32;
    a.minHeight = 2;
    a.widthStep = 16;
    a.xOffsetStep = 16;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 8;
    a.cameraBits = 8;
    a.lutChannels = 1;
    a.lutEntries = 256;
    a.lutOutputBits = 8;
    a.kneeLut = false;
    a.processingGainMax = 256.0;
    a.lutGrayFileId = 3;
    a.hasShading = true;
    a.hasNoiseFilter = true;
    a.shadingChannels = 1;
    a.shadingSampleBits = 8;
    a.shadingPlaneWidth = 8192;
    a.shadingPlaneHeight = 8192;
    a.shadingBuffers = 2;              // offsets in buffer 0, gains in buffer 1
    a.shadingUpload = &kBufferPerPlaneUpload;
    a.shadingWindowUnit = 8;
    a.shadingNormalizationMax = 255.0;
    a.shadingOffsetFractionBits = 0;   // offsets in 8-bit gray levels
    a.shadingGainFractionBits = 6;     // gains: 1.0 = 64
    a.shadingDeadPixels = true;        // 255 marks a dead pixel
    a.shadingReferenceChannels = 1;    // gray reference images only
    a.gainModeSetsNormalization = true;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.genWidthDivisor = 8;
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = fullGray8CameraTypes(308);
    a.formats = grayFormatsWithTrash();
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace poplar
}  // namespace qx
