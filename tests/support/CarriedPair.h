// The check every carrier/relative pair passes: the carrier's tables are the
// relative's, except exactly the handlers it names as its own.
//
//   EXPECT_EQ("", carriedPairFaults(relativeTables, carrierTables, kOwn));
//
// Compared: parameter identifiers, names, value forms, flags, fields and
// order; handlers equal except exactly the overrides, which the carrier's
// rows hold; help texts, events, configuration keys and parameter states row
// by row.  The answer lists one fault per line (empty: none).
#ifndef QX_TESTS_SUPPORT_CARRIED_PAIR_H
#define QX_TESTS_SUPPORT_CARRIED_PAIR_H

#include <cstddef>
#include <string>

#include "frame/engine/AppletTables.h"
#include "frame/engine/CarriedTables.h"

namespace applettest {

std::string carriedPairFaults(const qx::AppletTables& relative, const qx::AppletTables& carrier,
                              const qx::HandlerOverride* overrides, size_t count);
template <size_t N>
std::string carriedPairFaults(const qx::AppletTables& relative, const qx::AppletTables& carrier,
                              const qx::HandlerOverride (&overrides)[N]) {
  return carriedPairFaults(relative, carrier, overrides, N);
}

}  // namespace applettest

#endif
