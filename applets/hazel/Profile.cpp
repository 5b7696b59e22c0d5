// hazel: two Camera Link Base area cameras, gray 16 bit, images up to 16384
// pixels wide and 65535 lines high cut by a region operator in steps of 8
// pixels, cameras up to triple tap 8 bit, a knee LUT of 1024 segments over
// the 16-bit pixels, no shading, four trigger outputs.
#include "HazelTables.h"
#include "params/Camera.h"

namespace qx {
namespace hazel {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 2;
    a.maxWidth = 16384;
    a.maxHeight = 65535;
    a.minWidth = 16;
    a.minHeight = 1;
    a.widthStep = 8;
    a.xOffsetStep = 8;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 16;
    a.cameraBits = 16;
    a.lutChannels = 1;
    a.lutEntries = 1025;          // the knee LUT's base points
    a.lutOutputBits = 16;
    a.kneeLut = true;
    a.kneeBasePointBits = 10;     // 1024 segments, 1025 base points
    a.kneePixelBits = 16;
    a.processingGainMax = 65536.0;
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.genWidthDivisor = 2;
    a.triggerOutputs = 4;
    a.frameBufferBanks = 1;
    a.camTypes = tripleTapCameraTypes(108);   // up to FG_CL_TRIPLETAP_8_BIT
    a.formats = grayFormats();            // FG_GRAY, FG_GRAY16
    a.hasGenerator = true;
    a.triggerProcess = 2;
    a.genWidthFactor = 1;
    return a;
  }();
  return p;
}

}  // namespace hazel
}  // namespace qx
