// The definition of applet willow: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "WillowTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {aspen::parameters, area::standardHelpTable<aspen::parameters>,
       willow::designPaths, area::areaDefaults, willow::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      willow::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"willow", "Korvane Works GmbH", "2.2", 0, "willow.hap", 2628, kHapImage, kHapImageSize},
      willow::profile(), tables);
  return definition;
}

}  // namespace qx
