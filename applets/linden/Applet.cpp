// The definition of applet linden: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  linden runs larch's
// carried tables as they stand: its camera types, region steps, 8-bit LUT,
// store-only output format and alignment, 8-bit constants and shading scale
// all reach the shared handlers through linden's profile and design binding,
// so it names no handler of its own.
#include "LindenTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {larch::parameters, area::standardHelpTable<larch::parameters>,
       linden::designPaths, area::areaDefaults, linden::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      linden::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"linden", "Korvane Works GmbH", "1.2", 0, "linden.hap", 2628, kHapImage, kHapImageSize},
      linden::profile(), tables);
  return definition;
}

}  // namespace qx
