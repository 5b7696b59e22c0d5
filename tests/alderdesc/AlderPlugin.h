// Loads alder.so and reaches its exports the way the host does.
#ifndef QX_TESTS_ALDERDESC_ALDER_PLUGIN_H
#define QX_TESTS_ALDERDESC_ALDER_PLUGIN_H

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "describe/ParameterInfoNode.h"

namespace alderdesc {

struct Exports {
  void* (*Std_entry)(void* board, int* error, int slave) = nullptr;
  int (*Info)(int query, unsigned index, unsigned subIndex, void* value, const char** text) = nullptr;
  int (*Fg_FreeGrabber)(void** cell) = nullptr;
  int (*Fg_getParameterIdByName)(void** cell, const char* name) = nullptr;
  int (*Fg_setParameterWithType)(void** cell, int id, const void* value, int dma, int type) = nullptr;
  int (*Fg_getParameterWithType)(void** cell, int id, void* value, int dma, int type) = nullptr;
  ParameterInfoNode* (*Fg_getParameterInfo)(void** cell, int port) = nullptr;
  int (*Fg_getParameterInfoXML)(void** cell, int port, char* buffer, size_t* length) = nullptr;
  int (*Fg_saveConfig)(void** cell, const char* path) = nullptr;
  int (*Fg_loadConfig)(void** cell, const char* path) = nullptr;
  int (*Fg_getLastErrorNumber)(void** cell) = nullptr;
};

class Plugin {
 public:
  explicit Plugin(const std::string& path) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
      const char* e = dlerror();
      error_ = e != nullptr ? e : "dlopen failed";
      return;
    }
    bind(x_.Std_entry, "Std_entry");
    bind(x_.Info, "Info");
    bind(x_.Fg_FreeGrabber, "Fg_FreeGrabber");
    bind(x_.Fg_getParameterIdByName, "Fg_getParameterIdByName");
    bind(x_.Fg_setParameterWithType, "Fg_setParameterWithType");
    bind(x_.Fg_getParameterWithType, "Fg_getParameterWithType");
    bind(x_.Fg_getParameterInfo, "Fg_getParameterInfo");
    bind(x_.Fg_getParameterInfoXML, "Fg_getParameterInfoXML");
    bind(x_.Fg_saveConfig, "Fg_saveConfig");
    bind(x_.Fg_loadConfig, "Fg_loadConfig");
    bind(x_.Fg_getLastErrorNumber, "Fg_getLastErrorNumber");
  }
  ~Plugin() {
    if (handle_ != nullptr) dlclose(handle_);
  }
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  bool loaded() const { return handle_ != nullptr && error_.empty(); }
  const std::string& error() const { return error_; }
  const Exports& x() const { return x_; }

 private:
  template <typename F>
  void bind(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(handle_, name));
    if (f == nullptr && error_.empty()) error_ = std::string("missing export ") + name;
  }

  void* handle_ = nullptr;
  std::string error_;
  Exports x_;
};

}  // namespace alderdesc

#endif
