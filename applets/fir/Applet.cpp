// The definition of applet fir: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "FirTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {fir::parameters, area::tapSortingHelpTable<fir::parameters>,
       fir::designPaths, area::tapSortingAreaDefaults, fir::info,
       area::tapSortingAreaDescription, area::tapSortingAreaConfigKeys, alder::events,
       area::areaParameterStates},
      fir::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"fir", "Korvane Works GmbH", "1.2", 0, "fir.hap", 2628, kHapImage, kHapImageSize},
      fir::profile(), tables);
  return definition;
}

}  // namespace qx
