// The definition of applet sumac: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.  The parameter set is
// spruce's, unchanged: every difference (the Medium camera types, widths and
// x offsets in steps of 16, heights from 4 lines, the generator's width unit)
// reaches the shared handlers through sumac's profile.
#include "SumacTables.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

namespace sumac {

std::vector<ParameterDef> parameters(const AppletProfile& profile) { return spruce::parameters(profile); }
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) { return spruce::helpTexts(profile); }
std::vector<EventNameDef> events(const AppletProfile& profile) { return spruce::events(profile); }
std::vector<ConfigKey> configKeys(const AppletProfile& profile) { return spruce::configKeys(profile); }
std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) { return spruce::parameterStates(profile); }

}  // namespace sumac

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {sumac::parameters, sumac::helpTexts, sumac::designPaths, sumac::defaults, sumac::info,
       sumac::description, sumac::configKeys, sumac::events, sumac::parameterStates}, sumac::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"sumac", "Korvane Works GmbH", "1.2", 0, "sumac.hap", 2628, kHapImage, kHapImageSize, true},
      sumac::profile(), tables);
  return definition;
}

}  // namespace qx
