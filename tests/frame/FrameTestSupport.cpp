/*
 * Gives the frame tests a dynamically loaded plugin with its entry points bound, plus file,
 * process-state and text helpers. Several types are scope guards: the constructor changes
 * something process-wide or on disk, and the destructor puts it back or removes it, so nested
 * guards must end in reverse order. Constructors do not throw on a failed system call; they record
 * the outcome in a member such as an error text, a flag or an empty path. The working directory,
 * environment, signal action and size limit belong to the whole process, so other threads see
 * these changes too.
 */
#include "FrameTestSupport.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace frametest {

namespace {
// Appends to error instead of replacing it, so one string collects the name of each missing
// export. On failure out is left as it was.
template <typename F>
bool bind(void* handle, const char* name, F& out, std::string& error) {
  void* p = dlsym(handle, name);
  if (p == nullptr) {
    error += std::string("missing export ") + name + "; ";
    return false;
  }
  out = reinterpret_cast<F>(p);
  return true;
}
}  // namespace

Plugin::Plugin(const std::string& path) {
  // RTLD_NOW makes unresolved symbols fail here rather than at a later call.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* e = dlerror();
    error_ = e ? e : "dlopen failed";
    return;
  }
  bool ok = true;
// The &= does not short-circuit, unlike &&, so binding goes on after a miss and error_ lists them
// all, as in "missing export Info; missing export Fg_saveConfig; ".
#define QX_BIND(name) ok &= bind(handle_, #name, exports_.name, error_)
  QX_BIND(Std_entry);
  QX_BIND(Info);
  QX_BIND(Fg_FreeGrabber);
  QX_BIND(Fg_getNrOfParameter);
  QX_BIND(Fg_getParameterId);
  QX_BIND(Fg_getParameterName);
  QX_BIND(Fg_getParameterIdByName);
  QX_BIND(Fg_setParameterWithType);
  QX_BIND(Fg_getParameterWithType);
  QX_BIND(Fg_getParameterInfo);
  QX_BIND(Fg_getParameterInfoXML);
  QX_BIND(Fg_saveConfig);
  QX_BIND(Fg_loadConfig);
  QX_BIND(Fg_getEventMask);
  QX_BIND(Fg_getEventName);
  QX_BIND(Fg_AllocShading);
  QX_BIND(Fg_FreeShading);
  QX_BIND(Shad_GetAccess);
  QX_BIND(Shad_FreeAccess);
  QX_BIND(Shad_GetMaxLine);
  QX_BIND(Shad_SetSubValueLine);
  QX_BIND(Shad_SetMultValueLine);
  QX_BIND(Shad_SetFixedPatternNoiseLine);
  QX_BIND(Shad_WriteActLine);
  QX_BIND(Fg_getLastErrorNumber);
  QX_BIND(Fg_getAppletId);
  QX_BIND(Fg_getStatusEx);
  QX_BIND(Fg_AcquireEx);
  QX_BIND(Fg_stopAcquireEx);
  QX_BIND(Fg_getLastPicNumberEx);
  QX_BIND(Fg_getLastPicNumberBlockingEx);
#undef QX_BIND
  complete_ = ok;
}

Plugin::~Plugin() {
  // The pointers in exports_ lead into the library, so none may be called once the Plugin is gone.
  if (handle_ != nullptr) dlclose(handle_);
}

bool libraryLoaded(const char* fileName) {
  // RTLD_NOLOAD returns a handle only if the library is already resident. That handle adds a
  // reference, which the dlclose below gives back.
  void* h = dlopen(fileName, RTLD_NOW | RTLD_NOLOAD);
  if (h == nullptr) return false;
  dlclose(h);
  return true;
}

TempDir::TempDir(Where where) {
  const char* base = where == Where::Disk ? std::getenv("QX_DISK_TMPDIR") : nullptr;
  // An empty variable counts as unset, so Disk falls back to TMPDIR and then to /tmp.
  if (base == nullptr || *base == '\0') base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/qxframe.XXXXXX";
  // mkdtemp replaces the X characters in place. If it fails, path_ stays empty and the destructor
  // removes nothing.
  if (mkdtemp(&pattern[0]) != nullptr) path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

ChangeDir::ChangeDir(const std::string& dir) {
  char buf[PATH_MAX];
  if (getcwd(buf, sizeof buf) != nullptr) previous_ = buf;
  // An empty previous_ tells the destructor that there is nothing to go back to.
  if (chdir(dir.c_str()) != 0) previous_.clear();
}

ChangeDir::~ChangeDir() {
  if (!previous_.empty() && chdir(previous_.c_str()) != 0) {
  }
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  // The old value is copied before setenv can invalidate the pointer. had_ keeps a variable that
  // was set but empty apart from one that was not set.
  if (const char* old = std::getenv(name)) {
    had_ = true;
    old_ = old;
  }
  if (value != nullptr)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (had_)
    setenv(name_.c_str(), old_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

bool makeFifo(const std::string& path, mode_t mode) { return mkfifo(path.c_str(), mode) == 0; }

bool makeSocketFile(const std::string& path) {
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  // The >= keeps room for the terminating zero that the copy below includes.
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  // Closing the descriptor leaves the socket's file in place, which is what the caller wants.
  close(fd);
  return bound;
}

// Runs call on its own thread and reports whether it came back within ten seconds. If not, it is
// released by opening the fifo for writing, so the join cannot hang on a reader waiting in open.
bool returnsWithoutAWriter(const std::string& fifo, const std::function<void()>& call) {
  std::mutex mutex;
  std::condition_variable returned;
  bool done = false;
  std::thread caller([&] {
    call();
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
    returned.notify_all();
  });
  bool byItself = true;
  {
    std::unique_lock<std::mutex> lock(mutex);
    if (!returned.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) {
      byItself = false;
      // A reader waiting in its open counts as a reader: a writer's open
      // without waiting succeeds and lets it go on.
      while (!done) {
        // The caller thread needs the mutex to set done, so it is not held during the open. The
        // loop repeats because the reader may not be waiting yet, or may open the fifo again.
        lock.unlock();
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) close(fd);
        lock.lock();
        returned.wait_for(lock, std::chrono::milliseconds(10), [&] { return done; });
      }
    }
  }
  caller.join();
  return byItself;
}

NonRegularFiles::NonRegularFiles(const std::string& suffix)
    : fifo_(dir_.file("fifo" + suffix)), folder_(dir_.file("folder" + suffix)) {
  // The && order stops at the first failure, so nothing is made at all without a temporary
  // directory.
  made_ = !dir_.path().empty() && makeFifo(fifo_) && mkdir(folder_.c_str(), 0700) == 0;
}

namespace {
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  // getline drops the line break, so "a" and "a\n" both give one line.
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}
}  // namespace

std::string lineDiff(const std::string& a, const std::string& b, std::size_t most) {
  const std::vector<std::string> la = splitLines(a), lb = splitLines(b);
  std::string out;
  std::size_t shown = 0, more = 0;
  for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const std::string x = i < la.size() ? la[i] : "(none)";
    const std::string y = i < lb.size() ? lb[i] : "(none)";
    if (x == y) continue;
    if (shown == most) {
      ++more;
      continue;
    }
    out += "line " + std::to_string(i + 1) + ": -" + x + " +" + y + "\n";
    ++shown;
  }
  if (more > 0) out += "(" + std::to_string(more) + " more lines differ)\n";
  // The same lines: one text has a line break after the last, the other not.
  if (out.empty() && a != b)
    out = std::string("the end: ") + (a.back() == '\n' ? "-line break +none" : "-none +line break") +
          "\n";
  return out;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

bool fileExists(const std::string& path) {
  struct stat st;
  // stat follows symbolic links, so a dangling link counts as absent, while a directory counts as
  // present.
  return stat(path.c_str(), &st) == 0;
}

std::set<std::string> filesIn(const std::string& dir) {
  std::set<std::string> out;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        out.insert(e->d_name);
    closedir(d);
  }
  return out;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &old_);
  struct sigaction ignore {};
  // The default action of SIGXFSZ ends the process. Ignored, it lets a write past the limit fail
  // with EFBIG, so it must be in place before the limit.
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &oldAction_);
  struct rlimit limited = old_;
  // Only the soft limit changes; an unprivileged process could not raise a lowered hard limit
  // again.
  limited.rlim_cur = bytes;
  set_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

FileSizeLimit::~FileSizeLimit() {
  // The limit goes back first, so the signal stays ignored while the limit is in force.
  setrlimit(RLIMIT_FSIZE, &old_);
  sigaction(SIGXFSZ, &oldAction_, nullptr);
}

}  // namespace frametest
