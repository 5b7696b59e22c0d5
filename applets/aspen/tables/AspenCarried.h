// aspen's carryable table: its parameter set, with the div-16 region.  It
// names shared fragments and runtime handlers only, so it is compiled once
// (aspen_tables) and linked by aspen and by the applets that carry it
// (willow), each of which brings its own profile: its noise filter, shading
// and limits choose and shape the rows.
#ifndef QX_APPLETS_ASPEN_TABLES_ASPEN_CARRIED_H
#define QX_APPLETS_ASPEN_TABLES_ASPEN_CARRIED_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace aspen {

QX_CARRIED_TABLE_FUNCTIONS

}  // namespace aspen
}  // namespace qx

#endif
