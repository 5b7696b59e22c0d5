// spruce: one Camera Link Base area camera, Bayer 12 bit, high-resolution
// images up to 16384 pixels wide and 65535 lines high in two frame-buffer
// banks, the region moving in steps of 8 pixels, cameras up to triple tap
// 8 bit, three 4096-entry LUTs of 12 bits, white balance in the Bayer stage,
// no shading, the single-camera trigger system with eight outputs.
#include "SpruceTables.h"
#include "params/Camera.h"

namespace qx {
namespace spruce {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 16384;
    a.maxHeight = 65535;
    a.minWidth = 16;
    a.minHeight = 1;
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
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = true;
    a.genWidthDivisor = 2;
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = tripleTapCameraTypes(108);  // up to FG_CL_TRIPLETAP_8_BIT
    a.formats = colorFormats();          // FG_COL24, FG_COL48
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace spruce
}  // namespace qx
