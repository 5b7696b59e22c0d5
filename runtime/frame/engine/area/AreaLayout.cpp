/*
 * Reduces an applet profile to the few numbers that shape its camera and trigger tables, and fills
 * such numbers into the name templates of the rows.
 */
#include "frame/engine/area/AreaLayout.h"

#include "profile/AppletProfile.h"

namespace qx {
namespace area {

AreaLayout areaLayoutOf(const AppletProfile& profile) {
  // The values are matched by position and all are integers, so they must follow the member order
  // of AreaLayout.
  return AreaLayout{profile.cameraCount, profile.triggerProcess, profile.triggerOutputs,
                    profile.pulseFormGenerators, profile.cameraControlLines};
}

std::string expandName(const char* pattern, const AreaLayout& layout, int camera, int line) {
  std::string out;
  for (const char* c = pattern; *c != '\0'; ++c) {
    if (c[0] == '{' && c[1] != '\0' && c[2] == '}') {
      int value = -1;
      switch (c[1]) {
        case 'p': value = layout.triggerProcess; break;
        case 'c': value = camera; break;
        case 'n': value = line; break;
        default: break;
      }
      if (value >= 0) {
        out += std::to_string(value);
        c += 2;
        continue;
      }
    }
    out += *c;
  }
  return out;
}

}  // namespace area
}  // namespace qx
