// The definition of applet elm: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "ElmTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {elm::parameters, area::standardHelpTable<elm::parameters>,
       elm::designPaths, area::areaDefaults, elm::info,
       area::areaDescription, area::roiOperatorAreaConfigKeys, alder::events, area::areaParameterStates},
      elm::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"elm", "Korvane Works GmbH", "1.2", 0, "elm.hap", 2628, kHapImage, kHapImageSize},
      elm::profile(), tables);
  return definition;
}

}  // namespace qx
