// sequoia: two Camera Link Base line-scan cameras, gray 8 to 16 bit; lines of
// up to 32768 pixels in steps of 4, images of up to 65535 lines; one
// 4096-entry LUT from 12 to 16 bits; no shading, no Bayer stage.
#include <iterator>

#include "SequoiaTables.h"
#include "params/Camera.h"

namespace qx {
namespace sequoia {

namespace {

constexpr EnumValueTable kFormatEntries[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

}  // namespace

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 2;
    a.maxWidth = 32768;
    a.maxHeight = 65535;
    a.minWidth = 8;
    a.minHeight = 8;
    a.widthStep = 4;
    a.xOffsetStep = 4;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.pixelDepth = 16;
    a.cameraBits = 12;
    a.lutChannels = 1;
    a.lutEntries = 4096;
    a.lutOutputBits = 16;
    a.kneeLut = false;
    a.processingGainMax = 4096.0;
    a.lutGrayFileId = 3;
    a.hasShading = false;
    a.hasBayer = false;
    a.genWidthDivisor = 2;
    a.triggerOutputs = 4;
    a.frameBufferBanks = 1;
    useTripleTapCameraTypes(a);  // up to FG_CL_TRIPLETAP_8_BIT
    a.formatTable = kFormatEntries;
    a.formatCount = static_cast<int>(std::size(kFormatEntries));
    return a;
  }();
  return p;
}

}  // namespace sequoia
}  // namespace qx
