/*
 * Goes through an applet profile once and returns the faults found as text, which is empty if
 * there are none. Required fields are first tested for having been given; the values are then
 * tested for range and for agreement with each other. Both kinds of test report through one Faults
 * collector, which appends to the string that validateProfile returns. A fault does not end the
 * run, so one call lists them all. Fields that belong to an optional stage, such as shading, are
 * tested only when the profile has that stage.
 */
#include "params/ProfileValidation.h"

#include <cmath>
#include <string>

#include "params/HandlerKeys.h"
#include "params/PortValues.h"
#include "params/Region.h"
#include "profile/AppletProfile.h"


namespace qx {

namespace {

// Keeps a reference to the caller's string, so that string must outlive the collector.
class Faults {
 public:
  explicit Faults(std::string& out) : out_(out) {}
  template <typename T>
  void required(const Required<T>& field, const char* name) {
    if (!field.isSet()) add(std::string(name) + " is not given");
  }
  void check(bool good, const std::string& what) {
    if (!good) add(what);
  }

 private:
  // The prefix and newline are added here, so callers pass the bare message and each fault ends up
  // on its own line.
  void add(const std::string& what) {
    out_ += "profile: ";
    out_ += what;
    out_ += "\n";
  }
  std::string& out_;
};

// NaN already fails the comparison, but positive infinity would pass it, so finiteness is tested
// too.
bool finiteAtLeast(double v, double low) { return std::isfinite(v) && v >= low; }

}  // namespace

std::string validateProfile(const AppletProfile& p) {
  std::string out;
  Faults f(out);
// The field's own name becomes the message text: an unset maxWidth gives "profile: maxWidth is not
// given".
#define QX_REQUIRED(field) f.required(p.field, #field)
  QX_REQUIRED(cameraCount);
  QX_REQUIRED(maxWidth);
  QX_REQUIRED(maxHeight);
  QX_REQUIRED(minWidth);
  QX_REQUIRED(minHeight);
  QX_REQUIRED(widthStep);
  QX_REQUIRED(xOffsetStep);
  QX_REQUIRED(heightStep);
  QX_REQUIRED(yOffsetStep);
  QX_REQUIRED(frameBufferBanks);
  QX_REQUIRED(pixelDepth);
  QX_REQUIRED(cameraBits);
  QX_REQUIRED(lutChannels);
  QX_REQUIRED(lutEntries);
  QX_REQUIRED(lutOutputBits);
  QX_REQUIRED(kneeLut);
  QX_REQUIRED(processingGainMax);
  QX_REQUIRED(hasGenerator);
  QX_REQUIRED(hasBayer);
  QX_REQUIRED(hasWhiteBalance);
  QX_REQUIRED(hasShading);
  QX_REQUIRED(hasNoiseFilter);
  QX_REQUIRED(triggerOutputs);
  QX_REQUIRED(triggerProcess);
  // A profile without a knee LUT may leave these two fields unset.
  if (p.kneeLut) {
    QX_REQUIRED(kneeBasePointBits);
    QX_REQUIRED(kneePixelBits);
  }
  if (p.hasGenerator) {
    QX_REQUIRED(genWidthDivisor);
    QX_REQUIRED(genWidthFactor);
  }
  if (p.hasWhiteBalance) QX_REQUIRED(whiteBalanceInBayer);
  if (p.hasShading) {
    QX_REQUIRED(shadingChannels);
    QX_REQUIRED(shadingSampleBits);
    QX_REQUIRED(shadingPlaneWidth);
    QX_REQUIRED(shadingPlaneHeight);
    QX_REQUIRED(shadingBuffers);
    QX_REQUIRED(shadingWindowUnit);
    QX_REQUIRED(shadingNormalizationMax);
    QX_REQUIRED(shadingOffsetFractionBits);
    QX_REQUIRED(shadingGainFractionBits);
    QX_REQUIRED(shadingDeadPixels);
    QX_REQUIRED(shadingReferenceChannels);
    QX_REQUIRED(gainModeSetsNormalization);
  }
#undef QX_REQUIRED

  // The value checks also run when a field above was reported unset, so their lines add to the
  // list.
  f.check(p.cameraCount == 1 || p.cameraCount == 2, "cameraCount is not 1 or 2");
  f.check(p.camTypes.count > 0, "camTypes has no rows");
  // An empty table passes here because the check above has already reported it.
  f.check(p.camTypes.count == 0 || p.camTypes.find(p.camTypes.defaultType) != nullptr,
          "camTypes' default type is not one of its rows");
  f.check(p.formats.count > 0, "formats has no rows");
  f.check(p.minWidth <= p.maxWidth && p.minHeight <= p.maxHeight, "a minimum size exceeds the maximum");
  f.check(p.widthStep > 0 && p.xOffsetStep > 0 && p.heightStep > 0 && p.yOffsetStep > 0,
          "a region step is 0");
  // The bank number goes into the design key of each bank write, so the count must not exceed the
  // banks that have keys.
  f.check(p.frameBufferBanks >= 1 && p.frameBufferBanks <= keys::kMaxBanks,
          "frameBufferBanks is not 1 .. " + std::to_string(keys::kMaxBanks));
  // The region code dereferences tapSorting for this kind of bound without testing it for null,
  // and relies on this check.
  f.check(p.regionBound != RegionBound::CameraSize || p.tapSorting != nullptr,
          "a region bounded by the camera size needs the tap-sorting stage's camera size");
  f.check(p.fillLevelKeyCount >= 0 && (p.fillLevelKeyCount == 0 || p.fillLevelKeys != nullptr),
          "fillLevelKeyCount does not match fillLevelKeys");
  f.check(p.lutChannels == 1 || p.lutChannels == 3, "lutChannels is not 1 or 3");
  f.check(!p.kneeLut || p.lutChannels == 1, "a knee LUT has one channel");
  f.check(p.lutEntries > 0 && p.lutOutputBits > 0 && p.lutOutputBits <= 16,
          "LUT entries or output bits out of range");
  f.check(finiteAtLeast(p.processingGainMax, 0), "processingGainMax is not a finite number >= 0");
  f.check(!p.hasGenerator || (p.genWidthDivisor > 0 && p.genWidthFactor > 0),
          "a generator width unit is 0");
  f.check(p.triggerOutputs >= 1 && p.triggerOutputs <= kMaxTriggerOutputs,
          "triggerOutputs is not 1 .. " + std::to_string(kMaxTriggerOutputs));
  f.check(p.triggerProcess >= 0, "triggerProcess is negative");
  // Zero is accepted here, unlike for triggerOutputs, which needs at least one.
  f.check(p.pulseFormGenerators >= 0 && p.pulseFormGenerators <= kPulseFormGenerators,
          "pulseFormGenerators is not 0 .. " + std::to_string(kPulseFormGenerators));
  f.check(p.cameraControlLines >= 0 && p.cameraControlLines <= kCameraControlLines,
          "cameraControlLines is not 0 .. " + std::to_string(kCameraControlLines));
  if (p.hasShading) {
    f.check(p.shadingChannels == 1 || p.shadingChannels == 3, "shadingChannels is not 1 or 3");
    // The upper limit is also the size of the table of numbered shading-window keys in Region.cpp.
    f.check(p.shadingBuffers >= 1 && p.shadingBuffers <= kMaxShadingBuffers,
            "shadingBuffers is not 1 .. " + std::to_string(kMaxShadingBuffers));
    f.check(p.shadingReferenceChannels == 0 || p.shadingReferenceChannels == 1 ||
                p.shadingReferenceChannels == 3,
            "shadingReferenceChannels is not 0, 1 or 3");
    f.check(p.shadingSampleBits >= 1 && p.shadingSampleBits <= 16, "shadingSampleBits is not 1 .. 16");
    // With 12 sample bits, 0 to 12 fraction bits pass and 13 is refused.
    f.check(p.shadingGainFractionBits >= 0 && p.shadingGainFractionBits <= p.shadingSampleBits,
            "shadingGainFractionBits is not 0 .. shadingSampleBits");
    // Shading-window x values are divided by the window unit.
    f.check(p.shadingPlaneWidth > 0 && p.shadingPlaneHeight > 0 && p.shadingWindowUnit > 0,
            "a shading plane size or window unit is 0");
    f.check(finiteAtLeast(p.shadingNormalizationMax, 0),
            "shadingNormalizationMax is not a finite number >= 0");
    f.check(p.shadingUpload != nullptr, "shadingUpload is not given");
  }
  return out;
}

}  // namespace qx
