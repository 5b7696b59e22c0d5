// The definition of applet walnut: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "WalnutTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>,
       walnut::designPaths, area::areaDefaults, walnut::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      walnut::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"walnut", "Korvane Works GmbH", "1.2", 0, "walnut.hap", 2628, kHapImage, kHapImageSize},
      walnut::profile(), tables);
  return definition;
}

}  // namespace qx
