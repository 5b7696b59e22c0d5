// The definition of applet teak: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "TeakTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {teak::parameters, teak::helpTexts, teak::designPaths, teak::defaults, teak::info,
       teak::description, teak::configKeys, teak::events, teak::parameterStates}, teak::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"teak", "Korvane Works GmbH", "1.2", 0, "teak.hap", 2628, kHapImage, kHapImageSize, true},
      teak::profile(), tables);
  return definition;
}

}  // namespace qx
