// The data of applet yew that is its own: its profile, design binding and Info.
// Its parameters and help texts are walnut's carried tables, built for yew's
// profile (walnut/tables/WalnutCarried.h); its other tables are the shared
// whole tables of the area applets.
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
