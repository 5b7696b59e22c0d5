// The definition of applet ginkgo: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  ginkgo runs birch's
// carried parameter table as it stands, with the shared help texts (the
// white-balance gains in the words of its RGB stage): its high-resolution
// limits reach the shared handlers through ginkgo's profile, which has no
// shading, so birch's table has no shading rows for it; it names no handler
// of its own.
#include "GinkgoTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>,
       ginkgo::designPaths, area::areaDefaults, ginkgo::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      ginkgo::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"ginkgo", "Korvane Works GmbH", "1.2", 0, "ginkgo.hap", 2628, kHapImage, kHapImageSize},
      ginkgo::profile(), tables);
  return definition;
}

}  // namespace qx
