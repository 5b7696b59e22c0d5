// The design parameters birch uses, in resolution order: the hierarchical
// path and its camera port (-1: an operator both ports share).  The key a
// handler addresses a row by follows from the path.  The white balance stage
// is birch's own; the other blocks are shared with the other area applets.
#include <vector>

#include "BirchTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace birch {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      area::rgbLutDesignPaths(0),
      area::shadingBufferDesignPaths(0),
      area::triggerCameraDesignPaths(profile, 0),
      area::rgbLutDesignPaths(1),
      area::shadingBufferDesignPaths(1),
      area::triggerCameraDesignPaths(profile, 1),
      area::regionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      area::outputFormatDesignPaths(),
      area::imageSelectorDesignPaths(),
      {
          {"Device1_Process0_WhiteBalance_White_RedCoefficient", nullptr, 0},
          {"Device1_Process1_WhiteBalance_White_RedCoefficient", nullptr, 1},
          {"Device1_Process0_WhiteBalance_White_BlueCoefficient", nullptr, 0},
          {"Device1_Process1_WhiteBalance_White_BlueCoefficient", nullptr, 1},
          {"Device1_Process0_WhiteBalance_White_GreenCoefficient", nullptr, 0},
          {"Device1_Process1_WhiteBalance_White_GreenCoefficient", nullptr, 1},
      },
      area::shadingEnableDesignPaths(profile),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace birch
}  // namespace qx
