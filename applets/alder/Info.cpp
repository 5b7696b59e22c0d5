// alder's answers to the exported Info function.
#include "AlderIcon.h"
#include "AlderTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace alder {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer (Qmx) "
          "demosaicing, 8Bit image processing, shading correction, white balancing and lookup table for "
          "two Camera Link BASE configuration grayscale area scan cameras with Bayer CFA.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl-base",
          "alder", "2.4.1.2", "2.4.1.2.20161220.045619",  // name, version, build version
          "5b0e7c3a-9d41-4f6e-a2c8-71d3e9f04b26", "",  // identifiers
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
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          area::gainCorrectionConstants(),
          area::areaTriggerConstants(profile, area::TriggerConstantFill::Once),
      }),
      kIcon, kIconSize, 8);  // per-port values
}

}  // namespace alder
}  // namespace qx
