// The data of applet oak that is its own: its profile, design binding, help
// texts and Info.  Its parameters are birch's carried table, built for oak's
// profile (birch/tables/BirchCarried.h); its other tables are the shared whole
// tables of the area applets.
#ifndef QX_APPLETS_OAK_OAK_TABLES_H
#define QX_APPLETS_OAK_OAK_TABLES_H

#include <vector>

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace oak {

QX_APPLET_OWN_FUNCTIONS
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile);  // HelpTexts.cpp

}  // namespace oak
}  // namespace qx

#endif
