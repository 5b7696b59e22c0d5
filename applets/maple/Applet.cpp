// The definition of applet maple: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  The parameter set is
// larch's, unchanged: every difference (camera types up to triple tap, the
// region's step and banks, one shading buffer, the generator's width unit)
// reaches the shared handlers through maple's profile.
#include "MapleTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

namespace maple {

TableRef<ParameterDef> parameters() { return larch::parameters(); }
TableRef<HelpTextDef> helpTexts() { return larch::helpTexts(); }
TableRef<EventNameDef> events() { return larch::events(); }
TableRef<ConfigKey> configKeys() { return larch::configKeys(); }
TableRef<ParameterStateStep> parameterStates() { return larch::parameterStates(); }

}  // namespace maple

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {maple::parameters, maple::helpTexts, maple::designPaths, maple::defaults, maple::info,
       maple::description, maple::configKeys, maple::events, maple::parameterStates});
  static const AppletDefinition definition = makeAppletDefinition(
      {"maple", "Korvane Works GmbH", "1.2", 0, "maple.hap", 2628, kHapImage, kHapImageSize, true},
      maple::profile(), tables);
  return definition;
}

}  // namespace qx
