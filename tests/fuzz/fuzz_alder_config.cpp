// Configuration files of arbitrary contents loaded into a started alder
// object: the load either refuses the file or applies it, and the object
// keeps answering and saving afterwards.
#include <cstring>

#include "FuzzApplet.h"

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
