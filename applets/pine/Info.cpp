// pine's answers to the exported Info function.
#include "PineIcon.h"
#include "PineTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace pine {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 12Bit image processing, shading "
          "correction, median noise filter, dead pixel interpolation and lookup table for one Camera "
          "Link MEDIUM configuration grayscale area scan camera.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-medium",
          "pine", "2.4.1.2", "2.4.1.2.20161220.052617",  // name, version, build version
          "dc1c7f55-64d6-40aa-b0b0-90b09467eada", "",  // identifiers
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
          area::gainCorrectionConstants(),
          area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
      }),
      kIcon, kIconSize, 9);  // per-port values
}

}  // namespace pine
}  // namespace qx
