// sumac: one Camera Link Medium area camera, Bayer 12 bit, high-resolution
// images up to 16384 pixels wide and 65535 lines high in two frame-buffer
// banks, widths and x offsets in steps of 16 pixels, heights from 4 lines,
// three 4096-entry LUTs of 12 bits, white balance in the Bayer stage, no
// shading, generator widths in units of 4 pixels, the single-camera trigger
// system with eight outputs.
#include "SumacTables.h"
#include "params/Camera.h"

namespace qx {
namespace sumac {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 16384;
    a.maxHeight = 65535;
    a.minWidth = 16;
    a.minHeight = 4;
    a.widthStep = 16;
    a.xOffsetStep = 16;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 12;  // FG_PIXELDEPTH answers spruce's 12
    a.cameraBits = 12;
    a.lutChannels = 3;
    a.lutEntries = 4096;
    a.lutOutputBits = 12;
    a.kneeLut = false;
    a.processingGainMax = 4096.0;
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = true;
    a.genWidthDivisor = 4;
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = mediumCameraTypes(208);     // FG_CL_MEDIUM_8_BIT .. _12_BIT, codes 0, 1, 2
    a.formats = colorFormats();          // FG_COL24, FG_COL48
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace sumac
}  // namespace qx
