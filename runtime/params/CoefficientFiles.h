// Temporary coefficient images: unique, unpredictable names in the temporary directory,
// created exclusively (an existing file is never reused or overwritten) and
// removed again when their owner goes away.
#ifndef QX_PARAMS_COEFFICIENT_FILES_H
#define QX_PARAMS_COEFFICIENT_FILES_H

#include <cstddef>
#include <string>

namespace qx {

// Owns one temporary file and the descriptor it was created with: the
// destructor closes the descriptor and removes the file.  Empty when no file
// could be made.
class TempCoefficientFile {
 public:
  TempCoefficientFile() = default;
  TempCoefficientFile(std::string path, int descriptor)
      : path_(std::move(path)), descriptor_(descriptor) {}
  ~TempCoefficientFile();
  TempCoefficientFile(TempCoefficientFile&& other) noexcept
      : path_(std::move(other.path_)), descriptor_(other.descriptor_) {
    other.path_.clear();
    other.descriptor_ = -1;
  }
  TempCoefficientFile& operator=(TempCoefficientFile&& other) noexcept;
  TempCoefficientFile(const TempCoefficientFile&) = delete;
  TempCoefficientFile& operator=(const TempCoefficientFile&) = delete;

  explicit operator bool() const { return !path_.empty(); }
  // The file's name, as the design is given it.
  const std::string& path() const { return path_; }
  // A path that reaches the file this object created, whatever its name holds
  // by now (a link put in its place is not followed); "" when the system
  // offers none.  Writers go through it.
  std::string writePath() const;
  // True when the name still holds the file this object created.
  bool nameHoldsFile() const;

 private:
  void release();

  std::string path_;
  int descriptor_ = -1;
};

// Makes "<temp dir>coef-XXXXXX.tiff" with the X replaced by a unique name and
// the file created empty and kept open.  Fails (empty result) when the
// temporary directory cannot be asked for, is 243 characters or longer, or no
// file can be created there.
TempCoefficientFile createCoefficientTempFile();

// Replaces the six 'X' before the last `suffixLength` characters of `path` by
// random characters of [a-zA-Z0-9] and creates the file exclusively, owner
// read and write; a name that exists already is never used, another random
// one is tried.  Any other failure (the folder missing or not writable, no
// room) ends the attempts at once.  Answers the open descriptor, or -1 (the
// template is not there, creation failed, or 32767 names were taken; then
// path[0] is set to 0).  Safe across threads.
int createUniqueFile(char* path, size_t suffixLength);

}  // namespace qx

#endif
