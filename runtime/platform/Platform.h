// The operating-system services the runtime uses, and nothing else of the
// operating system: every library load, module query, lock primitive, clock,
// environment read, temporary-file creation, file replacement and locale
// switch of a plug-in goes through here.
#ifndef QX_PLATFORM_PLATFORM_H
#define QX_PLATFORM_PLATFORM_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

struct stat;

namespace qx {
namespace platform {

// ---- dynamic libraries
// Loads a shared library by file name (the system's search rules apply).
// Answers the module, or null when it cannot be loaded.
void* loadLibrary(const char* fileName);
// Address of an exported function of a loaded module, or null.
void* resolveSymbol(void* module, const char* name);
// Gives back one reference taken by loadLibrary; null is ignored.
void unloadLibrary(void* module);
// True when a library of that file name is loaded in the process right now
// (the query takes no reference).
bool isLibraryLoaded(const char* fileName);

// ---- the plug-in's own module
// Full path of the file of the module that contains this code, or "" when it
// cannot be determined.
std::string ownModulePath();
// Splits a path into its directory (text before the last '/' or '\\') and its
// base name (text after it, cut at its last '.', when it has one).  A path
// without separator has an empty directory.
void splitModulePath(const std::string& path, std::string* directory, std::string* baseName);

// ---- temporary directory
// Writes the temporary directory (TMPDIR when set and not empty, else /tmp),
// always ending in '/', into the buffer when it fits with its NUL and answers
// its length without the NUL; when it does not fit, nothing is written and the
// answer is the size needed including the NUL.  A null buffer or zero
// capacity only asks for the size.
size_t tempPath(char* buffer, size_t capacity);
std::string tempDirectory();

// ---- environment
// True when the variable is present (an empty value counts); its value goes
// to *value when given.
bool getEnv(const char* name, std::string* value = nullptr);

// ---- clocks
// Milliseconds since an arbitrary start, wrapping at 2^32.
uint32_t tickCountMs();
// Frequency of the high-resolution counter in ticks per second; false when
// there is none.
bool highResolutionFrequency(int64_t* ticksPerSecond);
int64_t highResolutionCounter();
void sleepMs(uint32_t milliseconds);

// ---- files
// Opens an existing file to read (and to write too with `update`) without
// waiting for anything: a FIFO without a writer, or a device, answers at
// once.  Answers a descriptor (close-on-exec, blocking again) only when the
// path names a regular file; -1 when it cannot be opened or names anything
// else (a FIFO, device, socket or directory).  *notRegular, when given, is
// set to whether the path opened but names no regular file (then closed
// again unread).
int openRegularFile(const char* path, bool update = false, bool* notRegular = nullptr);
// The same as a stream, "r" (or "r+" with `update`); null on failure.
std::FILE* openRegularStream(const char* path, bool update = false, bool* notRegular = nullptr);
// True when the path can be opened for reading, whatever it names; the test
// never waits (a FIFO without a writer answers true at once).
bool opensForReading(const char* path);
// Creates the file exclusively (it must not exist), for reading and writing,
// readable and writable by the owner only.  Answers a descriptor, or -1; on
// failure *nameTaken (when given) tells whether the name existed already, the
// one failure a new name can mend.
int createExclusiveFile(const char* path, bool* nameTaken = nullptr);
void closeFile(int descriptor);
// Removes a file; false when it could not be removed.
bool removeFile(const char* path);
// A path through which the open file of `descriptor` itself is opened again,
// whatever its name holds now (a link put in its place is not followed), or
// "" when the system offers none.
std::string descriptorPath(int descriptor);
// True when `path` itself (not a link's target) is the open file of
// `descriptor`.
bool pathHoldsDescriptor(const char* path, int descriptor);

// A file written the way a stream opened for writing writes it, except that
// where it can, the new text takes the target's place only once it is whole.
//
// The target is the file the path reaches through its links; a link stays a
// link.  A target that exists but that the caller may not open for writing,
// a link that loops, a FIFO (never waited on) and a folder are refused and
// left untouched.  A missing target, or a regular file with a single name in
// a folder the caller may write, is replaced: the text goes to a new file
// beside it (a name nobody can know before) that takes the target's owner,
// group and permissions, and commit renames it over the target after
// flushing it to the disk; a failed or abandoned file is removed, so the
// previous file stays as it was.  Where a new file cannot take the target's
// place without changing what the target is (several hard links, a folder
// the caller may not write, an owner or group the caller cannot give), the
// target is truncated and written in place, as are devices: a failure part
// way then leaves it incomplete.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ~ReplacementFile() { discard(); }
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Starts the file for `path` (an unfinished one is discarded first).
  // Answers the stream to write to, or null when no file could be created.
  std::FILE* open(const char* path);
  std::FILE* stream() const { return file_; }
  // Flushes and closes the stream and puts the file in place.  True when the
  // target now holds what was written; false (the new file removed) when a
  // flush, the sync, the close or the rename failed.  Nothing open: true.
  bool commit();
  // Closes and removes an unfinished file; the target is not touched.
  void discard();

 private:
  enum class Start { Started, CannotReplace, Failed };
  // Makes the new file beside `target`; `existing` is the file it is to
  // replace (its owner, group and permissions are taken), null for none.
  // CannotReplace: no new file can stand in for it there.
  Start startBeside(const std::string& target, const struct stat* existing);
  // Gives the new file the owner, group and permissions of `target`; false
  // when the caller cannot give all of them.
  static bool takeOver(int fd, const struct stat& target);
  // Writes the open file itself from its start (a regular file is truncated).
  std::FILE* writeInPlace(int fd, bool regular);

  std::FILE* file_ = nullptr;
  std::string tempPath_;  // the new file beside the target; empty when in place
  std::string target_;
};

// ---- memory
// A block for a large buffer that is written whole soon after it is made
// (coefficient planes of tens of MiB): from 2 MiB on it starts on a 2 MiB
// boundary and asks the system for large pages, so that its first writes
// take a few dozen page faults instead of thousands.  Null when there is no
// memory.  Released with freeLargeBlock.
void* allocateLargeBlock(size_t bytes);
void freeLargeBlock(void* block);

// ---- locale
// Sets the locale of every category of the process.  The name "English" is
// mapped to an installed English locale (en_US.UTF-8, en_GB.UTF-8, C.UTF-8,
// else "C"); other names are passed on.  Answers the name now in force, or
// null when the locale could not be set.
const char* setProcessLocale(const char* name);

// Puts a locale in force for the calling thread only, while the object
// lives; other threads and the process locale are left alone.  "English" is
// mapped as above.  When no such locale can be made, nothing changes.
class ThreadLocale {
 public:
  explicit ThreadLocale(const char* name);
  ~ThreadLocale();
  ThreadLocale(const ThreadLocale&) = delete;
  ThreadLocale& operator=(const ThreadLocale&) = delete;

 private:
  void* made_ = nullptr;      // the locale made for the thread
  void* previous_ = nullptr;  // the thread's locale before
};

// ---- locks
// A recursive mutual-exclusion primitive (a thread that holds it may take it
// again; it must be given back as often).
class OsRecursiveLock {
 public:
  OsRecursiveLock();
  ~OsRecursiveLock();
  OsRecursiveLock(const OsRecursiveLock&) = delete;
  OsRecursiveLock& operator=(const OsRecursiveLock&) = delete;
  void lock();
  bool tryLock();
  void unlock();

 private:
  alignas(16) unsigned char storage_[64];
};

}  // namespace platform
}  // namespace qx

#endif
