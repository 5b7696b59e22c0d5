// birch's answers to the exported Info function.
#include "BirchIcon.h"
#include "BirchTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace birch {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 24Bit image processing, shading "
          "correction, white balancing and lookup table for two Camera Link BASE configuration RGB area "
          "scan cameras.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl-base",
          "birch", "2.4.1.2", "2.4.1.2.20161220.050524",  // name, version, build version
          "c3a1f0d7-6b2e-4e85-9f14-2d7a8b5e0c63", "",  // identifiers
          1,  // answer to query 848
          2628,  // board code
          0},
      // not a Camera Link Full camera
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

}  // namespace birch
}  // namespace qx
