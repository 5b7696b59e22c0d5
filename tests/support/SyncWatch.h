// Fails the flushes to the disk (fsync) of chosen files, as a failing disk
// would: the file's text stays what was written, but the call answers EIO.
//
// The test executable defines fsync() itself, so the calls of the code it
// links and of the plug-ins it loads reach the watch first (a plug-in's
// calls only when the executable exports the name, which linking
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

}  // namespace syncwatch

#endif
