// teak's answers to the exported Info function.
#include <algorithm>
#include <cstring>
#include <vector>

#include "TeakIcon.h"
#include "TeakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace teak {

namespace {

// The trigger constants with FG_APPLY after the trigger states, where teak's
// table has it (no shading: no gain-correction modes before it).
std::vector<InfoConstant> triggerConstants() {
  std::vector<InfoConstant> rows =
      area::areaTriggerConstants(area::TriggerConstantFill::WithRepeatsOneCamera);
  auto states = std::find_if(rows.begin(), rows.end(), [](const InfoConstant& c) {
    return std::strcmp(c.name, "TS_SYNC_STOP") == 0;
  });
  rows.insert(states == rows.end() ? states : states + 1, {"FG_APPLY", 1});
  return rows;
}

}  // namespace

InfoRows info(const AppletProfile&) {
  return area::areaInfoRows(
      area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
          "(Qmx) demosaicing, 8Bit image processing, white balancing and lookup table for one Camera "
          "Link FULL configuration grayscale area scan camera with Bayer CFA and high resolution "
          "sensor.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-full",
          "teak", "2.4.1.2", "2.4.1.2.20161220.051424",  // name, version, build version
          "50a8d806-2bab-4b1b-8547-3fac9eb94055", "",  // identifiers
          0,     // answer to query 848: not an RGB camera
          2628,  // board code
          1},    // a Camera Link Full camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.
      joinRows<InfoConstant>({
          {{"FG_CL_FULL_8_TAP_8_BIT", 308}, {"FG_CL_FULL_10_TAP_8_BIT", 310}},
          area::imageConstants({{"FG_COL24", 2}}),
          area::lutConstants(),
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          triggerConstants(),
      }),
      kIcon, kIconSize, {10}, area::kSingleAreaLayout);  // per-port values
}

}  // namespace teak
}  // namespace qx
