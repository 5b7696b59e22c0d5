// walnut's answers to the exported Info function.
#include "WalnutIcon.h"
#include "WalnutTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace walnut {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 8Bit image processing and "
          "lookup table for one Camera Link FULL configuration grayscale area scan camera with high "
          "resolution sensor.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full",
          "walnut", "2.4.1.2", "2.4.1.2.20161220.051933",  // name, version, build version
          "7e462c7d-77f6-4f52-9995-bc792fa7eb65", "",  // identifiers
          0,     // answer to query 848
          2628,  // board code
          1},
      // a Camera Link Full camera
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

}  // namespace walnut
}  // namespace qx
