// Unique file names in the test temporary directory.
#ifndef QX_TESTS_DESCRIBE_TEMP_PATH_H
#define QX_TESTS_DESCRIBE_TEMP_PATH_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace qxtest {

inline std::string tempPath(const std::string& suffix) {
  static int counter = 0;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? info->name() : "x";
  for (char& c : name)
    if (c == '/') c = '_';
  std::ostringstream s;
  s << ::testing::TempDir() << "qxdescribe_" << ::getpid() << "_" << name << "_" << ++counter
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
