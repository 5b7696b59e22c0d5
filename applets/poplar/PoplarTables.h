// The data of applet poplar, one function per table (each defined in the file
// of its name), gathered into the applet's definition by Applet.cpp.  The
// carryable tables live in tables/ (PoplarCarried.h).
#ifndef QX_APPLETS_POPLAR_POPLAR_TABLES_H
#define QX_APPLETS_POPLAR_POPLAR_TABLES_H

#include "frame/engine/AppletData.h"
#include "poplar/tables/PoplarCarried.h"

namespace qx {
namespace poplar {

QX_APPLET_TABLE_FUNCTIONS

// Value tables of poplar's own (Values.cpp).
extern const EnumTable camTypes;              // the two Full configurations
extern const int32_t kCameraModeCodes[];      // "Camera_FullMode" per camera type
extern const EnumTable formats;               // gray 8 and gray 16 bit output
extern const int32_t kFormatSelectCodes[];    // output-format selector code per format
extern const int32_t kFormatTrashCodes[];     // virtual-trash switch per format

}  // namespace poplar
}  // namespace qx

#endif
