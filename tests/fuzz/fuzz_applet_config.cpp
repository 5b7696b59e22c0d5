// Configuration files of arbitrary contents loaded into a started applet
// object (the applet the target is built with): the load either refuses the
// file or applies it, and the object keeps answering and saving afterwards.
//
// With QX_FUZZ_SEED_DIR set, the target first writes the files the applet
// itself saves there (its defaults, and a file with values changed on every
// port), so a run starts from real configuration files.
#include <cstring>

#include "FuzzApplet.h"

namespace {

void writeSeeds(const char* dir) {
  void** cell = qxfuzz::applet();
  const std::string base = std::string(dir) + "/" + QX_FUZZ_APPLET;
  if (Fg_saveConfig(cell, (base + "-defaults.qcf").c_str()) != 0) __builtin_trap();
  const int width = qxfuzz::parameterId("FG_WIDTH");
  for (int port = 0; port < 8; ++port) {
    int32_t w = 0;
    if (Fg_getParameterWithType(cell, width, &w, port, 1) != 0) break;
    const int32_t smaller = w / 2;
    Fg_setParameterWithType(cell, width, &smaller, port, 1);
  }
  if (Fg_saveConfig(cell, (base + "-changed.qcf").c_str()) != 0) __builtin_trap();
  if (Fg_loadConfig(cell, (base + "-defaults.qcf").c_str()) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* seeds = std::getenv("QX_FUZZ_SEED_DIR");
  if (seeds != nullptr && *seeds != '\0') writeSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  void** cell = qxfuzz::applet();
  const std::string& path = qxfuzz::fuzzPath(".qcf");
  if (!qxfuzz::writeInput(path, data, size)) return 0;

  const int answer = Fg_loadConfig(cell, path.c_str());
  if (answer != 0 && answer != -5000 && answer != -2076) __builtin_trap();

  // Every value the load left must be one a getter can answer and a save
  // can write.
  static const std::string saved = qxfuzz::fuzzPath(".saved.qcf");
  if (Fg_saveConfig(cell, saved.c_str()) != 0) __builtin_trap();
  int32_t width = 0;
  if (Fg_getParameterWithType(cell, qxfuzz::parameterId("FG_WIDTH"), &width, 0, 1) != 0)
    __builtin_trap();
  return 0;
}
