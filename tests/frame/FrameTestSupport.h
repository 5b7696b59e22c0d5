// Loading a test plug-in and reaching its exports.
#ifndef QX_TESTS_FRAME_SUPPORT_H
#define QX_TESTS_FRAME_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>

#include "describe/ParameterInfoNode.h"

namespace frametest {

struct Exports {
  void* (*Std_entry)(void* board, int* error, int slave);
  int (*Info)(int query, unsigned index, unsigned subIndex, void* value, const char** text);
  int (*Fg_FreeGrabber)(void** cell);
  int (*Fg_getNrOfParameter)(void** cell);
  int (*Fg_getParameterId)(void** cell, int index);
  const char* (*Fg_getParameterName)(void** cell, int index);
  int (*Fg_getParameterIdByName)(void** cell, const char* name);
  int (*Fg_setParameterWithType)(void** cell, int id, const void* value, int dma, int type);
  int (*Fg_getParameterWithType)(void** cell, int id, void* value, int dma, int type);
  ParameterInfoNode* (*Fg_getParameterInfo)(void** cell, int port);
  int (*Fg_getParameterInfoXML)(void** cell, int port, char* buffer, size_t* length);
  int (*Fg_saveConfig)(void** cell, const char* path);
  int (*Fg_loadConfig)(void** cell, const char* path);
  uint64_t (*Fg_getEventMask)(void** cell, const char* name);
  const char* (*Fg_getEventName)(void** cell, uint64_t mask);
  void* (*Fg_AllocShading)(void** cell, int arg, int port);
  int (*Fg_FreeShading)(void** cell, void* access);
  int (*Shad_GetAccess)(void** cell, void* access);
  int (*Shad_FreeAccess)(void** cell, void* access);
  int (*Shad_GetMaxLine)(void** cell, void* access);
  int (*Shad_SetSubValueLine)(void** cell, void* access, int x, int channel, float value);
  int (*Shad_SetMultValueLine)(void** cell, void* access, int x, int channel, float value);
  int (*Shad_SetFixedPatternNoiseLine)(void** cell, void* access, int x, int channel, int on);
  int (*Shad_WriteActLine)(void** cell, void* access, int line);
  int (*Fg_getLastErrorNumber)(void** cell);
  int (*Fg_getAppletId)(void** cell, void* arg);
  int64_t (*Fg_getStatusEx)(void** cell, int param, intptr_t data, int dma, void* mem);
  int (*Fg_AcquireEx)(void** cell, int dma, int64_t count, int flags, void* mem);
  int (*Fg_stopAcquireEx)(void** cell, int dma, void* mem, int flags);
  int64_t (*Fg_getLastPicNumberEx)(void** cell, int dma, void* mem);
  int64_t (*Fg_getLastPicNumberBlockingEx)(void** cell, int64_t pic, int dma, int timeout,
                                           void* mem);
};

// A plug-in loaded with dlopen; every export resolved (a missing one fails
// the load).
class Plugin {
 public:
  explicit Plugin(const std::string& path);
  ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  bool loaded() const { return handle_ != nullptr && complete_; }
  const std::string& error() const { return error_; }
  const Exports& x() const { return exports_; }

 private:
  void* handle_ = nullptr;
  bool complete_ = false;
  std::string error_;
  Exports exports_{};
};

// True when a library of that file name is loaded in the process (no
// reference is kept).
bool libraryLoaded(const char* fileName);

// A fresh directory under the temporary directory (mode 0700), removed with
// all it holds.  The temporary directory is TMPDIR's (else /tmp); a test of
// what a file system of the disk does (attributes, access lists, append-only
// folders, unnamed files) asks for one on the disk: QX_DISK_TMPDIR's where
// it is set (scripts/test.sh puts TMPDIR on a memory file system and names
// the disk's there), else the same.
class TempDir {
 public:
  enum class Where { Any, Disk };
  explicit TempDir(Where where = Where::Any);
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Runs in a directory and returns to the previous one.
class ChangeDir {
 public:
  explicit ChangeDir(const std::string& dir);
  ~ChangeDir();

 private:
  std::string previous_;
};

// Sets or removes an environment variable for a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);  // null value: removed
  ~ScopedEnv();

 private:
  std::string name_;
  bool had_ = false;
  std::string old_;
};

// Makes a FIFO (named pipe) at `path` with the permissions `mode` (less the
// umask); false when it cannot be made.
bool makeFifo(const std::string& path, mode_t mode = 0600);

// Makes a local socket bound to `path` and closes it again, so that the name
// stays behind: a file that nothing can open; false when it cannot be made.
bool makeSocketFile(const std::string& path);

// Runs `call`, which must not wait for a writer of the FIFO at `fifo`.  A
// call that does (it blocks opening the FIFO to read) is released after 10
// seconds: the FIFO is then opened for writing and closed again until the
// call returns, which ends its wait with an empty read.  Answers whether the
// call returned by itself, so a reader that waits fails its test instead of
// holding it for ever.
bool returnsWithoutAWriter(const std::string& fifo, const std::function<void()>& call);

// A FIFO nobody writes to and a folder, "fifo<suffix>" and "folder<suffix>"
// in a fresh directory: names that exist but are no regular files, which a
// reader is to refuse at once.
class NonRegularFiles {
 public:
  explicit NonRegularFiles(const std::string& suffix);
  NonRegularFiles(const NonRegularFiles&) = delete;
  NonRegularFiles& operator=(const NonRegularFiles&) = delete;
  // Both were made.
  bool made() const { return made_; }
  const std::string& fifo() const { return fifo_; }
  const std::string& folder() const { return folder_; }
  // The FIFO, then the folder.
  std::vector<std::string> paths() const { return {fifo_, folder_}; }
  // Another name in their directory.
  std::string file(const std::string& name) const { return dir_.file(name); }
  // Runs `call`; whether it returned without a writer of the FIFO (see
  // returnsWithoutAWriter).
  bool returnsAtOnce(const std::function<void()>& call) const {
    return returnsWithoutAWriter(fifo_, call);
  }

 private:
  TempDir dir_;
  std::string fifo_, folder_;
  bool made_ = false;
};

// "line N: -old +new" for every line where two texts differ, one a line, for
// messages ("" exactly when the texts are the same): at most `most` of them,
// then how many more lines differ.  Texts that differ only in a line break
// at the end say so.
std::string lineDiff(const std::string& a, const std::string& b, std::size_t most = SIZE_MAX);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);
// The names of the entries of a directory, without "." and "..".
std::set<std::string> filesIn(const std::string& dir);

// Files larger than `bytes` cannot be written while the object lives: a
// write beyond the limit fails (the signal it would raise is ignored).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool set() const { return set_; }

 private:
  struct rlimit old_ {};
  struct sigaction oldAction_ {};
  bool set_ = false;
};

}  // namespace frametest

#endif
