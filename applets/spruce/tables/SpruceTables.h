// The data of applet spruce, one function per table.  The tables in this
// folder (parameters, help texts, events, configuration keys, parameter
// states) name only shared handlers and identifiers, so applets that carry
// spruce's tables compile them with their own profile; the rest lives in the
// applet's own folder.
#ifndef QX_APPLETS_SPRUCE_TABLES_SPRUCE_TABLES_H
#define QX_APPLETS_SPRUCE_TABLES_SPRUCE_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace spruce {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace spruce
}  // namespace qx

#endif
