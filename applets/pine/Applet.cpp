// The definition of applet pine: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  The parameter set is
// poplar's, birch's carried table: the Medium camera types, the 4096 x 4096
// region, the 12-bit LUT, the 16-bit shading planes and the generator's width
// unit reach the shared handlers through pine's profile.  Its one handler of its own answers
// FG_PIXELDEPTH with poplar's 8: the parameter reports the depth of the
// pixels poplar's dispatch answers for, not the 12 bits pine processes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "PineTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"
#include "frame/engine/TableParts.h"
#include "params/ParameterIds.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

namespace pine {

namespace {

void getPixelDepthOfPoplar(HandlerContext&, int, void* out) {
  const int32_t depth = 8;
  std::memcpy(out, &depth, sizeof depth);
}

}  // namespace

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return withHandlers(birch::parameters(profile), {{FG_PIXELDEPTH, nullptr, getPixelDepthOfPoplar}});
}

}  // namespace pine

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {pine::parameters, area::standardHelpTable<birch::parameters>,
       pine::designPaths, area::keptDeadPixelAreaDefaults, pine::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      pine::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"pine", "Korvane Works GmbH", "1.2", 0, "pine.hap", 2628, kHapImage, kHapImageSize},
      pine::profile(), tables);
  return definition;
}

}  // namespace qx
