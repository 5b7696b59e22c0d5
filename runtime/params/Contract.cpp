// Parameter states: handlers change the access flags and limits of another
// parameter's description node.  The limits are written in the field set of
// the node's own kind, so a 64-bit or signed node gets a well-formed limit and
// a node of another kind is left alone.
#include "params/Contract.h"

#include <cstring>

#include "context/HandlerContext.h"
#include "describe/ParameterInfoNode.h"

namespace qx {

namespace {

// Writes one field of a description node.  The description's revision moves
// on only when the field's bytes change, so a rendered description that
// showed the old value is not handed out again, and one written over with
// the value it shows still is.  Bytes, not values, are compared: 0.0 over
// -0.0 renders differently and is a change.
template <typename T>
void writeNodeField(HandlerContext& applet, T& field, T value) {
  if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
  field = value;
  applet.noteDescriptionChange();
}

}  // namespace

void setNodeAccess(HandlerContext& applet, int port, int id, int accessMode) {
  if (ParameterInfoNode* node = applet.parameterNode(port, id))
    writeNodeField(applet, node->accessMode, static_cast<int32_t>(accessMode));
}

void setNodeMinU32(HandlerContext& applet, int port, int id, uint32_t min) {
  ParameterInfoNode* node = applet.parameterNode(port, id);
  if (node == nullptr) return;
  switch (node->kind) {
    case PI_INT: writeNodeField(applet, node->data.u32.min, min); break;
    case PI_SIGNED_INT: writeNodeField(applet, node->data.i32.min, static_cast<int32_t>(min)); break;
    case PI_INT64: writeNodeField(applet, node->data.u64.min, static_cast<uint64_t>(min)); break;
    case PI_SIGNED_INT64: writeNodeField(applet, node->data.i64.min, static_cast<int64_t>(min)); break;
    default: break;
  }
}

void setNodeMaxU32(HandlerContext& applet, int port, int id, uint32_t max) {
  ParameterInfoNode* node = applet.parameterNode(port, id);
  if (node == nullptr) return;
  switch (node->kind) {
    case PI_INT: writeNodeField(applet, node->data.u32.max, max); break;
    case PI_SIGNED_INT: writeNodeField(applet, node->data.i32.max, static_cast<int32_t>(max)); break;
    case PI_INT64: writeNodeField(applet, node->data.u64.max, static_cast<uint64_t>(max)); break;
    case PI_SIGNED_INT64: writeNodeField(applet, node->data.i64.max, static_cast<int64_t>(max)); break;
    default: break;
  }
}

void setNodeMinDouble(HandlerContext& applet, int port, int id, double min) {
  ParameterInfoNode* node = applet.parameterNode(port, id);
  if (node == nullptr) return;
  if (node->kind == PI_DOUBLE) writeNodeField(applet, node->data.dbl.min, min);
}

void setNodeMaxDouble(HandlerContext& applet, int port, int id, double max) {
  ParameterInfoNode* node = applet.parameterNode(port, id);
  if (node == nullptr) return;
  if (node->kind == PI_DOUBLE) writeNodeField(applet, node->data.dbl.max, max);
}

}  // namespace qx
