// The data of applet sumac, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  Its
// parameters, help texts, events, configuration keys and parameter states are
// spruce's (spruce/tables); the design paths, defaults, description, Info and
// profile are sumac's own.
#ifndef QX_APPLETS_SUMAC_SUMAC_TABLES_H
#define QX_APPLETS_SUMAC_SUMAC_TABLES_H

#include "frame/engine/AppletData.h"
#include "spruce/tables/SpruceCarried.h"

namespace qx {
namespace sumac {

QX_APPLET_TABLE_FUNCTIONS

}  // namespace sumac
}  // namespace qx

#endif
