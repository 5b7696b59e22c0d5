// maple's answers to the exported Info function.
#include "MapleIcon.h"
#include "MapleTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace maple {

InfoRows info(const AppletProfile&) {
  return area::areaInfoRows(
      area::AreaInfoTexts{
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
          0},    // not a Camera Link Full camera
      // In the order the lookup table is filled; every name once.
      joinRows<InfoConstant>({
          area::baseCameraLinkConstants(),
          {{"FG_CL_TRIPLETAP_8_BIT", 120}},
          area::imageConstants({{"FG_COL24", 2}, {"FG_COL48", 6}}),
          area::lutConstants(),
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          area::gainCorrectionConstants(),
          area::areaTriggerConstants(area::TriggerConstantFill::OnceOneCamera),
      }),
      kIcon, kIconSize, {10}, area::kSingleAreaLayout);  // per-port values
}

}  // namespace maple
}  // namespace qx
