// The definition of applet linden: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "LindenTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {linden::parameters, linden::helpTexts, linden::designPaths, linden::defaults, linden::info,
       linden::description, linden::configKeys, linden::events, linden::parameterStates}, linden::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"linden", "Korvane Works GmbH", "1.2", 0, "linden.hap", 2628, kHapImage, kHapImageSize, true},
      linden::profile(), tables);
  return definition;
}

}  // namespace qx
