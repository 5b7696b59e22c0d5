// sequoia's answers to the exported Info function: the dual-camera answers
// with no shading (query 2816 answers 0), and the value names of its
// parameters in the order the lookup table is filled (a name listed again
// carries the same value).
#include <vector>

#include "SequoiaIcon.h"
#include "SequoiaTables.h"
#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {
namespace sequoia {

namespace {

const area::AreaInfoTexts kTexts{
    "Framewright Advanced with support of FlowBurst technology, 12bit image processing and lookup "
    "table for two Camera Link Base configuration monochrome line scan cameras.",
    "Framewright Advanced:Line",
    "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cl-base",
    "sequoia", "2.4.1.1", "2.4.1.1.20161220.050844",
    "5e0b7a93-2c4d-4f18-9a61-d3b8e7c4f052", "",  // identifiers
    0,                                           // answer to query 848
    2628,                                        // board code
    0};                                          // not a Camera Link Full camera

std::vector<InfoConstant> triggerSources() {
  return {{"TRGINSRC_0", 0}, {"TRGINSRC_1", 1}, {"TRGINSRC_2", 2}, {"TRGINSRC_3", 3},
          {"TRGINSRC_4", 4}, {"TRGINSRC_5", 5}, {"TRGINSRC_6", 6}, {"TRGINSRC_7", 7}};
}

std::vector<InfoConstant> constants(const AppletProfile& profile) {
  return joinRows<InfoConstant>({
      area::cameraTypeConstants(profile),
      {{"FG_YES", 1}, {"FG_NO", 0},
       {"SMODE_UNCHANGED", 0}, {"SMODE_REVERSE", 3}, {"SMODE_TAB2_0", 1}, {"SMODE_TAB2_1", 4},
       {"SMODE_TAB2_2", 6}},
      area::formatConstants(profile),
      {{"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}, {"FG_CUSTOM_BIT_SHIFT_MODE", 2},
       {"FG_CAMPORT", 0}, {"FG_GENERATOR", 1},
       {"FG_ON", 1}, {"FG_OFF", 0},
       {"LUT_TYPE_PROCESSING", 3}, {"LUT_TYPE_CUSTOM", 0},
       {"LUT_IMPLEMENTATION_FULL_LUT", 0}, {"LUT_IMPLEMENTATION_KNEELUT", 1},
       {"GRABBER_CONTROLLED", 1}, {"ASYNC_TRIGGER", 2}, {"GRABBER_CONTROLLED_GATED", 6},
       {"ASYNC_GATED", 5}},
      triggerSources(),
      {{"HIGH_ON_ZERO_LOW", 1}, {"HIGH_ON_ZERO_HIGH", 0},
       {"FILTER_X1", 1}, {"FILTER_X2", 2}, {"FILTER_X4", 3}},
      triggerSources(),
      {{"SOURCE_A", 0}, {"SOURCE_B", 1},
       {"FG_LOW", 0}, {"FG_HIGH", 1},
       {"FREE_RUN", 0}, {"ASYNC_TRIGGER", 2}, {"ASYNC_TRIGGER_MULTIFRAME", 8}, {"ASYNC_GATED", 5},
       {"ASYNC_GATED_MULTIFRAME", 6},
       {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0}},
      triggerSources(),
      {{"TRGINSOFTWARE", -1},
       {"FG_APPLY", 1},
       {"CC_EXSYNC", 0}, {"CC_NOT_EXSYNC", 6}, {"CC_EXSYNC2", 1}, {"CC_NOT_EXSYNC2", 7},
       {"CC_STROBEPULSE", 2}, {"CC_NOT_STROBEPULSE", 8}, {"CC_GND", 4}, {"CC_VCC", 5}},
  });
}

}  // namespace

InfoRows info(const AppletProfile& profile) {
  InfoRows rows;
  rows.answers = area::areaInfoAnswers(profile, kTexts);
  for (InfoAnswer& a : rows.answers)
    if (a.query == 2816) a.result = 0;  // no shading
  rows.constants = constants(profile);
  rows.icon = kIcon;
  rows.iconSize = kIconSize;
  rows.portValues = {9, 9};
  return rows;
}

}  // namespace sequoia
}  // namespace qx
