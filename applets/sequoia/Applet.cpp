// The definition of applet sequoia: identity, hardware-applet image, profile,
// tables, its own block of line-scan values per port, and the engine
// operations that run over them.
#include "LineScanValues.h"
#include "SequoiaTables.h"
#include "context/AppletValues.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {sequoia::parameters, sequoia::helpTexts, sequoia::designPaths, sequoia::defaults, sequoia::info,
       sequoia::description, sequoia::configKeys, sequoia::events, sequoia::parameterStates},
      sequoia::profile());
  static const AppletDefinition definition = [] {
    AppletDefinition d = makeAppletDefinition(
        {"sequoia", "Korvane Works GmbH", "1.1", 0, "sequoia.hap", 2628, kHapImage, kHapImageSize},
        sequoia::profile(), tables);
    d.appletValues = makeAppletValues<sequoia::LineScanValues>;
    return d;
  }();
  return definition;
}

}  // namespace qx
