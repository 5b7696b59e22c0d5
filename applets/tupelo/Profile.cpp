// tupelo: one Camera Link Medium area camera, RGB 3 x 10 or 3 x 12 bit,
// high-resolution images up to 16384 pixels wide and 65535 lines high in two
// frame-buffer banks, the region moving in steps of 4 pixels, three
// 4096-entry LUTs of 12 bits, white balance in a stage of its own, no
// shading, the single-camera trigger system with eight outputs.
#include "TupeloTables.h"
#include "params/Camera.h"

namespace qx {
namespace tupelo {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 16384;
    a.maxHeight = 65535;
    a.minWidth = 4;
    a.minHeight = 2;
    a.widthStep = 4;
    a.xOffsetStep = 4;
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
    a.hasBayer = false;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = false;
    a.genWidthDivisor = 1;  // generator widths count pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = mediumRgbCameraTypes(216);      // FG_CL_MEDIUM_RGB_30, FG_CL_MEDIUM_RGB_36
    a.formats = colorFormatsWithoutTrash();  // FG_COL24, FG_COL48; the design has no trash switch
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace tupelo
}  // namespace qx
