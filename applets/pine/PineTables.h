// The data of applet pine that is its own: its profile, design binding and
// Info, and the handler it names in place of its relative's.  Its parameters,
// help texts, configuration keys, defaults and description tree are poplar's
// carried tables, built for pine's profile (poplar/tables/PoplarCarried.h); its
// events and parameter states are the shared whole tables of the area applets.
#ifndef QX_APPLETS_PINE_PINE_TABLES_H
#define QX_APPLETS_PINE_PINE_TABLES_H

#include <vector>

#include "frame/engine/AppletData.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace pine {

const AppletProfile& profile();                                 // Profile.cpp
std::vector<DesignPath> designPaths(const AppletProfile& profile);  // DesignPaths.cpp
InfoRows info(const AppletProfile& profile);                    // Info.cpp
std::vector<ParameterDef> parameters(const AppletProfile& profile);  // Applet.cpp

}  // namespace pine
}  // namespace qx

#endif
