#include "frame/engine/ParameterTable.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "design/Design.h"
#include "design/GenRegisters.h"
#include "fabload.h"
#include "frame/AsciiCase.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/NamePool.h"
#include "params/Contract.h"
#include "params/ParameterIds.h"
#include "platform/Platform.h"

namespace qx {

namespace {

// ---------------------------------------------------------------- index

// Identifier -> row, sorted by identifier.  Built once per table.
class ParameterIndex {
 public:
  explicit ParameterIndex(const AppletTables& tables) : tables_(&tables) {
    entries_.reserve(tables.parameters.count);
    for (size_t row = 0; row < tables.parameters.count; ++row)
      entries_.emplace_back(tables.parameters.rows[row].id, &tables.parameters.rows[row]);
    // Keep the first row of an identifier that appears twice.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.first < b.first; });
  }
  const AppletTables* tables() const { return tables_; }
  const ParameterDef* find(int id) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, int key) { return e.first < key; });
    return (it != entries_.end() && it->first == id) ? it->second : nullptr;
  }

 private:
  using Entry = std::pair<int, const ParameterDef*>;
  const AppletTables* tables_;
  std::vector<Entry> entries_;
};

// A plug-in has one table set, so the last index used is nearly always the
// one asked for; other tables are built on demand and kept for the process.
std::atomic<const ParameterIndex*> lastIndex{nullptr};

const ParameterIndex& indexFor(const AppletTables& tables) {
  const ParameterIndex* idx = lastIndex.load(std::memory_order_acquire);
  if (idx != nullptr && idx->tables() == &tables) return *idx;
  static std::mutex mutex;
  static std::vector<std::unique_ptr<ParameterIndex>> indexes;  // released with the plug-in
  std::vector<std::unique_ptr<ParameterIndex>>* all = &indexes;
  std::lock_guard<std::mutex> hold(mutex);
  for (const auto& p : *all) {
    if (p->tables() == &tables) {
      lastIndex.store(p.get(), std::memory_order_release);
      return *p;
    }
  }
  all->push_back(std::make_unique<ParameterIndex>(tables));
  lastIndex.store(all->back().get(), std::memory_order_release);
  return *all->back();
}

const AppletTables& tablesOf(FgQeWrapperImpl& applet) {
  const AppletTables* t = applet.definition().tables;
  if (t == nullptr) raise(kErrInvalidParameter);
  return *t;
}

// ---------------------------------------------------------------- helpers

int portOfDma(FgQeWrapperImpl& applet, int dmaIndex) {
  const int port = applet.getPortOfDma(dmaIndex);  // throws -2070 for an unknown index
  if (port < 0 || port >= applet.portCount()) raise(kErrInvalidParameter);
  return port;
}

int portCountOf(FgQeWrapperImpl& applet) {
  return applet.portCount();
}

// Marks every value parameter of the host's design description in the store,
// walking the categories breadth first.
void markAllDesignParameters(FgQeWrapperImpl& applet) {
  ParameterInfoNode* root = applet.sdkGetParameterInfo();
  if (root == nullptr) return;
  std::deque<ParameterInfoNode*> queue{root};
  std::set<ParameterInfoNode*> seen{root};  // a malformed description must not loop
  while (!queue.empty()) {
    ParameterInfoNode* node = queue.front();
    queue.pop_front();
    if (node->kind != PI_CATEGORY) continue;
    const int32_t count = node->data.category.childCount;
    ParameterInfoNode** children = node->data.category.children;
    for (int32_t i = 0; children != nullptr && i < count; ++i) {
      ParameterInfoNode* child = children[i];
      if (child == nullptr) continue;
      if (child->kind == PI_CATEGORY) {
        if (seen.insert(child).second) queue.push_back(child);
      } else if (isDirectDesignKind(child->kind) && child->name != nullptr &&
                 child->name[0] != '\0') {
        applet.configStore.set(applet.prefix + "::" + child->name, "On");
      }
    }
    ParameterInfoNode* next = node->nextRoot;
    if (next != nullptr && next->kind == PI_CATEGORY && seen.insert(next).second)
      queue.push_back(next);
  }
}

// Identifier of a selected direct design parameter, or 0 when it gets none.
int directDesignId(FgQeWrapperImpl& applet, const std::string& key) {
  const std::string& value = applet.configStore.get(applet.prefix + "::" + key);
  // An "inspect.conf" key selects its design parameter with a switch value.
  if (!isAsciiSwitchOn(value)) return 0;
  const int hostId = applet.sdkGetParameterIdByName(key.c_str());
  if (hostId <= 0) return 0;  // unknown to the host (a negative answer is its code)
  const int64_t id = int64_t(hostId) + DQEA_ID_BASE;
  if (id > std::numeric_limits<int32_t>::max()) return 0;  // no identifier can carry it
  return static_cast<int>(id);
}

int registerId(uint32_t address) { return draIdOfAddress(address); }

void initEventTables(FgQeWrapperImpl& applet, const AppletTables& tables) {
  void* hap = applet.getHapHandle();
  const FabEventInfo* events[64] = {};
  int count = 0;
  if (hap != nullptr) {
    while (count < 64) {
      const FabEventInfo* info = getEventInfo(hap, count);
      if (info == nullptr) break;
      events[count++] = info;
    }
  }
  // The design names of the events whose kind is 1.
  auto designNamePass = [&] {
    for (int e = 0; e < count; ++e) {
      const FabEventInfo* info = events[e];
      if (info->kind != 1 || info->name == nullptr) continue;
      const uint64_t mask = uint64_t(1) << e;
      applet.lookups().eventMaskByName[info->name] = mask;
      applet.lookups().eventNameByMask[mask] = info->name;
    }
  };
  designNamePass();
  for (const EventNameDef& row : tables.events) {
    // A row without names repeats the design-name pass at that point.
    if (row.fgName == nullptr && row.designName == nullptr) {
      designNamePass();
      continue;
    }
    if (row.fgName == nullptr || row.designName == nullptr) continue;
    for (int e = 0; e < count; ++e) {
      if (events[e]->name == nullptr || std::strcmp(events[e]->name, row.designName) != 0) continue;
      const uint64_t mask = uint64_t(1) << e;
      applet.lookups().eventMaskByName[row.fgName] = mask;
      applet.lookups().eventNameByMask[mask] = row.fgName;
      break;
    }
  }
}

ParamValue readValue(ValueForm form, const void* value) {
  if (form == ValueForm::Pointer) return ParamValue::ofPointer(value);
  if (value == nullptr) raise(kErrInvalidParameter);
  if (form == ValueForm::Double) {
    double d;
    std::memcpy(&d, value, sizeof d);
    return ParamValue::ofDouble(d);
  }
  int32_t i;
  std::memcpy(&i, value, sizeof i);
  return ParamValue::ofInt(i);
}

// Get of the help-text identifier: the caller's buffer holds a parameter name
// and receives its help text.
void getHelpText(FgQeWrapperImpl& applet, int port, void* buffer) {
  if (buffer == nullptr) raise(kErrInvalidParameter);
  if (port < 0 || static_cast<size_t>(port) >= applet.lookups().helpTextByName.size())
    raise(kErrInvalidParameter);
  const auto& texts = applet.lookups().helpTextByName[static_cast<size_t>(port)];
  auto it = texts.find(std::string(static_cast<const char*>(buffer)));
  if (it == texts.end()) raise(kErrInvalidParameter);
  std::memcpy(buffer, it->second.c_str(), it->second.size() + 1);
}

}  // namespace

std::vector<ParameterDef> familyRows(std::initializer_list<ParameterFamily> block, int count) {
  std::vector<ParameterDef> rows;
  for (int index = 0; index < count; ++index) {
    for (const ParameterFamily& family : block) {
      std::string name = family.namePattern;
      const size_t at = name.find("{n}");
      if (at != std::string::npos) name.replace(at, 3, std::to_string(index));
      rows.push_back({family.idOf(index), internName(name), family.form,
                      family.set != nullptr ? RowSetter(family.set, index) : RowSetter(),
                      family.get != nullptr ? RowGetter(family.get, index) : RowGetter(),
                      family.flags, family.field.ofIndex(index)});
    }
  }
  return rows;
}

bool parameterOnPort(const ParameterDef& def, int port) {
  if ((def.flags & kParamPort0Only) != 0 && port != 0) return false;
  if ((def.flags & kParamPort1Only) != 0 && port != 1) return false;
  return true;
}

const ParameterDef* findParameter(const AppletTables& tables, int id) {
  return indexFor(tables).find(id);
}

void engineInitParameterTables(FgQeWrapperImpl& applet) {
  const AppletTables* tablesPtr = applet.definition().tables;
  if (tablesPtr == nullptr) return;
  const AppletTables& tables = *tablesPtr;
  // Tables whose rows name parameters the applet has not, or cannot set, are
  // a build fault: the applet does not start rather than skip them.
  if (!tables.faults.empty()) {
    std::fprintf(stderr, "%s: the applet's tables do not resolve:\n%s",
                 applet.definition().name != nullptr ? applet.definition().name : "applet",
                 tables.faults.c_str());
    raise(kErrInvalidParameter);
  }
  indexFor(tables);  // built here, before the first call needs it

  // 1. With KOVA_ENABLE_DQEA on, every value parameter of the design is a candidate.
  std::string dqea;
  if (platform::getEnv("KOVA_ENABLE_DQEA", &dqea) && isAsciiSwitchOn(dqea))
    markAllDesignParameters(applet);

  // 2. DMA index to camera port.
  const int ports = portCountOf(applet);
  for (int p = 0; p < ports; ++p) applet.lookups().dmaToPort[p] = p;

  // 3. Standard names.
  int standardCount = 0;
  for (const ParameterDef& def : tables.parameters) {
    if (def.name == nullptr) continue;
    applet.lookups().parameterIdByName[def.name] = def.id;
    applet.lookups().parameterNameByIndex[standardCount++] = def.name;
  }

  // 4. Direct register entries: "DRA_" + name at the index after the standard
  // ones plus the register number - 1; a register without a name leaves its
  // index free.
  int registerCount = 0;
  void* hap = applet.getHapHandle();
  if (applet.draEnabled && hap != nullptr) {
    registerCount = std::max(0, getRegisterCount(hap));
    for (int i = 1; i <= registerCount; ++i) {
      const char* name = getRegisterName(hap, i);
      if (name == nullptr) continue;
      const int id = registerId(getRegisterAddress(hap, name));
      if (id == 0) continue;
      const std::string full = std::string("DRA_") + name;
      applet.lookups().parameterIdByName[full] = id;
      applet.lookups().parameterNameByIndex[standardCount - 1 + i] = full;
    }
  }

  // 5. Direct design entries selected in the store under the plug-in's prefix.
  const std::set<std::string> candidates = applet.configStore.keysUnder(applet.prefix);
  for (const std::string& key : candidates) {
    const int id = directDesignId(applet, key);
    if (id != 0) applet.lookups().dqeaIdByName["DQEA_" + key] = id;
  }
  // 6. Their indexes follow the register entries, in the same order.
  int next = standardCount + registerCount;
  for (const std::string& key : candidates) {
    if (directDesignId(applet, key) != 0)
      applet.lookups().parameterNameByIndex[next++] = "DQEA_" + key;
  }

  // 7. Help texts, the same for every port.
  if (applet.lookups().helpTextByName.size() < static_cast<size_t>(ports))
    applet.lookups().helpTextByName.resize(static_cast<size_t>(ports));
  for (int p = 0; p < ports; ++p) {
    auto& texts = applet.lookups().helpTextByName[static_cast<size_t>(p)];
    for (const HelpTextDef& row : tables.helpTexts)
      if (row.name != nullptr) texts[row.name] = row.text != nullptr ? row.text : "";
  }

  // 8. Events.
  initEventTables(applet, tables);
}

void engineResolveDesignNodes(FgQeWrapperImpl& applet) {
  const AppletTables* tables = applet.definition().tables;
  HandlerContext& context = applet.handlerContext();
  if (tables != nullptr)
    context.designNodes().resolve(context, tables->designPaths.rows, tables->designPaths.count);
  if (applet.profile().hasGenerator) context.genRegisters().resolve();
}

void engineSetParameterById(FgQeWrapperImpl& applet, int id, const void* value, int dmaIndex) {
  const AppletTables& tables = tablesOf(applet);
  const int port = portOfDma(applet, dmaIndex);
  const ParameterDef* def = indexFor(tables).find(id);
  if (def == nullptr || !parameterOnPort(*def, port)) {
    if (id == FG_PARAMETER_HELP_TEXT) raise(kErrNotAvailable);
    raise(kErrInvalidParameter);
  }
  if (def->set == nullptr) raise(kErrNotAvailable);
  def->set(applet.handlerContext(), port, readValue(def->form, value), true);
}

void engineGetParameterById(FgQeWrapperImpl& applet, int id, void* value, int dmaIndex) {
  const AppletTables& tables = tablesOf(applet);
  const int port = portOfDma(applet, dmaIndex);
  const ParameterDef* def = indexFor(tables).find(id);
  if (def == nullptr || !parameterOnPort(*def, port)) {
    if (id == FG_PARAMETER_HELP_TEXT) return getHelpText(applet, port, value);
    raise(kErrInvalidParameter);
  }
  if (def->get != nullptr) return def->get(applet.handlerContext(), port, value);
  if ((def->flags & kParamHostGet) != 0) {
    const int rc = applet.sdkGetParameter(id, value, dmaIndex);
    if (rc != 0) raise(rc);
    return;
  }
  raise(kErrInvalidParameter);
}

}  // namespace qx
