// The definition of applet sumac: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  The parameter set is
// spruce's, unchanged: every difference (the Medium camera types, widths and
// x offsets in steps of 16, heights from 4 lines, the generator's width unit)
// reaches the shared handlers through sumac's profile.
#include "SumacTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>,
       sumac::designPaths, area::areaDefaults, sumac::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      sumac::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"sumac", "Korvane Works GmbH", "1.2", 0, "sumac.hap", 2628, kHapImage, kHapImageSize},
      sumac::profile(), tables);
  return definition;
}

}  // namespace qx
