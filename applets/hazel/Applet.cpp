// The definition of applet hazel: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "HazelTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {hazel::parameters, hazel::helpTexts, hazel::designPaths, area::areaDefaults, hazel::info,
       area::areaDescription, area::roiOperatorAreaConfigKeys, area::areaCameraEvents,
       area::areaParameterStates},
      hazel::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"hazel", "Korvane Works GmbH", "1.2", 0, "hazel.hap", 2628, kHapImage, kHapImageSize},
      hazel::profile(), tables);
  return definition;
}

}  // namespace qx
