// The data of applet pine that is its own: its profile, design binding and
// Info, and the handler it names in place of its relative's.  Its parameters
// are birch's carried table, built for pine's profile
// (birch/tables/BirchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets, its defaults poplar's: those that
// keep the dead-pixel switch at its initial value
// (area::keptDeadPixelAreaDefaults).
#ifndef QX_APPLETS_PINE_PINE_TABLES_H
#define QX_APPLETS_PINE_PINE_TABLES_H

#include <vector>

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace pine {

QX_APPLET_OWN_FUNCTIONS
std::vector<ParameterDef> parameters(const AppletProfile& profile);  // Applet.cpp

}  // namespace pine
}  // namespace qx

#endif
