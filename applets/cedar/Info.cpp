// cedar's answers to the exported Info function.
#include "CedarIcon.h"
#include "CedarTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace cedar {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 12Bit image processing, shading "
          "correction, median noise filter, dead pixel interpolation and lookup table for two Camera "
          "Link BASE configuration grayscale area scan cameras.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl-base",
          "cedar", "2.4.1.2", "2.4.1.2.20161220.050147",  // name, version, build version
          "c3d81f52-6a07-4b9e-8e15-2f94a0b7d6c1", "",  // identifiers
          0,  // answer to query 848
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
      kIcon, kIconSize, 9);  // per-port values
}

}  // namespace cedar
}  // namespace qx
