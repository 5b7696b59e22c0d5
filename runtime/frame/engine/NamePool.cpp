#include "frame/engine/NamePool.h"

#include <mutex>
#include <set>

namespace qx {

const char* internName(const std::string& text) {
  // Node-based: an element never moves once inserted.
  static std::mutex lock;
  // Destroyed when the plug-in unloads, after the tables that point into it
  // (they are built from it, so they were constructed later).
  static std::set<std::string> pool;
  std::lock_guard<std::mutex> guard(lock);
  return pool.insert(text).first->c_str();
}

}  // namespace qx
