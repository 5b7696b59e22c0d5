// The two direct-access branches of each port's description tree: the
// registers of the loaded hardware applet ("Direct Register Access") and the
// design parameters that the host library describes ("Direct QE Access").
#include <fabload.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "describe/ParameterInfoRegistry.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/DescriptionTable.h"
#include "params/ParameterIds.h"

namespace qx {

namespace {

// 2^bits - 1 without overflow: 0 bits and below give 0, 64 and above all ones.
uint64_t registerMaximum(int bits) {
  if (bits <= 0) return 0;
  if (bits >= 64) return UINT64_MAX;
  return (uint64_t{1} << bits) - 1;
}

// Host node whose identifier plus DQEA_ID_BASE is `wanted`, and the host
// category each visited node was reached from.  Depth-first over every host
// root reachable through nextRoot and every category below them; the first
// match wins.
struct HostSearch {
  const ParameterInfoNode* match = nullptr;
  std::map<const ParameterInfoNode*, const ParameterInfoNode*> parentOf;  // null: no parent
};

HostSearch findHostNode(const ParameterInfoNode* root, int64_t wanted) {
  HostSearch result;
  std::vector<const ParameterInfoNode*> stack;
  std::set<const ParameterInfoNode*> seen;  // a malformed host tree must not loop forever
  stack.push_back(root);
  result.parentOf[root] = nullptr;
  seen.insert(root);
  while (!stack.empty()) {
    const ParameterInfoNode* category = stack.back();
    stack.pop_back();
    if (category == nullptr || category->kind != PI_CATEGORY) continue;
    const ParameterInfoCategoryData& data = category->data.category;
    if (data.children != nullptr) {
      for (int32_t i = 0; i < data.childCount; ++i) {
        const ParameterInfoNode* child = data.children[i];
        if (child == nullptr) continue;
        if (child->kind == PI_CATEGORY) {
          if (seen.insert(child).second) {
            stack.push_back(child);
            result.parentOf[child] = category;
          }
        } else if (static_cast<int64_t>(child->id) + DQEA_ID_BASE == wanted) {
          result.match = child;
          result.parentOf[child] = category;
          break;
        }
      }
    }
    const ParameterInfoNode* next = category->nextRoot;
    if (next != nullptr && next->kind == PI_CATEGORY && seen.insert(next).second) {
      stack.push_back(next);
      result.parentOf[next] = result.parentOf[category];
    }
    if (result.match != nullptr) break;
  }
  return result;
}

char* copyText(const char* text) {
  if (text == nullptr) return nullptr;
  const size_t n = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(std::malloc(n));
  if (copy != nullptr) std::memcpy(copy, text, n);
  return copy;
}

// Creates the mirror of a host parameter node under `parent`.
ParameterInfoNode* mirrorNode(ParameterInfoRegistry& registry, ParameterInfoNode* parent,
                              const ParameterInfoNode& host, int32_t id, int port) {
  const std::string name = std::string("DQEA_") + (host.name != nullptr ? host.name : "");
  const char* display = host.displayName;
  switch (host.kind) {
    case PI_INT:
      return registry.addInteger(parent, display, name.c_str(), host.data.u32.min,
                                 host.data.u32.max, host.data.u32.inc, host.accessMode,
                                 host.attribute, host.exported, host.unit, id, port);
    case PI_SIGNED_INT:
      return registry.addSignedInteger(parent, display, name.c_str(), host.data.i32.min,
                                       host.data.i32.max, host.data.i32.inc, host.accessMode,
                                       host.attribute, host.exported, host.unit, id, port);
    case PI_INT64:
      return registry.addInteger64(parent, display, name.c_str(), host.data.u64.min,
                                   host.data.u64.max, host.data.u64.inc, host.accessMode,
                                   host.attribute, host.exported, host.unit, id, port);
    case PI_SIGNED_INT64:
      return registry.addSignedInteger64(parent, display, name.c_str(), host.data.i64.min,
                                         host.data.i64.max, host.data.i64.inc, host.accessMode,
                                         host.attribute, host.exported, host.unit, id, port);
    case PI_DOUBLE:
      return registry.addDouble(parent, display, name.c_str(), host.data.dbl.min,
                                host.data.dbl.max, host.data.dbl.inc, host.accessMode,
                                host.attribute, host.exported, host.unit, id, port);
    case PI_STRING:
      return registry.addString(parent, display, name.c_str(), host.data.string.fileFilter,
                                host.accessMode, host.attribute, host.exported, host.unit, id,
                                port);
    case PI_ENUM: {
      const ParameterInfoEnumData& e = host.data.enumeration;
      const int32_t count = e.entryCount < 0 ? 0 : e.entryCount;
      ParameterInfoNode* node = registry.addEnum(parent, display, name.c_str(), count,
                                                 host.accessMode, host.attribute, host.exported,
                                                 host.unit, id, port);
      if (node != nullptr) {
        for (int32_t i = 0; i < count; ++i) {
          const char* entryName = e.entryNames != nullptr ? e.entryNames[i] : nullptr;
          const int32_t value = e.entryValues != nullptr ? e.entryValues[i] : 0;
          const char* constName = e.entryConstNames != nullptr ? e.entryConstNames[i] : nullptr;
          // A refused entry stays empty; the mirror is kept.
          (void)ParameterInfoRegistry::setEnumEntry(node, i, entryName, value, constName);
        }
      }
      return node;
    }
    default:
      return nullptr;
  }
}

}  // namespace

void engineAddDirectRegisterBranch(FgQeWrapperImpl& applet, int port) {
  if (!applet.draEnabled) return;
  ParameterInfoRegistry& registry = applet.getParameterInfoRegistry();
  ParameterInfoNode* category = registry.addCategory(port, nullptr, "Direct Register Access");
  void* hap = applet.getHapHandle();
  const int count = getRegisterCount(hap);
  if (category == nullptr || count < 1) return;

  for (int number = 1; number <= count; ++number) {
    const char* registerName = getRegisterName(hap, number);
    if (registerName == nullptr) continue;  // nothing to name the node after
    const uint32_t address = getRegisterAddress(hap, registerName);
    const int32_t id = draIdOfAddress(address);
    if (id == 0) continue;  // no identifier of its own: not offered
    const std::string name = std::string("DRA_") + registerName;
    const std::string displayName =
        std::string(registerName) + " (" + std::to_string(getRegisterWidth(hap, address)) + ")";
    const int32_t access = isRegisterWritable(hap, address) != 0 ? 7 : 1;
    const int bits = getRegisterWidth(hap, address);
    ParameterInfoNode* node = nullptr;
    if (bits <= 32) {
      node = registry.addInteger(category, displayName.c_str(), name.c_str(), 0,
                                 static_cast<uint32_t>(registerMaximum(bits)), 1, access, 1, 1,
                                 nullptr, id, port);
    } else {
      node = registry.addInteger64(category, displayName.c_str(), name.c_str(), 0,
                                   registerMaximum(bits), 1, access, 1, 1, nullptr, id, port);
    }
    if (node != nullptr) applet.parameterNodes[port][id] = node;
  }
}

bool isDirectDesignKind(int32_t kind) {
  switch (kind) {
    case PI_INT:
    case PI_ENUM:
    case PI_STRING:
    case PI_DOUBLE:
    case PI_INT64:
    case PI_SIGNED_INT:
    case PI_SIGNED_INT64:
      return true;
    default:
      return false;
  }
}

void engineAddDirectDesignBranch(FgQeWrapperImpl& applet, int port) {
  if (applet.lookups().dqeaIdByName.empty()) return;
  ParameterInfoRegistry& registry = applet.getParameterInfoRegistry();
  ParameterInfoNode* top = registry.addCategory(port, nullptr, "Direct QE Access");
  const ParameterInfoNode* hostRoot = applet.sdkGetParameterInfo();
  std::map<const ParameterInfoNode*, ParameterInfoNode*> mirrors;  // host category -> mirror
  if (top == nullptr || hostRoot == nullptr) return;

  // std::map iterates in byte-wise ascending order of the names.
  for (const auto& [entryName, wanted] : applet.lookups().dqeaIdByName) {
    (void)entryName;
    const HostSearch search = findHostNode(hostRoot, wanted);
    if (search.match == nullptr || !isDirectDesignKind(search.match->kind)) continue;

    // Host categories from the top down to the found node's parent.
    std::vector<const ParameterInfoNode*> path;
    std::set<const ParameterInfoNode*> onPath;
    for (auto it = search.parentOf.find(search.match);
         it != search.parentOf.end() && it->second != nullptr && onPath.insert(it->second).second;
         it = search.parentOf.find(it->second)) {
      path.insert(path.begin(), it->second);
    }

    ParameterInfoNode* current = top;
    for (const ParameterInfoNode* hostCategory : path) {
      auto found = mirrors.find(hostCategory);
      if (found != mirrors.end()) {
        current = found->second;
        continue;
      }
      ParameterInfoNode* mirror = registry.addCategory(port, current, hostCategory->displayName);
      if (mirror == nullptr) {
        current = nullptr;
        break;
      }
      std::free(mirror->name);
      mirror->name = copyText(hostCategory->name);
      mirrors[hostCategory] = mirror;
      current = mirror;
    }
    if (current == nullptr) continue;

    ParameterInfoNode* node = mirrorNode(registry, current, *search.match, wanted, port);
    if (node != nullptr) applet.parameterNodes[port][wanted] = node;
  }
}

}  // namespace qx
