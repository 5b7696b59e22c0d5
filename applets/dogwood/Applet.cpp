// The definition of applet dogwood: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "DogwoodTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {dogwood::parameters, dogwood::helpTexts, dogwood::designPaths, dogwood::defaults, dogwood::info,
       dogwood::description, dogwood::configKeys, dogwood::events, dogwood::parameterStates}, dogwood::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"dogwood", "Korvane Works GmbH", "1.2", 0, "dogwood.hap", 2628, kHapImage, kHapImageSize},
      dogwood::profile(), tables);
  return definition;
}

}  // namespace qx
