// The handlers larchtwin names as its own (TwinApplet.cpp).
#ifndef QX_TESTS_CARRY_TWIN_TWIN_HANDLERS_H
#define QX_TESTS_CARRY_TWIN_TWIN_HANDLERS_H

#include <cstddef>

#include "frame/engine/CarriedTables.h"

namespace qx {
namespace twin {

TableRef<ParameterDef> parameters();
const HandlerOverride* ownHandlers(size_t* count);

}  // namespace twin
}  // namespace qx

#endif
