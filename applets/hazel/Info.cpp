// hazel's answers to the exported Info function.
#include "HazelIcon.h"
#include "HazelTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace hazel {

InfoRows info(const AppletProfile&) {
  return area::areaInfoRows(
      area::AreaInfoTexts{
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
          0},  // not a Camera Link Full camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.
      joinRows<InfoConstant>({
          area::baseCameraLinkConstants(),
          {{"FG_CL_TRIPLETAP_8_BIT", 120}},
          area::imageConstants({{"FG_GRAY", 3}, {"FG_GRAY16", 1}}),
          area::lutConstants(),
          {{"FG_APPLY", 1}},  // no shading: no gain-correction modes
          area::areaTriggerConstants(area::TriggerConstantFill::Compact),
      }),
      kIcon, kIconSize, {9, 9});  // per-port values
}

}  // namespace hazel
}  // namespace qx
