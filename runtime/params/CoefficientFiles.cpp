#include "params/CoefficientFiles.h"

#include <atomic>
#include <cstdint>
#include <cstring>

#include "platform/Platform.h"

namespace qx {

namespace {

constexpr size_t kTempPathSize = 260;     // room for the directory and the name
constexpr size_t kMaxTempDirLength = 242; // the name must fit behind it
constexpr int kMaxAttempts = 32767;
constexpr uint64_t kAttemptStride = 7777;
const char kNameTemplate[] = "coef-XXXXXX.tiff";
const char kNameChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Process-wide name counter; every caller takes its own values from it.
std::atomic<uint64_t> nameCounter{0};

}  // namespace

TempCoefficientFile::~TempCoefficientFile() {
  if (!path_.empty()) platform::removeFile(path_.c_str());
}

TempCoefficientFile& TempCoefficientFile::operator=(TempCoefficientFile&& other) noexcept {
  if (this != &other) {
    if (!path_.empty()) platform::removeFile(path_.c_str());
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

int createUniqueFile(char* path, size_t suffixLength) {
  if (path == nullptr) return -1;
  size_t length = std::strlen(path);
  if (length < suffixLength + 6) return -1;
  char* slot = path + (length - suffixLength - 6);
  if (std::memcmp(slot, "XXXXXX", 6) != 0) return -1;

  uint64_t tick = platform::tickCountMs();
  uint64_t value = nameCounter.fetch_add(tick) + tick;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    uint64_t v = value;
    for (int i = 0; i < 6; ++i) {
      slot[i] = kNameChars[v % 62];
      v /= 62;
    }
    int fd = platform::createExclusiveFile(path);
    if (fd != -1) return fd;
    value = nameCounter.fetch_add(kAttemptStride) + kAttemptStride;
  }
  path[0] = '\0';
  return -1;
}

TempCoefficientFile createCoefficientTempFile() {
  char buffer[kTempPathSize + sizeof kNameTemplate] = {};
  size_t n = platform::tempPath(buffer, kTempPathSize);
  if (n == 0 || n > kTempPathSize || n > kMaxTempDirLength) return TempCoefficientFile();
  std::memcpy(buffer + n, kNameTemplate, sizeof kNameTemplate);
  int fd = createUniqueFile(buffer, 5);
  if (fd == -1) return TempCoefficientFile();
  platform::closeFile(fd);
  return TempCoefficientFile(buffer);
}

}  // namespace qx
