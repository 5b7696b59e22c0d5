#include "params/Generator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "context/HandlerContext.h"
#include "describe/TextNumbers.h"
#include "design/GenRegisters.h"
#include "params/Camera.h"
#include "params/Contract.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace {

constexpr double kHalfMaxFrequency = kGenFrequencyMax / 2;
// The lowest frequency minimum a set publishes: the next whole MHz above a
// positive bound.
constexpr double kLowestFrequencyMinimum = 1.0;
constexpr int64_t kMaxTicks = 65535;

void putInt(void* out, int32_t v) {
  if (out == nullptr) raise(kErrInvalidParameter);
  std::memcpy(out, &v, sizeof v);
}

uint32_t widthDivisor(const HandlerContext& applet) {
  uint32_t d = applet.profile().genWidthDivisor;
  return d == 0 ? 1u : d;
}

void writeWidths(HandlerContext& applet, uint32_t width, uint32_t lineGap) {
  applet.genRegisters().require({GenReg::Width, GenReg::LineWidth});
  uint32_t d = widthDivisor(applet);
  // Register units per pixel group: both values are at most 65535, so the
  // products stay within 32 bits for any factor the applets use.
  uint64_t factor = applet.profile().genWidthFactor == 0 ? 1u : applet.profile().genWidthFactor;
  const uint64_t oldWidth = applet.genRegisters().cached(GenReg::Width);
  applet.genRegisters().write(GenReg::Width, uint64_t{width} * factor / d);
  try {
    applet.genRegisters().write(GenReg::LineWidth, (uint64_t{width} + lineGap) * factor / d);
  } catch (int) {
    // The setter puts its parameter back: the width register goes back too,
    // so that the parameter, the register cache and the board agree (best
    // effort; a refusal there keeps the cache at what the board took).
    applet.genRegisters().write(GenReg::Width, oldWidth, false);
    throw;
  }
}

void writeTicks(HandlerContext& applet, uint32_t accuracy, double frequency) {
  GenTicks t = computeGenTicks(accuracy, frequency);
  if (t.code != kOk) raise(t.code);
  applet.genRegisters().require({GenReg::Active, GenReg::Passive});
  applet.genRegisters().write(GenReg::Active, static_cast<uint64_t>(t.active - 1));
  applet.genRegisters().write(GenReg::Passive, static_cast<uint64_t>(t.passive - 1));
}

void setTap(HandlerContext& applet, int tap, ParamValue value, bool throwOnError) {
  int32_t v = value.i;
  setField(applet.gen().genTap[tap], v, checkEnum(onOffTable, v), throwOnError, [&] {
    uint64_t mask = applet.genRegisters().cached(GenReg::Mask);
    uint64_t bit = uint64_t{1} << tap;
    applet.genRegisters().write(GenReg::Mask, v == 1 ? (mask | bit) : (mask & ~bit));
  });
}

void getCachedPlusOne(HandlerContext& applet, GenReg reg, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  uint32_t v = static_cast<uint32_t>(applet.genRegisters().cached(reg)) + 1u;
  std::memcpy(out, &v, sizeof v);
}

template <typename F>
void quietly(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

GenTicks computeGenTicks(uint32_t accuracy, double frequencyMHz) {
  GenTicks t{kErrNotSupported, 0, 0};
  double x = static_cast<double>(accuracy) * frequencyMHz / kGenFrequencyMax + 0.5;
  // Checked before any conversion: a frequency that is not a number (or a
  // result outside the tick range) has no tick counts.
  if (!std::isfinite(x) || x < 1.0 || x >= static_cast<double>(kMaxTicks + 1)) return t;
  int64_t active = static_cast<int64_t>(x);
  int64_t passive = static_cast<int64_t>(accuracy) - active;
  // No passive tick is a valid period (every tick active, as at 125 MHz):
  // its register then holds the count less one, all bits set.
  if (active < 1 || active > kMaxTicks || passive < 0 || passive > kMaxTicks) return t;
  t.code = kOk;
  t.active = active;
  t.passive = passive;
  return t;
}

double genFreqMinimum(uint32_t accuracy) {
  return std::ceil(kHalfMaxFrequency / static_cast<double>(accuracy));
}
double genAccuracyMinimum(double frequencyMHz) {
  // Not-a-number stays so (and is refused by the tick check).
  return std::ceil(kHalfMaxFrequency / frequencyMHz);
}

void setGenEnable(HandlerContext& applet, int, ParamValue value, bool throwOnError) {
  int32_t v = value.i;
  setField(applet.gen().genEnable, v, checkEnum(genSourceTable, v), throwOnError, [&] {
    applet.genRegisters().write(GenReg::Enable, value.u);
    // The generator feeds camera port 0's pipeline; port 1's routing follows
    // the generator state the next time its camera type is set.
    writeTripleTapRouting(applet, 0, applet.portValues(0).cameraLinkCamType, v);
  });
}
void getGenEnable(HandlerContext& applet, int, void* out) { getField(applet.gen().genEnable, out); }

void setGenStart(HandlerContext& applet, int, ParamValue value, bool throwOnError) {
  int32_t v = value.i;
  setField(applet.gen().genStart, v, checkEnum(onOffTable, v), throwOnError,
           [&] { applet.genRegisters().write(GenReg::Start, value.u); });
}
void getGenStart(HandlerContext& applet, int, void* out) { getField(applet.gen().genStart, out); }

void setGenWidth(HandlerContext& applet, int, ParamValue value, bool throwOnError) {
  GenValues& g = applet.gen();
  setField(g.genWidth, value.i, checkRange(int64_t{value.u}, 0, kGenSizeMax), throwOnError,
           [&] { writeWidths(applet, value.u, static_cast<uint32_t>(g.genLineGap)); });
}
void getGenWidth(HandlerContext& applet, int, void* out) { getField(applet.gen().genWidth, out); }

void setGenLineGap(HandlerContext& applet, int, ParamValue value, bool throwOnError) {
  GenValues& g = applet.gen();
  setField(g.genLineGap, value.i, checkRange(int64_t{value.u}, 0, kGenSizeMax), throwOnError,
           [&] { writeWidths(applet, static_cast<uint32_t>(g.genWidth), value.u); });
}
void getGenLineGap(HandlerContext& applet, int, void* out) {
  getField(applet.gen().genLineGap, out);
}

void setGenHeight(HandlerContext& applet, int, ParamValue value, bool throwOnError) {
  setField(applet.gen().genHeight, value.i, checkRange(int64_t{value.u}, 0, kGenSizeMax),
           throwOnError, [&] {
             // Lines less one, in 32 bits: 0 gives all 32 bits set.
             applet.genRegisters().write(GenReg::Height, uint32_t{value.u - 1u});
           });
}
void getGenHeight(HandlerContext& applet, int, void* out) { getField(applet.gen().genHeight, out); }

void setGenFreq(HandlerContext& applet, int, ParamValue value, bool throwOnError) {
  GenValues& g = applet.gen();
  double f = value.d;
  // A set takes frequencies from the next whole MHz above 62.5 / accuracy,
  // while the accuracy's own check takes every accuracy that gives an active
  // tick (accuracy x frequency >= 62.5): an accuracy lowered after the
  // frequency leaves a pair that the set's bound would refuse.  A
  // configuration load checks with the accuracy's bound, so such a pair
  // loads back; no set takes a frequency below 1 MHz, and neither does a load.
  const double minimum =
      applet.loadingConfiguration()
          ? std::max(kLowestFrequencyMinimum, kHalfMaxFrequency / static_cast<double>(g.genAccuracy))
          : genFreqMinimum(g.genAccuracy);
  // A file keeps 12 digits, which can put a frequency set at that bound just
  // below it: a loaded number that reads as the bound is the bound, so the
  // ticks are the ones the set gave.
  if (applet.loadingConfiguration() && f < minimum &&
      textnum::asWritten(f) == textnum::asWritten(minimum))
    f = minimum;
  // Not-a-number passes these comparisons and is refused by the tick check.
  int rc = (f < minimum || f > kGenFrequencyMax) ? kErrRange : kOk;
  if (setField(g.genFreq, f, rc, throwOnError, [&] { writeTicks(applet, g.genAccuracy, f); }))
    updateGenAccuracyLimit(applet);
}
void getGenFreq(HandlerContext& applet, int, void* out) { getField(applet.gen().genFreq, out); }

void setGenAccuracy(HandlerContext& applet, int, ParamValue value, bool throwOnError) {
  GenValues& g = applet.gen();
  uint32_t a = value.u;
  double minimum = genAccuracyMinimum(g.genFreq);
  int rc = (static_cast<double>(a) < minimum || a > kGenAccuracyMax) ? kErrRange : kOk;
  if (setField(g.genAccuracy, a, rc, throwOnError, [&] { writeTicks(applet, a, g.genFreq); }))
    updateGenFreqLimit(applet);
}
void getGenAccuracy(HandlerContext& applet, int, void* out) {
  getField(applet.gen().genAccuracy, out);
}

void setGenTap1(HandlerContext& a, int, ParamValue v, bool t) { setTap(a, 0, v, t); }
void setGenTap2(HandlerContext& a, int, ParamValue v, bool t) { setTap(a, 1, v, t); }
void setGenTap3(HandlerContext& a, int, ParamValue v, bool t) { setTap(a, 2, v, t); }
void setGenTap4(HandlerContext& a, int, ParamValue v, bool t) { setTap(a, 3, v, t); }
void getGenTap1(HandlerContext& a, int, void* out) { getField(a.gen().genTap[0], out); }
void getGenTap2(HandlerContext& a, int, void* out) { getField(a.gen().genTap[1], out); }
void getGenTap3(HandlerContext& a, int, void* out) { getField(a.gen().genTap[2], out); }
void getGenTap4(HandlerContext& a, int, void* out) { getField(a.gen().genTap[3], out); }

void setGenRoll(HandlerContext& applet, int, ParamValue value, bool throwOnError) {
  setField(applet.gen().genRoll, value.i, checkRange(int64_t{value.u}, 0, kGenRollMax), throwOnError,
           [&] { applet.genRegisters().write(GenReg::Roll, value.u); });
}
void getGenRoll(HandlerContext& applet, int, void* out) { getField(applet.gen().genRoll, out); }

void getGenActive(HandlerContext& applet, int, void* out) {
  getCachedPlusOne(applet, GenReg::Active, out);
}
void getGenPassive(HandlerContext& applet, int, void* out) {
  getCachedPlusOne(applet, GenReg::Passive, out);
}
void getGenLineWidth(HandlerContext& applet, int, void* out) {
  const GenValues& g = applet.gen();
  putInt(out, static_cast<int32_t>(static_cast<uint32_t>(g.genWidth) +
                                   static_cast<uint32_t>(g.genLineGap)));
}

void updateGenFreqLimit(HandlerContext& applet) {
  double minimum = genFreqMinimum(applet.gen().genAccuracy);
  if (!(minimum < DBL_MAX)) minimum = DBL_MAX;
  for (int port = 0; port < applet.portCount(); ++port)
    quietly([&] { setNodeMinDouble(applet, port, FG_GEN_FREQ, minimum); });
}

void updateGenAccuracyLimit(HandlerContext& applet) {
  double minimum = genAccuracyMinimum(applet.gen().genFreq);
  // A stored frequency is at least 1 MHz, so the minimum is small; clamp anyway.
  uint32_t m = 0;
  if (minimum >= 4294967295.0) m = 0xFFFFFFFFu;
  else if (minimum > 0) m = static_cast<uint32_t>(minimum);
  for (int port = 0; port < applet.portCount(); ++port)
    quietly([&] { setNodeMinU32(applet, port, FG_GEN_ACCURACY, m); });
}

}  // namespace qx
