#include "frame/engine/Info.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "frame/AppletDefinition.h"
#include "frame/FgQeWrapper.h"

namespace qx {

namespace {

constexpr int kInvalid = -2070;

// The name-to-value table, built on the first query that needs it.
class ConstantTable {
 public:
  const std::map<std::string, int32_t>& get(const InfoTable& table) {
    std::call_once(once_, [&] {
      for (const InfoConstant& c : table.constants)
        if (c.name != nullptr) values_.emplace(c.name, c.value);
    });
    return values_;
  }

 private:
  std::once_flag once_;
  std::map<std::string, int32_t> values_;
};

ConstantTable& constantTable() {
  static ConstantTable table;
  return table;
}

template <typename T>
void put(void* out, T value) {
  if (out != nullptr) std::memcpy(out, &value, sizeof value);
}

const InfoAnswer* findAnswer(const InfoTable& table, int query) {
  for (const InfoAnswer& a : table.answers)
    if (a.query == query) return &a;
  return nullptr;
}

}  // namespace

int engineInfo(const AppletDefinition& applet, int query, uint32_t index, uint32_t subIndex,
               void* value, void* data) {
  const AppletTables* tables = applet.tables;
  if (tables == nullptr || tables->info == nullptr) return kInfoNotAvailable;
  const InfoTable& info = *tables->info;
  const InfoAnswer* answer = findAnswer(info, query);
  if (answer == nullptr) return kInfoNotAvailable;
  const bool validPort = index < info.portValues.count;
  switch (answer->kind) {
    case InfoKind::Number:
      return answer->result;
    case InfoKind::Icon:
      put<uint64_t>(value, info.iconSize);
      put<const void*>(data, info.icon);
      return answer->result;
    case InfoKind::HapImage:
      put<uint64_t>(value, applet.hapImageSize);
      put<const void*>(data, applet.hapImage);
      return answer->result;
    case InfoKind::Text:
      put<const char*>(data, answer->text);
      return answer->result;
    case InfoKind::ValueU32:
      put<uint32_t>(value, answer->number);
      return answer->result;
    case InfoKind::BoardHandle:
      put<void*>(value, currentBoardHandle(nullptr));
      return answer->result;
    case InfoKind::HapHandle:
      put<void*>(value, currentHapHandle(nullptr));
      return answer->result;
    case InfoKind::ConstantByName: {
      if (value == nullptr) return kInvalid;
      const auto& constants = constantTable().get(info);
      auto it = constants.find(std::string(static_cast<const char*>(value)));
      return it == constants.end() ? kInvalid : it->second;
    }
    case InfoKind::PortFlag:
      return validPort ? answer->result : kInvalid;
    case InfoKind::PortIndex:
      return (validPort && subIndex == 0) ? static_cast<int>(index) : kInvalid;
    case InfoKind::PortValue:
      return validPort ? info.portValues.rows[index] : kInvalid;
  }
  return kInfoNotAvailable;
}

int engineInfoHook(int query, uint32_t index, uint32_t subIndex, void* value, void* data) {
  return engineInfo(thisApplet(), query, index, subIndex, value, data);
}

}  // namespace qx
