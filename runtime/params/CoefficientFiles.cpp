#include "params/CoefficientFiles.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>

#include "platform/Platform.h"

namespace qx {

namespace {

constexpr size_t kTempPathSize = 260;     // room for the directory and the name
constexpr size_t kMaxTempDirLength = 242; // the name must fit behind it
constexpr int kMaxAttempts = 32767;
const char kNameTemplate[] = "coef-XXXXXX.tiff";
const char kNameChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Process-wide name counter, mixed into the random names.
std::atomic<uint64_t> nameCounter{0};

// 64 random bits for a name: from the system's random source, so that nobody
// can tell the names in advance and create them first; mixed with the
// counter and the clock in case that source is missing.
uint64_t randomBits() {
  static std::mutex lock;
  // Freed when the plug-in unloads.
  static const std::unique_ptr<std::random_device> device = []() -> std::unique_ptr<std::random_device> {
    try {
      return std::make_unique<std::random_device>();
    } catch (...) {
      return nullptr;
    }
  }();
  uint64_t bits = 0;
  if (device != nullptr) {
    try {
      std::lock_guard<std::mutex> guard(lock);
      bits = (static_cast<uint64_t>((*device)()) << 32) ^ (*device)();
    } catch (...) {
      bits = 0;
    }
  }
  const uint64_t mix = nameCounter.fetch_add(0x9E3779B97F4A7C15ull) ^ platform::tickCountMs();
  return bits ^ (mix * 0xBF58476D1CE4E5B9ull);
}

}  // namespace

TempCoefficientFile::~TempCoefficientFile() { release(); }

void TempCoefficientFile::release() {
  if (!path_.empty()) platform::removeFile(path_.c_str());
  platform::closeFile(descriptor_);
  path_.clear();
  descriptor_ = -1;
}

TempCoefficientFile& TempCoefficientFile::operator=(TempCoefficientFile&& other) noexcept {
  if (this != &other) {
    release();
    path_ = std::move(other.path_);
    descriptor_ = other.descriptor_;
    other.path_.clear();
    other.descriptor_ = -1;
  }
  return *this;
}

std::string TempCoefficientFile::writePath() const {
  return platform::descriptorPath(descriptor_);
}

bool TempCoefficientFile::nameHoldsFile() const {
  return platform::pathHoldsDescriptor(path_.c_str(), descriptor_);
}

int createUniqueFile(char* path, size_t suffixLength) {
  if (path == nullptr) return -1;
  size_t length = std::strlen(path);
  if (length < suffixLength + 6) return -1;
  char* slot = path + (length - suffixLength - 6);
  if (std::memcmp(slot, "XXXXXX", 6) != 0) return -1;

  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    uint64_t v = randomBits();
    for (int i = 0; i < 6; ++i) {
      slot[i] = kNameChars[v % 62];
      v /= 62;
    }
    bool nameTaken = false;
    int fd = platform::createExclusiveFile(path, &nameTaken);
    if (fd != -1) return fd;
    if (!nameTaken) break;  // another name would fail the same way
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
  return TempCoefficientFile(buffer, fd);
}

}  // namespace qx
