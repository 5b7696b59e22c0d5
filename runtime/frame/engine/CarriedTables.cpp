/*
 * Swaps handlers in a parameter table and gathers the help texts that match such a table by name;
 * both functions hand back a vector of their own.
 */
#include "frame/engine/CarriedTables.h"

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

namespace qx {

namespace {

[[noreturn]] void refuse(int id, const char* why) {
  throw std::logic_error("handler of parameter " + std::to_string(id) + ": " + why);
}

}  // namespace

std::vector<ParameterDef> withHandlers(std::vector<ParameterDef> rows, const HandlerOverride* overrides,
                                       size_t count) {
  std::set<int> named;
  for (size_t i = 0; i < count; ++i) {
    const HandlerOverride& o = overrides[i];
    if (!named.insert(o.id).second) refuse(o.id, "named twice");
    if (o.set == nullptr && o.get == nullptr) refuse(o.id, "names no handler");
    bool found = false;
    // The loop does not stop at a match: where several rows share the identifier, each of them
    // gets the handler.
    for (ParameterDef& row : rows) {
      if (row.id != o.id) continue;
      found = true;
      if (o.set != nullptr) {
        // Checked before the write, since a null setter is what marks the row read-only. A throw
        // part way through drops only this function's own copy of the rows.
        if (row.set == nullptr) refuse(o.id, "a setter for a read-only parameter");
        row.set = o.set;
      }
      if (o.get != nullptr) {
        if (row.get == nullptr) refuse(o.id, "a getter for a parameter the host answers");
        row.get = o.get;
      }
    }
    if (!found) refuse(o.id, "not in the table");
  }
  return rows;
}

std::vector<HelpTextDef> helpTextsByName(const std::vector<ParameterDef>& parameters,
                                         std::initializer_list<std::vector<HelpTextDef>> sources) {
  std::vector<HelpTextDef> rows;
  for (const ParameterDef& parameter : parameters) {
    const char* name = parameter.name;
    const HelpTextDef* found = nullptr;
    for (const std::vector<HelpTextDef>& source : sources) {
      // Within one source, too, the first of two equal names wins. strcmp needs both names to be
      // non-null.
      for (size_t k = 0; found == nullptr && k < source.size(); ++k)
        if (std::strcmp(source[k].name, name) == 0) found = &source[k];
      if (found != nullptr) break;
    }
    if (found != nullptr) rows.push_back(*found);
  }
  return rows;
}

}  // namespace qx
