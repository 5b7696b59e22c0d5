// elm: two Camera Link Base area cameras, Bayer 8 bit, high-resolution
// images up to 8192 pixels wide and 65535 lines high cut by a region
// operator, cameras up to triple tap 8 bit, three 256-entry LUTs of 8 bits,
// white balance, no shading, four trigger outputs.
#include "ElmTables.h"
#include "params/Camera.h"

namespace qx {
namespace elm {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 2;
    a.maxWidth = 8192;
    a.maxHeight = 65535;
    a.minWidth = 8;
    a.minHeight = 1;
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
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = true;
    a.genWidthDivisor = 2;
    a.triggerOutputs = 4;
    a.frameBufferBanks = 1;
    a.camTypes = tripleTapCameraTypes(108);  // up to FG_CL_TRIPLETAP_8_BIT
    a.formats = storedColorFormat();
    a.hasGenerator = true;
    a.triggerProcess = 2;
    a.genWidthFactor = 1;
    return a;
  }();
  return p;
}

}  // namespace elm
}  // namespace qx
