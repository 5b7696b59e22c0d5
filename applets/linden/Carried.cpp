// linden runs larch's carried tables as they stand: its camera types,
// region steps, 8-bit LUT, store-only output format and alignment, 8-bit
// constants and shading scale all reach the shared handlers through linden's
// profile and design binding, so it names no handler of its own.
#include "LindenTables.h"

namespace qx {
namespace linden {

std::vector<ParameterDef> parameters(const AppletProfile& profile) { return larch::parameters(profile); }
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile) { return larch::helpTexts(profile); }
std::vector<EventNameDef> events(const AppletProfile& profile) { return larch::events(profile); }
std::vector<ConfigKey> configKeys(const AppletProfile& profile) { return larch::configKeys(profile); }
std::vector<ParameterStateStep> parameterStates(const AppletProfile& profile) { return larch::parameterStates(profile); }

}  // namespace linden
}  // namespace qx
