// What the configuration load keeps of an applet object from one load to the
// next (FgQeWrapperImpl::loadRecord): per port, the put-backs that a failing
// board call cut short (step 1 of ConfigList.h).
#ifndef QX_FRAME_ENGINE_LOAD_RECORD_H
#define QX_FRAME_ENGINE_LOAD_RECORD_H

#include <vector>

#include "frame/engine/PutBack.h"

namespace qx {

class FgQeWrapperImpl;

struct LoadRecord {
  std::vector<std::vector<configload::UnfinishedPutBack>> unfinished;  // per port
};

// Step 1: a caller's set drops the put-backs an earlier load left unfinished
// on `port` whose rows it changes, and a side state's put-back follows what
// the set wrote of it (GroupSideState::watch and follow).  The first call
// notes those rows as they stand before the set, the second (also after a
// set that failed) drops what the set changed.
std::vector<configload::FieldSnapshot> engineWatchUnfinishedPutBacks(FgQeWrapperImpl& applet, int port);
void engineForgetChangedPutBacks(FgQeWrapperImpl& applet, int port,
                                 const std::vector<configload::FieldSnapshot>& watched);

}  // namespace qx

#endif
