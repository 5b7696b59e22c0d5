// linden: one Camera Link Full area camera with an 8-bit Bayer sensor over 8
// or 10 taps, 4096 x 4096 images with the region in steps of 16 pixels in two
// frame-buffer banks, a 256-entry R/G/B LUT of 8 bits, white balance in the
// Bayer stage, the single-camera trigger system with eight outputs.
//
// Shading as larch's: 16-bit planes of 4096 x 4096 in two buffers, one plane
// taking each pixel's Bayer colour, gains with 12 fraction bits.  The levels
// are linden's 8-bit ones: offsets carry 8 fraction bits (an 8-bit reference
// level v is v * 256, a 16-bit one is taken as it stands, and the line access
// scales its values by 256), and the gain normalisation runs over 0..255
// (a target t of the references' full scale is the value t * 255).
#include "LindenTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"

namespace qx {
namespace linden {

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
    a.pixelDepth = 8;
    a.cameraBits = 8;
    a.lutChannels = 3;
    a.lutEntries = 256;
    a.lutOutputBits = 8;
    a.kneeLut = false;
    a.processingGainMax = 256.0;
    a.hasShading = true;
    a.hasNoiseFilter = false;
    a.shadingChannels = 1;             // one plane: each pixel's Bayer colour
    a.shadingSampleBits = 16;
    a.shadingPlaneWidth = 4096;
    a.shadingPlaneHeight = 4096;
    a.shadingBuffers = 2;              // offsets in buffer 0, gains in buffer 1
    a.shadingUpload = &kBufferPerPlaneUpload;
    a.shadingWindowUnit = 4;
    a.shadingNormalizationMax = 255.0;
    a.shadingOffsetFractionBits = 8;   // offsets: 8-bit black level x 256
    a.shadingGainFractionBits = 12;    // gains: 1.0 = 4096
    a.shadingReferenceChannels = 0;    // gray or RGB reference images
    a.gainModeSetsNormalization = true;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = true;
    a.genWidthDivisor = 8;             // generator widths count eight pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;            // DRAM_A_0 and DRAM_A_1
    a.camTypes = fullGray8CameraTypes(308);       // 8 and 10 taps of 8 bits, "Camera_FullMode"
    // FG_COL24 only (the default format table); the design has no output
    // format or alignment stage, so both are only stored.
    a.formats = storedColorFormat();
    a.hasGenerator = true;
    a.shadingDeadPixels = false;
    return a;
  }();
  return p;
}

}  // namespace linden
}  // namespace qx
