// willow's answers to the exported Info function.
#include "WillowIcon.h"
#include "WillowTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace willow {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 10Bit image processing, shading "
          "correction, median noise filter, dead pixel interpolation and lookup table for one Camera "
          "Link FULL configuration grayscale area scan camera in 10Bit mode.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-full",
          "willow", "2.4.2.2", "2.4.2.2.20161220.051542",  // name, version, build version
          "9b34e07d-4f8a-4b8f-854f-82ac467948ec", "",  // identifiers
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

}  // namespace willow
}  // namespace qx
