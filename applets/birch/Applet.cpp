// The definition of applet birch: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "BirchTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, birch::helpTexts, birch::designPaths, birch::defaults, birch::info, birch::description,
       birch::configKeys, birch::events, birch::parameterStates}, birch::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"birch", "Korvane Works GmbH", "1.2", 0, "birch.hap", 2628, kHapImage, kHapImageSize},
      birch::profile(), tables);
  return definition;
}

}  // namespace qx
