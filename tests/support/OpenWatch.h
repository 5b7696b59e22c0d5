// Watches the files the process creates exclusively (open with O_CREAT and
// O_EXCL) whose path holds a given text, as a plug-in makes its temporary
// files: records every attempt, can answer "exists" for the next ones, and
// can put a link in the place of the next file made, as another user of a
// shared folder could between its creation and its use.
//
// Beside that, what another process or a failing disk can do to a file
// being read: replace it right after each open (AfterOpen), or fail its
// reads from a given byte on (ReadFault).
//
// The test executable defines open(), open64() and read() itself, so the
// calls of the code it links and of the plug-ins it loads reach the watch
// first (a plug-in's calls only when the executable exports the names);
// every call goes on to the system's function.
#ifndef QX_TESTS_SUPPORT_OPEN_WATCH_H
#define QX_TESTS_SUPPORT_OPEN_WATCH_H

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace openwatch {

struct Attempt {
  std::string path;
  int error = 0;  // errno of a failed creation, 0 when the file was made
};

// Watches creations whose path contains `text` until the object goes away.
class Watch {
 public:
  explicit Watch(const std::string& text);
  ~Watch();
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  // The next `times` watched creations fail with EEXIST without creating.
  void answerExists(int times);
  // Once the next watched file is made, its name becomes a symbolic link to
  // `target` (the file itself stays open to its creator, nameless).
  void linkInPlaceOfNext(const std::string& target);
  // Whether that link was put.
  bool linked() const;
  std::vector<Attempt> attempts() const;
};

// Runs `hook` right after every open (not a creation) of a path that
// contains `text`, once the file is open, until the object goes away; the
// hook's own opens do not run it again.
class AfterOpen {
 public:
  AfterOpen(const std::string& text, std::function<void()> hook);
  ~AfterOpen();
  AfterOpen(const AfterOpen&) = delete;
  AfterOpen& operator=(const AfterOpen&) = delete;
  // How many opens ran the hook.
  int opens() const;
};

// Reads (read()) of the file that `path` names now, through any name or
// descriptor, fail with EIO from byte `from` on, until the object goes away:
// a read that starts before it gets the bytes up to it, the next one fails.
class ReadFault {
 public:
  ReadFault(const std::string& path, off_t from);
  ~ReadFault();
  ReadFault(const ReadFault&) = delete;
  ReadFault& operator=(const ReadFault&) = delete;
  // Whether the file was found when the object was made.
  bool armed() const { return armed_; }
  // How many reads failed.
  int failures() const;

 private:
  bool armed_ = false;
};

}  // namespace openwatch

#endif
