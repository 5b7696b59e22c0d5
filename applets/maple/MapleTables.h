// The data of applet maple that is its own: its profile, design binding and
// Info.  Its parameters are larch's carried table, built for maple's profile
// (larch/tables/LarchCarried.h); its help texts and other tables are the
// shared whole tables of the area applets.
#ifndef QX_APPLETS_MAPLE_MAPLE_TABLES_H
#define QX_APPLETS_MAPLE_MAPLE_TABLES_H

#include <vector>

#include "frame/engine/AppletData.h"
#include "larch/tables/LarchCarried.h"

namespace qx {
namespace maple {

const AppletProfile& profile();                                 // Profile.cpp
std::vector<DesignPath> designPaths(const AppletProfile& profile);  // DesignPaths.cpp
InfoRows info(const AppletProfile& profile);                    // Info.cpp

}  // namespace maple
}  // namespace qx

#endif
