// A shading reference image of arbitrary contents: it is read through the
// image library and applied as the black reference, the gray reference or
// both, under each gain correction mode.
#include "FuzzApplet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  void** cell = qxfuzz::applet();
  const std::string& path = qxfuzz::fuzzPath(".tif");
  if (!qxfuzz::writeInput(path, data, size)) return 0;

  static const int black = qxfuzz::parameterId("FG_SHADING_BLACK_FILENAME");
  static const int gray = qxfuzz::parameterId("FG_SHADING_GRAY_FILENAME");
  static const int mode = qxfuzz::parameterId("FG_SHADING_GAIN_CORRECTION_MODE");
  static const int bayer = qxfuzz::parameterId("FG_BAYERINIT");
  static const int apply = qxfuzz::parameterId("FG_SHADING_APPLY_SETTINGS");

  // The roles follow the input's size, so that every input reaches each.
  const int role = static_cast<int>(size % 3);  // 0 black, 1 gray, 2 both
  const int32_t m = static_cast<int32_t>((size / 3) % 4);
  const int32_t pattern = static_cast<int32_t>((size / 12) % 4);
  const int port = static_cast<int>((size / 48) % 2);
  const char* none = "";
  // Mode and pattern first, without references (a pattern change applies
  // the references again), then the references.
  Fg_setParameterWithType(cell, black, none, port, 3);
  Fg_setParameterWithType(cell, gray, none, port, 3);
  Fg_setParameterWithType(cell, mode, &m, port, 1);
  Fg_setParameterWithType(cell, bayer, &pattern, port, 1);
  Fg_setParameterWithType(cell, black, role != 1 ? path.c_str() : none, port, 3);
  Fg_setParameterWithType(cell, gray, role != 0 ? path.c_str() : none, port, 3);
  const int32_t one = 1;
  const int answer = Fg_setParameterWithType(cell, apply, &one, port, 1);
  // Refused image (-2076), normalisation out of range (-6000), or the upload
  // that cannot make its temporary files here (-2070).
  if (answer != -2076 && answer != -6000 && answer != -2070 && answer != 0) __builtin_trap();
  return 0;
}
