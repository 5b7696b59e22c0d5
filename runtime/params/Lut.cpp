/*
 * Builds a camera port's lookup tables and writes them to the design, either from the processing
 * values, from a custom file or one entry at a time. The profile's kneeLut flag splits nearly
 * every path: per-channel integer tables on one side, one list of floating-point base points on
 * the other. PortValues holds the state both share: the LUT type, the tables and the last computed
 * curve. Whole-table changes are built in a local copy, uploaded by commitTables or commitKnee,
 * and stored in the port only after that. The setters hand setField a callback that uploads or
 * saves, and most callbacks read the port's values, so the new value must be stored before the
 * callback runs.
 */
#include "params/Lut.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "capcore5.h"
#include "context/AccessMode.h"
#include "context/HandlerContext.h"
#include "describe/LutFile.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/HandlerKeys.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace {

// Only these two types lead to an upload in this code. With another accepted type, setLutType
// still adjusts the node access, but applyProcessedLut returns without writing.
constexpr int32_t kLutTypeCustom = 0;
constexpr int32_t kLutTypeProcessing = 3;

// The upper limit of 3 matches PortValues::lut and the local Tables arrays, which hold three
// vectors each, so a loop up to this count stays inside them.
int channelCount(const HandlerContext& applet) {
  int c = applet.profile().lutChannels;
  return c < 1 ? 1 : c > 3 ? 3 : c;
}

size_t entryCount(const HandlerContext& applet) {
  int n = applet.profile().lutEntries;
  return n < 1 ? 1u : static_cast<size_t>(n);
}

// The shift is done in 64 bits so that 32 output bits give 2^32 - 1 instead of overflowing. 12
// bits give 4095.
uint64_t maxEntryValue(const HandlerContext& applet) {
  int bits = applet.profile().lutOutputBits;
  if (bits < 1) bits = 1;
  if (bits > 32) bits = 32;
  return (uint64_t{1} << bits) - 1;
}

// The port's table of a channel, sized to the applet's geometry.
std::vector<uint32_t>& table(HandlerContext& applet, int port, int channel) {
  std::vector<uint32_t>& t = applet.portValues(port).lut[channel];
  // Sizing happens on access: entries already there keep their values and added ones are 0. Going
  // through this function therefore guarantees entryCount entries, which the index checks in
  // setEntry and getEntry rely on.
  if (t.size() != entryCount(applet)) t.resize(entryCount(applet), 0u);
  return t;
}

void putInt(void* out, int32_t v) {
  if (out == nullptr) raise(kErrInvalidParameter);
  std::memcpy(out, &v, sizeof v);
}

// The callback recomputes from the port's fields, not from `value`, so it depends on `field`
// already holding the new value. While the LUT type is not processing, applyProcessedLut does
// nothing and the value waits in the port until setLutType selects processing.
void setProcessingValue(HandlerContext& applet, int port, double& field, double value,
                        double lo, double hi, bool throwOnError) {
  setField(field, value, checkRange(value, lo, hi), throwOnError,
           [&] { applyProcessedLut(applet, port); });
}

// Changes one entry without sending the whole table. The checks come before the table is touched:
// with 256 entries of 8 bits, index 255 and value 255 pass, 256 for either is a range error. A
// refused record is raised or silently dropped, depending on throwOnError, and writes nothing.
void setEntry(HandlerContext& applet, int port, int channel, ParamValue value,
              bool throwOnError) {
  const auto* record = static_cast<const FieldEntryRecord*>(value.p);
  int rc = kOk;
  if (record == nullptr || record->index >= entryCount(applet) ||
      record->value > maxEntryValue(applet))
    rc = kErrRange;
  if (rc != kOk) {
    if (throwOnError) raise(rc);
    return;
  }
  std::vector<uint32_t>& t = table(applet, port, channel);
  setField(t[record->index], record->value, kOk, throwOnError, [&] {
    designWrite(applet, keys::lutChannel(channelCount(applet), channel), port, record, port,
                FG_VT_FIELD_ENTRY, true);
  });
}

// The record is both input and output: the caller fills in the index and gets the value back in
// the same record. The dereference after the check relies on raise not returning.
void getEntry(HandlerContext& applet, int port, int channel, void* out) {
  auto* record = static_cast<FieldEntryRecord*>(out);
  if (record == nullptr || record->index >= entryCount(applet)) raise(kErrInvalidParameter);
  record->value = table(applet, port, channel)[record->index];
}


// ---- knee LUT: 2^bits segments given by their start and end points.

size_t kneePointCount(const HandlerContext& applet) {
  // n segments share their inner points, so they need n + 1 of them: 2 bits give 4 segments and 5
  // points, with indices 0 to 4.
  int bits = applet.profile().kneeBasePointBits;
  if (bits < 1) bits = 1;
  if (bits > 16) bits = 16;
  return (size_t{1} << bits) + 1;
}

std::vector<double>& kneeTable(HandlerContext& applet, int port) {
  std::vector<double>& t = applet.portValues(port).kneeLut;
  if (t.size() != kneePointCount(applet)) t.resize(kneePointCount(applet), 0.0);
  return t;
}

// Segment k runs from base point k (start points) to base point k + 1 (end
// points).
void uploadKneeStart(HandlerContext& applet, int port, const std::vector<double>& t) {
  // With 5 points this sends points 0 to 3, and uploadKneeEnd sends points 1 to 4. Both write 4
  // elements, one for each segment.
  designWriteTable(applet, keys::kneeStartPoints(), port, t.data(),
                   static_cast<uint32_t>(t.size() - 1), port);
}
void uploadKneeEnd(HandlerContext& applet, int port, const std::vector<double>& t) {
  designWriteTable(applet, keys::kneeEndPoints(), port, t.data() + 1,
                   static_cast<uint32_t>(t.size() - 1), port);
}

// Uploads `next` as start and end points and only then makes it the port's
// table.  When the end points fail, the start points get the old table again
// (best effort) and the host's code is thrown.
void commitKnee(HandlerContext& applet, int port, std::vector<double>& next) {
  // A failure here leaves directly, with the port's table unchanged. The restore below works
  // because kneeTable still returns the old points until the swap at the end, after which `next`
  // holds the old ones.
  uploadKneeStart(applet, port, next);
  try {
    uploadKneeEnd(applet, port, next);
  } catch (int) {
    try {
      uploadKneeStart(applet, port, kneeTable(applet, port));
    } catch (int) {
      // best effort: the first code is the one reported
    }
    throw;
  }
  kneeTable(applet, port).swap(next);
}

// An inner base point lives in two places of the design, as the start of segment `index` and the
// end of segment `index - 1`. Both have to be written or neighbouring segments would no longer
// meet. With 5 points, index 2 writes start 2 and end 1, index 0 writes only start 0, and index 4
// only end 3.
void setKneePoint(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const auto* point = static_cast<const KneeLutPoint*>(value.p);
  const size_t count = kneePointCount(applet);
  const KneeRange range = kneeValueRange(applet.profile().kneePixelBits);
  // NaN fails both comparisons.
  if (point == nullptr || point->index >= count || !(point->value >= range.low) ||
      !(point->value <= range.high)) {
    if (throwOnError) raise(kErrRange);
    return;
  }
  const uint32_t index = point->index;
  const double newValue = point->value;
  std::vector<double>& t = kneeTable(applet, port);
  // Taken before setField, because the callback needs the previous value to put the start point
  // back when the end point's write fails.
  const double old = t[index];
  setField(t[index], newValue, kOk, throwOnError, [&] {
    const bool hasStart = index + 1 < count, hasEnd = index > 0;
    if (hasStart)
      designWriteKneePoint(applet, keys::kneeStartPoints(), port, newValue, index, port);
    if (!hasEnd) return;
    try {
      designWriteKneePoint(applet, keys::kneeEndPoints(), port, newValue, index - 1, port);
    } catch (int) {
      if (hasStart) {
        try {
          designWriteKneePoint(applet, keys::kneeStartPoints(), port, old, index, port);
        } catch (int) {
          // best effort
        }
      }
      // Rethrown so that setField learns of the failed write; an error of the restoring write
      // above is dropped in favour of this one.
      throw;
    }
  });
}

void getKneePoint(HandlerContext& applet, int port, void* out) {
  auto* point = static_cast<KneeLutPoint*>(out);
  if (point == nullptr || point->index >= kneePointCount(applet)) raise(kErrInvalidParameter);
  point->value = kneeTable(applet, port)[point->index];
}

}  // namespace

int lutInBits(const HandlerContext& applet) {
  size_t n = entryCount(applet);
  // Rounds up to the next power of two: 256 entries give 8 bits, 1000 give 10, a single entry
  // gives 0. The limit of 31 is enough, since the count comes from an int.
  int bits = 0;
  while ((size_t{1} << bits) < n && bits < 31) ++bits;
  return bits;
}

// With 8 bits in and out, gain 1, offset 0 and gamma 2, entry 64 is sqrt(64 / 255) * 255 = 127.75,
// rounded to 128; inverted it is 127. Arguments outside the accepted bit ranges return without
// writing, so the caller's buffer keeps what it held.
void computeLutCurve(uint32_t* table, int inBits, int outBits, double gain, double gamma,
                     double offset, int invert) {
  if (table == nullptr || inBits < 0 || inBits > 24 || outBits < 1 || outBits > 32) return;
  const size_t n = size_t{1} << inBits;
  const double m = static_cast<double>((uint64_t{1} << outBits) - 1);
  // A table of one entry would otherwise divide 0 by 0.
  const double last = n > 1 ? static_cast<double>(n - 1) : 1.0;
  // Zero and negative gammas are within the setter's range. Gamma 0 makes the exponent infinite,
  // so inputs below 1 go to 0 and exactly 1 stays 1. With gamma -1 an input of 0 gives infinity,
  // which the clamp below turns into full scale.
  const double exponent = 1.0 / gamma;
  for (size_t i = 0; i < n; ++i) {
    double v = (static_cast<double>(i) / last + offset) * gain;
    double e = 0.0;
    if (!(v < 0.0)) e = std::floor(std::pow(v, exponent) * m + 0.5);
    // Inversion precedes the clamp, so an entry whose input was negative, and hence 0, becomes
    // full scale, while an infinite one becomes minus infinity and then 0.
    if (invert == 1) e = m - e;
    // Clamp before converting: infinite and huge values saturate.
    if (!(e > 0.0)) e = 0.0;  // also not-a-number
    if (e > m) e = m;
    table[i] = static_cast<uint32_t>(e);
  }
}

// For 8 bits, high is 256 / 255, about 1.0039, and low about -0.0039.
KneeRange kneeValueRange(int pixelBits) {
  if (pixelBits < 1) pixelBits = 1;
  if (pixelBits > 32) pixelBits = 32;
  const double m = static_cast<double>((uint64_t{1} << pixelBits) - 1);
  const double x = std::ldexp(1.0, pixelBits) / m;
  return {1.0 - x, x};
}

// The last input lies just past full scale. With 2 base-point bits and 8 pixel bits the step is
// 64, so the inputs are 0, 64, 128, 192 and 256, each divided by 255. At gain 1, gamma 1 and
// offset 0 the last point stays 256 / 255, and inverted it is -1 / 255, the low end of the range.
void computeKneeCurve(double* out, int basePointBits, int pixelBits, double gain, double gamma,
                      double offset, int invert) {
  if (out == nullptr || basePointBits < 0 || basePointBits > 24 || pixelBits < basePointBits ||
      pixelBits < 1 || pixelBits > 32)
    return;
  const size_t n = size_t{1} << basePointBits;
  const double m = static_cast<double>((uint64_t{1} << pixelBits) - 1);
  const double step = std::ldexp(1.0, pixelBits - basePointBits);
  const double exponent = 1.0 / gamma;
  // The band of the last point, whose input is the range's top.
  const KneeRange band = kneeValueRange(pixelBits);
  double beforeLast = 0.0;  // the unlimited value of the point before the last
  for (size_t i = 0; i <= n; ++i) {
    const double x = static_cast<double>(i) * step / m;
    const double v = (x + offset) * gain;
    double y = v < 0.0 ? 0.0 : std::pow(v, exponent);
    if (std::isnan(y)) y = 0.0;
    if (i < n) {
      // Kept before the limiting below, since only the unlimited value shows whether this point
      // was cut.
      if (i == n - 1) beforeLast = y;
      if (y > 1.0) y = 1.0;
      if (y < 0.0) y = 0.0;
    } else {
      // The last point follows the curve inside the band 1 - x .. x and takes
      // the limit the point before it was cut to.
      if (y > band.high)
        y = band.high;
      else if (y < band.low)
        y = band.low;
      // Keeps the last segment flat once the curve has saturated. In the 5-point example with gain
      // 2, point 3 is 1.506 and is cut to 1; the last point then also becomes 1 instead of 256 /
      // 255, so the segment does not rise again.
      if (beforeLast > 1.0)
        y = 1.0;
      else if (beforeLast < 0.0)
        y = 0.0;
    }
    out[i] = invert == 1 ? 1.0 - y : y;
  }
}

namespace {

using Tables = std::vector<uint32_t>[3];

// The const_cast only fits the pointer to the record's field type; the record describes the whole
// table, with its length taken from the vector.
void uploadChannel(HandlerContext& applet, int port, int channel,
                   const std::vector<uint32_t>& t) {
  FieldAccessRecord record{};
  record.elementType = FG_VT_UINT32;
  record.count = static_cast<uint32_t>(t.size());
  record.data = const_cast<uint32_t*>(t.data());
  designWrite(applet, keys::lutChannel(channelCount(applet), channel), port, &record, port,
              FG_VT_FIELD, true);
}

// Uploads `next` channel by channel and only then makes it the port's tables,
// so that tables and hardware never disagree.  When a channel's write fails,
// the channels already written get their old tables again (best effort) and
// the host's code is thrown.
void commitTables(HandlerContext& applet, int port, Tables& next) {
  const int channels = channelCount(applet);
  for (int c = 0; c < channels; ++c) {
    try {
      uploadChannel(applet, port, c, next[c]);
    } catch (int) {
      // If channel 2 fails, channels 0 and 1 are written back. Their old contents are still in the
      // port because the swaps wait in a loop of their own until every upload has succeeded.
      for (int w = 0; w < c; ++w) {
        try {
          uploadChannel(applet, port, w, table(applet, port, w));
        } catch (int) {
          // best effort: the first code is the one reported
        }
      }
      throw;
    }
  }
  for (int c = 0; c < channels; ++c) table(applet, port, c).swap(next[c]);
}

// Whether the port's kept curve was computed from these bits and the port's
// processing values.  The values are compared bit for bit, so the curve kept
// is exactly the one they give.
bool keptCurveFits(const PortValues& pv, int inBits, int outBits) {
  const PortValues::LutCurve& kept = pv.lutCurve;
  // A bitwise comparison treats 0.0 and -0.0 as different, which costs at most a needless
  // computation, and a not-a-number as equal to itself when its bits match.
  auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  return kept.valid && kept.inBits == inBits && kept.outBits == outBits &&
         same(kept.offset, pv.processingOffset) && same(kept.gain, pv.processingGain) &&
         same(kept.gamma, pv.processingGamma) && kept.invert == pv.processingInvert;
}

// Records the values the port's kept curve is now computed from.
void keepCurveInputs(PortValues& pv, int inBits, int outBits) {
  PortValues::LutCurve& kept = pv.lutCurve;
  kept.inBits = inBits;
  kept.outBits = outBits;
  kept.offset = pv.processingOffset;
  kept.gain = pv.processingGain;
  kept.gamma = pv.processingGamma;
  kept.invert = pv.processingInvert;
}

}  // namespace

// The kept curve saves only the computation, never the upload. It is separate from the port's
// tables, so entries changed singly do not alter it, and the next call replaces them with the
// curve.
void applyProcessedLut(HandlerContext& applet, int port) {
  PortValues& pv = applet.portValues(port);
  if (pv.lutType != kLutTypeProcessing) return;
  PortValues::LutCurve& kept = pv.lutCurve;
  if (applet.profile().kneeLut) {
    // The curve is computed only when a value it depends on changed (a
    // configuration load applies every processing value, each reaching here).
    const int baseBits = applet.profile().kneeBasePointBits;
    const int pixelBits = applet.profile().kneePixelBits;
    std::vector<double> next;
    // One record serves both table forms, and the fill for one form clears the other's vector. The
    // size check therefore rejects a curve kept for the other form even if bits and values match.
    if (keptCurveFits(pv, baseBits, pixelBits) && kept.knee.size() == kneePointCount(applet)) {
      next = kept.knee;
    } else {
      next.assign(kneePointCount(applet), 0.0);
      computeKneeCurve(next.data(), baseBits, pixelBits, pv.processingGain, pv.processingGamma,
                       pv.processingOffset, pv.processingInvert);
      // Marked invalid while it is being replaced, so an exception from one of the vector copies
      // cannot leave a half-updated record that passes for a match. The curve is kept before the
      // upload, so a retry after a failed write need not compute it again.
      kept.valid = false;
      kept.table.clear();
      kept.knee = next;
      keepCurveInputs(pv, baseBits, pixelBits);
      kept.valid = true;
    }
    commitKnee(applet, port, next);
    return;
  }
  const int channels = channelCount(applet);
  const int inBits = lutInBits(applet);
  const int outBits = applet.profile().lutOutputBits;
  // Every channel takes the same curve: computed once, copied to the others.
  Tables next;
  if (keptCurveFits(pv, inBits, outBits) && kept.table.size() == entryCount(applet)) {
    next[0] = kept.table;
  } else {
    // computeLutCurve fills a full power of two, which can exceed the table. For 1000 entries it
    // writes 1024, and the resize then drops the last 24.
    next[0].assign(size_t{1} << inBits, 0u);
    computeLutCurve(next[0].data(), inBits, outBits, pv.processingGain, pv.processingGamma,
                    pv.processingOffset, pv.processingInvert);
    next[0].resize(entryCount(applet));
    kept.valid = false;
    kept.table = next[0];
    kept.knee.clear();
    keepCurveInputs(pv, inBits, outBits);
    kept.valid = true;
  }
  // Each channel needs a vector of its own, since commitTables swaps them one by one into the
  // port.
  for (int c = 1; c < channels; ++c) next[c] = next[0];
  commitTables(applet, port, next);
}

// Sends the tables the port already holds, so there is nothing to roll back: a failing channel
// ends the loop and the channels after it are not written.
void uploadLutTables(HandlerContext& applet, int port) {
  const int channels = channelCount(applet);
  for (int c = 0; c < channels; ++c) uploadChannel(applet, port, c, table(applet, port, c));
}

void loadLutFileToHardware(HandlerContext& applet, int port, const std::string& path) {
  if (applet.portValues(port).lutType != kLutTypeCustom || path.empty()) return;
  if (applet.profile().kneeLut) {
    // Starts from zeros, unlike the integer tables below, which start from the port's current
    // contents.
    std::vector<double> next(kneePointCount(applet), 0.0);
    double* tables[1] = {next.data()};
    const KneeRange range = kneeValueRange(applet.profile().kneePixelBits);
    LutGeometry geometry{1, static_cast<int>(next.size())};
    geometry.kneeLow = range.low;
    geometry.kneeHigh = range.high;
    int rc = loadKneeLutTables(path.c_str(), geometry, tables);
    if (rc != 0) raise(rc);
    commitKnee(applet, port, next);
    return;
  }
  const int channels = channelCount(applet);
  // A file with fewer entries keeps the rest of each table: load into copies.
  Tables next;
  uint32_t* tables[3] = {nullptr, nullptr, nullptr};
  for (int c = 0; c < channels; ++c) {
    next[c] = table(applet, port, c);
    // These pointers lead into the copies, which must not be resized before loadLutTables returns.
    // A load error is raised ahead of commitTables, leaving both the port's tables and the design
    // as they were.
    tables[c] = next[c].data();
  }
  LutGeometry geometry{channels, static_cast<int>(entryCount(applet)), 0,
                       applet.profile().lutOutputBits};
  int rc = loadLutTables(path.c_str(), geometry, tables);
  if (rc != 0) raise(rc);
  commitTables(applet, port, next);
}

// Does not look at the LUT type: whatever the port holds is written, be it a computed curve, a
// loaded file or single entries.
void saveLutFile(HandlerContext& applet, int port, const std::string& path) {
  if (path.empty()) return;
  if (applet.profile().kneeLut) {
    const double* tables[1] = {kneeTable(applet, port).data()};
    int rc = saveKneeLutTables(path.c_str(),
                               LutGeometry{1, static_cast<int>(kneePointCount(applet))}, tables);
    if (rc != 0) raise(rc);
    return;
  }
  const int channels = channelCount(applet);
  const uint32_t* tables[3] = {nullptr, nullptr, nullptr};
  for (int c = 0; c < channels; ++c) tables[c] = table(applet, port, c).data();
  LutGeometry geometry{channels, static_cast<int>(entryCount(applet)), applet.profile().lutGrayFileId};
  int rc = saveLutTables(path.c_str(), geometry, tables);
  if (rc != 0) raise(rc);
}

void setLutType(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  PortValues& pv = applet.portValues(port);
  int32_t type = value.i;
  // Both calls test the port's lutType themselves, so the new type must be in the field when the
  // callback runs; with the old one still there they would return without uploading.
  bool taken = setField(pv.lutType, type, checkEnum(lutTypeTable, type), throwOnError, [&] {
    if (type == kLutTypeCustom)
      loadLutFileToHardware(applet, port, pv.lutCustomFile);
    else
      applyProcessedLut(applet, port);
  });
  // A type that was not taken leaves the access of the nodes as it was.
  if (!taken) return;
  const bool custom = type == kLutTypeCustom;
  // The file path and the processing values exclude each other: custom opens the path and closes
  // the four processing parameters, any other type does the reverse.
  setNodeAccess(applet, port, FG_LUT_CUSTOM_FILE, custom ? kReadWrite : kReadOnly);
  for (int id : {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET,
                 FG_PROCESSING_INVERT})
    setNodeAccess(applet, port, id, custom ? kReadOnly : kReadWrite);
}
void getLutType(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).lutType, out);
}

void setProcessingOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setProcessingValue(applet, port, applet.portValues(port).processingOffset, value.d,
                     kProcessingOffsetMin, kProcessingOffsetMax, throwOnError);
}
void getProcessingOffset(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).processingOffset, out);
}
void setProcessingGain(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setProcessingValue(applet, port, applet.portValues(port).processingGain, value.d, 0.0,
                     applet.profile().processingGainMax, throwOnError);
}
void getProcessingGain(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).processingGain, out);
}
void setProcessingGamma(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setProcessingValue(applet, port, applet.portValues(port).processingGamma, value.d,
                     kProcessingGammaMin, kProcessingGammaMax, throwOnError);
}
void getProcessingGamma(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).processingGamma, out);
}
void setProcessingInvert(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setField(applet.portValues(port).processingInvert, value.i, checkEnum(onOffTable, value.i),
           throwOnError, [&] { applyProcessedLut(applet, port); });
}
void getProcessingInvert(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).processingInvert, out);
}

// Channels 0, 1 and 2 are red, green and blue, the order of PortValues::lut. The single gray table
// of setLutValue is channel 0 as well.
void setLutValueRed(HandlerContext& a, int port, ParamValue v, bool t) { setEntry(a, port, 0, v, t); }
void setLutValueGreen(HandlerContext& a, int port, ParamValue v, bool t) { setEntry(a, port, 1, v, t); }
void setLutValueBlue(HandlerContext& a, int port, ParamValue v, bool t) { setEntry(a, port, 2, v, t); }
void setLutValue(HandlerContext& a, int port, ParamValue v, bool t) {
  if (a.profile().kneeLut)
    setKneePoint(a, port, v, t);
  else
    setEntry(a, port, 0, v, t);
}
void getLutValueRed(HandlerContext& a, int port, void* out) { getEntry(a, port, 0, out); }
void getLutValueGreen(HandlerContext& a, int port, void* out) { getEntry(a, port, 1, out); }
void getLutValueBlue(HandlerContext& a, int port, void* out) { getEntry(a, port, 2, out); }
void getLutValue(HandlerContext& a, int port, void* out) {
  if (a.profile().kneeLut)
    getKneePoint(a, port, out);
  else
    getEntry(a, port, 0, out);
}

void setLutCustomFile(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const char* path = static_cast<const char*>(value.p);
  std::string& field = applet.portValues(port).lutCustomFile;
  const int validation = checkStoredText(path);
  // The string is built from `path` only when the check passed; otherwise an empty one stands in
  // beside the failing code. While the type is not custom the path is merely stored, and
  // setLutType loads the file when custom is selected.
  setField(field, std::string(validation == kOk ? path : ""), validation,
           throwOnError, [&] { loadLutFileToHardware(applet, port, field); });
}
void getLutCustomFile(HandlerContext& applet, int port, void* out) {
  getText(applet.portValues(port).lutCustomFile, out);
}

// Setting this path is what triggers the save: the callback writes the tables to the file just
// named.
void setLutSaveFile(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const char* path = static_cast<const char*>(value.p);
  std::string& field = applet.portValues(port).lutSaveFile;
  const int validation = checkStoredText(path);
  setField(field, std::string(validation == kOk ? path : ""), validation,
           throwOnError, [&] { saveLutFile(applet, port, field); });
}
void getLutSaveFile(HandlerContext& applet, int port, void* out) {
  getText(applet.portValues(port).lutSaveFile, out);
}

// This getter and the three after it ignore the port, because their answers come from the applet's
// profile and are the same for every port.
void getLutImplementationType(HandlerContext& applet, int, void* out) {
  putInt(out, applet.profile().kneeLut ? 1 : 0);
}
void getLutInBits(HandlerContext& applet, int, void* out) { putInt(out, lutInBits(applet)); }
void getLutBasePoints(HandlerContext& applet, int, void* out) {
  putInt(out, applet.profile().kneeBasePointBits);
}
void getLutOutBits(HandlerContext& applet, int, void* out) {
  putInt(out, applet.profile().lutOutputBits);
}

}  // namespace qx
