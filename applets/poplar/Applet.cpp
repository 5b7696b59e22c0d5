// The definition of applet poplar: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "PoplarTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>,
       poplar::designPaths, area::keptDeadPixelAreaDefaults, poplar::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      poplar::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"poplar", "Korvane Works GmbH", "3.2", 0, "poplar.hap", 2628, kHapImage, kHapImageSize},
      poplar::profile(), tables);
  return definition;
}

}  // namespace qx
