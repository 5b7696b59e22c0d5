// Help texts of hazel's standard parameters, in index order, the same on both
// camera ports: every parameter hazel shares with ginkgo has ginkgo's text
// (taken from ginkgo's table by name), the knee LUT's two parameters have
// their own.
#include <iterator>
#include <vector>

#include "../ginkgo/GinkgoTables.h"
#include "HazelTables.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/TableParts.h"

namespace qx {
namespace hazel {

namespace {

const HelpTextDef kOwnTexts[] = {
    {"FG_LUT_BASEPOINTS", "No of base points in KneeLUT."},
    {"FG_LUT_VALUE", "Field with LUT Values."},
};

}  // namespace

TableRef<HelpTextDef> helpTexts() {
  static const std::vector<HelpTextDef> rows =
      helpTextsByName(parameters(), {TableRef<HelpTextDef>{kOwnTexts, std::size(kOwnTexts)},
                                     ginkgo::helpTexts()});
  return tableOf(rows);
}

}  // namespace hazel
}  // namespace qx
