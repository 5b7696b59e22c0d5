// Help texts of hazel's standard parameters, in index order, the same on both
// camera ports: every parameter hazel shares with ginkgo has ginkgo's text
// (taken from ginkgo's table by name), the knee LUT's two parameters have
// their own.
#include <cstring>
#include <vector>

#include "../ginkgo/GinkgoTables.h"
#include "HazelTables.h"
#include "frame/engine/TableParts.h"

namespace qx {
namespace hazel {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_LUT_BASEPOINTS", "No of base points in KneeLUT."},
    {"FG_LUT_VALUE", "Field with LUT Values."},
};

// The text of `name`: hazel's own, else ginkgo's.  A name in neither table
// gets no row (the help-text counts of the shared suites catch it).
const HelpTextDef* textOf(const char* name) {
  for (const HelpTextDef& own : kOwnTexts)
    if (std::strcmp(own.name, name) == 0) return &own;
  const TableRef<HelpTextDef> shared = ginkgo::helpTexts();
  for (size_t i = 0; i < shared.count; ++i)
    if (std::strcmp(shared.rows[i].name, name) == 0) return &shared.rows[i];
  return nullptr;
}

}  // namespace

TableRef<HelpTextDef> helpTexts() {
  static const std::vector<HelpTextDef> rows = [] {
    std::vector<HelpTextDef> r;
    const TableRef<ParameterDef> params = parameters();
    for (size_t i = 0; i < params.count; ++i)
      if (const HelpTextDef* text = textOf(params.rows[i].name)) r.push_back(*text);
    return r;
  }();
  return tableOf(rows);
}

}  // namespace hazel
}  // namespace qx
