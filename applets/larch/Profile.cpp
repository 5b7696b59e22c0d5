// larch: one Camera Link Medium area camera with a 12-bit Bayer sensor,
// 4096 x 4096 images with the region in steps of 8 pixels in two frame-buffer
// banks, a 4096-entry R/G/B LUT of 12 bits, white balance in the Bayer stage,
// 16-bit shading in two buffers (offsets with 4 fraction bits, gains with 12)
// whose one plane takes each pixel's Bayer colour from the references, the
// single-camera trigger system with eight outputs.
#include "LarchTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"

namespace qx {
namespace larch {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 4096;
    a.maxHeight = 4096;
    a.minWidth = 16;
    a.minHeight = 2;
    a.widthStep = 8;
    a.xOffsetStep = 8;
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
    a.shadingChannels = 1;             // one plane: each pixel's Bayer colour
    a.shadingSampleBits = 16;
    a.shadingPlaneWidth = 4096;
    a.shadingPlaneHeight = 4096;
    a.shadingBuffers = 2;              // offsets in buffer 0, gains in buffer 1
    a.shadingUpload = &kBufferPerPlaneUpload;
    a.shadingWindowUnit = 4;
    a.shadingNormalizationMax = 4095.0;
    a.shadingOffsetFractionBits = 4;   // offsets: 12-bit black level x 16
    a.shadingGainFractionBits = 12;    // gains: 1.0 = 4096
    a.shadingReferenceChannels = 0;    // gray or RGB reference images
    a.gainModeSetsNormalization = true;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = true;
    a.genWidthDivisor = 4;             // generator widths count four pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = mediumCameraTypes(208);           // 208, 210, 212 -> Camera_Format 0, 1, 2
    a.formats = colorFormats();                // FG_COL24, FG_COL48 with their trash codes
    a.hasGenerator = true;
    a.shadingDeadPixels = false;
    return a;
  }();
  return p;
}

}  // namespace larch
}  // namespace qx
