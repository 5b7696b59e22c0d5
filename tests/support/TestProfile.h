// A complete applet profile for the test applets: two Base cameras with the
// area trigger system, 4096 x 4096 images, three 256-entry 8-bit LUTs, a
// generator, a Bayer stage with white balance and one-plane 16-bit shading in
// one buffer.  A test applet starts from it and changes what it tests.
#ifndef QX_TESTS_SUPPORT_TEST_PROFILE_H
#define QX_TESTS_SUPPORT_TEST_PROFILE_H

#include "params/Camera.h"
#include "params/ShadingUpload.h"
#include "profile/AppletProfile.h"

namespace testprofile {

inline qx::AppletProfile baseTestProfile() {
  qx::AppletProfile a;
  a.cameraCount = 2;
  a.camTypes = qx::baseCameraTypes(108);
  a.formats = qx::storedColorFormat();
  a.maxWidth = 4096;
  a.maxHeight = 4096;
  a.minWidth = 8;
  a.minHeight = 1;
  a.widthStep = 4;
  a.xOffsetStep = 4;
  a.heightStep = 1;
  a.yOffsetStep = 1;
  a.frameBufferBanks = 1;
  a.pixelDepth = 8;
  a.cameraBits = 8;
  a.lutChannels = 3;
  a.lutEntries = 256;
  a.lutOutputBits = 8;
  a.kneeLut = false;
  a.kneeBasePointBits = 10;
  a.kneePixelBits = 16;
  a.processingGainMax = 256.0;
  a.hasGenerator = true;
  a.genWidthDivisor = 2;
  a.genWidthFactor = 1;
  a.hasBayer = true;
  a.hasWhiteBalance = true;
  a.whiteBalanceInBayer = true;
  a.hasShading = true;
  a.hasNoiseFilter = false;
  a.shadingChannels = 1;
  a.shadingSampleBits = 16;
  a.shadingPlaneWidth = 4096;
  a.shadingPlaneHeight = 4096;
  a.shadingBuffers = 1;
  a.shadingWindowUnit = 4;
  a.shadingNormalizationMax = 255.0;
  a.shadingOffsetFractionBits = 8;
  a.shadingGainFractionBits = 12;
  a.shadingDeadPixels = false;
  a.shadingReferenceChannels = 0;
  a.gainModeSetsNormalization = true;
  a.shadingUpload = &qx::kOneBufferUpload;
  a.triggerOutputs = 4;
  a.triggerProcess = 2;
  return a;
}

}  // namespace testprofile

#endif
