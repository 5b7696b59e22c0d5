// linden runs larch's carried tables as they stand: its camera types,
// region steps, 8-bit LUT, store-only output format and alignment, 8-bit
// constants and shading scale all reach the shared handlers through linden's
// profile and design binding, so it names no handler of its own.
#include "LindenTables.h"

namespace qx {
namespace linden {

TableRef<ParameterDef> parameters() { return larch::parameters(); }
TableRef<HelpTextDef> helpTexts() { return larch::helpTexts(); }
TableRef<EventNameDef> events() { return larch::events(); }
TableRef<ConfigKey> configKeys() { return larch::configKeys(); }
TableRef<ParameterStateStep> parameterStates() { return larch::parameterStates(); }

}  // namespace linden
}  // namespace qx
