// Creation of an applet object for a board: the one start-up sequence of
// every plug-in, parameterised by the applet's definition.
#ifndef QX_FRAME_ENTRY_H
#define QX_FRAME_ENTRY_H

#include "frame/AppletDefinition.h"

namespace qx {

class FgQeWrapper;

// The host library the plug-in binds at start-up.
constexpr const char* kHostLibraryName = "libcapcore5.so";

// Creates, binds and starts an applet object.  Answers the object, or null
// with the code stored through `error` (when given):
//   -2070  a slave flag given to a single-camera applet (nothing created)
//   -2031  the host library does not load, or offers no init function
//   -100   no hardware applet (or no grabber and the host has no error number)
//   host   the host's error number when it returns no grabber handle
//   -2020  memory ran out after the object existed
// When the object itself cannot be created the code is left untouched.  A
// failure gives back exactly what was acquired: the hardware applet, the
// host library's reference, the grabber handle and the object.
FgQeWrapper* runAppletEntry(const AppletDefinition& applet, void* board, int* error, int slave);

}  // namespace qx

#endif
