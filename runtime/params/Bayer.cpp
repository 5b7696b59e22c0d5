/*
 * Checks the Bayer pattern and the three white-balance factors of a port, writes them to the
 * design and keeps the accepted values in the port's PortValues. Each setter hands setField the
 * stored field, the new value, the check result and a lambda that does the write; the getters
 * answer from the stored field. The pattern is kept twice, as the parameter's value in bayerInit
 * and as the one last sent to the design in appliedBayerPattern, so a failed change can be undone.
 */
#include "params/Bayer.h"

#include "capcore5.h"
#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/HandlerKeys.h"
#include "params/PortValues.h"
#include "params/Shading.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace {

void setFactor(HandlerContext& applet, int port, double& field, const DesignKey& key,
               double value, bool throwOnError) {
  // The upper limit is 4095 / 1024 = 3.9990234375, so 4.0 is out of range. A value between two
  // steps is passed on unrounded.
  setField(field, value, checkRange(value, 0.0, kMaxScalingFactor), throwOnError, [&] {
    double v = value;
    designWrite(applet, key, port, &v, port, FG_VT_DOUBLE, true);
  });
}

// The coefficient of a colour (0 red, 1 green, 2 blue) in the applet's
// white-balance stage.
const DesignKey& whiteKey(const HandlerContext& applet, int colour) {
  // The profile decides which stage's keys apply, so the factor setters ask here instead of naming
  // a key. Any colour other than 0 or 1 lands on blue.
  if (applet.profile().whiteBalanceInBayer)
    return colour == 0 ? keys::whiteRed() : colour == 1 ? keys::whiteGreen() : keys::whiteBlue();
  return colour == 0   ? keys::whiteBalanceRed()
         : colour == 1 ? keys::whiteBalanceGreen()
                       : keys::whiteBalanceBlue();
}

}  // namespace

void applyBayerPattern(HandlerContext& applet, int port, int32_t pattern) {
  PortValues& pv = applet.portValues(port);
  // With pattern 2 and offsets (1, 0) the code is 2 ^ 1 = 3; with (0, 1) it is 2 ^ 2 = 0.
  int32_t code = bayerCode(pattern, pv.xOffset, pv.yOffset);
  // Recorded before the writes, so after a throw it already names the new pattern.
  pv.appliedBayerPattern = pattern;
  designWrite(applet, keys::whiteBayerInit(), port, &code, port, FG_VT_UINT32, true);
  designWrite(applet, keys::bayerBayerInit(), port, &code, port, FG_VT_UINT32, true);
}

void resetAppliedBayerPattern(HandlerContext& applet, int port) {
  applet.portValues(port).appliedBayerPattern = 2;  // RedFollowedByGreen
}

void setBayerInit(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  int32_t pattern = value.i;
  PortValues& pv = applet.portValues(port);
  // Must be read before applyBayerPattern runs, which overwrites it; the rollback needs the old
  // value.
  const int32_t applied = pv.appliedBayerPattern;
  setField(pv.bayerInit, pattern, checkEnum(bayerInitTable, pattern), throwOnError, [&] {
    try {
      applyBayerPattern(applet, port, pattern);
      // The coefficient planes pick each pixel's colour sample by pattern.  A
      // configuration load computes them once, in its last step.
      if (applet.profile().hasShading && !applet.loadingConfiguration())
        applyShadingSettings(applet, port);
    } catch (int) {
      // The design goes back to the pattern it had, so that it, the applied
      // pattern and FG_BAYERINIT agree again (best effort).
      try {
        applyBayerPattern(applet, port, applied);
      } catch (int) {
        pv.appliedBayerPattern = applied;
      }
      // Passes on the first failure's code, not one from the rollback.
      throw;
    }
  });
}
void getBayerInit(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).bayerInit, out);
}

void setScalingFactorRed(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setFactor(applet, port, applet.portValues(port).scalingFactorRed, whiteKey(applet, 0), value.d,
            throwOnError);
}
void getScalingFactorRed(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).scalingFactorRed, out);
}
void setScalingFactorGreen(HandlerContext& applet, int port, ParamValue value,
                           bool throwOnError) {
  setFactor(applet, port, applet.portValues(port).scalingFactorGreen, whiteKey(applet, 1), value.d,
            throwOnError);
}
void getScalingFactorGreen(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).scalingFactorGreen, out);
}
void setScalingFactorBlue(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setFactor(applet, port, applet.portValues(port).scalingFactorBlue, whiteKey(applet, 2), value.d,
            throwOnError);
}
void getScalingFactorBlue(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).scalingFactorBlue, out);
}

}  // namespace qx
