// fir's answers to the exported Info function.
#include "FirIcon.h"
#include "FirTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "params/TapSorting.h"

namespace qx {
namespace fir {

InfoRows info(const AppletProfile& profile) {
  return area::areaInfoRows(
      profile, area::AreaInfoTexts{
          // description
          "Framewright Advanced with support of FlowBurst technology, 12Bit image processing, vertical 2 "
          "Tap Sorting and lookup table for two Camera Link BASE configuration grayscale area scan "
          "cameras.",
          "Framewright Advanced:Area",  // category
          // properties
          "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl-base",
          "fir", "2.4.1.2", "2.4.1.2.20161220.045957",  // name, version, build version
          "8e2d5b14-3f7a-4c61-9b08-d5a2e6f1c937", "",  // identifiers
          0,  // answer to query 848
          2628,  // board code
          0},
      // not a Camera Link Full camera
      // In the order the lookup table is filled; a name listed again carries
      // the same value.
      joinRows<InfoConstant>({
          area::cameraTypeConstants(profile),
          // FG_YES, FG_NO, the tap geometries, then the formats and the rest
          // of the image constants
          insertAfterName(area::imageConstants(profile), "FG_NO",
                          area::tapGeometryConstants(profile)),
          area::lutConstants(),
          {{"FG_APPLY", 1}},  // no shading: no gain-correction modes
          area::areaTriggerConstants(profile, area::TriggerConstantFill::WithRepeats),
      }),
      kIcon, kIconSize, 9);  // per-port values
}

}  // namespace fir
}  // namespace qx
