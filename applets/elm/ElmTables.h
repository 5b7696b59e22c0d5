// The data of applet elm, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_ELM_ELM_TABLES_H
#define QX_APPLETS_ELM_ELM_TABLES_H

#include "alder/tables/AlderCarried.h"
#include "frame/engine/AppletData.h"

namespace qx {
namespace elm {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace elm
}  // namespace qx

#endif
