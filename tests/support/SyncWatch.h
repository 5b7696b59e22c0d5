// Fails the flushes to the disk (fsync) of chosen files, as a failing disk
// would: the file's text stays what was written, but the call answers EIO.
// Refuses to name an unnamed file by its descriptor (linkat with
// AT_EMPTY_PATH), as a kernel does for a caller without the capability it
// asks for that.
//
// The test executable defines fsync() and linkat() itself, so the calls of
// the code it links and of the plug-ins it loads reach the watch first (a
// plug-in's calls only when the executable exports the names, which linking
// qx_save_targets arranges); every other call goes on to the system's
// function.
#ifndef QX_TESTS_SUPPORT_SYNC_WATCH_H
#define QX_TESTS_SUPPORT_SYNC_WATCH_H

#include <string>

namespace syncwatch {

// While the object lives, every fsync of a file whose path (as the process
// sees it through its descriptor) holds `text` fails with EIO.  An unnamed
// file is seen in the folder it was made in.
class FailingSyncs {
 public:
  explicit FailingSyncs(const std::string& text);
  ~FailingSyncs();
  FailingSyncs(const FailingSyncs&) = delete;
  FailingSyncs& operator=(const FailingSyncs&) = delete;

  // How many flushes failed so far.
  int failed() const;
};

// While the object lives, every naming of an open file by its descriptor
// (linkat of the descriptor with an empty path and AT_EMPTY_PATH) whose file
// the process sees at a path holding `text` fails with `error` (ENOENT,
// EPERM, ...) and names nothing.  An unnamed file is seen in the folder it
// was made in.  Other links, by path, go through.
class RefusedNamings {
 public:
  RefusedNamings(const std::string& text, int error);
  ~RefusedNamings();
  RefusedNamings(const RefusedNamings&) = delete;
  RefusedNamings& operator=(const RefusedNamings&) = delete;

  // How many namings were refused so far.
  int refused() const;
};

}  // namespace syncwatch

#endif
