// poplar's carryable table: its defaults, whose dead-pixel switch is kept at
// its initial value rather than written at start-up.  It names shared
// fragments and identifiers only, so it is compiled once (poplar_tables) and
// linked by poplar and by the applets that carry it (pine), each of which
// brings its own profile.
#ifndef QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H
#define QX_APPLETS_POPLAR_TABLES_POPLAR_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace poplar {

std::vector<DefaultStep> defaults(const AppletProfile& profile);                // Defaults.cpp

}  // namespace poplar
}  // namespace qx

#endif
