#include "SyncWatch.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace syncwatch {
namespace {

using SyncFn = int (*)(int);

struct State {
  std::mutex lock;
  bool active = false;
  std::string text;
  int failed = 0;
};

State& state() {
  static State* s = new State;  // used by fsync() until the process ends
  return *s;
}

using LinkFn = int (*)(int, const char*, int, const char*, int);

struct NamingState {
  std::mutex lock;
  bool active = false;
  std::string text;
  int error = 0;
  int refused = 0;
};

NamingState& naming() {
  static NamingState* s = new NamingState;  // used by linkat() until the process ends
  return *s;
}

// The path of the open file `fd`, as the process's view of its descriptors
// names it; "" when it has none.
std::string pathOf(int fd) {
  char path[PATH_MAX];
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = readlink(self.c_str(), path, sizeof path);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

}  // namespace

FailingSyncs::FailingSyncs(const std::string& text) {
  State& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  s.active = true;
  s.text = text;
  s.failed = 0;
}

FailingSyncs::~FailingSyncs() {
  State& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  s.active = false;
}

int FailingSyncs::failed() const {
  std::lock_guard<std::mutex> guard(state().lock);
  return state().failed;
}

RefusedNamings::RefusedNamings(const std::string& text, int error) {
  NamingState& s = naming();
  std::lock_guard<std::mutex> guard(s.lock);
  s.active = true;
  s.text = text;
  s.error = error;
  s.refused = 0;
}

RefusedNamings::~RefusedNamings() {
  NamingState& s = naming();
  std::lock_guard<std::mutex> guard(s.lock);
  s.active = false;
}

int RefusedNamings::refused() const {
  std::lock_guard<std::mutex> guard(naming().lock);
  return naming().refused;
}

}  // namespace syncwatch

extern "C" int fsync(int fd) {
  static syncwatch::SyncFn real = nullptr;
  if (real == nullptr) real = reinterpret_cast<syncwatch::SyncFn>(dlsym(RTLD_NEXT, "fsync"));
  syncwatch::State& s = syncwatch::state();
  {
    std::unique_lock<std::mutex> guard(s.lock);
    if (s.active && syncwatch::pathOf(fd).find(s.text) != std::string::npos) {
      ++s.failed;
      errno = EIO;
      return -1;
    }
  }
  if (real == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  return real(fd);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  static const syncwatch::LinkFn real =
      reinterpret_cast<syncwatch::LinkFn>(dlsym(RTLD_NEXT, "linkat"));
  if ((flags & AT_EMPTY_PATH) != 0 && *from == '\0') {
    syncwatch::NamingState& s = syncwatch::naming();
    std::unique_lock<std::mutex> guard(s.lock);
    if (s.active && syncwatch::pathOf(fromFolder).find(s.text) != std::string::npos) {
      ++s.refused;
      errno = s.error;
      return -1;
    }
  }
  if (real == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  return real(fromFolder, from, toFolder, to, flags);
}
