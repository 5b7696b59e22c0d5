// birch's carryable tables: its parameter set and help texts; its other tables
// are the shared whole tables of the area applets.  They name shared fragments
// and runtime handlers only, so they are compiled once (birch_tables) and
// linked by birch and by the applets that carry them (ginkgo, oak, tupelo),
// each of which brings its own profile: its shading geometry, LUT, limits and
// trigger layout choose and shape the rows.
#ifndef QX_APPLETS_BIRCH_TABLES_BIRCH_CARRIED_H
#define QX_APPLETS_BIRCH_TABLES_BIRCH_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace birch {

QX_CARRIED_TABLE_FUNCTIONS

}  // namespace birch
}  // namespace qx

#endif
