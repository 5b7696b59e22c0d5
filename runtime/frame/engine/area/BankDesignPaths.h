// Design paths of the frame-buffer banks of a single-camera area applet
// without shading windows (process 0, port 0), for any number of banks.
#ifndef QX_FRAME_ENGINE_AREA_BANK_DESIGN_PATHS_H
#define QX_FRAME_ENGINE_AREA_BANK_DESIGN_PATHS_H

#include <vector>

#include "design/Design.h"

namespace qx {
namespace area {

// Per dimension (XLength, YLength, XOffset, YOffset) every bank
// "Device1_Process0_Buffer_0_DRAM_A_<bank>_..." from bank 0.
std::vector<DesignPath> bankRegionDesignPaths(int banks);
// The overflow flag, then every bank's fill level.
std::vector<DesignPath> bankOverflowDesignPaths(int banks);

}  // namespace area
}  // namespace qx

#endif
