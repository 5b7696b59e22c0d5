// walnut: one Camera Link Full area camera, gray 8 bit, high-resolution
// images up to 16384 pixels wide and 65535 lines high in four frame-buffer
// banks, the region moving in steps of 16 pixels and starting at one line, a
// 256-entry gray LUT, no shading, noise filter or white balance, the image
// generator counting eighths of a pixel count, the single-camera trigger
// system with eight outputs.
#include "WalnutTables.h"
#include "params/Camera.h"

namespace qx {
namespace walnut {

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
    a.lutChannels = 1;
    a.lutEntries = 256;
    a.lutOutputBits = 8;
    a.lutGrayFileId = 3;
    a.kneeLut = false;
    a.processingGainMax = 256.0;
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.genWidthDivisor = 8;  // generator widths count eighths of the pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 4;
    a.camTypes = fullGray8CameraTypes(308);  // FG_CL_FULL_8_TAP_8_BIT, FG_CL_FULL_10_TAP_8_BIT
    a.formats = grayFormatsWithTrash();  // FG_GRAY, FG_GRAY16 with the virtual trash
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace walnut
}  // namespace qx
