// What the configuration load keeps of an applet object from one load to the
// next (FgQeWrapperImpl::loadRecord): per port, the put-backs that a failing
// board call cut short (step 1 of ConfigList.h).
#ifndef QX_FRAME_ENGINE_LOAD_RECORD_H
#define QX_FRAME_ENGINE_LOAD_RECORD_H

#include <vector>

#include "frame/engine/PortLoad.h"

namespace qx {

struct LoadRecord {
  std::vector<std::vector<configload::UnfinishedPutBack>> unfinished;  // per port
};

}  // namespace qx

#endif
