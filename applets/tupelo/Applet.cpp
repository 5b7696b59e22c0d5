// The definition of applet tupelo: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  tupelo runs birch's
// carried parameter table as it stands, with the shared help texts (the
// white-balance gains in the words of its RGB stage): its one Medium camera,
// 12-bit LUT, two frame-buffer banks and eight trigger outputs reach the
// shared handlers and fragments through tupelo's profile, which has no
// shading; it names no handler of its own.
#include "TupeloTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, area::standardHelpTable<birch::parameters>,
       tupelo::designPaths, area::areaDefaults, tupelo::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      tupelo::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"tupelo", "Korvane Works GmbH", "1.2", 0, "tupelo.hap", 2628, kHapImage, kHapImageSize},
      tupelo::profile(), tables);
  return definition;
}

}  // namespace qx
