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
// The size of the file open as `file`, from its status (nothing is read);
// false when it cannot be known.
bool streamSize(std::FILE* file, uint64_t* size);
// Reads the file open as `file` from `offset` on, past the stream's own
// buffer (a file read this way is read only this way): up to `size` bytes,
// fewer only at its end, after which its position is left.  Answers the
// bytes read, or -1 when a read failed (what it read before is not taken).
int64_t readStreamAt(std::FILE* file, uint64_t offset, void* buffer, size_t size);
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
// an existing file is never cut short before the new text is whole.  The
// text is collected in memory and written at commit, once its size is known:
// a text the file size limit does not let through is not written at all
// (and raises no SIGXFSZ).
//
// The target is the file the path reaches through its links; a link stays a
// link.  A target that exists but that the caller may not open for writing,
// a link that loops, a FIFO (never opened), a socket and a folder are
// refused and left untouched.  So is, in a folder every user may write that
// keeps names to their owners (sticky, as /tmp), a file or a link there of a
// third user, neither the caller nor the folder's owner: a link in such a
// folder is not followed, and such a file is not written.
//
// A missing target, or a regular file with a single name, on the file system
// of its folder, in a folder the caller may write and that is not
// append-only, is replaced: the text goes to a new file beside it that takes
// the target's owner, group, permissions and extended attributes (owner and
// group first, so that set-id bits stay; user attributes, the access control
// list and the security label are copied, and whatever the new file took
// from its folder, as a default access control list, is removed), and commit
// renames it over the target after flushing it to the disk.  Where the file
// system offers unnamed files, the new file has no name until it is whole and
// flushed: then it takes a missing target's name at once, or else a name of
// fixed length that nobody can know before, renamed over the target right
// away.  Elsewhere it has such a name from the start.  A failed or abandoned
// new file is removed, so the previous file stays as it was.
//
// Every other regular target (several hard links, a folder the caller may
// not write or an append-only one, an owner, group or attribute the caller
// cannot give, attributes other than those, a file mounted on its name, or
// one whose rename is refused with EBUSY or EXDEV) is written in
// place, and only at commit: under an exclusive lock on the file (flock,
// which separate opens of one process respect too; a save waits up to its
// lock wait for another saver, then fails without writing), its new length
// is reserved first, so that a save that cannot fit (a full disk, the file
// size limit, a quota) fails with the previous text whole; then the text
// overwrites it from its start, the rest is cut off and the file is flushed
// to the disk.  Only a failure of the disk itself, or a crash, during that
// overwrite leaves it incomplete.  A replacement takes no lock: its new file
// is the saver's own until the rename, which is whole.  Devices are written
// through, as they come.
class ReplacementFile {
 public:
  // How long a save in place waits for another one of the same file, unless
  // the file is made with another wait.
  static constexpr unsigned kOverwriteLockWaitMs = 10000;

  explicit ReplacementFile(unsigned lockWaitMs = kOverwriteLockWaitMs)
      : lockWaitMs_(lockWaitMs) {}
  ~ReplacementFile() { discard(); }
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Starts the file for `path` (an unfinished one is discarded first).
  // Answers the stream to write to, or null when the target is refused or no
  // file could be started.
  std::FILE* open(const char* path);
  std::FILE* stream() const { return file_; }
  // Flushes and closes the stream and puts the text in place.  True when the
  // target now holds what was written; false when a write, the flush, the
  // size limit, the lock, the reserve, the sync, the close or the rename
  // failed (a new file is then removed; a target written in place keeps its
  // previous text, unless the disk failed part way through the overwrite or
  // only its final flush to the disk failed).  Nothing open: true.
  bool commit();
  // Drops an unfinished file; the target is not touched.
  void discard();

 private:
  enum class Start { Started, CannotReplace, Failed };
  enum class Way { None, Replace, Overwrite, Through };
  // Makes the new file in the target's folder; `existing` is the file it is
  // to replace (its owner, group, permissions and attributes are taken from
  // it and from target_), null for none.  CannotReplace: no new file can
  // stand in for it there.
  Start startBeside(const struct stat* existing);
  // Gives the new file `fd` the owner, group, permissions and extended
  // attributes of `target` (open as `targetFd`); false when the caller
  // cannot give all of them.
  static bool takeOver(int fd, const struct stat& target, int targetFd);
  // Collects the text in memory, to be written over target_ at commit.
  std::FILE* collectForOverwrite();
  // Writes the open file (a device) through the stream as it comes.
  std::FILE* writeThrough(int fd);
  // Gives the new file, written whole, the target's name.
  bool putInPlace();
  // Names the unnamed new file under a fresh name beside the target.
  bool linkUnderTempName();
  // Closes the new file and removes its name, when it has one.
  void dropNewFile();
  void reset();

  unsigned lockWaitMs_;
  Way way_ = Way::None;
  std::FILE* file_ = nullptr;
  int folder_ = -1;        // the target's folder
  bool keepsNames_ = false;  // the folder is append-only
  std::string name_;       // the target's name in it
  int newFile_ = -1;       // the new file that is to replace it
  std::string tempName_;   // the new file's name in the folder; empty when it has none
  int target_ = -1;        // the existing target, open for writing
  char* text_ = nullptr;   // the text collected
  size_t textSize_ = 0;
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
