// The definition of applet larch: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "LarchTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {larch::parameters, area::standardHelpTable<larch::parameters>,
       larch::designPaths, area::areaDefaults, larch::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      larch::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"larch", "Korvane Works GmbH", "1.2", 0, "larch.hap", 2628, kHapImage, kHapImageSize},
      larch::profile(), tables);
  return definition;
}

}  // namespace qx
