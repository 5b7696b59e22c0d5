// maple: one Camera Link Base area camera with a 12-bit Bayer sensor up to
// triple tap, 4096 x 4096 images with the region in steps of 4 pixels in one
// frame-buffer bank, a 4096-entry R/G/B LUT of 12 bits, white balance in the
// Bayer stage, 16-bit shading in one buffer with two coefficient files
// (offsets with 4 fraction bits, gains with 12) whose one plane takes each
// pixel's Bayer colour from the references, the single-camera trigger system
// with eight outputs.
#include "MapleTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"

namespace qx {
namespace maple {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 4096;
    a.maxHeight = 4096;
    a.minWidth = 8;
    a.minHeight = 2;
    a.widthStep = 4;
    a.xOffsetStep = 4;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 12;                 // FG_PIXELDEPTH answers larch's 12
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
    a.shadingBuffers = 1;              // one buffer, two coefficient files, one load
    a.shadingWindowUnit = 4;
    a.shadingNormalizationMax = 4095.0;
    a.shadingOffsetFractionBits = 4;   // offsets: 12-bit black level x 16
    a.shadingGainFractionBits = 12;    // gains: 1.0 = 4096
    a.shadingReferenceChannels = 0;    // gray or RGB reference images
    a.gainModeSetsNormalization = true;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = true;
    a.genWidthDivisor = 2;             // generator widths count two pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 1;
    a.camTypes = tripleTapCameraTypes(108);        // up to FG_CL_TRIPLETAP_8_BIT
    a.formats = colorFormats();                // FG_COL24, FG_COL48 with their trash codes
    a.shadingUpload = &kOneBufferUpload;
    a.hasGenerator = true;
    a.shadingDeadPixels = false;
    return a;
  }();
  return p;
}

}  // namespace maple
}  // namespace qx
