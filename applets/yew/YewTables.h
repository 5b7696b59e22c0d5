// The data of applet yew that is its own: its profile, design binding and
// Info (and the handlers it names in place of its relative's).  Its
// parameters, help texts, events, configuration keys, parameter states,
// defaults and description tree are walnut's carried tables, built for yew's
// profile (walnut/tables/WalnutCarried.h).
#ifndef QX_APPLETS_YEW_YEW_TABLES_H
#define QX_APPLETS_YEW_YEW_TABLES_H

#include <vector>

#include "frame/engine/AppletData.h"
#include "walnut/tables/WalnutCarried.h"

namespace qx {
namespace yew {

const AppletProfile& profile();                                 // Profile.cpp
std::vector<DesignPath> designPaths(const AppletProfile& profile);  // DesignPaths.cpp
InfoRows info(const AppletProfile& profile);                    // Info.cpp

}  // namespace yew
}  // namespace qx

#endif
