// Saves to targets of every kind: a plain file, none yet, a file with a
// second hard link, each also under a file size limit below the new text
// (with SIGXFSZ ignored or at its default) and with its flush to the disk
// failing, a file and none yet where the new file cannot be named by its
// descriptor, links (chains, loops, into another folder, to a missing file),
// FIFOs, folders, files with extended attributes or an access control list,
// files in a folder with a default access control list, files in an
// append-only folder, a file mounted on its name, new names as long as a
// name or a path may be, a file another process holds locked, and the
// targets whose outcome depends on who saves (write-protected files, files
// of other users and groups, folders the caller may not write, files and
// links a third user put in a folder open to all, sticky or not).  One
// table, driven by the save of each kind of file (configuration, LUT, knee
// LUT, the runtime's replacement file).
//
// Each row lays out a fresh folder, runs the save in a child process and
// compares every entry of the folder before and after: the answer, the file
// the save reaches (its text, whether it is the same file or a new one in its
// place, its owner, group and permissions) and that nothing else changed or
// was left beside it.  A save that waits (on a FIFO) is ended after a while
// and fails its row.  A row whose layout needs what the system does not
// offer here (user attributes, mounting, append-only folders) is passed over
// with a note.
#ifndef QX_TESTS_SUPPORT_SAVE_TARGETS_H
#define QX_TESTS_SUPPORT_SAVE_TARGETS_H

#include <climits>
#include <cstddef>
#include <functional>
#include <string>

namespace savetargets {

// One save of the current state to `path`; answers the save's code (0, or
// the code of a failed save).
using Save = std::function<int(const std::string& path)>;

// The rows any caller can lay out.  `extension` ends every name the save is
// given (a configuration save needs ".qcf"); `failed` is the answer of a
// refused save; `longestPath` the longest path the save takes (the row of a
// new file with a long path gives it a path of that length).
void checkTargets(const Save& save, const std::string& extension, int failed,
                  std::size_t longestPath = PATH_MAX - 1);

// The rows of a file written in place whose lock another process holds
// longer than the save waits for it: the save is refused and writes
// nothing.  For saves whose lock wait is short.
void checkLockedTargets(const Save& save, const std::string& extension, int failed);

// The rows that depend on who saves, laid out as root: most run the save as
// an unprivileged user, some as root.  Answers "" when they ran, else why
// they could not (the caller skips with that text).
std::string checkCallerTargets(const Save& save, const std::string& extension, int failed);

// Runs `call` on `path` as a caller without root's rights: directly when the
// process is not root, else in a child process as the unprivileged user the
// rows above save as (the folders on the way must let that user pass).  Its
// answer goes to *answer.  Answers "" when it ran, else why it could not
// (the caller skips with that text).
std::string callUnprivileged(const Save& call, const std::string& path, int* answer);

// Two saves that write different texts (two objects with different values)
// save at the same moment, from two threads, to one file with a second hard
// link (written in place), round after round: both answer 0 and after every
// round the file holds one of the two texts whole.
void checkConcurrentSaves(const Save& first, const Save& second, const std::string& extension,
                          int rounds = 40);

}  // namespace savetargets

#endif
