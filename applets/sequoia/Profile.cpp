// sequoia: two Camera Link Base line-scan cameras, gray 8 to 16 bit; lines of
// up to 32768 pixels in steps of 4, images of up to 65535 lines; one
// 4096-entry LUT from 12 to 16 bits; no shading, no Bayer stage.
#include <iterator>

#include "SequoiaTables.h"
#include "params/Camera.h"

namespace qx {
namespace sequoia {

namespace {

// The output-format stage is sequoia's own (its FG_FORMAT setter writes it),
// so the rows carry no codes for the shared one.
constexpr OutputFormatRow kFormats[] = {
    {{"Gray 8bit", 3, "FG_GRAY"}, kNoCode, kNoCode},
    {{"Gray 10bit", 21, "FG_GRAY10"}, kNoCode, kNoCode},
    {{"Gray 12bit", 22, "FG_GRAY12"}, kNoCode, kNoCode},
    {{"Gray 16bit", 1, "FG_GRAY16"}, kNoCode, kNoCode},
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
    a.hasNoiseFilter = false;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.genWidthDivisor = 2;
    a.triggerOutputs = 4;
    a.frameBufferBanks = 1;
    a.camTypes = tripleTapCameraTypes(108);  // up to FG_CL_TRIPLETAP_8_BIT
    a.formats = outputFormats(kFormats);
    a.hasGenerator = true;
    a.triggerProcess = 2;
    a.genWidthFactor = 1;
    return a;
  }();
  return p;
}

}  // namespace sequoia
}  // namespace qx
