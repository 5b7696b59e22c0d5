// The definition of applet tupelo: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "TupeloTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {tupelo::parameters, tupelo::helpTexts, tupelo::designPaths, tupelo::defaults, tupelo::info,
       tupelo::description, tupelo::configKeys, tupelo::events, tupelo::parameterStates}, tupelo::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"tupelo", "Korvane Works GmbH", "1.2", 0, "tupelo.hap", 2628, kHapImage, kHapImageSize},
      tupelo::profile(), tables);
  return definition;
}

}  // namespace qx
