#include "platform/Platform.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <locale.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace qx {
namespace platform {

// ---- dynamic libraries

void* loadLibrary(const char* fileName) {
  if (fileName == nullptr || *fileName == '\0') return nullptr;
  return dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

void* resolveSymbol(void* module, const char* name) {
  if (module == nullptr || name == nullptr) return nullptr;
  return dlsym(module, name);
}

void unloadLibrary(void* module) {
  if (module != nullptr) dlclose(module);
}

bool isLibraryLoaded(const char* fileName) {
  if (fileName == nullptr) return false;
  void* module = dlopen(fileName, RTLD_NOW | RTLD_NOLOAD);
  if (module == nullptr) return false;
  dlclose(module);  // gives back the reference the query took
  return true;
}

// ---- the plug-in's own module

namespace {
// An address inside this module for dladdr.
void moduleAnchor() {}
}  // namespace

std::string ownModulePath() {
  Dl_info info;
  std::memset(&info, 0, sizeof info);
  if (dladdr(reinterpret_cast<void*>(&moduleAnchor), &info) == 0 || info.dli_fname == nullptr)
    return std::string();
  return std::string(info.dli_fname);
}

void splitModulePath(const std::string& path, std::string* directory, std::string* baseName) {
  std::string dir, base;
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) {
    base = path;
  } else {
    dir = path.substr(0, slash);
    base = path.substr(slash + 1);
  }
  const size_t dot = base.rfind('.');
  if (dot != std::string::npos) base.erase(dot);
  if (directory) *directory = dir;
  if (baseName) *baseName = base;
}

// ---- temporary directory

std::string tempDirectory() {
  std::string dir;
  if (!getEnv("TMPDIR", &dir) || dir.empty()) dir = "/tmp";
  if (dir.back() != '/') dir += '/';
  return dir;
}

size_t tempPath(char* buffer, size_t capacity) {
  const std::string dir = tempDirectory();
  if (buffer == nullptr || capacity < dir.size() + 1) return dir.size() + 1;
  std::memcpy(buffer, dir.c_str(), dir.size() + 1);
  return dir.size();
}

// ---- environment

bool getEnv(const char* name, std::string* value) {
  if (name == nullptr) return false;
  const char* v = getenv(name);
  if (v == nullptr) return false;
  if (value) *value = v;
  return true;
}

// ---- clocks

uint32_t tickCountMs() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u +
                      static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
  return static_cast<uint32_t>(ms);
}

bool highResolutionFrequency(int64_t* ticksPerSecond) {
  struct timespec res;
  if (clock_getres(CLOCK_MONOTONIC, &res) != 0) return false;
  if (ticksPerSecond) *ticksPerSecond = 1000000000;  // the counter counts nanoseconds
  return true;
}

int64_t highResolutionCounter() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void sleepMs(uint32_t milliseconds) {
  struct timespec req;
  req.tv_sec = static_cast<time_t>(milliseconds / 1000u);
  req.tv_nsec = static_cast<long>(milliseconds % 1000u) * 1000000L;
  while (nanosleep(&req, &req) != 0 && errno == EINTR) {
  }
}

// ---- files

namespace {

// Opens without waiting: O_NONBLOCK makes the open of a FIFO without a
// writer (or of a device that waits for a carrier) answer at once.
int openWithoutWaiting(const char* path, int access) {
  if (path == nullptr) return -1;
  int fd;
  do {
    fd = ::open(path, access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Clears O_NONBLOCK of a descriptor opened without waiting: from here on its
// reads and writes wait, as those of any stream do.  False when that fails.
bool waitFromNowOn(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

int openRegularFile(const char* path, bool update, bool* notRegular) {
  if (notRegular != nullptr) *notRegular = false;
  const int fd = openWithoutWaiting(path, update ? O_RDWR : O_RDONLY);
  if (fd < 0) return -1;
  struct stat st {};
  const bool known = fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode) || !waitFromNowOn(fd)) {
    if (notRegular != nullptr) *notRegular = known && !S_ISREG(st.st_mode);
    close(fd);
    return -1;
  }
  return fd;
}

std::FILE* openRegularStream(const char* path, bool update, bool* notRegular) {
  const int fd = openRegularFile(path, update, notRegular);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, update ? "r+" : "r");
  if (file == nullptr) close(fd);
  return file;
}

bool opensForReading(const char* path) {
  const int fd = openWithoutWaiting(path, O_RDONLY);
  if (fd < 0) return false;
  close(fd);
  return true;
}

int createExclusiveFile(const char* path, bool* nameTaken) {
  if (nameTaken != nullptr) *nameTaken = false;
  if (path == nullptr) return -1;
  int fd;
  do {
    fd = open(path, O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0 && nameTaken != nullptr) *nameTaken = errno == EEXIST;
  return fd;
}

void closeFile(int descriptor) {
  if (descriptor >= 0) close(descriptor);
}

bool removeFile(const char* path) {
  return path != nullptr && unlink(path) == 0;
}

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string descriptorPath(int descriptor) {
  if (descriptor < 0) return std::string();
  // The process's own view of its descriptors reopens the file itself.
  const std::string path = "/proc/self/fd/" + std::to_string(descriptor);
  struct stat byPath {}, open {};
  if (stat(path.c_str(), &byPath) != 0 || fstat(descriptor, &open) != 0 ||
      !sameFile(byPath, open))
    return std::string();
  return path;
}

bool pathHoldsDescriptor(const char* path, int descriptor) {
  struct stat byPath {}, open {};
  return path != nullptr && descriptor >= 0 && lstat(path, &byPath) == 0 &&
         fstat(descriptor, &open) == 0 && S_ISREG(byPath.st_mode) && sameFile(byPath, open);
}

// ---- files written whole

namespace {

// The name of the file `path` reaches once the links of its last part are
// followed, as opening it would follow them; the file need not exist (a link
// that names a missing file reaches that name).  0, or an errno: ELOOP when
// the links do not end.
int followLinks(const std::string& path, std::string* reached) {
  constexpr int kMaxLinks = 40;  // as many as the system follows
  std::string name = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    if (lstat(name.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      *reached = name;
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      *reached = name;
      return 0;
    }
    char text[PATH_MAX];
    const ssize_t n = readlink(name.c_str(), text, sizeof text);
    if (n < 0) return errno;
    if (n == 0) return ENOENT;
    if (static_cast<size_t>(n) >= sizeof text) return ENAMETOOLONG;
    const std::string link(text, static_cast<size_t>(n));
    if (link[0] == '/') {
      name = link;
    } else {
      // A relative link is read from the folder that holds it.
      const size_t slash = name.rfind('/');
      name = slash == std::string::npos ? link : name.substr(0, slash + 1) + link;
    }
  }
  return ELOOP;
}

}  // namespace

ReplacementFile::Start ReplacementFile::startBeside(const std::string& target,
                                                   const struct stat* existing) {
  // A new file beside the target, under a name nobody can know before.  It
  // is the saver's own until it holds the target's owner and permissions.
  try {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      char suffix[32];
      std::snprintf(suffix, sizeof suffix, ".%08x%08x.tmp", random(), random());
      const std::string candidate = target + suffix;
      int fd;
      do {
        fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    existing != nullptr ? 0600 : 0666);
      } while (fd < 0 && errno == EINTR);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        // No new file can be made in that folder (or under that name).
        const bool cannot = errno == EACCES || errno == EPERM || errno == ENAMETOOLONG;
        return cannot ? Start::CannotReplace : Start::Failed;
      }
      if (existing != nullptr && !takeOver(fd, *existing)) {
        close(fd);
        unlink(candidate.c_str());
        return Start::CannotReplace;
      }
      file_ = fdopen(fd, "w");
      if (file_ == nullptr) {
        close(fd);
        unlink(candidate.c_str());
        return Start::Failed;
      }
      tempPath_ = candidate;
      target_ = target;
      return Start::Started;
    }
  } catch (...) {
    // no random source: no file
  }
  return Start::Failed;
}

bool ReplacementFile::takeOver(int fd, const struct stat& target) {
  struct stat made {};
  if (fstat(fd, &made) != 0) return false;
  // Owner and group first: changing them clears the set-user-ID and
  // set-group-ID bits, which the permissions then put back.
  if ((made.st_uid != target.st_uid || made.st_gid != target.st_gid) &&
      fchown(fd, target.st_uid, target.st_gid) != 0)
    return false;
  if (fchmod(fd, target.st_mode & 07777) != 0 || fstat(fd, &made) != 0) return false;
  return made.st_uid == target.st_uid && made.st_gid == target.st_gid &&
         (made.st_mode & 07777) == (target.st_mode & 07777);
}

std::FILE* ReplacementFile::writeInPlace(int fd, bool regular) {
  if (!waitFromNowOn(fd) || (regular && ftruncate(fd, 0) != 0)) {
    close(fd);
    return nullptr;
  }
  file_ = fdopen(fd, "w");
  if (file_ == nullptr) close(fd);
  return file_;
}

std::FILE* ReplacementFile::open(const char* path) {
  discard();
  if (path == nullptr || *path == '\0') return nullptr;
  // A FIFO is never opened: its writer would wait for a reader.
  struct stat st {};
  if (stat(path, &st) == 0 && S_ISFIFO(st.st_mode)) return nullptr;
  // An existing file is opened for writing as a stream would open it, but
  // without truncating it and without waiting: a FIFO without a reader fails
  // at once instead of blocking.
  const int fd = openWithoutWaiting(path, O_WRONLY);
  if (fd < 0) {
    // A file that is there but that the caller may not write, a link that
    // loops, a FIFO nobody reads, a folder: refused, nothing changes.
    if (errno != ENOENT) return nullptr;
    // No file yet: a new one is made beside the name the path reaches.
    std::string reached;
    if (followLinks(path, &reached) != 0) return nullptr;
    return startBeside(reached, nullptr) == Start::Started ? file_ : nullptr;
  }
  if (fstat(fd, &st) != 0 || S_ISFIFO(st.st_mode) || S_ISDIR(st.st_mode) ||
      S_ISSOCK(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) return writeInPlace(fd, false);  // a device
  // The new file takes the target's place only where that leaves the target
  // what it was: a single name (other hard links would keep the old text),
  // a folder the caller may write, and the owner, group and permissions of
  // the target.  Elsewhere the target is written in place.
  std::string reached;
  struct stat atName {};
  if (st.st_nlink == 1 && followLinks(path, &reached) == 0 &&
      lstat(reached.c_str(), &atName) == 0 && sameFile(atName, st)) {
    switch (startBeside(reached, &st)) {
      case Start::Started:
        close(fd);
        return file_;
      case Start::Failed:
        close(fd);
        return nullptr;
      case Start::CannotReplace:
        break;
    }
  }
  return writeInPlace(fd, true);
}

bool ReplacementFile::commit() {
  bool ok = true;
  if (file_ != nullptr) {
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0) ok = false;
    if (ok && !tempPath_.empty() && fsync(fileno(file_)) != 0) ok = false;
    if (std::fclose(file_) != 0) ok = false;
    file_ = nullptr;
  }
  if (!tempPath_.empty()) {
    if (ok && std::rename(tempPath_.c_str(), target_.c_str()) != 0) ok = false;
    if (!ok) unlink(tempPath_.c_str());
    tempPath_.clear();
    target_.clear();
  }
  return ok;
}

void ReplacementFile::discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!tempPath_.empty()) unlink(tempPath_.c_str());
  tempPath_.clear();
  target_.clear();
}

// ---- locale

const char* setProcessLocale(const char* name) {
  if (name == nullptr) return nullptr;
  if (std::strcmp(name, "English") != 0) return setlocale(LC_ALL, name);
  static const char* const kEnglish[] = {"en_US.UTF-8", "en_US.utf8", "en_GB.UTF-8",
                                         "en_GB.utf8",  "C.UTF-8",    "C.utf8"};
  for (const char* candidate : kEnglish) {
    if (const char* result = setlocale(LC_ALL, candidate)) return result;
  }
  return setlocale(LC_ALL, "C");
}

ThreadLocale::ThreadLocale(const char* name) {
  if (name == nullptr) return;
  locale_t made = nullptr;
  if (std::strcmp(name, "English") != 0) {
    made = newlocale(LC_ALL_MASK, name, nullptr);
  } else {
    static const char* const kEnglish[] = {"en_US.UTF-8", "en_US.utf8", "en_GB.UTF-8",
                                           "en_GB.utf8",  "C.UTF-8",    "C.utf8", "C"};
    for (const char* candidate : kEnglish) {
      made = newlocale(LC_ALL_MASK, candidate, nullptr);
      if (made != nullptr) break;
    }
  }
  if (made == nullptr) return;
  made_ = made;
  previous_ = uselocale(made);
}

ThreadLocale::~ThreadLocale() {
  if (made_ == nullptr) return;
  uselocale(static_cast<locale_t>(previous_));
  freelocale(static_cast<locale_t>(made_));
}

// ---- locks

static_assert(sizeof(pthread_mutex_t) <= 64, "mutex storage too small");

namespace {
pthread_mutex_t* asMutex(unsigned char* storage) {
  return reinterpret_cast<pthread_mutex_t*>(storage);
}
}  // namespace

OsRecursiveLock::OsRecursiveLock() {
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(asMutex(storage_), &attr);
  pthread_mutexattr_destroy(&attr);
}

OsRecursiveLock::~OsRecursiveLock() { pthread_mutex_destroy(asMutex(storage_)); }

void OsRecursiveLock::lock() { pthread_mutex_lock(asMutex(storage_)); }

bool OsRecursiveLock::tryLock() { return pthread_mutex_trylock(asMutex(storage_)) == 0; }

void OsRecursiveLock::unlock() { pthread_mutex_unlock(asMutex(storage_)); }

void* allocateLargeBlock(size_t bytes) {
  constexpr size_t kLargePage = size_t{2} << 20;
  if (bytes < kLargePage) return std::malloc(bytes == 0 ? 1 : bytes);
  if (bytes > SIZE_MAX - kLargePage) return nullptr;
  const size_t rounded = (bytes + kLargePage - 1) & ~(kLargePage - 1);
  void* block = std::aligned_alloc(kLargePage, rounded);
  // Only a hint: without large pages the block works the same.
  if (block != nullptr) (void)madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

void freeLargeBlock(void* block) { std::free(block); }

}  // namespace platform
}  // namespace qx
