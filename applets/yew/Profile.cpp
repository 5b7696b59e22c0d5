// yew: one Camera Link Medium area camera, gray 8, 10 or 12 bit, high-
// resolution images up to 16384 pixels wide and 65535 lines high in two
// frame-buffer banks, the region moving in steps of 8 pixels and at least 4
// lines high, a 4096-entry gray LUT of 12 bits, no shading, the image
// generator counting quarters of a pixel count, the single-camera trigger
// system with eight outputs.
#include "YewTables.h"
#include "params/Camera.h"

namespace qx {
namespace yew {

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 16384;
    a.maxHeight = 65535;
    a.minWidth = 16;
    a.minHeight = 4;
    a.widthStep = 8;
    a.xOffsetStep = 8;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 12;
    a.cameraBits = 12;
    a.lutChannels = 1;
    a.lutEntries = 4096;
    a.lutOutputBits = 12;
    a.lutGrayFileId = 3;
    a.kneeLut = false;
    a.processingGainMax = 4096.0;
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.genWidthDivisor = 4;  // generator widths count quarters of the pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = mediumCameraTypes(208);  // FG_CL_MEDIUM_8_BIT, _10_BIT, _12_BIT
    a.formats = grayFormats();        // FG_GRAY, FG_GRAY16; the design has no trash switch
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace yew
}  // namespace qx
