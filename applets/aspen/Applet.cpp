// The definition of applet aspen: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "AspenTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {aspen::parameters, area::standardHelpTable<aspen::parameters>,
       aspen::designPaths, area::areaDefaults, aspen::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      aspen::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"aspen", "Korvane Works GmbH", "1.2", 0, "aspen.hap", 2628, kHapImage, kHapImageSize},
      aspen::profile(), tables);
  return definition;
}

}  // namespace qx
