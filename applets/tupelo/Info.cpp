// tupelo's answers to the exported Info function.
#include "TupeloIcon.h"
#include "TupeloTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace tupelo {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description (it names shading correction, which this design does
          // not have; the text is the design's own and is handed out as it is)
          "Framewright Advanced with support of FlowBurst technology, 36Bit image processing, "
          "shading correction, white balancing and lookup table for one Camera Link MEDIUM "
          "configuration RGB area scan camera.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=rgb,interface=cl-medium",
          "tupelo", "2.4.1.2", "2.4.1.2.20161220.053014",  // name, version, build version
          "7244acc0-e162-45b0-9348-51fd9d641140", "",  // identifiers
          1,     // answer to query 848: an RGB camera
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
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace tupelo
}  // namespace qx
