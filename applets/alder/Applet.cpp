// The definition of applet alder: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "AlderTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {alder::parameters, area::standardHelpTable<alder::parameters>,
       alder::designPaths, area::areaDefaults, alder::info,
       area::areaDescription, area::areaConfigKeys, alder::events, area::areaParameterStates},
      alder::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"alder", "Korvane Works GmbH", "1.2", 0, "alder.hap", 2628, kHapImage, kHapImageSize},
      alder::profile(), tables);
  return definition;
}

}  // namespace qx
