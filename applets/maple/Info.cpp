// maple's answers to the exported Info function.
#include "MapleIcon.h"
#include "MapleTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace maple {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer "
          "(Qmx) demosaicing, 12Bit image processing, shading correction, white balancing and lookup "
          "table for one Camera Link BASE configuration grayscale area scan camera with Bayer CFA.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cl-base",
          "maple", "2.4.1.2", "2.4.1.2.20161220.045130",  // name, version, build version
          "3c7f2a90-81d4-4b6e-9e05-c4d1a8b7f263", "",  // identifiers
          0,     // answer to query 848: not an RGB camera
          2628,  // board code
          0},
      // not a Camera Link Full camera
      // In the order the lookup table is filled; every name once.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          area::imageConstants(profile),
          area::lutConstants(),
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          area::gainCorrectionConstants(),
          area::areaTriggerConstants(profile, area::TriggerConstantFill::Once),
      }),
      kIcon, kIconSize, 10);  // per-port values
}

}  // namespace maple
}  // namespace qx
