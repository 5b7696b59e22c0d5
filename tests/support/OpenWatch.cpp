// This file defines open() and open64(): the C library's inline checking
// forms of them must not be in the way.
#undef _FORTIFY_SOURCE
#include "OpenWatch.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <mutex>

namespace openwatch {
namespace {

using OpenFn = int (*)(const char*, int, ...);

struct State {
  std::mutex lock;
  bool active = false;
  std::string text;
  int existsLeft = 0;
  std::string linkTarget;
  bool linked = false;
  std::vector<Attempt> attempts;
};

State& state() {
  static State* s = new State;  // used by open() until the process ends
  return *s;
}

OpenFn next(const char* name) {
  return reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, name));
}

int watchedOpen(const char* name, OpenFn* real, const char* path, int flags, mode_t mode) {
  if (*real == nullptr) *real = next(name);
  if (*real == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  const bool creation = (flags & O_CREAT) != 0 && (flags & O_EXCL) != 0;
  if (!creation || path == nullptr) return (*real)(path, flags, mode);
  State& s = state();
  std::unique_lock<std::mutex> guard(s.lock);
  if (!s.active || std::string(path).find(s.text) == std::string::npos) {
    guard.unlock();
    return (*real)(path, flags, mode);
  }
  if (s.existsLeft > 0) {
    --s.existsLeft;
    s.attempts.push_back({path, EEXIST});
    errno = EEXIST;
    return -1;
  }
  const int fd = (*real)(path, flags, mode);
  const int error = fd < 0 ? errno : 0;
  s.attempts.push_back({path, error});
  if (fd >= 0 && !s.linkTarget.empty()) {
    s.linked = unlink(path) == 0 && symlink(s.linkTarget.c_str(), path) == 0;
    s.linkTarget.clear();
  }
  errno = error;
  return fd;
}

mode_t modeArgument(int flags, va_list args) {
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
    return static_cast<mode_t>(va_arg(args, unsigned int));
  return 0;
}

}  // namespace

Watch::Watch(const std::string& text) {
  State& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  s.active = true;
  s.text = text;
  s.existsLeft = 0;
  s.linkTarget.clear();
  s.linked = false;
  s.attempts.clear();
}

Watch::~Watch() {
  State& s = state();
  std::lock_guard<std::mutex> guard(s.lock);
  s.active = false;
  s.existsLeft = 0;
  s.linkTarget.clear();
}

void Watch::answerExists(int times) {
  std::lock_guard<std::mutex> guard(state().lock);
  state().existsLeft = times;
}

void Watch::linkInPlaceOfNext(const std::string& target) {
  std::lock_guard<std::mutex> guard(state().lock);
  state().linkTarget = target;
}

bool Watch::linked() const {
  std::lock_guard<std::mutex> guard(state().lock);
  return state().linked;
}

std::vector<Attempt> Watch::attempts() const {
  std::lock_guard<std::mutex> guard(state().lock);
  return state().attempts;
}

}  // namespace openwatch

extern "C" int open(const char* path, int flags, ...) {
  static openwatch::OpenFn real = nullptr;
  va_list args;
  va_start(args, flags);
  const mode_t mode = openwatch::modeArgument(flags, args);
  va_end(args);
  return openwatch::watchedOpen("open", &real, path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
  static openwatch::OpenFn real = nullptr;
  va_list args;
  va_start(args, flags);
  const mode_t mode = openwatch::modeArgument(flags, args);
  va_end(args);
  return openwatch::watchedOpen("open64", &real, path, flags, mode);
}
