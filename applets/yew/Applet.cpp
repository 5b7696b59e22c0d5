// The definition of applet yew: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  The parameters, help
// texts, events, configuration keys and parameter states are walnut's.
#include "YewTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>,
       yew::designPaths, area::areaDefaults, yew::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      yew::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"yew", "Korvane Works GmbH", "1.2", 0, "yew.hap", 2628, kHapImage, kHapImageSize},
      yew::profile(), tables);
  return definition;
}

}  // namespace qx
