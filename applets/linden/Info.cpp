// linden's answers to the exported Info function.
#include "LindenIcon.h"
#include "LindenTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace linden {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
          "(Qmx) demosaicing, 8Bit image processing, shading correction, white balancing and lookup "
          "table for one Camera Link FULL configuration grayscale area scan camera with Bayer CFA.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-full",
          "linden", "2.4.1.2", "2.4.1.2.20161220.051303",  // name, version, build version
          "c61b46d8-dbf6-43a5-b926-ddb7c22da26c", "",  // identifiers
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
          area::gainCorrectionConstants(),
          area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
      }),
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace linden
}  // namespace qx
