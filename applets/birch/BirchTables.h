// The data of applet birch, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// carryable table lives in tables/ (BirchCarried.h); the help texts are
// birch's own.
#ifndef QX_APPLETS_BIRCH_BIRCH_TABLES_H
#define QX_APPLETS_BIRCH_BIRCH_TABLES_H

#include "birch/tables/BirchCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace birch {

QX_APPLET_OWN_FUNCTIONS
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile);  // HelpTexts.cpp

}  // namespace birch
}  // namespace qx

#endif
