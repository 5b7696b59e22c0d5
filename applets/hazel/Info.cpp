// hazel's answers to the exported Info function.
#include "HazelIcon.h"
#include "HazelTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace hazel {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 16Bit image processing and "
          "knee lookup table for two Camera Link BASE configuration grayscale area scan cameras "
          "with high resolution sensor.",
          "Framewright Advanced:Area XL",  // category
          // properties
          "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl-base",
          "hazel", "2.4.1.2", "2.4.1.2.20161220.050336",  // name, version, build version
          "9a3d6e12-4b7c-4f08-a5e1-c2f7083b6d95", "",  // identifiers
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
          {{"FG_APPLY", 1}},  // no shading: no gain-correction modes
          area::areaTriggerConstants(profile, area::TriggerConstantFill::Once),
      }),
      kIcon, kIconSize, 9);  // per-port values
}

}  // namespace hazel
}  // namespace qx
