// birch: two Camera Link Base area cameras, RGB 3 x 8 bit, 4096 x 4096 images
// with the region moving in steps of 4 pixels, three 256-entry LUTs of 8 bits,
// three-channel 8-bit shading (offsets in pixel units, gains with 6 fraction
// bits), white balance in a stage of its own, four trigger outputs.
#include "BirchTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"

namespace qx {
namespace birch {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 2;
    a.maxWidth = 4096;
    a.maxHeight = 4096;
    a.minWidth = 4;
    a.minHeight = 2;
    a.widthStep = 4;
    a.xOffsetStep = 4;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 8;
    a.cameraBits = 8;
    a.lutChannels = 3;
    a.lutEntries = 256;
    a.lutOutputBits = 8;
    a.kneeLut = false;
    a.processingGainMax = 256.0;
    a.hasShading = true;
    a.hasNoiseFilter = false;
    a.shadingChannels = 3;
    a.shadingSampleBits = 8;
    a.shadingPlaneWidth = 4096;
    a.shadingPlaneHeight = 4096;
    a.shadingWindowUnit = 1;           // the shading window counts pixels
    a.shadingNormalizationMax = 255.0;
    a.shadingOffsetFractionBits = 0;   // offsets in 8-bit pixel units
    a.shadingGainFractionBits = 6;     // gains: 1.0 = 64
    a.shadingReferenceChannels = 3;    // RGB reference images only
    // A gain correction mode only switches the normalisation value's access.
    a.gainModeSetsNormalization = false;
    a.hasBayer = false;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = false;
    a.genWidthDivisor = 1;
    a.genWidthFactor = 2;              // generator widths count two units per pixel
    a.triggerOutputs = 4;
    a.frameBufferBanks = 1;
    a.camTypes = rgbCameraTypes();
    a.formats = colorFormatsWithoutTrash();
    a.shadingUpload = &kOneBufferUpload;
    a.hasGenerator = true;
    a.triggerProcess = 2;
    a.shadingBuffers = 1;
    a.shadingDeadPixels = false;
    return a;
  }();
  return p;
}

}  // namespace birch
}  // namespace qx
