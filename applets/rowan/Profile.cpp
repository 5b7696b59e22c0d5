// rowan: one Camera Link Medium area camera with a 12-bit Bayer sensor read
// through four taps top-bottom; the frame buffer sorts them and cuts a region
// bounded by the camera size (up to 8192 x 8192, x in steps of 16 pixels),
// fill levels of its two frame buffers; three 4096-entry LUTs of 12 bits,
// white balance in the Bayer stage, no shading, the single-camera trigger
// system with eight outputs.
#include "RowanTables.h"
#include "params/Camera.h"
#include "params/TapSorting.h"

namespace qx {
namespace rowan {

namespace {

const char* const kFillLevelKeys[] = {"Buffer_0_FrameBuffer_Buffer_0_FillLevel",
                                      "Buffer_0_FrameBuffer_Buffer_1_FillLevel"};

}  // namespace

const AppletProfile& profile() {
  static const AppletProfile p = [] {
    AppletProfile a;
    a.cameraCount = 1;
    a.maxWidth = 8192;
    a.maxHeight = 8192;
    a.minWidth = 16;
    a.minHeight = 2;
    a.widthStep = 16;
    a.xOffsetStep = 16;
    a.heightStep = 1;
    a.yOffsetStep = 1;
    a.regionBound = RegionBound::CameraSize;
    a.tapSorting = &fourTapTopBottomSorting;
    a.pixelDepth = 12;
    a.cameraBits = 12;
    a.lutChannels = 3;
    a.lutEntries = 4096;
    a.lutOutputBits = 12;
    a.kneeLut = false;
    a.processingGainMax = 4096.0;
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = true;
    a.genWidthDivisor = 4;  // generator widths count four pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 1;
    a.fillLevelKeys = kFillLevelKeys;
    a.fillLevelKeyCount = 2;
    a.camTypes = mediumCameraTypes(208);  // FG_CL_MEDIUM_8_BIT .. _12_BIT, codes 0 .. 2
    a.formats = colorFormats();       // FG_COL24, FG_COL48 with their trash codes
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace rowan
}  // namespace qx
