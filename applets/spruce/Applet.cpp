// The definition of applet spruce: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "SpruceTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>,
       spruce::designPaths, area::areaDefaults, spruce::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      spruce::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"spruce", "Korvane Works GmbH", "1.2", 0, "spruce.hap", 2628, kHapImage, kHapImageSize},
      spruce::profile(), tables);
  return definition;
}

}  // namespace qx
