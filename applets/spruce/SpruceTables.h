// The data of applet spruce, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// carryable tables are in tables/ (SpruceCarried.h); the design paths, Info and
// profile are spruce's alone.  Its other tables are the shared whole tables of
// the area applets, built for spruce's profile.
#ifndef QX_APPLETS_SPRUCE_SPRUCE_TABLES_H
#define QX_APPLETS_SPRUCE_SPRUCE_TABLES_H

#include "frame/engine/AppletData.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace spruce {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace spruce
}  // namespace qx

#endif
