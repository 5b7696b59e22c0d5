// juniper: one Camera Link Medium area camera, gray 12 bit, whose four taps
// read two from the top and two from the bottom of the sensor; the frame
// buffer sorts the lines and cuts a region bounded by the camera size (up to
// 8192 x 8192, width and x offset in steps of 16), one 4096-entry LUT of 12
// bits, 16-bit shading on 8192 x 8192 planes in two buffers (offsets with 4
// fraction bits and dead-pixel marking, gains with 12), the single-camera
// trigger system with eight outputs.
#include "JuniperTables.h"
#include "params/Camera.h"
#include "params/ShadingUpload.h"
#include "params/TapSorting.h"

namespace qx {
namespace juniper {

namespace {

// The frame buffer's two banks.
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
    a.lutChannels = 1;
    a.lutEntries = 4096;
    a.lutOutputBits = 12;
    a.kneeLut = false;
    a.processingGainMax = 4096.0;
    a.lutGrayFileId = 3;
    a.hasShading = true;
    a.hasNoiseFilter = true;
    a.shadingChannels = 1;
    a.shadingSampleBits = 16;
    a.shadingPlaneWidth = 8192;
    a.shadingPlaneHeight = 8192;
    a.shadingBuffers = 2;              // offsets in buffer 0, gains in buffer 1
    a.shadingUpload = &kBufferPerPlaneUpload;
    a.shadingWindowUnit = 4;
    a.shadingNormalizationMax = 4095.0;
    a.shadingOffsetFractionBits = 4;   // offsets: 12-bit black level x 16
    a.shadingGainFractionBits = 12;    // gains: 1.0 = 4096
    a.shadingDeadPixels = true;        // 65535 marks a dead pixel
    a.shadingReferenceChannels = 1;    // gray reference images only
    a.gainModeSetsNormalization = true;
    a.hasBayer = false;
    a.hasWhiteBalance = false;
    a.genWidthDivisor = 4;             // generator widths count four pixels
    a.genWidthFactor = 1;
    a.triggerOutputs = 8;
    a.triggerProcess = 1;
    a.frameBufferBanks = 1;
    a.fillLevelKeys = kFillLevelKeys;
    a.fillLevelKeyCount = 2;
    a.camTypes = mediumCameraTypes(208);
    a.formats = grayFormats();                 // FG_GRAY, FG_GRAY16
    a.hasGenerator = true;
    return a;
  }();
  return p;
}

}  // namespace juniper
}  // namespace qx
