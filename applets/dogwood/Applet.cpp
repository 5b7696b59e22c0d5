// The definition of applet dogwood: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "DogwoodTables.h"
#include "alder/tables/AlderCarried.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {dogwood::parameters, area::tapSortingHelpTable<dogwood::parameters>,
       dogwood::designPaths, area::tapSortingAreaDefaults, dogwood::info,
       area::tapSortingAreaDescription, area::tapSortingAreaConfigKeys, alder::events,
       area::areaParameterStates},
      dogwood::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"dogwood", "Korvane Works GmbH", "1.2", 0, "dogwood.hap", 2628, kHapImage, kHapImageSize},
      dogwood::profile(), tables);
  return definition;
}

}  // namespace qx
