// The data of applet birch, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.
#ifndef QX_APPLETS_BIRCH_BIRCH_TABLES_H
#define QX_APPLETS_BIRCH_BIRCH_TABLES_H

#include "frame/engine/AppletData.h"

namespace qx {
namespace birch {

QX_APPLET_TABLE_FUNCTIONS

// Value tables of birch's own (Values.cpp).
extern const EnumTable camTypes;             // the one RGB Camera Link mode
extern const EnumTable formats;              // colour 24 and colour 48 bit output
extern const int32_t kFormatSelectCodes[];   // output-format selector code per format

}  // namespace birch
}  // namespace qx

#endif
