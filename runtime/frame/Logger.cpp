#include "frame/Logger.h"

#include <cstdarg>
#include <ctime>
#include <string>

namespace qx {

namespace {
const char* safe(const char* text) { return text != nullptr ? text : "(null)"; }
}  // namespace

void Logger::close() {
  if (file_ == nullptr) return;
  std::fflush(file_);
  std::fclose(file_);
  file_ = nullptr;
}

void Logger::writeBanner() {
  if (file_ == nullptr) return;
  const std::string dashes(73, '-');
  std::fprintf(file_, "%s\n", dashes.c_str());
  std::fprintf(file_, "Contents: Log details for quorra Dll\n");
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  char stamp[64] = "";
  if (localtime_r(&now, &local) != nullptr) std::strftime(stamp, sizeof stamp, "%a %b %e %H:%M:%S %Y\n", &local);
  std::fputs(stamp, file_);
  std::fprintf(file_, "%s\n", dashes.c_str());
  std::fflush(file_);
}

void Logger::logError(const char* text) {
  if (file_ == nullptr) return;
  std::fprintf(file_, "quorra4::Error >> %s;\n", safe(text));
  std::fflush(file_);
}

void Logger::logInfo(const char* text, int value) {
  if (file_ == nullptr) return;
  std::fprintf(file_, "quorra4::Info >> %s >> %d;\n", safe(text), value);
  std::fflush(file_);
}

void Logger::logError(const char* text, const char* detail, int value) {
  if (file_ == nullptr) return;
  std::fprintf(file_, "quorra4::Error >> %s >> %s >> %d;\n", safe(text), safe(detail), value);
  std::fflush(file_);
}

void Logger::logError(const char* text, const char* detail, double value) {
  if (file_ == nullptr) return;
  char number[32];
  std::snprintf(number, sizeof number, "%.*g", 12, value);
  std::fprintf(file_, "quorra4::Error >> %s >> %s >> %s;\n", safe(text), safe(detail), number);
  std::fflush(file_);
}

void Logger::logMessage(const char* format, ...) {
  if (file_ == nullptr || format == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(file_, format, args);
  va_end(args);
}

}  // namespace qx
