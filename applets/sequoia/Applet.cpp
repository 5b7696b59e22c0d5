// The definition of applet sequoia: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "SequoiaTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {sequoia::parameters, sequoia::helpTexts, sequoia::designPaths, sequoia::defaults,
       sequoia::info, sequoia::description, sequoia::configKeys, sequoia::events,
       sequoia::parameterStates}, sequoia::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"sequoia", "Korvane Works GmbH", "1.1", 0, "sequoia.hap", 2628, kHapImage, kHapImageSize},
      sequoia::profile(), tables);
  return definition;
}

}  // namespace qx
