// The readers work on files: each fuzz input is written to one file of this
// process, which the readers then open by name.
#ifndef QX_TESTS_FUZZ_FUZZ_FILE_H
#define QX_TESTS_FUZZ_FUZZ_FILE_H

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qxfuzz {

inline const std::string& fuzzPath(const char* extension) {
  static const std::string path = [extension] {
    const char* dir = std::getenv("TMPDIR");
    std::string p = dir && *dir ? dir : "/tmp";
    p += "/qx_fuzz_" + std::to_string(::getpid()) + extension;
    return p;
  }();
  return path;
}

inline bool writeInput(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace qxfuzz

#endif
