// Unique file names in a folder of this process under the temporary
// directory, removed with what it holds when the process ends.
#ifndef QX_TESTS_DESCRIBE_TEMP_PATH_H
#define QX_TESTS_DESCRIBE_TEMP_PATH_H

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "FrameTestSupport.h"

namespace qxtest {

// The folder of this process (made at the first use).
inline const std::string& processTempDir() {
  static const frametest::TempDir dir;
  return dir.path();
}

inline std::string tempPath(const std::string& suffix) {
  static int counter = 0;
  // Without a folder of its own the name leads nowhere: what writes there fails.
  const std::string& dir = processTempDir();
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? info->name() : "x";
  for (char& c : name)
    if (c == '/') c = '_';
  std::ostringstream s;
  s << (dir.empty() ? std::string("/nonexistent") : dir) << "/" << name << "_" << ++counter
    << suffix;
  return s.str();
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Runs the body with the process locale set to a comma-decimal locale and
// puts the previous locale back afterwards; false when it is not installed.
class GermanLocale {
 public:
  GermanLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
    active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~GermanLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  bool active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

}  // namespace qxtest

#endif
