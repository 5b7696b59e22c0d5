// yew's answers to the exported Info function.
#include "YewIcon.h"
#include "YewTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace yew {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 12Bit image processing and "
          "lookup table for one Camera Link MEDIUM configuration grayscale area scan camera with "
          "high resolution sensor.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-medium",
          "yew", "2.4.1.2", "2.4.1.2.20161220.052735",  // name, version, build version
          "7eb4f43d-4281-4527-b3a2-fb053ea8b30c", "",  // identifiers
          0,     // answer to query 848
          2628,  // board code
          0,     // not a Camera Link Full camera
          1},
      // a Camera Link Medium camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.  Without shading FG_APPLY stands alone among the
      // trigger states; the one camera has no synchronized trigger mode.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          area::imageConstants(profile),
          area::lutConstants(),
          {{"FG_APPLY", 1}},
          area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
      }),
      kIcon, kIconSize, 9);  // per-port values
}

}  // namespace yew
}  // namespace qx
