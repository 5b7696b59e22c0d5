// Helpers of the line-scan handlers: design keys of the port's pipeline and
// the small setter forms they share.  Every design access passes the camera
// port as DMA index.
#ifndef QX_APPLETS_SEQUOIA_LINE_SCAN_INTERNAL_H
#define QX_APPLETS_SEQUOIA_LINE_SCAN_INTERNAL_H

#include <cstdint>
#include <initializer_list>

#include "LineScanValues.h"
#include "context/AccessMode.h"
#include "context/AppletValues.h"
#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/PortValues.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace sequoia {

inline LineScanValues& lineValues(HandlerContext& applet, int port) {
  return appletValuesOf<LineScanValues>(applet, port);
}

inline void writeU32(HandlerContext& applet, const DesignKey& key, int port, uint32_t value) {
  designWriteU32(applet, key, port, value, port);
}
inline void writeDouble(HandlerContext& applet, const DesignKey& key, int port, double value) {
  designWriteDouble(applet, key, port, value, port);
}

inline int checkOneOf(int32_t value, std::initializer_list<int32_t> values) {
  for (int32_t v : values)
    if (v == value) return kOk;
  return kErrRange;
}

// A setter of two values written unchanged to one design parameter.
inline void setTwoValued(HandlerContext& applet, int port, int32_t& field, int32_t value,
                         int32_t a, int32_t b, const DesignKey& key, bool throwOnError) {
  setField(field, value, checkOneOf(value, {a, b}), throwOnError,
           [&] { writeU32(applet, key, port, static_cast<uint32_t>(value)); });
}

// A polarity (FG_LOW 0, FG_HIGH 1) that the design takes inverted.
inline void setInvertedPolarity(HandlerContext& applet, int port, int32_t& field, int32_t value,
                                const DesignKey& key, bool throwOnError) {
  setField(field, value, checkOneOf(value, {0, 1}), throwOnError,
           [&] { writeU32(applet, key, port, value == 0 ? 1u : 0u); });
}

// A time in microseconds: finite and within the bounds, written as a double.
inline void setTime(HandlerContext& applet, int port, double& field, double value, double lo,
                    double hi, const DesignKey& key, bool throwOnError) {
  setField(field, value, checkRange(value, lo, hi), throwOnError,
           [&] { writeDouble(applet, key, port, value); });
}

// Trigger input code of TRGINSRC_0 .. TRGINSRC_7 (code 4 is the software trigger).
inline uint32_t triggerInputCode(int32_t source) {
  return source <= 3 ? static_cast<uint32_t>(source) : static_cast<uint32_t>(source) + 1u;
}

}  // namespace sequoia
}  // namespace qx

#endif
