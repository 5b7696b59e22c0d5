// sumac's answers to the exported Info function.
#include "SumacIcon.h"
#include "SumacTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace sumac {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer (Qmx) "
          "demosaicing, 12Bit image processing, white balancing and lookup table for one Camera Link "
          "MEDIUM configuration grayscale area scan camera with Bayer CFA and high resolution sensor.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-medium",
          "sumac", "2.4.1.2", "2.4.1.2.20161220.052334",  // name, version, build version
          "a81c53e6-0f2d-4b97-8e3a-6d29c0f4b715", "",  // identifiers
          0,     // answer to query 848
          2628,  // board code
          0,     // not a Camera Link Full camera
          1},    // a Camera Link Medium camera
      // In the order the lookup table is filled, every name once; FG_APPLY
      // (the clear parameters' value) follows the trigger states.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          area::imageConstants(profile),
          area::lutConstants(),
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          insertAfterName(area::areaTriggerConstants(profile, area::TriggerConstantFill::Once),
                          "TS_SYNC_STOP", {{"FG_APPLY", 1}}),
      }),
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace sumac
}  // namespace qx
