// juniper's answers to the exported Info function.
#include "JuniperIcon.h"
#include "JuniperTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace juniper {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, vertical TopBottom 4 Tap "
          "Sorting, 12Bit image processing, shading correction, median noise filter, dead pixel "
          "interpolation and lookup table for one Camera Link MEDIUM configuration grayscale area "
          "scan camera.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cl-medium",
          "juniper", "2.4.1.2", "2.4.1.2.20161220.052454",  // name, version, build version
          "5b8e0c3a-91d4-4f27-a6e3-2c7f4d9b1e08", "",  // identifiers
          0,     // answer to query 848
          2628,  // board code
          0,     // not a Camera Link Full camera
          1},
      // a Camera Link Medium camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          // FG_YES, FG_NO, the tap geometries, then the formats and the rest
          // of the image constants
          insertAfterName(area::imageConstants(profile), "FG_NO",
                          area::tapGeometryConstants(profile)),
          area::lutConstants(),
          area::gainCorrectionConstants(),
          area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
      }),
      kIcon, kIconSize, 9);  // per-port values
}

}  // namespace juniper
}  // namespace qx
