// The definition of applet juniper: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "JuniperTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {rowan::parameters, area::tapSortingHelpTable<rowan::parameters>,
       juniper::designPaths, area::tapSortingAreaDefaults, juniper::info,
       area::tapSortingAreaDescription, area::tapSortingAreaConfigKeys, area::areaCameraEvents,
       area::areaParameterStates},
      juniper::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"juniper", "Korvane Works GmbH", "1.2", 0, "juniper.hap", 2628, kHapImage, kHapImageSize},
      juniper::profile(), tables);
  return definition;
}

}  // namespace qx
