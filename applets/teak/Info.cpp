// teak's answers to the exported Info function.
#include <vector>

#include "TeakIcon.h"
#include "TeakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace teak {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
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
          1},
      // a Camera Link Full camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          area::imageConstants(profile),
          area::lutConstants(),
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          // no shading: FG_APPLY (of the clear parameters) among the trigger states
          insertAfterName(area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
                          "TS_SYNC_STOP", {{"FG_APPLY", 1}}),
      }),
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace teak
}  // namespace qx
