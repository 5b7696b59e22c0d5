// The definition of applet cedar: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "CedarTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, cedar::helpTexts,
       cedar::designPaths, area::areaDefaults, cedar::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      cedar::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"cedar", "Korvane Works GmbH", "1.2", 0, "cedar.hap", 2628, kHapImage, kHapImageSize},
      cedar::profile(), tables);
  return definition;
}

}  // namespace qx
