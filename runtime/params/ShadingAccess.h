// The shading access object behind Fg_AllocShading and the Shad_* calls: an
// application writes a port's coefficients line by line, commits each line
// into the port's planes and uploads them when it gives access back.
#ifndef QX_PARAMS_SHADING_ACCESS_H
#define QX_PARAMS_SHADING_ACCESS_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace qx {

class HandlerContext;

// Values of one pixel and channel of the line being edited.
struct ShadingLineRecord {
  float subValue = 0.0f;
  float multValue = 0.0f;
  uint8_t fixedPatternNoise = 0;
  uint8_t subDirty = 0;
  uint8_t multDirty = 0;
  uint8_t fpnDirty = 0;
};

// The fields are the object's public description, which the application
// reads and can overwrite: the operations take their bounds, indices and the
// code they run from the object's ShadingAccessState instead.
class ShadingAccess {
 public:
  int32_t width = 0;             // pixels per line
  int32_t height = 0;            // lines
  int32_t channels = 1;          // values per pixel (1 or 3)
  int32_t subBits = 16;          // width of an offset coefficient
  int32_t subFractionBits = 8;   // offset line values are scaled by 2^this
  int32_t multBits = 16;         // width of a gain coefficient
  int32_t multFractionBits = 12; // gain line values are scaled by 2^this
  void* subPlane = nullptr;      // the port's offset plane (elements of subBits)
  void* multPlane = nullptr;     // the port's gain plane (elements of multBits)
  ShadingLineRecord* lines = nullptr;  // width x channels records (see ShadingAccessState)
  void (*completion)(HandlerContext&, int port) = nullptr;  // the port's upload
  bool active = false;
  int port = 0;
};

// What an access object was created with: its port, its upload, its line
// records (width x channels of them) and its coefficient format.  The
// applet keeps it beside its list of live objects, out of the application's
// reach; every line operation is bounded by it, and a commit refuses an
// object whose public description no longer matches it.
struct ShadingAccessState {
  int port = 0;
  void (*completion)(HandlerContext&, int port) = nullptr;
  std::unique_ptr<ShadingLineRecord[]> lines;
  int32_t width = 0;
  int32_t channels = 1;
  int32_t subBits = 16;
  int32_t subFractionBits = 8;
  int32_t multBits = 16;
  int32_t multFractionBits = 12;

  // Record of pixel x and channel c: channels * (x + 1) - c - 1 (with three
  // channels the channels of a pixel stand in reverse order).
  ShadingLineRecord& record(int32_t x, int32_t c) const {
    return lines[static_cast<size_t>(channels) * static_cast<size_t>(x + 1) -
                 static_cast<size_t>(c) - 1];
  }
  size_t records() const {
    return static_cast<size_t>(width) * static_cast<size_t>(channels);
  }
  bool describes(const ShadingAccess& access) const {
    return access.width == width && access.channels == channels && access.subBits == subBits &&
           access.subFractionBits == subFractionBits && access.multBits == multBits &&
           access.multFractionBits == multFractionBits;
  }
};

// The shading access objects an applet handed out and not yet freed (a
// caller's pointer is never trusted), each with what it was created with
// (nor the fields the caller can write): the map and the objects change only
// under `lock`.
struct ShadingAccessList {
  std::map<ShadingAccess*, ShadingAccessState> live;
  std::mutex lock;
};

// Resets the port's planes (offset 0, gain 1.0) and makes an inactive access
// object registered with the applet; null when the applet has no shading, the
// port does not exist or memory is short.
ShadingAccess* createShadingAccess(HandlerContext& applet, int port);

// Frees every access object the applet still holds (run by the applet's
// destructor, when no other thread can reach the applet).
//
// Threads: the list of live objects and the objects themselves change only
// under the applet's shading-access lock; the operations that touch the
// port's planes (allocation, line commit, upload) also hold the applet lock,
// as the parameter sets that compute the planes do (lock order: applet lock,
// then shading-access lock).
void freeAllShadingAccess(HandlerContext& applet);

// The Shad_* operations of an applet with shading (the applet object's own
// operations forward to them).  Each checks the access object against the
// live list first: one the applet did not hand out, or already freed, is
// refused with -2070.
int freeShadingAccess(HandlerContext& applet, ShadingAccess* access);
int takeShadingAccess(HandlerContext& applet, ShadingAccess* access);
int setShadingSubValue(HandlerContext& applet, ShadingAccess* access, int x, int channel,
                       float value);
int setShadingMultValue(HandlerContext& applet, ShadingAccess* access, int x, int channel,
                        float value);
int setShadingFixedPatternNoise(HandlerContext& applet, ShadingAccess* access, int x,
                                int channel, int on);
int shadingMaxLine(HandlerContext& applet, ShadingAccess* access);
int commitShadingLine(HandlerContext& applet, ShadingAccess* access, int line);
int giveBackShadingAccess(HandlerContext& applet, ShadingAccess* access);

// Coefficient of a line value: value * 2^fractionBits in single precision,
// then + 0.5 in double; at or above 2^bits gives 2^bits - 1, below 0 gives 0,
// else truncated.  A value that is not a number gives 0 (never the largest
// coefficient, which marks a dead pixel where the applet marks them).
uint32_t shadingLineCoefficient(float value, int fractionBits, int bits);

}  // namespace qx

#endif
