// elm's answers to the exported Info function.
#include "ElmIcon.h"
#include "ElmTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace elm {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer (Qmx) "
          "demosaicing, 8Bit image processing, white balancing and lookup table for two Camera Link "
          "BASE configuration grayscale area scan cameras with Bayer CFA and high resolution sensor.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl-base",
          "elm", "2.4.1.2", "2.4.1.2.20161220.045810",  // name, version, build version
          "c41f8e27-6a3b-4d95-8e10-2b7f5a9c3d64", "",  // identifiers
          0,  // answer to query 848
          2628,  // board code
          0},
      // not a Camera Link Full camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          area::imageConstants(profile),
          area::lutConstants(),
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          {{"FG_APPLY", 1}},  // no shading: no gain-correction modes
          area::areaTriggerConstants(profile, area::TriggerConstantFill::Once),
      }),
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace elm
}  // namespace qx
