// spruce's answers to the exported Info function.
#include "SpruceIcon.h"
#include "SpruceTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace spruce {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer (Qmx) "
          "demosaicing, 12Bit image processing, white balancing and lookup table for one Camera Link "
          "BASE configuration grayscale area scan camera with Bayer CFA and high resolution sensor.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-base",
          "spruce", "2.4.1.2", "2.4.1.2.20161220.045252",  // name, version, build version
          "5e0b9d47-2c81-4f6a-b3d9-7a14c6e28f05", "",  // identifiers
          0,     // answer to query 848
          2628,  // board code
          0},
      // not a Camera Link Full camera
      // In the order the lookup table is filled (FG_APPLY stands among the
      // trigger states there; the order changes no answer); a name listed
      // again carries the same value.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          area::imageConstants(profile),
          area::lutConstants(),
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          {{"FG_APPLY", 1}},  // no shading: no gain-correction modes
          area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
      }),
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace spruce
}  // namespace qx
