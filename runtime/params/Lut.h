// Lookup tables of a camera port: curve computation from the processing
// parameters, custom LUT files, single entries.  Table geometry (channels,
// entries, output bits) comes from the applet profile.
#ifndef QX_PARAMS_LUT_H
#define QX_PARAMS_LUT_H

#include <cstdint>
#include <string>

#include "params/Handler.h"

namespace qx {

// Fills 2^inBits entries: v = (i / (2^inBits - 1) + offset) * gain; a negative
// v gives 0, else floor(v^(1/gamma) * M + 0.5) with M = 2^outBits - 1; invert 1
// gives M - entry; finally every entry is clamped to 0..M.  All arithmetic is
// in doubles, so infinite or huge intermediates clamp instead of wrapping.
void computeLutCurve(uint32_t* table, int inBits, int outBits, double gain, double gamma,
                     double offset, int invert);

// The values a knee base point may take, one range for the curve, the point
// setter and knee files: low .. high with high = x, the input of the last base
// point (2^pixelBits / (2^pixelBits - 1), just above full scale), and low =
// 1 - x, the last point inverted.  Every point the curve makes lies in it.
struct KneeRange {
  double low, high;
};
KneeRange kneeValueRange(int pixelBits);

// Fills 2^basePointBits + 1 knee base points (0.0 black, 1.0 full scale):
// x = i * 2^(pixelBits - basePointBits) / (2^pixelBits - 1), v = (x + offset)
// * gain, y = 0 for v < 0 else v^(1/gamma); the points before the last are
// limited to 0..1, the last one to the band 1 - x .. x and then to the limit
// the point before it was cut to; invert 1 gives 1 - y.
void computeKneeCurve(double* out, int basePointBits, int pixelBits, double gain, double gamma,
                      double offset, int invert);

// Knee-LUT applets (profile kneeLut): the port's base points are uploaded as
// the start points (0 .. n-1) and end points (1 .. n) of the segments, the
// custom and save files are knee files, FG_LUT_VALUE is one base point
// (KneeLutPoint, a value of kneeValueRange).  A knee file holding a value
// outside that range, or one that is not finite, is refused (-5001).  Every
// whole upload is stored only after both writes succeeded.
//
// Computes and uploads every channel's table when the port's LUT type is
// processing; does nothing otherwise.
void applyProcessedLut(HandlerContext& applet, int port);
// Loads a LUT file into the port's tables and uploads them when the LUT type
// is custom and the path is not empty; does nothing otherwise.  -2076 file
// missing, -5001 unreadable.
void loadLutFileToHardware(HandlerContext& applet, int port, const std::string& path);
// Writes the port's tables to a LUT file when the path is not empty (-5001).
void saveLutFile(HandlerContext& applet, int port, const std::string& path);
// Uploads every channel's table whole.
void uploadLutTables(HandlerContext& applet, int port);

void setLutType(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getLutType(HandlerContext& applet, int port, void* out);
// The processed curve's offset and gamma ranges (the gain's maximum is the
// profile's).
constexpr double kProcessingOffsetMin = -1.0;
constexpr double kProcessingOffsetMax = 1.0;
constexpr double kProcessingGammaMin = -1000.0;
constexpr double kProcessingGammaMax = 1000.0;
void setProcessingOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getProcessingOffset(HandlerContext& applet, int port, void* out);
void setProcessingGain(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getProcessingGain(HandlerContext& applet, int port, void* out);
void setProcessingGamma(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getProcessingGamma(HandlerContext& applet, int port, void* out);
void setProcessingInvert(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getProcessingInvert(HandlerContext& applet, int port, void* out);
// Entry records {uint32 value, uint32 index} (FieldEntryRecord).
void setLutValueRed(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getLutValueRed(HandlerContext& applet, int port, void* out);
void setLutValueGreen(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getLutValueGreen(HandlerContext& applet, int port, void* out);
void setLutValueBlue(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getLutValueBlue(HandlerContext& applet, int port, void* out);
// The single table of a gray applet, or one knee base point (FG_LUT_VALUE).
void setLutValue(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getLutValue(HandlerContext& applet, int port, void* out);
void setLutCustomFile(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getLutCustomFile(HandlerContext& applet, int port, void* out);
void setLutSaveFile(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getLutSaveFile(HandlerContext& applet, int port, void* out);
void getLutImplementationType(HandlerContext& applet, int port, void* out);
void getLutInBits(HandlerContext& applet, int port, void* out);
// Base-point bits of a knee LUT (FG_LUT_BASEPOINTS).
void getLutBasePoints(HandlerContext& applet, int port, void* out);
void getLutOutBits(HandlerContext& applet, int port, void* out);

// Input bits of the applet's tables (log2 of the entries per channel).
int lutInBits(const HandlerContext& applet);

}  // namespace qx

#endif
