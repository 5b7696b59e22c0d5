// dogwood: two Camera Link Base area cameras, Bayer 8 bit, whose two taps
// each deliver one vertical half of the sensor; the frame buffer sorts the
// lines and cuts a region bounded by the camera size (up to 8192 x 8192),
// white balance in the Bayer stage, three 256-entry LUTs of 8 bits, no
// shading, four trigger outputs.
#include "DogwoodTables.h"
#include "params/Camera.h"
#include "params/TapSorting.h"

namespace qx {
namespace dogwood {

namespace {

// The frame buffer's one bank per port: the only fill level dogwood binds.
const char* const kFillLevelKeys[] = {"Buffer_0_FrameBuffer_Buffer_0_FillLevel"};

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
    a.pixelDepth = 8;
    a.cameraBits = 8;
    a.lutChannels = 3;
    a.lutEntries = 256;
    a.lutOutputBits = 8;
    a.kneeLut = false;
    a.processingGainMax = 256.0;
    a.hasShading = false;
    a.hasNoiseFilter = false;
    a.hasBayer = true;
    a.hasWhiteBalance = true;
    a.whiteBalanceInBayer = true;
    a.genWidthDivisor = 2;
    a.triggerOutputs = 4;
    a.frameBufferBanks = 1;
    a.fillLevelKeys = kFillLevelKeys;
    a.fillLevelKeyCount = 1;
    a.camTypes = baseCameraTypes(108);
    a.formats = storedColorFormat();
    a.hasGenerator = true;
    a.triggerProcess = 2;
    a.genWidthFactor = 1;
    return a;
  }();
  return p;
}

}  // namespace dogwood
}  // namespace qx
