// oak's answers to the exported Info function.
#include "OakIcon.h"
#include "OakTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace oak {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 36Bit image processing, "
          "shading correction, white balancing and lookup table for one Camera Link MEDIUM "
          "configuration RGB area scan camera.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl-medium",
          "oak", "2.4.1.2", "2.4.1.2.20161220.052854",  // name, version, build version
          "3b588f63-d2ab-47b7-88c2-af728a225de9", "",  // identifiers
          1,     // answer to query 848: an RGB camera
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
          area::gainCorrectionConstants(),
          area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
      }),
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace oak
}  // namespace qx
