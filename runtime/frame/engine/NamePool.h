// Names the tables build at run time: family rows, per-camera design paths
// and event names.
#ifndef QX_FRAME_ENGINE_NAME_POOL_H
#define QX_FRAME_ENGINE_NAME_POOL_H

#include <string>

namespace qx {

// A generated name, kept for the life of the plug-in (tables keep pointers to
// their texts).  Equal texts share one copy.
const char* internName(const std::string& text);

}  // namespace qx

#endif
