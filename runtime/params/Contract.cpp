// Parameter states: handlers change the access flags and limits of another
// parameter's description node.  The limits are written in the field set of
// the node's own kind, so a 64-bit or signed node gets a well-formed limit and
// a node of another kind is left alone.
#include "params/Contract.h"

#include "context/HandlerContext.h"
#include "describe/ParameterInfoNode.h"

namespace qx {

namespace {

// The node about to be changed; the description's revision moves on, so a
// rendered description that showed the old limits is not handed out again.
ParameterInfoNode* findNode(HandlerContext& applet, int port, int id) {
  ParameterInfoNode* node = applet.parameterNode(port, id);
  if (node != nullptr) applet.noteDescriptionChange();
  return node;
}

}  // namespace

void setNodeAccess(HandlerContext& applet, int port, int id, int accessMode) {
  if (ParameterInfoNode* node = findNode(applet, port, id)) node->accessMode = accessMode;
}

void setNodeMinU32(HandlerContext& applet, int port, int id, uint32_t min) {
  ParameterInfoNode* node = findNode(applet, port, id);
  if (node == nullptr) return;
  switch (node->kind) {
    case PI_INT: node->data.u32.min = min; break;
    case PI_SIGNED_INT: node->data.i32.min = static_cast<int32_t>(min); break;
    case PI_INT64: node->data.u64.min = min; break;
    case PI_SIGNED_INT64: node->data.i64.min = static_cast<int64_t>(min); break;
    default: break;
  }
}

void setNodeMaxU32(HandlerContext& applet, int port, int id, uint32_t max) {
  ParameterInfoNode* node = findNode(applet, port, id);
  if (node == nullptr) return;
  switch (node->kind) {
    case PI_INT: node->data.u32.max = max; break;
    case PI_SIGNED_INT: node->data.i32.max = static_cast<int32_t>(max); break;
    case PI_INT64: node->data.u64.max = max; break;
    case PI_SIGNED_INT64: node->data.i64.max = static_cast<int64_t>(max); break;
    default: break;
  }
}

void setNodeMinDouble(HandlerContext& applet, int port, int id, double min) {
  ParameterInfoNode* node = findNode(applet, port, id);
  if (node == nullptr) return;
  if (node->kind == PI_DOUBLE) node->data.dbl.min = min;
}

void setNodeMaxDouble(HandlerContext& applet, int port, int id, double max) {
  ParameterInfoNode* node = findNode(applet, port, id);
  if (node == nullptr) return;
  if (node->kind == PI_DOUBLE) node->data.dbl.max = max;
}

}  // namespace qx
