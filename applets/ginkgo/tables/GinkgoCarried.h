// ginkgo's carryable table: the help texts of birch's parameters in the words
// of the RGB applets without wording of their own.  The rest of ginkgo's
// tables are birch's (birch/tables/BirchCarried.h); the help texts are
// compiled once (ginkgo_tables) and linked by ginkgo and by the applets that
// carry them (tupelo), with birch's tables.
#ifndef QX_APPLETS_GINKGO_TABLES_GINKGO_CARRIED_H
#define QX_APPLETS_GINKGO_TABLES_GINKGO_CARRIED_H

#include <vector>

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace ginkgo {

std::vector<HelpTextDef> helpTexts(const AppletProfile& profile);  // HelpTexts.cpp

}  // namespace ginkgo
}  // namespace qx

#endif
