// Design keys: interning and the rule that derives a key from a design path.
// Kept apart from the accessors so that it needs nothing of the applet object.
#include <cctype>
#include <cstring>
#include <set>
#include <utility>
#include <unordered_map>

#include "design/Design.h"
#include "platform/Platform.h"

namespace qx {

// ---------------------------------------------------------------- keys

namespace {

// The key registry of the plug-in.  It is created on first use, which is
// before the first key exists, and goes when the plug-in is unloaded.
struct KeyRegistry {
  platform::OsRecursiveLock lock;
  std::unordered_map<std::string, int> indexByName;  // node-based: keys never move
};

KeyRegistry& registry() {
  static KeyRegistry instance;
  return instance;
}

class RegistryGuard {
 public:
  explicit RegistryGuard(KeyRegistry& r) : r_(r) { r_.lock.lock(); }
  ~RegistryGuard() { r_.lock.unlock(); }
  RegistryGuard(const RegistryGuard&) = delete;
  RegistryGuard& operator=(const RegistryGuard&) = delete;

 private:
  KeyRegistry& r_;
};

}  // namespace

DesignKey::DesignKey(const char* key) {
  KeyRegistry& r = registry();
  RegistryGuard guard(r);
  const std::string name = key != nullptr ? key : "";
  auto it = r.indexByName.find(name);
  if (it == r.indexByName.end()) {
    const int next = static_cast<int>(r.indexByName.size());
    it = r.indexByName.emplace(name, next).first;
  }
  index_ = it->second;
  name_ = &it->first;
}

const std::string& DesignKey::name() const { return *name_; }

int DesignKey::count() {
  KeyRegistry& r = registry();
  RegistryGuard guard(r);
  return static_cast<int>(r.indexByName.size());
}

// ---------------------------------------------------------------- key rule

namespace {

bool startsWith(const std::string& text, size_t at, const char* prefix) {
  return text.compare(at, std::strlen(prefix), prefix) == 0;
}

}  // namespace

std::string deriveDesignKey(const char* path, int* port) {
  if (port != nullptr) *port = -1;
  if (path == nullptr) return std::string();
  const std::string full(path);
  static const char kHead[] = "Device1_Process";
  const size_t headLength = sizeof(kHead) - 1;
  size_t at = headLength;
  if (!startsWith(full, 0, kHead) || at >= full.size() ||
      !std::isdigit(static_cast<unsigned char>(full[at]))) {
    return full;
  }
  long process = 0;
  while (at < full.size() && std::isdigit(static_cast<unsigned char>(full[at]))) {
    if (process < 1000000) process = process * 10 + (full[at] - '0');
    ++at;
  }
  if (at >= full.size() || full[at] != '_') return full;
  ++at;

  // The operator path: drop blanks and the port digit after "Cam".
  std::string key;
  key.reserve(full.size() - at);
  int camPort = -1;
  for (size_t i = at; i < full.size(); ++i) {
    const char c = full[i];
    if (c == ' ') continue;
    key.push_back(c);
    const size_t n = key.size();
    if (n >= 3 && key.compare(n - 3, 3, "Cam") == 0 && i + 1 < full.size() &&
        std::isdigit(static_cast<unsigned char>(full[i + 1])) &&
        (i + 2 == full.size() || full[i + 2] == '_')) {
      if (camPort < 0) camPort = full[i + 1] - '0';
      ++i;  // the digit
    }
  }

  int derived;
  if (camPort >= 0) {
    derived = camPort;
  } else if (startsWith(key, 0, "Trigger_Monitoring_") || startsWith(key, 0, "Trigger_TriggerInput_") ||
             process > 1) {
    derived = -1;
  } else {
    derived = static_cast<int>(process);
  }
  if (port != nullptr) *port = derived;
  return key;
}

int firstInconsistentDesignRow(const DesignPath* table, size_t count) {
  if (table == nullptr) return -1;
  std::set<std::pair<std::string, int>> seen;
  for (size_t i = 0; i < count; ++i) {
    const DesignPath& row = table[i];
    if (row.path == nullptr) return static_cast<int>(i);
    int port = -1;
    const std::string key = deriveDesignKey(row.path, &port);
    if ((row.key != nullptr && key != row.key) || port != row.port ||
        !seen.emplace(key, port).second) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace qx
