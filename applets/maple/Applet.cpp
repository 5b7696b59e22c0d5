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

std::vector<ParameterDef> parameters(const AppletProfile& profile) { return larch::parameters(profile); }
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) { return larch::helpTexts(profile); }
std::vector<EventNameDef> events(const AppletProfile& profile) { return larch::events(profile); }
std::vector<ConfigKey> configKeys(const AppletProfile& profile) { return larch::configKeys(profile); }
std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) { return larch::parameterStates(profile); }

}  // namespace maple

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {maple::parameters, maple::helpTexts, maple::designPaths, maple::defaults, maple::info,
       maple::description, maple::configKeys, maple::events, maple::parameterStates}, maple::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"maple", "Korvane Works GmbH", "1.2", 0, "maple.hap", 2628, kHapImage, kHapImageSize, true},
      maple::profile(), tables);
  return definition;
}

}  // namespace qx
