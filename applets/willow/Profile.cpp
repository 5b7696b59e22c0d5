// willow: one Camera Link Full area camera, gray 10 bit, 4096 x 4096 images
// with the region moving in steps of 16 pixels through a frame buffer that
// counts in 16-pixel units and has two banks, one 1024-entry LUT of 10 bits,
// 8-bit shading in two buffers (offsets in 10-bit levels, gains) with
// dead-pixel marking, the single-camera trigger system with eight outputs,
// and no image generator.
#include "WillowTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"

namespace qx {
namespace willow {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 4096;
    a.maxHeight = 4096;
    a.minWidth = 32;
    a.minHeight = 2;
    a.widthStep = 16;
    a.xOffsetStep = 16;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 10;
    a.cameraBits = 10;
    a.lutChannels = 1;
    a.lutEntries = 1024;
    a.lutOutputBits = 10;
    a.kneeLut = false;
    a.processingGainMax = 1024.0;
    a.lutGrayFileId = 3;
    a.hasGenerator = false;
    a.hasShading = true;
    a.hasNoiseFilter = true;
    a.shadingChannels = 1;
    a.shadingSampleBits = 8;
    a.shadingPlaneWidth = 4096;
    a.shadingPlaneHeight = 4096;
    a.shadingBuffers = 2;              // offsets in buffer 0, gains in buffer 1
    a.shadingUpload = &kBufferPerPlaneUpload;
    a.shadingWindowUnit = 8;
    a.shadingNormalizationMax = 1023.0;
    a.shadingOffsetFractionBits = 0;   // offsets in whole 10-bit gray levels
    a.shadingGainFractionBits = 6;     // gains: 1.0 = 64
    a.shadingDeadPixels = true;        // 255 marks a dead pixel
    a.shadingReferenceChannels = 1;    // gray reference images only
    a.gainModeSetsNormalization = true;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = fullGray10CameraTypes();
    a.formats = gray10Formats();  // FG_GRAY, FG_GRAY16, FG_GRAY10
    return a;
  }();
  return p;
}

}  // namespace willow
}  // namespace qx
