// Steps every region form shares: bounds, checks, bank and shading-window
// writes, the Bayer re-apply and the limit updaters; and the image selector.
#include "params/Region.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "capcore5.h"
#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Bayer.h"
#include "params/Contract.h"
#include "params/HandlerKeys.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"
#include "params/TapSorting.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace region {

namespace {

// Runs a limit update and drops whatever it raises.
template <typename F>
void quietly(F&& f) {
  // The limits are updated after a region value has been stored and written, so an error here must
  // not make a set that succeeded look like a failed one.
  try {
    f();
  } catch (...) {
  }
}

keys::BufferField bankField(Axis axis) {
  switch (axis) {
    case Axis::Width: return keys::BufferField::XLength;
    case Axis::Height: return keys::BufferField::YLength;
    case Axis::XOffset: return keys::BufferField::XOffset;
    case Axis::YOffset: return keys::BufferField::YOffset;
  }
  // Reached only by a value outside the four enumerators.
  return keys::BufferField::XLength;
}

// The window keys of one shading buffer: the single buffer
// ("Shading_ShadingBuffer_XLength") or buffer n of several
// ("Shading_ShadingBuffer_<n>_XLength"), and its UpdateROI.
struct ShadingWindowKeys {
  WindowKeys window;
  DesignKey updateRoi;
  // The head brings its own trailing underscore: "Shading_ShadingBuffer_1_" gives the update key
  // "Shading_ShadingBuffer_1_UpdateROI".
  explicit ShadingWindowKeys(const std::string& head)
      : window((head + "XLength").c_str(), (head + "YLength").c_str(), (head + "XOffset").c_str(),
               (head + "YOffset").c_str()),
        updateRoi((head + "UpdateROI").c_str()) {}
};

// The keys are built on the first call and live until the program ends, so the returned reference
// stays valid. With one buffer the unnumbered keys are returned whatever the buffer number.
const ShadingWindowKeys& shadingWindowKeys(int buffers, int buffer) {
  static const ShadingWindowKeys single("Shading_ShadingBuffer_");
  static const ShadingWindowKeys numbered[kMaxShadingBuffers] = {
      ShadingWindowKeys("Shading_ShadingBuffer_0_"), ShadingWindowKeys("Shading_ShadingBuffer_1_")};
  if (buffers <= 1) return single;
  return numbered[std::clamp(buffer, 0, kMaxShadingBuffers - 1)];
}

// A unit of 0 counts as 1, which keeps the divisions below defined.
uint32_t shadingUnit(const AppletProfile& p) {
  return p.shadingWindowUnit == 0 ? 1u : p.shadingWindowUnit;
}

// The shading window's value for a new region value: lengths stay inside the
// room the offsets leave, offsets keep the smallest region inside the plane;
// x values count shading units.
uint32_t shadingWindowValue(const HandlerContext& applet, int port, Axis axis, uint32_t value) {
  const AppletProfile& p = applet.profile();
  const PortValues& pv = const_cast<HandlerContext&>(applet).portValues(port);
  switch (axis) {
    case Axis::Width: {
      // Widening before the subtraction makes an offset beyond the plane give a negative room,
      // which ends as length 0 instead of wrapping to a huge one. With maxWidth 1024, xOffset 256
      // and a unit of 8, a width of 1000 is cut to 768 and written as 96; a remainder of the
      // division is dropped.
      int64_t room = int64_t{p.maxWidth} - pv.xOffset;
      int64_t window = std::max<int64_t>(0, std::min<int64_t>(value, room));
      return static_cast<uint32_t>(window / shadingUnit(p));
    }
    // Heights and y offsets are in lines and are not divided by the unit.
    case Axis::Height: {
      int64_t room = int64_t{p.maxHeight} - pv.yOffset;
      return static_cast<uint32_t>(std::max<int64_t>(0, std::min<int64_t>(value, room)));
    }
    case Axis::XOffset: {
      // With maxWidth 1024 and minWidth 64 the last offset is 960, so 1000 becomes 960, or 120
      // units of 8. The stored width plays no part here.
      int64_t last = std::max<int64_t>(0, int64_t{p.maxWidth} - p.minWidth);
      return static_cast<uint32_t>(std::min<int64_t>(value, last) / shadingUnit(p));
    }
    case Axis::YOffset: {
      int64_t last = std::max<int64_t>(0, int64_t{p.maxHeight} - p.minHeight);
      return static_cast<uint32_t>(std::min<int64_t>(value, last));
    }
  }
  return value;
}

// A published maximum: the room the bound leaves, never below the
// parameter's minimum.
uint32_t clampedRoom(int64_t bound, int64_t used, int64_t minimum) {
  // A bound of 640 with 800 used leaves -160, which is published as the minimum, say 64. The upper
  // end keeps the result within a signed 32-bit value; the minimum must not exceed it, or the
  // clamp is undefined.
  int64_t room = bound - used;
  return static_cast<uint32_t>(std::clamp<int64_t>(room, minimum, INT32_MAX));
}

}  // namespace

// For a camera-bounded region the result differs by port and changes with the stored camera size;
// otherwise it is the same for every port.
Bounds boundsOf(const HandlerContext& applet, int port) {
  const AppletProfile& p = applet.profile();
  if (p.regionBound == RegionBound::CameraSize) {
    const PortValues& pv = const_cast<HandlerContext&>(applet).portValues(port);
    return Bounds{int64_t{pv.cameraWidth}, int64_t{pv.cameraHeight}};
  }
  return Bounds{int64_t{p.maxWidth}, int64_t{p.maxHeight}};
}

// Only the check of new values uses these wider bounds. The limit updaters call boundsOf, so a
// running load changes what is accepted but not the maximum that is published.
Bounds acceptedBoundsOf(const HandlerContext& applet, int port) {
  const AppletProfile& p = applet.profile();
  if (p.regionBound == RegionBound::CameraSize && applet.loadingConfiguration())
    return Bounds{int64_t{p.tapSorting->maxWidth}, int64_t{p.tapSorting->maxHeight}};
  return boundsOf(applet, port);
}

// A value that breaks both rules reports the range code. With a range of 64 to 1024 and a step of
// 16, 1030 fails on range and 100 on the step. If hi lies below lo, no value passes.
int checkSize(int64_t value, int64_t lo, int64_t hi, uint32_t step) {
  int rc = checkRange(value, lo, hi);
  return rc != kOk ? rc : checkStep(value, step);
}

// Each axis is checked against the stored value of its partner, so the order of sets matters. In a
// bound of 1024 with width 1024 and offset 0, moving to offset 512 is refused until the width has
// been lowered to 512.
int checkRegionValue(const HandlerContext& applet, int port, Axis axis, uint32_t value) {
  const AppletProfile& p = applet.profile();
  const PortValues& pv = const_cast<HandlerContext&>(applet).portValues(port);
  const Bounds bounds = acceptedBoundsOf(applet, port);
  switch (axis) {
    case Axis::Width: return checkSize(value, p.minWidth, bounds.width - pv.xOffset, p.widthStep);
    case Axis::Height:
      return checkSize(value, p.minHeight, bounds.height - pv.yOffset, p.heightStep);
    // If the stored width exceeds the bound, the upper end is negative and even offset 0 is
    // refused until the width is reduced.
    case Axis::XOffset: return checkSize(value, 0, bounds.width - pv.width, p.xOffsetStep);
    case Axis::YOffset: return checkSize(value, 0, bounds.height - pv.height, p.yOffsetStep);
  }
  return kErrRange;
}

// Returns a reference into the port's stored values, so setRegionValue can have setField store the
// new value, or put the old one back, through it.
uint32_t& regionField(HandlerContext& applet, int port, Axis axis) {
  PortValues& pv = applet.portValues(port);
  switch (axis) {
    case Axis::Width: return pv.width;
    case Axis::Height: return pv.height;
    case Axis::XOffset: return pv.xOffset;
    case Axis::YOffset: return pv.yOffset;
  }
  return pv.width;
}

void writeBanks(HandlerContext& applet, int port, Axis axis, uint32_t value) {
  for (int bank = 0; bank < regionBanks(applet); ++bank)
    designWriteU32(applet, keys::buffer(bank, bankField(axis)), port, value, port);
}

void writeShadingWindows(HandlerContext& applet, int port, Axis axis, uint32_t value) {
  const AppletProfile& p = applet.profile();
  if (!p.hasShading) return;
  // The new value is clipped against the partner field as stored, so the window may be smaller
  // than the region value that was accepted.
  const uint32_t window = shadingWindowValue(applet, port, axis, value);
  const int buffers = p.shadingBuffers;  // 1 or 2 (the profile is validated)
  if (axis == Axis::YOffset) {
    // A stored height that would reach past the plane below the new offset
    // shortens the windows first.  The region setters keep height and offset
    // inside the plane, so this only guards values set some other way.
    const int64_t room = int64_t{p.maxHeight} - window;
    // With maxHeight 1024, a new offset of 600 leaves 424 lines, so a stored height of 500 is cut
    // to 424 before the offset is written.
    if (int64_t{applet.portValues(port).height} > room) {
      // No UpdateROI is written in this loop; the one in the loop below follows both the shortened
      // height and the new offset.
      for (int buffer = 0; buffer < buffers; ++buffer)
        designWriteU32(applet, shadingWindowKeys(buffers, buffer).window.of(Axis::Height), port,
                       static_cast<uint32_t>(std::max<int64_t>(0, room)), port);
    }
  }
  for (int buffer = 0; buffer < buffers; ++buffer) {
    const ShadingWindowKeys& k = shadingWindowKeys(buffers, buffer);
    designWriteU32(applet, k.window.of(axis), port, window, port);
    // Comes after the window value so that the buffer is confirmed with the new value in place.
    designWriteU32(applet, k.updateRoi, port, 1u, port);
  }
}

// Moving the region by an odd number of pixels changes which colour of the mosaic comes first,
// although the camera's pattern is unchanged. Only the pattern is passed on, so the new offset
// must already be stored; setRegionValue does that before its design writes.
void reapplyBayer(HandlerContext& applet, int port) {
  if (applet.profile().hasBayer)
    applyBayerPattern(applet, port, applet.portValues(port).appliedBayerPattern);
}

// The pairs are crossed because a field limits its partner, not itself: in a bound of 1024, a
// width of 640 lowers the largest x offset to 384.
void updateLimitsAfter(HandlerContext& applet, int port, Axis axis) {
  switch (axis) {
    case Axis::Width: updateXoffsetLimit(applet, port); break;
    case Axis::Height: updateYoffsetLimit(applet, port); break;
    case Axis::XOffset: updateWidthLimit(applet, port); break;
    case Axis::YOffset: updateHeightLimit(applet, port); break;
  }
}

}  // namespace region

int regionBanks(const HandlerContext& applet) {
  return applet.profile().frameBufferBanks;  // 1 .. keys::kMaxBanks (the profile is validated)
}

// The region getters answer from the port's stored values and do not read the design.
void getWidth(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).width, out);
}
void getHeight(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).height, out);
}
void getXOffset(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).xOffset, out);
}
void getYOffset(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).yOffset, out);
}

// To shorten the period to or below the selected image, lower the image first: with image 5
// selected, a period of 4 is refused.
void setImgSelectPeriod(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  int32_t period = value.i;
  // The check uses the unsigned view of the value, so -1 is seen as 4294967295 and fails the range
  // instead of passing as a small number.
  setField(pv.imgSelectPeriod, period, checkRange(int64_t{value.u}, 1, kMaxImgSelectPeriod), throwOnError, [&] {
    // The selected image must stay inside the period.
    if (static_cast<uint32_t>(pv.imgSelect) >= value.u) raise(kErrRange);
    designWriteU32(applet, keys::imgSelectPeriod(), port, value.u, port);
  });
}
void getImgSelectPeriod(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).imgSelectPeriod, out);
}

// Images count from 0, so a period of 4 allows 0 to 3. To select a later image, raise the period
// first.
void setImgSelect(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  int32_t select = value.i;
  setField(pv.imgSelect, select, checkRange(int64_t{value.u}, 0, kMaxImgSelect), throwOnError, [&] {
    // The fixed range is checked before this. Raising inside the write step keeps the design
    // untouched and lets setField restore the old selection.
    if (value.u >= static_cast<uint32_t>(pv.imgSelectPeriod)) raise(kErrRange);
    designWriteU32(applet, keys::imgSelectPhase(), port, value.u, port);
  });
}
void getImgSelect(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).imgSelect, out);
}

// The bounds are read inside the guarded call, so an error from reading them is dropped as well.
void updateWidthLimit(HandlerContext& applet, int port) {
  region::quietly([&] {
    setNodeMaxU32(applet, port, FG_WIDTH,
                  region::clampedRoom(region::boundsOf(applet, port).width,
                                      applet.portValues(port).xOffset, applet.profile().minWidth));
  });
}
void updateHeightLimit(HandlerContext& applet, int port) {
  region::quietly([&] {
    setNodeMaxU32(applet, port, FG_HEIGHT,
                  region::clampedRoom(region::boundsOf(applet, port).height,
                                      applet.portValues(port).yOffset, applet.profile().minHeight));
  });
}
void updateXoffsetLimit(HandlerContext& applet, int port) {
  region::quietly([&] {
    // An offset's minimum is 0, so a region as wide as the bound, or wider, publishes 0 as its
    // largest x offset.
    setNodeMaxU32(applet, port, FG_XOFFSET,
                  region::clampedRoom(region::boundsOf(applet, port).width,
                                      applet.portValues(port).width, 0));
  });
}
void updateYoffsetLimit(HandlerContext& applet, int port) {
  region::quietly([&] {
    setNodeMaxU32(applet, port, FG_YOFFSET,
                  region::clampedRoom(region::boundsOf(applet, port).height,
                                      applet.portValues(port).height, 0));
  });
}

}  // namespace qx
