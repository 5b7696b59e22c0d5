// The data of applet hazel, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_HAZEL_HAZEL_TABLES_H
#define QX_APPLETS_HAZEL_HAZEL_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace hazel {

QX_APPLET_TABLE_FUNCTIONS
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile);              // HelpTexts.cpp

}  // namespace hazel
}  // namespace qx

#endif
