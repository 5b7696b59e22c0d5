#include "params/ShadingAccess.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <new>

#include "context/HandlerContext.h"
#include "params/Contract.h"
#include "params/PortValues.h"
#include "params/Shading.h"
#include "platform/Locks.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace {

using kova::templates::platform::CriticalSectionGuard;

// Called with the shading-access lock held: the state the object was created
// with, or null when the pointer is not a live object of this applet.
const ShadingAccessState* liveState(HandlerContext& applet, ShadingAccess* access) {
  if (access == nullptr) return nullptr;
  auto& live = applet.shadingAccesses().live;
  auto it = live.find(access);
  return it == live.end() ? nullptr : &it->second;
}

// Pixel x and channel c name a record: inside the object's public width and
// channels, and inside the records it was created with.
bool inLine(const ShadingAccess* access, const ShadingAccessState& state, int x, int channel) {
  return access->active && x >= 0 && x < access->width && x < state.width && channel >= 0 &&
         channel < access->channels && channel < state.channels;
}

int setLineValue(HandlerContext& applet, ShadingAccess* access, int x, int channel,
                 float value, bool gain) {
  std::lock_guard<std::mutex> lock(applet.shadingAccesses().lock);
  const ShadingAccessState* state = liveState(applet, access);
  if (state == nullptr || !inLine(access, *state, x, channel)) return kErrInvalidParameter;
  // A value that is not a number has no coefficient.  The infinities are
  // taken: the commit makes them the largest coefficient and 0, as it does
  // with any value beyond the coefficient's range.
  if (std::isnan(value)) return kErrRange;
  ShadingLineRecord& r = state->record(x, channel);
  if (gain) {
    r.multValue = value;
    r.multDirty = 1;
  } else {
    r.subValue = value;
    r.subDirty = 1;
  }
  return kOk;
}

// Commits the records of one line into the planes (T: their element type).
// The object's public description matches `state` (checked by the caller).
template <typename T>
void commitLine(const AppletProfile& p, const ShadingAccessState& state,
                int line, int32_t pattern, T* sub, T* mult) {
  const int planeChannels = p.shadingChannels == 3 ? 3 : 1;
  const size_t rowStart = static_cast<size_t>(line) * p.shadingPlaneWidth * planeChannels;
  const int chans = state.channels;
  // With dead-pixel marking the offset plane's largest value is the marker:
  // ordinary offsets stop one below it and a fixed-pattern-noise pixel gets it.
  const bool marking = p.shadingDeadPixels;
  const uint32_t marker = (1u << std::clamp(state.subBits, 1, 16)) - 1u;
  auto commit = [&](const ShadingLineRecord& r, size_t element) {
    if (r.subDirty) {
      uint32_t v = shadingLineCoefficient(r.subValue, state.subFractionBits, state.subBits);
      sub[element] = static_cast<T>(marking ? std::min(v, marker - 1u) : v);
    }
    if (marking && r.fpnDirty && r.fixedPatternNoise != 0) sub[element] = static_cast<T>(marker);
    if (r.multDirty)
      mult[element] = static_cast<T>(
          shadingLineCoefficient(r.multValue, state.multFractionBits, state.multBits));
  };
  for (int32_t x = 0; x < state.width; ++x) {
    const size_t pixel = rowStart + static_cast<size_t>(x) * planeChannels;
    if (chans == 1) {
      for (int c = 0; c < planeChannels; ++c) commit(state.lines[static_cast<size_t>(x)], pixel + c);
    } else if (planeChannels == 1) {
      // One plane sample per pixel: the record of the pixel's Bayer colour.
      int c = bayerColorIndex(static_cast<uint32_t>(x), static_cast<uint32_t>(line), pattern);
      commit(state.record(x, c), pixel);
    } else {
      // Line channel c fills plane channel c, the sample that channel c of a
      // reference image fills (records are stored from the last channel, so
      // the record of channel c is 3x + 2 - c).
      for (int c = 0; c < 3; ++c) commit(state.record(x, c), pixel + c);
    }
  }
  const size_t records = state.records();
  for (size_t i = 0; i < records; ++i) state.lines[i] = ShadingLineRecord();
}

}  // namespace

uint32_t shadingLineCoefficient(float value, int fractionBits, int bits) {
  const float scaled = value * static_cast<float>(uint64_t{1} << fractionBits);
  const double v = static_cast<double>(scaled) + 0.5;
  const uint32_t maxValue = (1u << bits) - 1u;
  if (std::isnan(v)) return 0;
  if (!(v < static_cast<double>(maxValue) + 1.0)) return maxValue;  // also +inf
  if (!(v >= 0.0)) return 0;                                         // also -inf
  return static_cast<uint32_t>(v);
}

ShadingAccess* createShadingAccess(HandlerContext& applet, int port) {
  const AppletProfile& p = applet.profile();
  if (!p.hasShading || port < 0 || port >= applet.portCount()) return nullptr;
  CriticalSectionGuard planes(applet.lock());
  try {
    resetShadingOffsetPlane(applet, port);
    resetShadingGainPlane(applet, port);
  } catch (int) {
    return nullptr;
  }
  std::unique_ptr<ShadingAccess> access(new (std::nothrow) ShadingAccess);
  if (!access) return nullptr;
  const ShadingPlaneFormat f = shadingPlaneFormat(applet);
  access->width = static_cast<int32_t>(f.width);
  access->height = static_cast<int32_t>(f.height);
  access->channels = f.channels;
  access->subBits = f.bits;
  access->subFractionBits = p.shadingOffsetFractionBits;
  access->multBits = f.bits;
  access->multFractionBits = p.shadingGainFractionBits;
  PortValues& pv = applet.portValues(port);
  access->subPlane = const_cast<void*>(pv.shadingOffsetPlane.data());
  access->multPlane = const_cast<void*>(pv.shadingGainPlane.data());
  access->completion = &uploadShadingCoefficients;
  access->port = port;
  ShadingAccessState state;
  state.width = access->width;
  state.channels = access->channels;
  state.subBits = access->subBits;
  state.subFractionBits = access->subFractionBits;
  state.multBits = access->multBits;
  state.multFractionBits = access->multFractionBits;
  state.lines.reset(new (std::nothrow) ShadingLineRecord[state.records()]());
  if (!state.lines) return nullptr;
  access->lines = state.lines.get();
  state.port = port;
  state.completion = access->completion;
  try {
    std::lock_guard<std::mutex> lock(applet.shadingAccesses().lock);
    applet.shadingAccesses().live.emplace(access.get(), std::move(state));
  } catch (...) {
    return nullptr;
  }
  return access.release();
}

void freeAllShadingAccess(HandlerContext& applet) {
  std::lock_guard<std::mutex> lock(applet.shadingAccesses().lock);
  for (auto& live : applet.shadingAccesses().live) delete live.first;
  applet.shadingAccesses().live.clear();
}

int freeShadingAccess(HandlerContext& applet, ShadingAccess* access) {
  {
    std::lock_guard<std::mutex> lock(applet.shadingAccesses().lock);
    if (liveState(applet, access) == nullptr) return kErrInvalidParameter;
    applet.shadingAccesses().live.erase(access);
  }
  delete access;  // no other call can reach it any more
  return kOk;
}

int setShadingSubValue(HandlerContext& applet, ShadingAccess* access, int x, int channel,
                       float value) {
  return setLineValue(applet, access, x, channel, value, false);
}

int setShadingMultValue(HandlerContext& applet, ShadingAccess* access, int x, int channel,
                        float value) {
  return setLineValue(applet, access, x, channel, value, true);
}

int setShadingFixedPatternNoise(HandlerContext& applet, ShadingAccess* access, int x,
                                int channel, int on) {
  std::lock_guard<std::mutex> lock(applet.shadingAccesses().lock);
  const ShadingAccessState* state = liveState(applet, access);
  if (state == nullptr || !inLine(access, *state, x, channel)) return kErrInvalidParameter;
  ShadingLineRecord& r = state->record(x, channel);
  r.fixedPatternNoise = on != 0 ? 1 : 0;
  r.fpnDirty = 1;
  return kOk;
}

int shadingMaxLine(HandlerContext& applet, ShadingAccess* access) {
  std::lock_guard<std::mutex> lock(applet.shadingAccesses().lock);
  if (liveState(applet, access) == nullptr || !access->active) return kErrInvalidParameter;
  return access->height;
}

int takeShadingAccess(HandlerContext& applet, ShadingAccess* access) {
  std::lock_guard<std::mutex> lock(applet.shadingAccesses().lock);
  if (liveState(applet, access) == nullptr || access->active) return kErrInvalidParameter;
  access->active = true;
  return kOk;
}

int giveBackShadingAccess(HandlerContext& applet, ShadingAccess* access) {
  // The upload reads the port's planes, which parameter sets change under
  // the applet lock.
  CriticalSectionGuard planes(applet.lock());
  void (*completion)(HandlerContext&, int) = nullptr;
  int port = 0;
  {
    std::lock_guard<std::mutex> lock(applet.shadingAccesses().lock);
    const ShadingAccessState* state = liveState(applet, access);
    if (state == nullptr || !access->active) return kErrInvalidParameter;
    access->active = false;
    completion = state->completion;
    port = state->port;
  }
  if (completion == nullptr) return kOk;
  try {
    completion(applet, port);
  } catch (int code) {
    return code;
  } catch (const std::bad_alloc&) {
    return kErrAllocation;
  }
  return kOk;
}

int commitShadingLine(HandlerContext& applet, ShadingAccess* access, int line) {
  // The planes and the port's Bayer pattern belong to the parameter sets,
  // which run under the applet lock.
  CriticalSectionGuard planes(applet.lock());
  std::lock_guard<std::mutex> lock(applet.shadingAccesses().lock);
  const ShadingAccessState* state = liveState(applet, access);
  if (state == nullptr || !access->active) return kErrInvalidParameter;
  const AppletProfile& p = applet.profile();
  // The object's public description must still be the one it was created
  // with: its records hold width x channels values of that format.
  if (line < 0 || static_cast<uint32_t>(line) >= p.shadingPlaneHeight || line >= access->height ||
      !state->describes(*access) || state->width < 0 ||
      static_cast<uint32_t>(state->width) > p.shadingPlaneWidth ||
      (state->channels != 1 && state->channels != 3))
    return kErrRange;
  // The planes of the port may have been created after this object; use the current ones.
  PortValues& pv = applet.portValues(state->port);
  if (!pv.shadingOffsetPlane || !pv.shadingGainPlane) return kErrRange;
  if (pv.shadingOffsetPlane.elementBytes() == 1)
    commitLine(p, *state, line, pv.bayerInit, pv.shadingOffsetPlane.as<uint8_t>(),
               pv.shadingGainPlane.as<uint8_t>());
  else
    commitLine(p, *state, line, pv.bayerInit, pv.shadingOffsetPlane.as<uint16_t>(),
               pv.shadingGainPlane.as<uint16_t>());
  return kOk;
}

}  // namespace qx
