// aspen: one Camera Link Full area camera with a high-resolution sensor,
// gray 10 bit, regions up to 16384 x 65535 moving in steps of 16 pixels
// through a frame buffer that counts in 16-pixel units and has two banks,
// one 1024-entry LUT of 10 bits, the single-camera trigger system with eight
// outputs; no shading, noise filter or image generator.
#include "AspenTables.h"
#include "params/Camera.h"

namespace qx {
namespace aspen {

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
    a.pixelDepth = 10;
    a.cameraBits = 10;
    a.lutChannels = 1;
    a.lutEntries = 1024;
    a.lutOutputBits = 10;
    a.kneeLut = false;
    a.processingGainMax = 1024.0;
    a.lutGrayFileId = 3;
    a.hasGenerator = false;
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 2;
    a.camTypes = fullGray10CameraTypes();
    a.formats = gray10Formats();  // FG_GRAY, FG_GRAY16, FG_GRAY10
    return a;
  }();
  return p;
}

}  // namespace aspen
}  // namespace qx
