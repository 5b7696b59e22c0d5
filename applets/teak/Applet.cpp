// The definition of applet teak: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  teak runs spruce's
// carried tables as they stand: its camera types, region steps, 8-bit LUT,
// store-only output format and alignment, the generator source without a
// triple-tap stage and its 8-bit constants all reach the shared handlers
// through teak's profile and design binding, so it names no handler of its
// own.
#include "TeakTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>,
       teak::designPaths, area::areaDefaults, teak::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      teak::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"teak", "Korvane Works GmbH", "1.2", 0, "teak.hap", 2628, kHapImage, kHapImageSize},
      teak::profile(), tables);
  return definition;
}

}  // namespace qx
