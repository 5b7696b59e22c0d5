#include "platform/Platform.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <locale.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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

bool streamSize(std::FILE* file, uint64_t* size) {
  struct stat st {};
  if (file == nullptr || fstat(fileno(file), &st) != 0 || st.st_size < 0) return false;
  *size = static_cast<uint64_t>(st.st_size);
  return true;
}

int64_t readStreamAt(std::FILE* file, uint64_t offset, void* buffer, size_t size) {
  if (file == nullptr || offset > static_cast<uint64_t>(INT64_MAX) ||
      size > static_cast<size_t>(INT64_MAX))
    return -1;
  const int fd = fileno(file);
  if (fd < 0 || lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) return -1;
  char* const to = static_cast<char*>(buffer);
  size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, to + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;  // the end of the file
    got += static_cast<size_t>(n);
  }
  return static_cast<int64_t>(got);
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

// Splits a name into its folder ("." when it has none) and its last part.
void splitName(const std::string& name, std::string* folder, std::string* last) {
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) {
    *folder = ".";
    *last = name;
  } else {
    *folder = slash == 0 ? std::string("/") : name.substr(0, slash);
    *last = name.substr(slash + 1);
  }
}

// True when `owner`'s entry in the folder may have been put there for the
// caller to write through: a folder every user may write and that keeps
// names to their owners (sticky), and an owner who is neither the caller nor
// the folder's owner.  The system refuses to create through such a file, but
// not to open one that is there; the saves refuse both.
bool plantedByAnother(const struct stat& folder, uid_t owner) {
  return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0 &&
         owner != geteuid() && owner != folder.st_uid;
}

// True when the folder is append-only: a name can be added there, but none
// renamed or removed, so a new file beside the target could neither take
// its place nor go again.  False where the system cannot tell.
bool keepsItsNames(int folder) {
  struct statx sx {};
  return statx(folder, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, 0, &sx) == 0 &&
         (sx.stx_attributes_mask & STATX_ATTR_APPEND) != 0 &&
         (sx.stx_attributes & STATX_ATTR_APPEND) != 0;
}

// The extended attributes a new file can be given to stand in for its
// target: user attributes, the access control list and the security label.
// Any other (file capabilities, integrity records, the system's own) belongs
// to the file itself: a file that has one is written in place.
bool copyableAttribute(const std::string& name) {
  return name.compare(0, 5, "user.") == 0 || name == "system.posix_acl_access" ||
         name == "security.selinux" || name == "security.SMACK64";
}

// The names of the extended attributes of the open file, sorted; false when
// they cannot be listed (a file system without them has none).
bool attributeNames(int fd, std::vector<std::string>* names) {
  names->clear();
  for (;;) {
    const ssize_t size = flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP;
    if (size == 0) return true;
    std::string list(static_cast<size_t>(size), '\0');
    const ssize_t got = flistxattr(fd, &list[0], list.size());
    if (got < 0 && errno == ERANGE) continue;  // one was added meanwhile
    if (got < 0) return false;
    for (size_t at = 0; at < static_cast<size_t>(got);) {
      const size_t end = list.find('\0', at);
      if (end == std::string::npos || end >= static_cast<size_t>(got)) break;
      if (end > at) names->push_back(list.substr(at, end - at));
      at = end + 1;
    }
    std::sort(names->begin(), names->end());
    return true;
  }
}

// The value of the open file's attribute `name`; false when it has none or
// it cannot be read.
bool attributeValue(int fd, const std::string& name, std::string* value) {
  for (;;) {
    const ssize_t size = fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value->assign(static_cast<size_t>(size), '\0');
    if (size == 0) return true;
    const ssize_t got = fgetxattr(fd, name.c_str(), &(*value)[0], value->size());
    if (got < 0 && errno == ERANGE) continue;  // it grew meanwhile
    if (got < 0) return false;
    value->resize(static_cast<size_t>(got));
    return true;
  }
}

// True when every extended attribute of the open file can be given to a new
// file.
bool attributesCopyable(int fd) {
  std::vector<std::string> names;
  return attributeNames(fd, &names) &&
         std::all_of(names.begin(), names.end(), copyableAttribute);
}

// Gives the new file `made` the extended attributes of `target`, and no
// other: what it took from its folder (an access control list a default one
// of the folder gave it, a label) goes or is replaced by the target's.
// False when an attribute cannot be removed or given.
bool takeAttributes(int made, int target) {
  std::vector<std::string> want, have;
  if (!attributeNames(target, &want) || !attributeNames(made, &have)) return false;
  for (const std::string& name : have) {
    if (!std::binary_search(want.begin(), want.end(), name) &&
        fremovexattr(made, name.c_str()) != 0)
      return false;
  }
  for (const std::string& name : want) {
    std::string value, now;
    if (!attributeValue(target, name, &value)) return false;
    if (attributeValue(made, name, &now) && now == value) continue;
    if (fsetxattr(made, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

// True when the file size limit lets a file grow to `size` bytes.  A write
// beyond the limit stops there and raises SIGXFSZ, whose default action ends
// the process: a text is measured against the limit before its first byte
// is written, and one that does not fit is not written at all.
bool withinSizeLimit(size_t size) {
  struct rlimit limit {};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      size > limit.rlim_cur) {
    errno = EFBIG;
    return false;
  }
  return true;
}

// A name of fixed length for a new file beside the target, that nobody can
// know before (a target's name of any length leaves room for it).  False
// without a random source.
bool randomTempName(char (&name)[32]) {
  try {
    std::random_device random;
    std::snprintf(name, sizeof name, ".save-%08x%08x.tmp", random(), random());
    return true;
  } catch (...) {
    return false;
  }
}

// Gives the unnamed open file `fd` the name `name` in `folder`; false (errno
// set) when that fails, EEXIST when the name is taken.
bool linkUnnamed(int fd, int folder, const char* name) {
  if (linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0) return true;
  // Naming a descriptor directly is a privilege; the process's own view of
  // its descriptors names it for everybody.
  if (errno != ENOENT && errno != EPERM) return false;
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return linkat(AT_FDCWD, self.c_str(), folder, name, AT_SYMLINK_FOLLOW) == 0;
}

bool writeAll(int fd, const char* text, size_t size, off_t at) {
  while (size > 0) {
    const ssize_t n = pwrite(fd, text, size, at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return false;
    text += n;
    size -= static_cast<size_t>(n);
    at += n;
  }
  return true;
}

// Takes the exclusive lock of a file that is written in place.  flock locks
// belong to the open file, so two opens of one process exclude each other as
// two processes do.  A file system without such locks is written unlocked;
// a lock still held by another saver after the wait fails the save.
bool lockForOverwrite(int fd, unsigned waitMs) {
  unsigned waited = 0, pause = 1;
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return errno == ENOLCK || errno == EINVAL || errno == EOPNOTSUPP;
    if (waited >= waitMs) return false;
    sleepMs(pause);
    waited += pause;
    if (pause < 16) pause *= 2;
  }
}

// Writes `text` over the regular file `fd` (see ReplacementFile).  The new
// length is reserved before any byte of the old text is overwritten: where
// the file system cannot reserve, the part beyond the old length is written
// first instead.  A reserve that fails puts the old length back and leaves
// the old text whole.
bool overwrite(int fd, const char* text, size_t size, unsigned waitMs) {
  // The file size limit stops a write at the limit whatever the file's size
  // already is: a text beyond it would overwrite the old text only in part.
  if (!withinSizeLimit(size)) return false;
  if (!lockForOverwrite(fd, waitMs)) return false;
  bool ok = false;
  struct stat st {};
  if (fstat(fd, &st) == 0 && size <= static_cast<size_t>(INT64_MAX)) {
    const off_t oldSize = st.st_size;
    const off_t newSize = static_cast<off_t>(size);
    size_t head = size;  // the bytes still to write from the start
    bool reserved = true;
    if (size > 0) {
      int r;
      do {
        r = fallocate(fd, 0, 0, newSize);
      } while (r != 0 && errno == EINTR);
      if (r != 0) {
        if (errno == EOPNOTSUPP || errno == ENOSYS) {
          // No reserve here: the new length is reached by the text's own
          // bytes beyond the old end, before the old text is touched.
          if (newSize > oldSize) {
            head = static_cast<size_t>(oldSize);
            reserved = writeAll(fd, text + head, size - head, oldSize);
          }
        } else {
          reserved = false;
        }
        if (!reserved) {
          // Whatever was reserved or written beyond the old end goes again
          // (best effort: the old text itself is untouched either way).
          const int undone = ftruncate(fd, oldSize);
          (void)undone;
        }
      }
    }
    ok = reserved && writeAll(fd, text, head, 0) && ftruncate(fd, newSize) == 0 &&
         fsync(fd) == 0;
  }
  flock(fd, LOCK_UN);
  return ok;
}

}  // namespace

ReplacementFile::Start ReplacementFile::startBeside(const struct stat* existing) {
  // The new file is the saver's own (no other user may open it) until it
  // holds the target's owner, permissions and attributes.
  const mode_t mode = existing != nullptr ? 0600 : 0666;
  int fd;
  // Unnamed where the file system allows: it is given a name only once it
  // is whole, so a save that ends half way leaves nothing.
  do {
    fd = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0 && descriptorPath(fd).empty()) {
    // Without the process's view of its descriptors it could not be named
    // by every caller.
    close(fd);
    fd = -1;
    errno = EOPNOTSUPP;
  }
  if (fd < 0) {
    // No new file can be made in that folder.
    if (errno == EACCES || errno == EPERM || errno == EROFS) return Start::CannotReplace;
    // Elsewhere than on a file system without unnamed files, nothing can.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return Start::Failed;
    // A named file, then; in an append-only folder its name could never go
    // again.
    if (keepsNames_) return existing != nullptr ? Start::CannotReplace : Start::Failed;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
      char name[32];
      if (!randomTempName(name)) return Start::Failed;
      do {
        fd = ::openat(folder_, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
      } while (fd < 0 && errno == EINTR);
      if (fd >= 0) {
        tempName_ = name;
      } else if (errno != EEXIST) {
        const bool cannot = errno == EACCES || errno == EPERM || errno == EROFS;
        return cannot ? Start::CannotReplace : Start::Failed;
      }
    }
    if (fd < 0) return Start::Failed;
  }
  newFile_ = fd;
  if (existing != nullptr && !takeOver(newFile_, *existing, target_)) {
    dropNewFile();
    return Start::CannotReplace;
  }
  // The text is collected first: its size decides whether it may be written.
  file_ = open_memstream(&text_, &textSize_);
  if (file_ == nullptr) {
    dropNewFile();
    return Start::Failed;
  }
  way_ = Way::Replace;
  return Start::Started;
}

bool ReplacementFile::takeOver(int fd, const struct stat& target, int targetFd) {
  struct stat made {};
  if (fstat(fd, &made) != 0) return false;
  // Owner and group first: changing them clears the set-user-ID and
  // set-group-ID bits, which the permissions then put back.  The attributes
  // come before the permissions, which an access control list touches.
  if ((made.st_uid != target.st_uid || made.st_gid != target.st_gid) &&
      fchown(fd, target.st_uid, target.st_gid) != 0)
    return false;
  if (!takeAttributes(fd, targetFd)) return false;
  if (fchmod(fd, target.st_mode & 07777) != 0 || fstat(fd, &made) != 0) return false;
  return made.st_uid == target.st_uid && made.st_gid == target.st_gid &&
         (made.st_mode & 07777) == (target.st_mode & 07777);
}

std::FILE* ReplacementFile::collectForOverwrite() {
  file_ = open_memstream(&text_, &textSize_);
  if (file_ == nullptr) return nullptr;
  way_ = Way::Overwrite;
  return file_;
}

std::FILE* ReplacementFile::writeThrough(int fd) {
  if (!waitFromNowOn(fd)) return nullptr;
  const int own = dup(fd);  // the stream's own descriptor; target_ is closed by reset
  if (own < 0) return nullptr;
  file_ = fdopen(own, "w");
  if (file_ == nullptr) {
    close(own);
    return nullptr;
  }
  way_ = Way::Through;
  return file_;
}

std::FILE* ReplacementFile::open(const char* path) {
  discard();
  if (path == nullptr || *path == '\0') return nullptr;
  // The links of the last part of the path are followed here, one by one,
  // so that each can be judged; the folders on the way are the system's to
  // follow.
  constexpr int kMaxLinks = 40;  // as many as the system follows
  std::string name = path;
  struct stat folder {}, st {};
  bool exists = false;
  for (int hop = 0;; ++hop) {
    if (hop > kMaxLinks) return nullptr;  // a loop
    std::string folderName;
    splitName(name, &folderName, &name_);
    if (name_.empty()) return nullptr;  // a folder
    if (folder_ >= 0) close(folder_);
    folder_ = ::open(folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0 || fstat(folder_, &folder) != 0) break;
    if (fstatat(folder_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) break;
      exists = false;
    } else if (S_ISLNK(st.st_mode)) {
      if (plantedByAnother(folder, st.st_uid)) break;
      char text[PATH_MAX];
      const ssize_t n = readlinkat(folder_, name_.c_str(), text, sizeof text);
      if (n <= 0 || static_cast<size_t>(n) >= sizeof text) break;
      const std::string link(text, static_cast<size_t>(n));
      // A relative link is read from the folder that holds it.
      const size_t slash = name.rfind('/');
      name = link[0] == '/' || slash == std::string::npos ? link
                                                          : name.substr(0, slash + 1) + link;
      continue;
    } else {
      exists = true;
    }
    keepsNames_ = keepsItsNames(folder_);
    if (!exists) {
      // No file yet: a new one is made under the name the path reaches.
      if (startBeside(nullptr) == Start::Started) return file_;
      break;
    }
    // A FIFO is never opened (its writer would wait for a reader), nor a
    // socket or a folder.
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISDIR(st.st_mode)) break;
    // The file is opened for writing as a stream would open it, but without
    // truncating it, without waiting, and without following a link that
    // took its place meanwhile.  A file the caller may not write is refused
    // here, untouched.
    do {
      target_ = ::openat(folder_, name_.c_str(),
                         O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (target_ < 0 && errno == EINTR);
    if (target_ < 0 || fstat(target_, &st) != 0 || S_ISFIFO(st.st_mode) ||
        S_ISSOCK(st.st_mode) || S_ISDIR(st.st_mode) || plantedByAnother(folder, st.st_uid))
      break;
    if (!S_ISREG(st.st_mode)) {
      if (writeThrough(target_) != nullptr) return file_;
      break;
    }
    // The new file takes the target's place only where that leaves the
    // target what it was: a single name (other hard links would keep the old
    // text), the file system of its folder (else it is mounted on its name),
    // attributes a new file can be given, a folder the caller may write and
    // whose names can be replaced, and the owner, group and permissions of
    // the target.  Elsewhere the target is written in place.
    if (st.st_nlink == 1 && st.st_dev == folder.st_dev && !keepsNames_ &&
        attributesCopyable(target_)) {
      const Start start = startBeside(&st);
      if (start == Start::Started) return file_;
      if (start == Start::Failed) break;
    }
    if (collectForOverwrite() != nullptr) return file_;
    break;
  }
  reset();
  return nullptr;
}

bool ReplacementFile::linkUnderTempName() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    if (!randomTempName(name)) return false;
    if (linkUnnamed(newFile_, folder_, name)) {
      tempName_ = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool ReplacementFile::putInPlace() {
  // An unnamed new file is named only now: a missing target's own name at
  // once, unless something took it meanwhile; else a name beside the target
  // that is then renamed over it.
  if (tempName_.empty()) {
    if (target_ < 0) {
      if (linkUnnamed(newFile_, folder_, name_.c_str())) return true;
      if (errno != EEXIST || keepsNames_) return false;
    }
    if (!linkUnderTempName()) return false;
  }
  if (renameat(folder_, tempName_.c_str(), folder_, name_.c_str()) == 0) {
    tempName_.clear();
    return true;
  }
  // A target mounted on its name, or on another file system than its
  // folder, is not replaced but written in place.
  const int error = errno;
  const bool ok = target_ >= 0 && (error == EBUSY || error == EXDEV) &&
                  overwrite(target_, text_, textSize_, lockWaitMs_);
  unlinkat(folder_, tempName_.c_str(), 0);
  tempName_.clear();
  return ok;
}

bool ReplacementFile::commit() {
  if (way_ == Way::None) return true;
  bool ok = std::fflush(file_) == 0 && std::ferror(file_) == 0;
  switch (way_) {
    case Way::Overwrite:
      // The stream closes into text_ and textSize_.
      if (std::fclose(file_) != 0) ok = false;
      file_ = nullptr;
      ok = ok && overwrite(target_, text_, textSize_, lockWaitMs_);
      break;
    case Way::Replace:
      // The stream closes into text_ and textSize_; the new file gets the
      // text only when the whole of it may be written.
      if (std::fclose(file_) != 0) ok = false;
      file_ = nullptr;
      ok = ok && withinSizeLimit(textSize_) && writeAll(newFile_, text_, textSize_, 0) &&
           fsync(newFile_) == 0 && putInPlace();
      break;
    case Way::Through:
    case Way::None:
      if (std::fclose(file_) != 0) ok = false;
      file_ = nullptr;
      break;
  }
  dropNewFile();
  reset();
  return ok;
}

void ReplacementFile::discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  dropNewFile();
  reset();
}

void ReplacementFile::dropNewFile() {
  // An unnamed file goes with its descriptor.
  if (!tempName_.empty() && folder_ >= 0) unlinkat(folder_, tempName_.c_str(), 0);
  tempName_.clear();
  if (newFile_ >= 0) close(newFile_);
  newFile_ = -1;
}

void ReplacementFile::reset() {
  way_ = Way::None;
  tempName_.clear();
  name_.clear();
  keepsNames_ = false;
  if (newFile_ >= 0) close(newFile_);
  newFile_ = -1;
  if (target_ >= 0) close(target_);
  target_ = -1;
  if (folder_ >= 0) close(folder_);
  folder_ = -1;
  std::free(text_);
  text_ = nullptr;
  textSize_ = 0;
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
