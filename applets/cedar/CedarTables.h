// The data of applet cedar that is its own: its profile, design binding, help
// texts and Info.  Its parameters are birch's carried table, built for cedar's
// profile (birch/tables/BirchCarried.h); its other tables are the shared whole
// tables of the area applets.
#ifndef QX_APPLETS_CEDAR_CEDAR_TABLES_H
#define QX_APPLETS_CEDAR_CEDAR_TABLES_H

#include <vector>

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace cedar {

QX_APPLET_OWN_FUNCTIONS
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile);  // HelpTexts.cpp

}  // namespace cedar
}  // namespace qx

#endif
