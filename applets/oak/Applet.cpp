// The definition of applet oak: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "OakTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {oak::parameters, oak::helpTexts, oak::designPaths, oak::defaults, oak::info,
       oak::description, oak::configKeys, oak::events, oak::parameterStates}, oak::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"oak", "Korvane Works GmbH", "1.2", 0, "oak.hap", 2628, kHapImage, kHapImageSize},
      oak::profile(), tables);
  return definition;
}

}  // namespace qx
