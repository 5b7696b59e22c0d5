// ginkgo: two Camera Link Base area cameras, RGB 3 x 8 bit, lines up to 16384
// pixels and frames up to 65535 lines, the region moving in steps of 4 pixels,
// three 256-entry LUTs of 8 bits, white balance in a stage of its own, no
// shading, four trigger outputs.
#include "GinkgoTables.h"
#include "params/Camera.h"

namespace qx {
namespace ginkgo {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 2;
    a.maxWidth = 16384;
    a.maxHeight = 65535;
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
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = false;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = false;
    a.genWidthDivisor = 1;
    a.genWidthFactor = 2;              // generator widths count two units per pixel
    a.triggerOutputs = 4;
    a.frameBufferBanks = 1;
    a.camTypes = rgbCameraTypes();
    a.formats = colorFormatsWithoutTrash();
    a.hasGenerator = true;
    a.triggerProcess = 2;
    return a;
  }();
  return p;
}

}  // namespace ginkgo
}  // namespace qx
