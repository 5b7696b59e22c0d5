// This file defines open() and open64(): the C library's inline checking
// forms of them must not be in the way.
#undef _FORTIFY_SOURCE
#include "OpenWatch.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <mutex>

namespace openwatch {
namespace {

using OpenFn = int (*)(const char*, int, ...);

// What the live Watch asks for and what it has seen. There is one per process, so a second Watch
// takes over from the first. All fields, `active` included, are read and written under `lock`.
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

// `active` is atomic so that an open can pass without taking the lock while nothing is watched;
// the other fields need the lock.
struct AfterOpenState {
  std::mutex lock;
  std::atomic<bool> active{false};
  std::string text;
  std::function<void()> hook;
  int opens = 0;
};

AfterOpenState& afterOpen() {
  static AfterOpenState* s = new AfterOpenState;  // used by open() until the process ends
  return *s;
}

// Per thread: opens made by the hook on its own thread pass by, while other threads' opens still
// run it.
thread_local bool inHook = false;

// Runs the hook when `path` is watched (after an open that succeeded).
void ranOpen(const char* path) {
  AfterOpenState& s = afterOpen();
  if (inHook || path == nullptr || !s.active.load()) return;
  std::function<void()> hook;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    // Asked again under the lock, since the AfterOpen may have ended after the first look.
    if (!s.active.load() || std::string(path).find(s.text) == std::string::npos) return;
    // A copy is run after the lock is released, so the hook may call opens(), which takes the same
    // lock, and the destructor may clear the original meanwhile.
    hook = s.hook;
    ++s.opens;
  }
  // The open succeeded; its caller must not find an errno left by the hook.
  const int saved = errno;
  inHook = true;
  hook();
  inHook = false;
  errno = saved;
}

// The file is known by device and inode, not by name: a different file later put at the same path
// is read normally.
struct ReadFaultState {
  std::mutex lock;
  std::atomic<bool> active{false};
  dev_t device = 0;
  ino_t inode = 0;
  off_t from = 0;
  int failures = 0;
};

ReadFaultState& readFault() {
  static ReadFaultState* s = new ReadFaultState;  // used by read() until the process ends
  return *s;
}

using ReadFn = ssize_t (*)(int, void*, size_t);

// How much of a read of `size` bytes from `fd` may go through: `size`, less
// when the read reaches the failing part of the watched file, -1 when it
// starts there (the read fails).
ssize_t readAllowed(int fd, size_t size) {
  ReadFaultState& s = readFault();
  if (!s.active.load()) return static_cast<ssize_t>(size);
  struct stat st {};
  if (fstat(fd, &st) != 0) return static_cast<ssize_t>(size);
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.active.load() || st.st_dev != s.device || st.st_ino != s.inode)
    return static_cast<ssize_t>(size);
  // Pipes and other descriptors without a position fail here and are read in full.
  const off_t at = lseek(fd, 0, SEEK_CUR);
  if (at < 0) return static_cast<ssize_t>(size);
  if (at >= s.from) {
    ++s.failures;
    return -1;
  }
  // With `from` 100, a read of 64 bytes at 90 is cut to 10; the next one starts at 100 and fails
  // above.
  const off_t left = s.from - at;
  return static_cast<off_t>(size) < left ? static_cast<ssize_t>(size) : static_cast<ssize_t>(left);
}

// RTLD_NEXT looks past this executable's own definition; calling open() by name would come back
// here.
OpenFn next(const char* name) {
  return reinterpret_cast<OpenFn>(dlsym(RTLD_NEXT, name));
}

int watchedOpen(const char* name, OpenFn* real, const char* path, int flags, mode_t mode) {
  if (*real == nullptr) *real = next(name);
  if (*real == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  // O_CREAT without O_EXCL may open an existing file, so it counts as a plain open and can run the
  // AfterOpen hook.
  const bool creation = (flags & O_CREAT) != 0 && (flags & O_EXCL) != 0;
  if (!creation || path == nullptr) {
    const int fd = (*real)(path, flags, mode);
    if (fd >= 0 && !creation) ranOpen(path);
    return fd;
  }
  State& s = state();
  std::unique_lock<std::mutex> guard(s.lock);
  if (!s.active || std::string(path).find(s.text) == std::string::npos) {
    guard.unlock();
    return (*real)(path, flags, mode);
  }
  // Answered before the system is called, so nothing is made and a pending link waits for a
  // creation that succeeds.
  if (s.existsLeft > 0) {
    --s.existsLeft;
    s.attempts.push_back({path, EEXIST});
    errno = EEXIST;
    return -1;
  }
  const int fd = (*real)(path, flags, mode);
  // Kept now, because recording the attempt and placing the link can change errno.
  const int error = fd < 0 ? errno : 0;
  s.attempts.push_back({path, error});
  // The descriptor already refers to the new file, so removing its name leaves it usable. The
  // target is cleared even if the link could not be put: one request serves one file.
  if (fd >= 0 && !s.linkTarget.empty()) {
    s.linked = unlink(path) == 0 && symlink(s.linkTarget.c_str(), path) == 0;
    s.linkTarget.clear();
  }
  errno = error;
  return fd;
}

// The mode is passed only with these flags; reading it otherwise would fetch an argument that is
// not there. O_TMPFILE shares a bit with O_DIRECTORY, hence the comparison with the whole mask.
mode_t modeArgument(int flags, va_list args) {
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
    return static_cast<mode_t>(va_arg(args, unsigned int));
  return 0;
}

}  // namespace

// Clears what an earlier Watch left, so attempts and answers start from nothing.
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

AfterOpen::AfterOpen(const std::string& text, std::function<void()> hook) {
  AfterOpenState& s = afterOpen();
  std::lock_guard<std::mutex> guard(s.lock);
  s.text = text;
  s.hook = std::move(hook);
  s.opens = 0;
  // Set last, once the text and the hook are in place.
  s.active.store(true);
}

AfterOpen::~AfterOpen() {
  AfterOpenState& s = afterOpen();
  std::lock_guard<std::mutex> guard(s.lock);
  s.active.store(false);
  s.hook = nullptr;
}

int AfterOpen::opens() const {
  std::lock_guard<std::mutex> guard(afterOpen().lock);
  return afterOpen().opens;
}

// stat() follows links, so a link given as `path` marks the file it leads to. If nothing is found,
// the shared state is left untouched.
ReadFault::ReadFault(const std::string& path, off_t from) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return;
  ReadFaultState& s = readFault();
  std::lock_guard<std::mutex> guard(s.lock);
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.from = from;
  s.failures = 0;
  s.active.store(true);
  armed_ = true;
}

ReadFault::~ReadFault() {
  // An object that found no file must not switch off a fault set by another.
  if (!armed_) return;
  ReadFaultState& s = readFault();
  std::lock_guard<std::mutex> guard(s.lock);
  s.active.store(false);
}

int ReadFault::failures() const {
  std::lock_guard<std::mutex> guard(readFault().lock);
  return readFault().failures;
}

}  // namespace openwatch

extern "C" int open(const char* path, int flags, ...) {
  // open and open64 each keep their own pointer, looked up on the first call.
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

// Stands in for the system's read(): the request is shortened or refused by readAllowed, then
// passed on. A shortened read looks to the caller like an ordinary partial one.
extern "C" ssize_t read(int fd, void* buffer, size_t size) {
  static const openwatch::ReadFn real =
      reinterpret_cast<openwatch::ReadFn>(dlsym(RTLD_NEXT, "read"));
  if (real == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  const ssize_t allowed = openwatch::readAllowed(fd, size);
  if (allowed < 0) {
    errno = EIO;
    return -1;
  }
  return real(fd, buffer, static_cast<size_t>(allowed));
}
