// The definition of applet oak: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  oak runs birch's
// carried tables as they stand: its one Medium camera, 12-bit LUT, two
// frame-buffer banks, 16-bit shading in two buffers and eight trigger outputs
// reach the shared handlers and fragments through oak's profile, so it names
// no handler of its own; its help texts word the 12-bit LUT values.
#include "OakTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {birch::parameters, oak::helpTexts, oak::designPaths, area::areaDefaults, oak::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      oak::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"oak", "Korvane Works GmbH", "1.2", 0, "oak.hap", 2628, kHapImage, kHapImageSize},
      oak::profile(), tables);
  return definition;
}

}  // namespace qx
