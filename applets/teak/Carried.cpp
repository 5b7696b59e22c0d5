// teak runs spruce's carried tables as they stand: its camera types, region
// steps, 8-bit LUT, store-only output format and alignment, the generator
// source without a triple-tap stage and its 8-bit constants all reach the
// shared handlers through teak's profile and design binding, so it names no
// handler of its own.
#include "TeakTables.h"

namespace qx {
namespace teak {

TableRef<ParameterDef> parameters() { return spruce::parameters(); }
TableRef<HelpTextDef> helpTexts() { return spruce::helpTexts(); }
TableRef<EventNameDef> events() { return spruce::events(); }
TableRef<ConfigKey> configKeys() { return spruce::configKeys(); }
TableRef<ParameterStateStep> parameterStates() { return spruce::parameterStates(); }

}  // namespace teak
}  // namespace qx
