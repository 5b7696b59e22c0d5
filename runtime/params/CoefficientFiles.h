// Temporary coefficient images: unique, unpredictable names in the temporary directory,
// created exclusively (an existing file is never reused or overwritten) and
// removed again when their owner goes away.
#ifndef QX_PARAMS_COEFFICIENT_FILES_H
#define QX_PARAMS_COEFFICIENT_FILES_H

#include <cstddef>
#include <string>

namespace qx {

// Owns one temporary file: the destructor removes it.  Empty when no file
// could be made.
class TempCoefficientFile {
 public:
  TempCoefficientFile() = default;
  explicit TempCoefficientFile(std::string path) : path_(std::move(path)) {}
  ~TempCoefficientFile();
  TempCoefficientFile(TempCoefficientFile&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
  }
  TempCoefficientFile& operator=(TempCoefficientFile&& other) noexcept;
  TempCoefficientFile(const TempCoefficientFile&) = delete;
  TempCoefficientFile& operator=(const TempCoefficientFile&) = delete;

  explicit operator bool() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Makes "<temp dir>coef-XXXXXX.tiff" with the X replaced by a unique name and
// the file created empty.  Fails (empty result) when the temporary directory
// cannot be asked for, is 243 characters or longer, or no name is free.
TempCoefficientFile createCoefficientTempFile();

// Replaces the six 'X' before the last `suffixLength` characters of `path` by
// random characters of [a-zA-Z0-9] and creates the file exclusively, owner
// read and write; a name that exists already is never used, another random
// one is tried.  Answers the open descriptor, or -1 (the template is not
// there, or 32767 names were taken; then path[0] is set to 0).  Safe across
// threads.
int createUniqueFile(char* path, size_t suffixLength);

}  // namespace qx

#endif
