// alder: two Camera Link Base area cameras, Bayer 8 bit, 4096 x 4096 images,
// three 256-entry LUTs of 8 bits, one-plane shading, four trigger outputs.
#include "AlderTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"

namespace qx {
namespace alder {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 2;
    a.maxWidth = 4096;
    a.maxHeight = 4096;
    a.minWidth = 8;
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
    a.hasShading = true;
    a.hasNoiseFilter = false;
    a.shadingChannels = 1;
    a.shadingSampleBits = 16;
    a.shadingPlaneWidth = 4096;
    a.shadingPlaneHeight = 4096;
    a.triggerOutputs = 4;
    a.frameBufferBanks = 1;
    a.camTypes = baseCameraTypes(108);
    a.formats = storedColorFormat();
    a.shadingUpload = &kOneBufferUpload;
    a.processingGainMax = 256.0;
    a.hasGenerator = true;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.triggerProcess = 2;
    a.genWidthDivisor = 2;
    a.genWidthFactor = 1;
    a.whiteBalanceInBayer = true;
    a.shadingBuffers = 1;
    a.shadingWindowUnit = 4;
    a.shadingNormalizationMax = 255.0;
    a.shadingOffsetFractionBits = 8;
    a.shadingGainFractionBits = 12;
    a.shadingDeadPixels = false;
    a.shadingReferenceChannels = 0;
    a.gainModeSetsNormalization = true;
    return a;
  }();
  return p;
}

}  // namespace alder
}  // namespace qx
