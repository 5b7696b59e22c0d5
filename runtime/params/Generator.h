// The image generator: one unit for all camera ports, so every handler acts
// on applet.gen() whatever port it is called for.
#ifndef QX_PARAMS_GENERATOR_H
#define QX_PARAMS_GENERATOR_H

#include <cstdint>

#include "params/Handler.h"

namespace qx {

// Fixed limits of the generator's values: sizes in pixels and lines, the
// roll, the frequency in MHz and the accuracy in ticks.
constexpr int64_t kGenSizeMax = 65535;
constexpr int64_t kGenRollMax = 255;
constexpr double kGenFrequencyMax = 125.0;
constexpr int64_t kGenAccuracyMax = 65535;

void setGenEnable(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenEnable(HandlerContext& applet, int port, void* out);
void setGenStart(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenStart(HandlerContext& applet, int port, void* out);
void setGenWidth(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenWidth(HandlerContext& applet, int port, void* out);
void setGenHeight(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenHeight(HandlerContext& applet, int port, void* out);
void setGenLineGap(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenLineGap(HandlerContext& applet, int port, void* out);
void setGenFreq(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenFreq(HandlerContext& applet, int port, void* out);
void setGenAccuracy(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenAccuracy(HandlerContext& applet, int port, void* out);
void setGenTap1(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenTap1(HandlerContext& applet, int port, void* out);
void setGenTap2(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenTap2(HandlerContext& applet, int port, void* out);
void setGenTap3(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenTap3(HandlerContext& applet, int port, void* out);
void setGenTap4(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenTap4(HandlerContext& applet, int port, void* out);
void setGenRoll(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getGenRoll(HandlerContext& applet, int port, void* out);
void getGenActive(HandlerContext& applet, int port, void* out);
void getGenPassive(HandlerContext& applet, int port, void* out);
void getGenLineWidth(HandlerContext& applet, int port, void* out);

// Minimum of FG_GEN_FREQ / FG_GEN_ACCURACY in the description nodes of every
// port; never raise.
void updateGenFreqLimit(HandlerContext& applet);
void updateGenAccuracyLimit(HandlerContext& applet);
// Forms with the updater shape of the other handlers (the port is ignored).
inline void updateGenFreqLimit(HandlerContext& applet, int) { updateGenFreqLimit(applet); }
inline void updateGenAccuracyLimit(HandlerContext& applet, int) { updateGenAccuracyLimit(applet); }

// The generator period: `accuracy` ticks, `active` of them active so that
// active / accuracy approximates frequency / 125 MHz, the rest passive (none
// where the rounding makes every tick active, as at 125 MHz).
struct GenTicks {
  int code;          // 0, or -2075 when no representable tick counts exist
  int64_t active;    // ticks
  int64_t passive;   // ticks
};
GenTicks computeGenTicks(uint32_t accuracy, double frequencyMHz);

// Smallest accepted frequency for an accuracy, and smallest accepted
// accuracy for a frequency: ceil(62.5 / other).
double genFreqMinimum(uint32_t accuracy);
double genAccuracyMinimum(double frequencyMHz);

}  // namespace qx

#endif
