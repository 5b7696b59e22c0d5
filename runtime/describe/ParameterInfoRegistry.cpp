#include "describe/ParameterInfoRegistry.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace qx {

namespace {

// Copy of a text in malloc'ed memory.  `ok` turns false when a non-null text
// could not be copied; a null text gives null and leaves `ok` alone.
char* copyText(const char* text, bool& ok) {
  if (!text) return nullptr;
  size_t n = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(n));
  if (!copy) {
    ok = false;
    return nullptr;
  }
  std::memcpy(copy, text, n);
  return copy;
}

ParameterInfoNode* newNode(ParameterInfoKind kind, int32_t port) {
  auto* node = static_cast<ParameterInfoNode*>(std::calloc(1, sizeof(ParameterInfoNode)));
  if (!node) return nullptr;
  node->kind = kind;
  node->port = port;
  return node;
}

bool isCategory(const ParameterInfoNode* node) { return node && node->kind == PI_CATEGORY; }

}  // namespace

ParameterInfoRegistry::ParameterInfoRegistry() {
  for (int p = 0; p < kPortCount; ++p) resetPort(p);
}

ParameterInfoRegistry::~ParameterInfoRegistry() {
  for (int p = 0; p < kPortCount; ++p) resetPort(p);
}

void ParameterInfoRegistry::freeNode(ParameterInfoNode* node) {
  if (!node) return;
  std::free(node->displayName);
  std::free(node->name);
  std::free(node->parentName);
  std::free(node->unit);
  switch (node->kind) {
    case PI_CATEGORY:
      std::free(node->data.category.children);
      break;
    case PI_STRING:
      std::free(node->data.string.fileFilter);
      break;
    case PI_ENUM: {
      ParameterInfoEnumData& e = node->data.enumeration;
      for (int32_t i = 0; i < e.entryCount; ++i) {
        if (e.entryNames) std::free(e.entryNames[i]);
        if (e.entryConstNames) std::free(e.entryConstNames[i]);
      }
      std::free(e.entryNames);
      std::free(e.entryValues);
      std::free(e.entryConstNames);
      break;
    }
    default:
      break;
  }
  std::free(node);
}

bool ParameterInfoRegistry::track(int port, ParameterInfoNode* node) {
  try {
    ports_[port].nodes.push_back(node);
    return true;
  } catch (...) {
    return false;
  }
}

bool ParameterInfoRegistry::attach(ParameterInfoNode* parent, ParameterInfoNode* child) {
  ParameterInfoCategoryData& c = parent->data.category;
  if (c.childCount < 0 || c.childCount == INT32_MAX || c.nextChildIndex == INT32_MAX)
    return false;
  const int32_t newCount = c.childCount + 1;
  auto** children =
      static_cast<ParameterInfoNode**>(std::malloc(sizeof(ParameterInfoNode*) * newCount));
  if (!children) return false;
  for (int32_t i = 0; i < c.childCount; ++i) children[i] = c.children ? c.children[i] : nullptr;
  // The child's index is the parent's next-child index, which equals the old
  // child count; the new child goes to the end of the array.
  child->childIndex = c.nextChildIndex;
  children[c.childCount] = child;
  std::free(c.children);
  c.children = children;
  c.childCount = newCount;
  c.nextChildIndex += 1;
  return true;
}

ParameterInfoNode* ParameterInfoRegistry::addCategory(int port, ParameterInfoNode* parent,
                                                      const char* name) {
  noteChange();
  if (!validPort(port) || ports_[port].closed) return nullptr;
  if (parent && !isCategory(parent)) return nullptr;
  ParameterInfoNode* node = newNode(PI_CATEGORY, port);
  if (!node) return nullptr;
  bool ok = true;
  node->displayName = copyText(name, ok);
  if (parent) node->parentName = copyText(parent->displayName, ok);
  if (!ok || !track(port, node)) {
    freeNode(node);
    return nullptr;
  }
  if (parent) {
    if (!attach(parent, node)) {
      ports_[port].nodes.pop_back();
      freeNode(node);
      return nullptr;
    }
    node->depth = parent->depth + 1;
  } else {
    Port& p = ports_[port];
    node->depth = 0;
    node->nextRoot = p.root;
    if (p.root) p.root->prevRoot = node;
    p.root = node;
  }
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addLeaf(ParameterInfoKind kind,
                                                  ParameterInfoNode* parent,
                                                  const char* displayName, const char* name,
                                                  int32_t accessMode, int32_t attribute,
                                                  int32_t exported, const char* unit, int32_t id,
                                                  int32_t port) {
  noteChange();
  if (!validPort(port) || ports_[port].closed) return nullptr;
  if (!isCategory(parent)) return nullptr;
  ParameterInfoNode* node = newNode(kind, port);
  if (!node) return nullptr;
  bool ok = true;
  node->displayName = copyText(displayName, ok);
  node->name = copyText(name, ok);
  node->unit = copyText(unit, ok);
  node->accessMode = accessMode;
  node->attribute = attribute;
  node->exported = exported;
  node->id = id;
  if (!ok || !track(port, node)) {
    freeNode(node);
    return nullptr;
  }
  if (!attach(parent, node)) {
    ports_[port].nodes.pop_back();
    freeNode(node);
    return nullptr;
  }
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addInteger(ParameterInfoNode* parent,
                                                     const char* displayName, const char* name,
                                                     uint32_t min, uint32_t max, uint32_t inc,
                                                     int32_t accessMode, int32_t attribute,
                                                     int32_t exported, const char* unit,
                                                     int32_t id, int32_t port) {
  ParameterInfoNode* node = addLeaf(PI_INT, parent, displayName, name, accessMode, attribute,
                                    exported, unit, id, port);
  if (node) {
    node->data.u32.min = min;
    node->data.u32.max = max;
    node->data.u32.inc = inc;
    node->data.u32.value = 0;
  }
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addSignedInteger(
    ParameterInfoNode* parent, const char* displayName, const char* name, int32_t min,
    int32_t max, int32_t inc, int32_t accessMode, int32_t attribute, int32_t exported,
    const char* unit, int32_t id, int32_t port) {
  ParameterInfoNode* node = addLeaf(PI_SIGNED_INT, parent, displayName, name, accessMode,
                                    attribute, exported, unit, id, port);
  if (node) {
    node->data.i32.min = min;
    node->data.i32.max = max;
    node->data.i32.inc = inc;
    node->data.i32.value = 0;
  }
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addInteger64(ParameterInfoNode* parent,
                                                       const char* displayName,
                                                       const char* name, uint64_t min,
                                                       uint64_t max, uint64_t inc,
                                                       int32_t accessMode, int32_t attribute,
                                                       int32_t exported, const char* unit,
                                                       int32_t id, int32_t port) {
  ParameterInfoNode* node = addLeaf(PI_INT64, parent, displayName, name, accessMode, attribute,
                                    exported, unit, id, port);
  if (node) {
    node->data.u64.min = min;
    node->data.u64.max = max;
    node->data.u64.inc = inc;
  }
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addSignedInteger64(
    ParameterInfoNode* parent, const char* displayName, const char* name, int64_t min,
    int64_t max, int64_t inc, int32_t accessMode, int32_t attribute, int32_t exported,
    const char* unit, int32_t id, int32_t port) {
  ParameterInfoNode* node = addLeaf(PI_SIGNED_INT64, parent, displayName, name, accessMode,
                                    attribute, exported, unit, id, port);
  if (node) {
    node->data.i64.min = min;
    node->data.i64.max = max;
    node->data.i64.inc = inc;
  }
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addDouble(ParameterInfoNode* parent,
                                                    const char* displayName, const char* name,
                                                    double min, double max, double inc,
                                                    int32_t accessMode, int32_t attribute,
                                                    int32_t exported, const char* unit,
                                                    int32_t id, int32_t port) {
  ParameterInfoNode* node = addLeaf(PI_DOUBLE, parent, displayName, name, accessMode, attribute,
                                    exported, unit, id, port);
  if (node) {
    node->data.dbl.min = min;
    node->data.dbl.max = max;
    node->data.dbl.inc = inc;
    node->data.dbl.value = 0.0;
  }
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addEnum(ParameterInfoNode* parent,
                                                  const char* displayName, const char* name,
                                                  int32_t entryCount, int32_t accessMode,
                                                  int32_t attribute, int32_t exported,
                                                  const char* unit, int32_t id, int32_t port) {
  if (entryCount < 0) return nullptr;
  // Allocate the entry arrays first so that a failure leaves no node behind.
  const size_t n = entryCount > 0 ? static_cast<size_t>(entryCount) : 1;
  auto** names = static_cast<char**>(std::calloc(n, sizeof(char*)));
  auto* values = static_cast<int32_t*>(std::calloc(n, sizeof(int32_t)));
  auto** constNames = static_cast<char**>(std::calloc(n, sizeof(char*)));
  if (!names || !values || !constNames) {
    std::free(names);
    std::free(values);
    std::free(constNames);
    return nullptr;
  }
  ParameterInfoNode* node = addLeaf(PI_ENUM, parent, displayName, name, accessMode, attribute,
                                    exported, unit, id, port);
  if (!node) {
    std::free(names);
    std::free(values);
    std::free(constNames);
    return nullptr;
  }
  ParameterInfoEnumData& e = node->data.enumeration;
  e.entryCount = entryCount;
  e.entryNames = names;
  e.entryValues = values;
  e.value = 0;
  e.entryConstNames = constNames;
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addString(ParameterInfoNode* parent,
                                                    const char* displayName, const char* name,
                                                    const char* fileFilter, int32_t accessMode,
                                                    int32_t attribute, int32_t exported,
                                                    const char* unit, int32_t id, int32_t port) {
  bool ok = true;
  char* filter = copyText(fileFilter, ok);
  if (!ok) return nullptr;
  ParameterInfoNode* node = addLeaf(PI_STRING, parent, displayName, name, accessMode, attribute,
                                    exported, unit, id, port);
  if (!node) {
    std::free(filter);
    return nullptr;
  }
  node->data.string.unused = nullptr;
  node->data.string.fileFilter = filter;
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addIntegerArray(
    ParameterInfoNode* parent, const char* displayName, const char* name, int32_t size,
    int32_t min, int32_t max, int32_t /*inc*/, int32_t accessMode, int32_t attribute,
    int32_t exported, const char* unit, int32_t id, int32_t port) {
  ParameterInfoNode* node = addLeaf(PI_INT_ARRAY, parent, displayName, name, accessMode,
                                    attribute, exported, unit, id, port);
  if (node) {
    node->data.intArray.min = min;
    node->data.intArray.max = max;
    node->data.intArray.size = size;
    node->data.intArray.zero = 0;
    node->data.intArray.minAgain = min;
  }
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addSignedIntegerArray(
    ParameterInfoNode* parent, const char* displayName, const char* name, int32_t size,
    int32_t min, int32_t max, int32_t /*inc*/, int32_t accessMode, int32_t attribute,
    int32_t exported, const char* unit, int32_t id, int32_t port) {
  ParameterInfoNode* node = addLeaf(PI_SIGNED_INT_ARRAY, parent, displayName, name, accessMode,
                                    attribute, exported, unit, id, port);
  if (node) {
    node->data.intArray.min = min;
    node->data.intArray.max = max;
    node->data.intArray.size = size;
    node->data.intArray.zero = 0;
    node->data.intArray.minAgain = min;
  }
  return node;
}

ParameterInfoNode* ParameterInfoRegistry::addDoubleArray(
    ParameterInfoNode* parent, const char* displayName, const char* name, int32_t size,
    double min, double max, double /*inc*/, int32_t accessMode, int32_t attribute,
    int32_t exported, const char* unit, int32_t id, int32_t port) {
  ParameterInfoNode* node = addLeaf(PI_DOUBLE_ARRAY, parent, displayName, name, accessMode,
                                    attribute, exported, unit, id, port);
  if (node) {
    node->data.doubleArray.min = min;
    node->data.doubleArray.max = max;
    node->data.doubleArray.size = size;
    node->data.doubleArray.zero = 0;
    node->data.doubleArray.minAgain = min;
  }
  return node;
}

int ParameterInfoRegistry::setEnumEntry(ParameterInfoNode* node, int index,
                                        const char* displayName, int32_t value,
                                        const char* constName) {
  if (!node || node->kind != PI_ENUM || !displayName) return kEnumEntryError;
  ParameterInfoEnumData& e = node->data.enumeration;
  if (index < 0 || index >= e.entryCount || !e.entryNames || !e.entryValues ||
      !e.entryConstNames)
    return kEnumEntryError;
  bool ok = true;
  char* nameCopy = copyText(displayName, ok);
  if (!ok) return kEnumEntryError;
  bool constOk = true;
  char* constCopy = copyText(constName, constOk);  // null on failure: entry without constant
  std::free(e.entryNames[index]);
  std::free(e.entryConstNames[index]);
  e.entryNames[index] = nameCopy;
  e.entryValues[index] = value;
  e.entryConstNames[index] = constCopy;
  return 0;
}

ParameterInfoNode* ParameterInfoRegistry::getRoot(int port) const {
  return validPort(port) ? ports_[port].root : nullptr;
}

ParameterInfoNode* ParameterInfoRegistry::nextRoot(int port,
                                                   const ParameterInfoNode* node) const {
  if (!node) return getRoot(port);
  return node->nextRoot;
}

void ParameterInfoRegistry::resetPort(int port) {
  noteChange();
  if (!validPort(port)) return;
  Port& p = ports_[port];
  for (ParameterInfoNode* node : p.nodes) freeNode(node);
  p.nodes.clear();
  p.root = nullptr;
  p.closed = false;
}

void ParameterInfoRegistry::closePort(int port) {
  noteChange();
  if (validPort(port)) ports_[port].closed = true;
}

bool ParameterInfoRegistry::isClosed(int port) const {
  return validPort(port) && ports_[port].closed;
}

size_t ParameterInfoRegistry::nodeCount(int port) const {
  return validPort(port) ? ports_[port].nodes.size() : 0;
}

}  // namespace qx
