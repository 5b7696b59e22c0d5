// poplar's answers to the exported Info function.
#include "PoplarIcon.h"
#include "PoplarTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace poplar {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 8Bit image processing, shading "
          "correction, median noise filter, dead pixel interpolation and lookup table for one Camera "
          "Link FULL configuration grayscale area scan camera.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full",
          "poplar", "2.4.3.2", "2.4.3.2.20161220.051814",  // name, version, build version
          "c738d84e-692f-4d37-864c-c21b98333716", "",  // identifiers
          0,     // answer to query 848
          2628,  // board code
          1},
      // a Camera Link Full camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          area::imageConstants(profile),
          area::lutConstants(),
          area::gainCorrectionConstants(),
          area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
      }),
      kIcon, kIconSize, 9);  // per-port values
}

}  // namespace poplar
}  // namespace qx
