// A value-block field's content as a configuration load keeps it, to put it
// back, and a put-back the load still owes (step 1 of ConfigList.h).
#ifndef QX_FRAME_ENGINE_PUT_BACK_H
#define QX_FRAME_ENGINE_PUT_BACK_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/engine/FieldRef.h"

namespace qx {
namespace configload {

// The content of a value-block field, kept to put it back.
struct FieldSnapshot {
  FieldKind type = FieldKind::None;
  int32_t i = 0;
  uint32_t u = 0;
  double d = 0.0;
  std::string text;
};

// A put-back that a failing board call cut short: the setter of row `row`
// with the value it went back to, or (`sideState`) the row's group side
// state brought back.
struct UnfinishedPutBack {
  size_t row = 0;
  bool sideState = false;
  FieldSnapshot value;
};

}  // namespace configload
}  // namespace qx

#endif
