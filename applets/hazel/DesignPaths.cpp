// The design parameters hazel uses, in resolution order: the hierarchical
// path and its camera port (-1: an operator both ports share).  The key a
// handler addresses a row by follows from the path.  The knee LUT's start
// and end points are hazel's own; the other blocks are shared with the other
// area applets (178 paths).  The output format has no bit-alignment value:
// hazel's alignment is only stored.
#include <vector>

#include "HazelTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace hazel {

std::vector<DesignPath> designPaths(const AppletProfile& profile) {
  return joinRows<DesignPath>({
      {
          {"Device1_Process0_LookupTable_LookupTable_StartBasePoints", nullptr, 0},
          {"Device1_Process0_LookupTable_LookupTable_EndBasePoints", nullptr, 0},
      },
      area::triggerCameraDesignPaths(profile, 0),
      {
          {"Device1_Process1_LookupTable_LookupTable_StartBasePoints", nullptr, 1},
          {"Device1_Process1_LookupTable_LookupTable_EndBasePoints", nullptr, 1},
      },
      area::triggerCameraDesignPaths(profile, 1),
      area::tripleTapCameraDesignPaths(),
      area::roiOperatorRegionDesignPaths(profile),
      area::bankOverflowDesignPaths(profile),
      {
          {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", nullptr, 0},
          {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", nullptr, 1},
      },
      area::imageSelectorDesignPaths(),
      area::areaTriggerDesignPaths(profile),
  });
}

}  // namespace hazel
}  // namespace qx
