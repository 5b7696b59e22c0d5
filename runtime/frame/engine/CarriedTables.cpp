#include "frame/engine/CarriedTables.h"

#include <set>
#include <stdexcept>
#include <string>

namespace qx {

namespace {

[[noreturn]] void refuse(int id, const char* why) {
  throw std::logic_error("carried parameter " + std::to_string(id) + ": " + why);
}

}  // namespace

std::vector<ParameterDef> carryParameters(TableRef<ParameterDef> relative,
                                          const HandlerOverride* overrides, size_t count) {
  std::vector<ParameterDef> rows(relative.begin(), relative.end());
  std::set<int> named;
  for (size_t i = 0; i < count; ++i) {
    const HandlerOverride& o = overrides[i];
    if (!named.insert(o.id).second) refuse(o.id, "named twice");
    if (o.set == nullptr && o.get == nullptr) refuse(o.id, "names no handler");
    bool found = false;
    for (ParameterDef& row : rows) {
      if (row.id != o.id) continue;
      found = true;
      if (o.set != nullptr) {
        if (row.set == nullptr) refuse(o.id, "a setter for a read-only parameter");
        row.set = o.set;
      }
      if (o.get != nullptr) {
        if (row.get == nullptr) refuse(o.id, "a getter for a parameter the host answers");
        row.get = o.get;
      }
    }
    if (!found) refuse(o.id, "not in the relative's table");
  }
  return rows;
}

}  // namespace qx
