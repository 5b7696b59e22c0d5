// larch's answers to the exported Info function.
#include "LarchIcon.h"
#include "LarchTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace larch {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
          "(Qmx) demosaicing, 12Bit image processing, shading correction, white balancing and lookup "
          "table for one Camera Link MEDIUM configuration grayscale area scan camera with Bayer CFA.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-medium",
          "larch", "2.4.1.2", "2.4.1.2.20161220.052213",  // name, version, build version
          "9e41c7d2-3b8a-4f05-b6e1-2d7a90c4f318", "",  // identifiers
          0,     // answer to query 848: not an RGB camera
          2628,  // board code
          0,     // not a Camera Link Full camera
          1},
      // a Camera Link Medium camera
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

}  // namespace larch
}  // namespace qx
