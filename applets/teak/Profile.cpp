// teak: one Camera Link Full area camera with an 8-bit Bayer sensor over 8 or
// 10 taps, high-resolution images up to 16384 pixels wide and 65535 lines
// high in two frame-buffer banks (DRAM_A_0, DRAM_A_1), the region moving in
// steps of 16 pixels, a 256-entry R/G/B LUT of 8 bits, white balance in the
// Bayer stage, no shading, the single-camera trigger system with eight
// outputs.  The design has no triple-tap stage and no output-format stage:
// the generator source switches only the generator, and the output format
// (FG_COL24 only) and the alignment are only stored.
#include "TeakTables.h"
#include "params/Camera.h"

namespace qx {
namespace teak {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 16384;
    a.maxHeight = 65535;
    a.minWidth = 32;
    a.minHeight = 1;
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
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = true;
    a.genWidthDivisor = 8;             // generator widths count eight pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;            // DRAM_A_0 and DRAM_A_1
    a.camTypes = fullGray8CameraTypes(308);       // 8 and 10 taps of 8 bits, "Camera_FullMode"
    a.formats = storedColorFormat();
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace teak
}  // namespace qx
