// ginkgo's answers to the exported Info function.  The description names
// shading correction, which ginkgo does not have; it is only an answer.
#include "GinkgoIcon.h"
#include "GinkgoTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace ginkgo {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 24Bit image processing, shading "
          "correction, white balancing and lookup table for two Camera Link BASE configuration RGB area "
          "scan cameras.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl-base",
          "ginkgo", "2.4.1.2", "2.4.1.2.20161220.050714",  // name, version, build version
          "5e8b2c41-9d37-4a6f-b1c8-70e4d2a9f315", "",  // identifiers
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
          {{"FG_APPLY", 1}},
          area::areaTriggerConstants(profile, area::TriggerConstantFill::Once),
      }),
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace ginkgo
}  // namespace qx
