// File logger of the runtime.  No object of the runtime opens one, so every
// call is inert; an attached file receives the formats below.
#ifndef QX_FRAME_LOGGER_H
#define QX_FRAME_LOGGER_H

#include <cstdio>

namespace qx {

class Logger {
 public:
  Logger() = default;
  ~Logger() = default;
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // Hands the logger an open file (not owned until close is called).
  void attach(std::FILE* file) { file_ = file; }
  bool isOpen() const { return file_ != nullptr; }
  // Flushes and closes an open file.
  void close();

  void writeBanner();
  void logError(const char* text);                                   // "quorra4::Error >> %s;\n"
  void logInfo(const char* text, int value);                         // "quorra4::Info >> %s >> %d;\n"
  void logError(const char* text, const char* detail, int value);    // "... >> %s >> %s >> %d;\n"
  void logError(const char* text, const char* detail, double value); // value as "%.*g", 12 digits
  void logMessage(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void logTrace(const char* file, const char* text) { (void)file; (void)text; }
  void logNote(const char* text) { (void)text; }

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace qx

#endif
