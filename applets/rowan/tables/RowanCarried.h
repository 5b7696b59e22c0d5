// rowan's carryable table: its parameter set, with the tap-sorting stage and
// the region bounded by the camera size.  It names shared fragments and
// runtime handlers only, so it is compiled once (rowan_tables) and linked by
// rowan and by the applets that carry it (juniper), each of which brings its
// own profile: its Bayer stage, white balance, noise filter, shading and
// limits choose and shape the rows.
#ifndef QX_APPLETS_ROWAN_TABLES_ROWAN_CARRIED_H
#define QX_APPLETS_ROWAN_TABLES_ROWAN_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace rowan {

QX_CARRIED_TABLE_FUNCTIONS

}  // namespace rowan
}  // namespace qx

#endif
