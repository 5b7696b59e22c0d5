// The definition of applet ginkgo: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "GinkgoTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {ginkgo::parameters, ginkgo::helpTexts, ginkgo::designPaths, ginkgo::defaults, ginkgo::info, ginkgo::description,
       ginkgo::configKeys, ginkgo::events, ginkgo::parameterStates}, ginkgo::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"ginkgo", "Korvane Works GmbH", "1.2", 0, "ginkgo.hap", 2628, kHapImage, kHapImageSize},
      ginkgo::profile(), tables);
  return definition;
}

}  // namespace qx
