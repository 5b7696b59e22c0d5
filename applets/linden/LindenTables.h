// The data of applet linden that is its own: its profile, design binding and
// Info.  Its parameters are larch's carried table, built for linden's profile
// (larch/tables/LarchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets.
#ifndef QX_APPLETS_LINDEN_LINDEN_TABLES_H
#define QX_APPLETS_LINDEN_LINDEN_TABLES_H

#include <vector>

#include "frame/engine/AppletData.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace linden {

const AppletProfile& profile();                                 // Profile.cpp
std::vector<DesignPath> designPaths(const AppletProfile& profile);  // DesignPaths.cpp
InfoRows info(const AppletProfile& profile);                    // Info.cpp

}  // namespace linden
}  // namespace qx

#endif
