// fir: two Camera Link Base area cameras, gray 12 bit, whose two taps each
// deliver one vertical half of the sensor; the frame buffer sorts the lines
// and cuts a region bounded by the camera size (up to 8192 x 8192), one
// 4096-entry LUT of 12 bits, no shading, four trigger outputs.
#include "FirTables.h"
#include "params/Camera.h"
#include "params/TapSorting.h"

namespace qx {
namespace fir {

namespace {

// The frame buffer's two banks.
const char* const kFillLevelKeys[] = {"Buffer_0_FrameBuffer_Buffer_0_FillLevel",
                                      "Buffer_0_FrameBuffer_Buffer_1_FillLevel"};

}  // namespace

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 2;
    a.maxWidth = 8192;
    a.maxHeight = 8192;
    a.minWidth = 8;
    a.minHeight = 2;
    a.widthStep = 8;
    a.xOffsetStep = 8;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.regionBound = RegionBound::CameraSize;
    a.tapSorting = &twoTapVerticalSorting;
    a.pixelDepth = 12;
    a.cameraBits = 12;
    a.lutChannels = 1;
    a.lutEntries = 4096;
    a.lutOutputBits = 12;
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
    a.fillLevelKeys = kFillLevelKeys;
    a.fillLevelKeyCount = 2;
    a.formats = grayFormats();  // FG_GRAY, FG_GRAY16
    a.camTypes = baseCameraTypes(108);
    a.hasGenerator = true;
    a.triggerProcess = 2;
    a.genWidthFactor = 1;
    return a;
  }();
  return p;
}

}  // namespace fir
}  // namespace qx
