// A test with alder.so loaded against a clean simulated board, and helpers to
// reach parameters, description trees and temporary files.
#ifndef QX_TESTS_ALDERDESC_ALDER_FIXTURE_H
#define QX_TESTS_ALDERDESC_ALDER_FIXTURE_H

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AlderPlugin.h"
#include "boardsim.h"

namespace alderdesc {

inline int gBoardA = 0, gBoardB = 0, gBoardC = 0;  // their addresses are board handles

// A directory removed with everything in it at the end of its scope.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "alderdesc.XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) path_ = buffer.data();
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Scoped environment variable.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    if (old != nullptr) old_ = std::make_unique<std::string>(old);
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_.c_str(), old_->c_str(), 1);
    else unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::unique_ptr<std::string> old_;
};

// Every parameter node below a node (categories not counted), depth first.
inline void collectParameters(const ParameterInfoNode* node, std::vector<const ParameterInfoNode*>& out) {
  if (node == nullptr) return;
  if (node->kind != PI_CATEGORY) {
    out.push_back(node);
    return;
  }
  for (int i = 0; i < node->data.category.childCount; ++i) {
    collectParameters(node->data.category.children[i], out);
  }
}

inline std::vector<const ParameterInfoNode*> roots(const ParameterInfoNode* head) {
  std::vector<const ParameterInfoNode*> out;
  for (const ParameterInfoNode* n = head; n != nullptr; n = n->nextRoot) out.push_back(n);
  return out;
}

inline const ParameterInfoNode* findByName(const ParameterInfoNode* head, const std::string& name) {
  for (const ParameterInfoNode* root : roots(head)) {
    std::vector<const ParameterInfoNode*> params;
    collectParameters(root, params);
    for (const ParameterInfoNode* p : params) {
      if (p->name != nullptr && name == p->name) return p;
    }
  }
  return nullptr;
}

inline const ParameterInfoNode* findRoot(const ParameterInfoNode* head, const std::string& displayName) {
  for (const ParameterInfoNode* root : roots(head)) {
    if (root->displayName != nullptr && displayName == root->displayName) return root;
  }
  return nullptr;
}

class AlderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("KOVA_ENABLE_DRA");
    unsetenv("KOVA_ENABLE_DQEA");
    unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
    boardsim::reset();
    plugin_ = std::make_unique<Plugin>(pluginPath());
    ASSERT_TRUE(plugin_->loaded()) << plugin_->error();
  }
  void TearDown() override {
    if (plugin_ && plugin_->loaded()) {
      for (void*& cell : cells_) {
        if (cell != nullptr) x().Fg_FreeGrabber(&cell);
      }
    }
    cells_.clear();
    plugin_.reset();
  }

  virtual std::string pluginPath() const { return QX_ALDER_PLUGIN; }

  const Exports& x() const { return plugin_->x(); }

  // A new applet object; freed at the end of the test.
  void** open(void* board) {
    int error = 12345;
    void* object = x().Std_entry(board, &error, 0);
    EXPECT_NE(nullptr, object) << "Std_entry failed with " << error;
    cells_.push_back(object);
    return &cells_.back();
  }

  int id(void** cell, const std::string& name) { return x().Fg_getParameterIdByName(cell, name.c_str()); }

  int setInt(void** cell, const std::string& name, int32_t v, int port) {
    return x().Fg_setParameterWithType(cell, id(cell, name), &v, port, 2);
  }
  int setDouble(void** cell, const std::string& name, double v, int port) {
    return x().Fg_setParameterWithType(cell, id(cell, name), &v, port, 5);
  }
  int setText(void** cell, const std::string& name, const std::string& v, int port) {
    return x().Fg_setParameterWithType(cell, id(cell, name), v.c_str(), port, 6);
  }

  // The getter's answer as text: integers in decimal, doubles with all
  // digits, texts as they are; "error <code>" when the get fails.
  std::string get(void** cell, const std::string& name, int port) {
    const ParameterInfoNode* node = findByName(x().Fg_getParameterInfo(cell, port), name);
    if (node == nullptr) return "no node";
    const int pid = node->id;
    if (node->kind == PI_STRING) {
      std::vector<char> buffer(4096, '\0');
      const int rc = x().Fg_getParameterWithType(cell, pid, buffer.data(), port, 6);
      return rc == 0 ? std::string(buffer.data()) : "error " + std::to_string(rc);
    }
    if (node->kind == PI_DOUBLE) {
      double v = 0;
      const int rc = x().Fg_getParameterWithType(cell, pid, &v, port, 5);
      if (rc != 0) return "error " + std::to_string(rc);
      char text[64];
      std::snprintf(text, sizeof text, "%.17g", v);
      return text;
    }
    int32_t v = 0;
    const int rc = x().Fg_getParameterWithType(cell, pid, &v, port, 2);
    return rc == 0 ? std::to_string(v) : "error " + std::to_string(rc);
  }

  std::unique_ptr<Plugin> plugin_;
  std::deque<void*> cells_;
};

}  // namespace alderdesc

#endif
