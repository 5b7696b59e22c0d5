// The definition of applet maple: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  The parameter set is
// larch's, unchanged: every difference (camera types up to triple tap, the
// region's step and banks, one shading buffer, the generator's width unit)
// reaches the shared handlers through maple's profile.
#include "MapleTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {larch::parameters, area::standardHelpTable<larch::parameters>,
       maple::designPaths, area::areaDefaults, maple::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      maple::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"maple", "Korvane Works GmbH", "1.2", 0, "maple.hap", 2628, kHapImage, kHapImageSize},
      maple::profile(), tables);
  return definition;
}

}  // namespace qx
