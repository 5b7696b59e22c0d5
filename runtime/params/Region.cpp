#include "params/Region.h"

#include <algorithm>
#include <cstdint>

#include "capcore5.h"
#include "frame/FgQeWrapperImpl.h"
#include "params/Bayer.h"
#include "params/Contract.h"
#include "params/HandlerKeys.h"
#include "params/ParameterIds.h"

namespace qx {

namespace {

using keys::BufferField;

void writeBanks(FgQeWrapperImpl& applet, int port, BufferField field, uint32_t value) {
  for (int bank = 0; bank < regionBanks(applet); ++bank)
    designWriteU32(applet, keys::buffer(bank, field), port, value, port);
}

void writeShading(FgQeWrapperImpl& applet, int port, const DesignKey& key, uint32_t value) {
  designWriteU32(applet, key, port, value, port);
  designWriteU32(applet, keys::shadingUpdateRoi(), port, 1u, port);
}

uint32_t shadingUnit(const AppletProfile& p) {
  return p.shadingWindowUnit == 0 ? 1u : p.shadingWindowUnit;
}

// Range first (-6000), then the step (-7080); all in wide signed arithmetic.
int checkSize(int64_t value, int64_t lo, int64_t hi, uint32_t step) {
  int rc = checkRange(value, lo, hi);
  return rc != kOk ? rc : checkStep(value, step);
}

// Runs a limit update and drops whatever it raises.
template <typename F>
void quietly(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

int regionBanks(const FgQeWrapperImpl& applet) {
  return std::clamp(applet.profile().frameBufferBanks, 1, keys::kMaxBanks);
}

void setWidth(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  uint32_t w = value.u;
  int64_t room = int64_t{p.maxWidth} - pv.xOffset;
  int rc = checkSize(w, p.minWidth, room, p.widthStep);
  if (setField(pv.width, w, rc, throwOnError, [&] {
        writeBanks(applet, port, BufferField::XLength, w);
        if (p.hasShading) {
          int64_t window = std::max<int64_t>(0, std::min<int64_t>(w, room));
          writeShading(applet, port, keys::shadingXLength(),
                       static_cast<uint32_t>(window / shadingUnit(p)));
        }
      }))
    updateXoffsetLimit(applet, port);
}
void getWidth(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).width, out);
}

void setHeight(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  uint32_t h = value.u;
  int64_t room = int64_t{p.maxHeight} - pv.yOffset;
  int rc = checkSize(h, p.minHeight, room, p.heightStep);
  if (setField(pv.height, h, rc, throwOnError, [&] {
        writeBanks(applet, port, BufferField::YLength, h);
        if (p.hasShading) {
          int64_t window = std::max<int64_t>(0, std::min<int64_t>(h, room));
          writeShading(applet, port, keys::shadingYLength(), static_cast<uint32_t>(window));
        }
      }))
    updateYoffsetLimit(applet, port);
}
void getHeight(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).height, out);
}

void setXOffset(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  uint32_t x = value.u;
  int rc = checkSize(x, 0, int64_t{p.maxWidth} - pv.width, p.xOffsetStep);
  if (setField(pv.xOffset, x, rc, throwOnError, [&] {
        writeBanks(applet, port, BufferField::XOffset, x);
        if (p.hasBayer) applyBayerPattern(applet, port, pv.appliedBayerPattern);
        if (p.hasShading) {
          // The window keeps at least the smallest width inside the plane.
          int64_t last = std::max<int64_t>(0, int64_t{p.maxWidth} - p.minWidth);
          int64_t start = std::min<int64_t>(x, last);
          writeShading(applet, port, keys::shadingXOffset(),
                       static_cast<uint32_t>(start / shadingUnit(p)));
        }
      }))
    updateWidthLimit(applet, port);
}
void getXOffset(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).xOffset, out);
}

void setYOffset(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError) {
  const AppletProfile& p = applet.profile();
  PortValues& pv = applet.portValues(port);
  uint32_t y = value.u;
  int rc = checkSize(y, 0, int64_t{p.maxHeight} - pv.height, p.yOffsetStep);
  if (setField(pv.yOffset, y, rc, throwOnError, [&] {
        writeBanks(applet, port, BufferField::YOffset, y);
        if (p.hasBayer) applyBayerPattern(applet, port, pv.appliedBayerPattern);
        if (p.hasShading) {
          int64_t last = std::max<int64_t>(0, int64_t{p.maxHeight} - p.minHeight);
          writeShading(applet, port, keys::shadingYOffset(),
                       static_cast<uint32_t>(std::min<int64_t>(y, last)));
        }
      }))
    updateHeightLimit(applet, port);
}
void getYOffset(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).yOffset, out);
}

void setImgSelectPeriod(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  int32_t period = value.i;
  setField(pv.imgSelectPeriod, period, checkRange(int64_t{value.u}, 1, 256), throwOnError, [&] {
    // The selected image must stay inside the period.
    if (static_cast<uint32_t>(pv.imgSelect) >= value.u) raise(kErrRange);
    designWriteU32(applet, keys::imgSelectPeriod(), port, value.u, port);
  });
}
void getImgSelectPeriod(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).imgSelectPeriod, out);
}

void setImgSelect(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  int32_t select = value.i;
  setField(pv.imgSelect, select, checkRange(int64_t{value.u}, 0, 255), throwOnError, [&] {
    if (value.u >= static_cast<uint32_t>(pv.imgSelectPeriod)) raise(kErrRange);
    designWriteU32(applet, keys::imgSelectPhase(), port, value.u, port);
  });
}
void getImgSelect(FgQeWrapperImpl& applet, int port, void* out) {
  getField(applet.portValues(port).imgSelect, out);
}

namespace {
uint32_t room(uint32_t limit, uint32_t used) { return used >= limit ? 0u : limit - used; }
}  // namespace

void updateWidthLimit(FgQeWrapperImpl& applet, int port) {
  quietly([&] {
    setNodeMaxU32(applet, port, FG_WIDTH,
                  room(applet.profile().maxWidth, applet.portValues(port).xOffset));
  });
}
void updateHeightLimit(FgQeWrapperImpl& applet, int port) {
  quietly([&] {
    setNodeMaxU32(applet, port, FG_HEIGHT,
                  room(applet.profile().maxHeight, applet.portValues(port).yOffset));
  });
}
void updateXoffsetLimit(FgQeWrapperImpl& applet, int port) {
  quietly([&] {
    setNodeMaxU32(applet, port, FG_XOFFSET,
                  room(applet.profile().maxWidth, applet.portValues(port).width));
  });
}
void updateYoffsetLimit(FgQeWrapperImpl& applet, int port) {
  quietly([&] {
    setNodeMaxU32(applet, port, FG_YOFFSET,
                  room(applet.profile().maxHeight, applet.portValues(port).height));
  });
}

}  // namespace qx
