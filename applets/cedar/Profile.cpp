// cedar: two Camera Link Base area cameras, gray 12 bit, 4096 x 4096 images
// with the region moving in steps of 8 pixels, one 4096-entry LUT of 12 bits,
// one-plane 16-bit shading with dead-pixel marking, four trigger outputs.
#include "CedarTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"

namespace qx {
namespace cedar {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 2;
    a.maxWidth = 4096;
    a.maxHeight = 4096;
    a.minWidth = 8;
    a.minHeight = 2;
    a.widthStep = 8;
    a.xOffsetStep = 8;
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
    a.shadingWindowUnit = 4;
    a.shadingNormalizationMax = 4095.0;
    a.shadingOffsetFractionBits = 4;   // offsets: 12-bit black level x 16
    a.shadingGainFractionBits = 12;    // gains: 1.0 = 4096
    a.shadingDeadPixels = true;        // 0xFFFF marks a dead pixel
    a.shadingReferenceChannels = 1;    // gray reference images only
    a.gainModeSetsNormalization = false;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.genWidthDivisor = 2;
    a.triggerOutputs = 4;
    a.frameBufferBanks = 1;
    a.camTypes = tripleTapCameraTypes(108);        // up to FG_CL_TRIPLETAP_8_BIT
    a.formats = grayFormats();                 // FG_GRAY, FG_GRAY16
    a.shadingUpload = &kOneBufferUpload;
    a.hasGenerator = true;
    a.triggerProcess = 2;
    a.genWidthFactor = 1;
    a.shadingBuffers = 1;
    return a;
  }();
  return p;
}

}  // namespace cedar
}  // namespace qx
