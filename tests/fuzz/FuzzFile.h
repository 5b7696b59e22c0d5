// The readers work on files: each fuzz input is written to one file of this
// process, which the readers then open by name.  The files are named after
// the process, in the temporary directory the process was started with, one
// for each extension, and removed when the process ends.
#ifndef QX_TESTS_FUZZ_FUZZ_FILE_H
#define QX_TESTS_FUZZ_FUZZ_FILE_H

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace qxfuzz {

// The files handed out, removed when the process ends.
class ProcessFiles {
 public:
  ~ProcessFiles() {
    for (const auto& file : paths_) std::remove(file.second.c_str());
  }
  const std::string& path(const char* extension) {
    std::string& p = paths_[extension];
    if (p.empty()) p = dir_ + "/qx_fuzz_" + std::to_string(::getpid()) + extension;
    return p;
  }

 private:
  const std::string dir_ = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp");
  }();
  std::map<std::string, std::string> paths_;
};

// The file of this process for inputs with `extension` (".qcf").  The
// temporary directory is the one in force at the first call.
inline const std::string& fuzzPath(const char* extension) {
  static ProcessFiles files;
  return files.path(extension);
}

inline bool writeInput(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace qxfuzz

#endif
