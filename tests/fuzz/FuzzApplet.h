// One started applet object per fuzz process, against the simulated board in
// the same process.  The runtime and the applet's data are compiled into the
// fuzz target (instrumented like it); the host library is linked, so the runtime's
// load of it by name finds it already in the process.
#ifndef QX_TESTS_FUZZ_FUZZ_APPLET_H
#define QX_TESTS_FUZZ_FUZZ_APPLET_H

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFile.h"
#include "boardsim.h"

extern "C" {
void* Std_entry(void* board, int* error, int slave);
int Fg_getParameterIdByName(void** cell, const char* name);
int Fg_setParameterWithType(void** cell, int id, const void* value, int dma, int type);
int Fg_getParameterWithType(void** cell, int id, void* value, int dma, int type);
int Fg_loadConfig(void** cell, const char* path);
int Fg_saveConfig(void** cell, const char* path);
}

namespace qxfuzz {

// The started object's cell.  Coefficient uploads are made to fail early (a
// temporary directory whose name is too long to take a file name), so that a
// run spends its time on the input and not on writing coefficient images;
// the board keeps no log.
inline void** applet() {
  static void* object = [] {
    fuzzPath(".qcf");
    fuzzPath(".tif");
    setenv("TMPDIR", ("/" + std::string(250, 'q')).c_str(), 1);
    unsetenv("KOVA_ENABLE_DRA");
    unsetenv("KOVA_ENABLE_DQEA");
    unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
    boardsim::setLogging(false);
    boardsim::setCoefficientHistoryLimit(1);
    static int board;
    int error = 0;
    void* o = Std_entry(&board, &error, 0);
    if (o == nullptr) __builtin_trap();
    return o;
  }();
  return &object;
}

inline int parameterId(const char* name) {
  const int id = Fg_getParameterIdByName(applet(), name);
  if (id <= 0) __builtin_trap();
  return id;
}

}  // namespace qxfuzz

#endif
