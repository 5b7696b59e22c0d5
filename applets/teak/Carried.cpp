// teak runs spruce's carried tables as they stand: its camera types, region
// steps, 8-bit LUT, store-only output format and alignment, the generator
// source without a triple-tap stage and its 8-bit constants all reach the
// shared handlers through teak's profile and design binding, so it names no
// handler of its own.
#include "TeakTables.h"

namespace qx {
namespace teak {

std::vector<ParameterDef> parameters(const AppletProfile& profile) { return spruce::parameters(profile); }
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) { return spruce::helpTexts(profile); }
std::vector<EventNameDef> events(const AppletProfile& profile) { return spruce::events(profile); }
std::vector<ConfigKey> configKeys(const AppletProfile& profile) { return spruce::configKeys(profile); }
std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) { return spruce::parameterStates(profile); }

}  // namespace teak
}  // namespace qx
