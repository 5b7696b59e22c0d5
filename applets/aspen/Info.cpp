// aspen's answers to the exported Info function.
#include "AspenIcon.h"
#include "AspenTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace aspen {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 10Bit image processing and "
          "lookup table for one Camera Link FULL configuration grayscale area scan camera in 10Bit "
          "mode with high resolution sensor.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full",
          "aspen", "2.4.1.2", "2.4.1.2.20161220.051657",  // name, version, build version
          "ba18013c-651b-4f51-b04c-4c0e12c50ca1", "",  // identifiers
          0,     // answer to query 848
          2628,  // board code
          1},
      // a Camera Link Full camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.  No shading and no image generator: neither the gain
      // correction modes nor the image sources.
      joinRows<InfoConstant>({
          {{"FG_CL_FULL_8_TAP_10_BIT", 311}, {"FG_YES", 1}, {"FG_NO", 0}, {"FG_GRAY", 3},
           {"FG_GRAY16", 1}, {"FG_GRAY10", 21}, {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}},
          area::lutConstants(),
          {{"FG_ON", 1}, {"FG_OFF", 0}},
          insertAfterName(area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
                          "TS_SYNC_STOP", {{"FG_APPLY", 1}}),
      }),
      kIcon, kIconSize, 9);  // per-port values
}

}  // namespace aspen
}  // namespace qx
