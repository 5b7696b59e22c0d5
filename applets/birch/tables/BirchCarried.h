// birch's carryable table: its parameter set.  It names shared fragments and
// runtime handlers only, so it is compiled once (birch_tables) and linked by
// birch and by the applets that carry it (cedar, ginkgo, oak, pine, poplar,
// spruce, sumac, teak, tupelo, walnut and yew), each with help texts of its
// own or shared ones.  Each brings its own profile: its features (noise
// filter, Bayer stage, white balance, shading), LUT, limits and trigger
// layout choose and shape the rows.
#ifndef QX_APPLETS_BIRCH_TABLES_BIRCH_CARRIED_H
#define QX_APPLETS_BIRCH_TABLES_BIRCH_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace birch {

QX_CARRIED_TABLE_FUNCTIONS

}  // namespace birch
}  // namespace qx

#endif
