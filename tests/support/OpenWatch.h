// Watches the files the process creates exclusively (open with O_CREAT and
// O_EXCL) whose path holds a given text, as a plug-in makes its temporary
// files: records every attempt, can answer "exists" for the next ones, and
// can put a link in the place of the next file made, as another user of a
// shared folder could between its creation and its use.
//
// The test executable defines open() and open64() itself, so the calls of
// the code it links and of the plug-ins it loads reach the watch first (a
// plug-in's calls only when the executable exports the two names); every
// call goes on to the system's function.
#ifndef QX_TESTS_SUPPORT_OPEN_WATCH_H
#define QX_TESTS_SUPPORT_OPEN_WATCH_H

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

}  // namespace openwatch

#endif
