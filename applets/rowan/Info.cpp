// rowan's answers to the exported Info function.
#include "RowanIcon.h"
#include "RowanTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace rowan {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
          "(Qmx) demosaicing, vertical TopBottom 4 Tap Sorting, 12Bit image processing, white "
          "balancing and lookup table for one Camera Link MEDIUM configuration grayscale area scan "
          "camera with Bayer CFA.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-medium",
          "rowan", "2.4.1.2", "2.4.1.2.20161220.052051",  // name, version, build version
          "c4a7e2f1-6b3d-4e98-a15c-8d20f7b3e964", "",  // identifiers
          0,     // answer to query 848: not an RGB camera
          2628,  // board code
          0,     // not a Camera Link Full camera
          1},
      // a Camera Link Medium camera
      // In the order the lookup table is filled (FG_APPLY stands among the
      // trigger states there; the order changes no answer); a name listed
      // again carries the same value.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          insertAfterName(area::imageConstants(profile), "FG_NO",
                          area::tapGeometryConstants(profile)),
          area::lutConstants(),
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          {{"FG_APPLY", 1}},  // no shading: no gain-correction modes
          area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
      }),
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace rowan
}  // namespace qx
