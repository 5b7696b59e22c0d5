// dogwood's answers to the exported Info function.
#include "DogwoodIcon.h"
#include "DogwoodTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace dogwood {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, high quality extended Bayer (Qmx) "
          "demosaicing, 8Bit image processing, vertical 2 Tap Sorting, white balancing and lookup table "
          "for two Camera Link BASE configuration grayscale area scan cameras with Bayer CFA.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl-base",
          "dogwood", "2.4.1.2", "2.4.1.2.20161220.045427",  // name, version, build version
          "c4a19e62-7b3d-4f08-9e51-2d86b0f7a3c5", "",  // identifiers
          0,  // answer to query 848
          2628,  // board code
          0},
      // not a Camera Link Full camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          // FG_YES, FG_NO, the tap geometries, then the format and the rest of
          // the image constants
          insertAfterName(area::imageConstants(profile), "FG_NO",
                          area::tapGeometryConstants(profile)),
          area::lutConstants(),
          {{"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
           {"BlueFollowedByGreen", 1}},
          // no shading: FG_APPLY (of the clear parameters) among the trigger states
          insertAfterName(area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
                          "TS_SYNC_STOP", {{"FG_APPLY", 1}}),
      }),
      kIcon, kIconSize, 8);  // per-port values
}

}  // namespace dogwood
}  // namespace qx
