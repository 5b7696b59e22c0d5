#include "CedarTestSupport.h"

namespace cedartest {

namespace {

void walk(const ParameterInfoNode* node, std::vector<const ParameterInfoNode*>* categories,
          std::vector<const ParameterInfoNode*>* parameters) {
  if (node == nullptr) return;
  if (node->kind != PI_CATEGORY) {
    if (parameters != nullptr) parameters->push_back(node);
    return;
  }
  if (categories != nullptr) categories->push_back(node);
  for (int32_t i = 0; i < node->data.category.childCount; ++i)
    walk(node->data.category.children[i], categories, parameters);
}

}  // namespace

void collectNodes(const ParameterInfoNode* roots, std::vector<const ParameterInfoNode*>* categories,
                  std::vector<const ParameterInfoNode*>* parameters) {
  for (const ParameterInfoNode* root = roots; root != nullptr; root = root->nextRoot)
    walk(root, categories, parameters);
}

const ParameterInfoNode* findNode(const ParameterInfoNode* roots, int id) {
  std::vector<const ParameterInfoNode*> parameters;
  collectNodes(roots, nullptr, &parameters);
  for (const ParameterInfoNode* node : parameters)
    if (node->id == id) return node;
  return nullptr;
}

uint16_t coefficient(const std::vector<uint8_t>& image, int x, int y) {
  const size_t at = static_cast<size_t>(y) * 8192u + 2u * static_cast<size_t>(x);
  if (at + 1 >= image.size()) return 0;
  return static_cast<uint16_t>(image[at] | (image[at + 1] << 8));
}

}  // namespace cedartest
