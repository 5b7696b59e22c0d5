#include "frame/engine/area/AreaLayout.h"

#include <mutex>
#include <set>

#include "profile/AppletProfile.h"

namespace qx {
namespace area {

AreaLayout areaLayoutOf(const AppletProfile& profile) {
  return AreaLayout{profile.cameraCount, profile.triggerProcess, profile.triggerOutputs,
                    profile.pulseFormGenerators, profile.cameraControlLines};
}

const char* internName(const std::string& text) {
  // Node-based: an element never moves once inserted.
  static std::mutex lock;
  // Destroyed when the plug-in unloads, after the tables that point into it
  // (they are built from it, so they were constructed later).
  static std::set<std::string> pool;
  std::lock_guard<std::mutex> guard(lock);
  return pool.insert(text).first->c_str();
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
