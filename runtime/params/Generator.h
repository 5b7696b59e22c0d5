// The image generator: one unit for all camera ports, so every handler acts
// on applet.gen() whatever port it is called for.
#ifndef QX_PARAMS_GENERATOR_H
#define QX_PARAMS_GENERATOR_H

#include <cstdint>

#include "params/Handler.h"

namespace qx {

void setGenEnable(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenEnable(FgQeWrapperImpl& applet, int port, void* out);
void setGenStart(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenStart(FgQeWrapperImpl& applet, int port, void* out);
void setGenWidth(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenWidth(FgQeWrapperImpl& applet, int port, void* out);
void setGenHeight(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenHeight(FgQeWrapperImpl& applet, int port, void* out);
void setGenLineGap(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenLineGap(FgQeWrapperImpl& applet, int port, void* out);
void setGenFreq(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenFreq(FgQeWrapperImpl& applet, int port, void* out);
void setGenAccuracy(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenAccuracy(FgQeWrapperImpl& applet, int port, void* out);
void setGenTap1(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenTap1(FgQeWrapperImpl& applet, int port, void* out);
void setGenTap2(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenTap2(FgQeWrapperImpl& applet, int port, void* out);
void setGenTap3(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenTap3(FgQeWrapperImpl& applet, int port, void* out);
void setGenTap4(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenTap4(FgQeWrapperImpl& applet, int port, void* out);
void setGenRoll(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getGenRoll(FgQeWrapperImpl& applet, int port, void* out);
void getGenActive(FgQeWrapperImpl& applet, int port, void* out);
void getGenPassive(FgQeWrapperImpl& applet, int port, void* out);
void getGenLineWidth(FgQeWrapperImpl& applet, int port, void* out);

// Minimum of FG_GEN_FREQ / FG_GEN_ACCURACY in the description nodes of every
// port; never raise.
void updateGenFreqLimit(FgQeWrapperImpl& applet);
void updateGenAccuracyLimit(FgQeWrapperImpl& applet);
// Forms with the updater shape of the other handlers (the port is ignored).
inline void updateGenFreqLimit(FgQeWrapperImpl& applet, int) { updateGenFreqLimit(applet); }
inline void updateGenAccuracyLimit(FgQeWrapperImpl& applet, int) { updateGenAccuracyLimit(applet); }

// The generator period: `accuracy` ticks, `active` of them active so that
// active / accuracy approximates frequency / 125 MHz.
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
