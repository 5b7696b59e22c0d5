// The definition of applet rowan: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "RowanTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {rowan::parameters, area::tapSortingHelpTable<rowan::parameters>,
       rowan::designPaths, area::tapSortingAreaDefaults, rowan::info,
       area::tapSortingAreaDescription, area::tapSortingAreaConfigKeys, area::areaCameraEvents,
       area::areaParameterStates},
      rowan::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"rowan", "Korvane Works GmbH", "1.2", 0, "rowan.hap", 2628, kHapImage, kHapImageSize},
      rowan::profile(), tables);
  return definition;
}

}  // namespace qx
