// The data of applet maple that is its own: its profile, design binding and
// Info (and the handlers it names in place of its relative's).  Its
// parameters, help texts, events, configuration keys, parameter states,
// defaults and description tree are larch's carried tables, built for maple's
// profile (larch/tables/LarchCarried.h).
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
