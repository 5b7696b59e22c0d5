// The Info answers and constant names the area applets share.
#include <utility>

#include "frame/engine/TableParts.h"
#include "frame/engine/area/AreaTables.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace area {

// Lists the answers in ascending order of their first number. A row's kind tells which of its
// other columns matters: text rows fill the last column and leave the numbers 0, number rows fill
// the third and leave the text null. Four rows, 1792, 1872, 1888 and 4608, repeat the camera
// count, so with two cameras each of them answers 2.
std::vector<InfoAnswer> areaInfoAnswers(const AppletProfile& profile, const AreaInfoTexts& t) {
  const int32_t cameras = profile.cameraCount;
  return {
      {848, InfoKind::Number, t.answer848, 0, nullptr},
      {1040, InfoKind::Number, 0, 0, nullptr},
      {1041, InfoKind::Icon, 0, 0, nullptr},
      {1042, InfoKind::HapImage, 0, 0, nullptr},
      {1043, InfoKind::Text, 0, 0, t.identifier},
      {1044, InfoKind::Text, 0, 0, t.secondIdentifier},
      {1045, InfoKind::Number, 1, 0, nullptr},
      {1792, InfoKind::Number, cameras, 0, nullptr},
      {1872, InfoKind::Number, cameras, 0, nullptr},
      {1888, InfoKind::Number, cameras, 0, nullptr},
      {2048, InfoKind::Number, 0x20004, 0, nullptr},
      {2160, InfoKind::Number, 0, 0, nullptr},
      {2176, InfoKind::Number, t.boardCode, 0, nullptr},
      {2192, InfoKind::Number, 0, 0, nullptr},
      {2304, InfoKind::ValueU32, 0, 0, nullptr},
      {2560, InfoKind::Number, 0, 0, nullptr},
      {2816, InfoKind::Number, 1, 0, nullptr},
      {3072, InfoKind::Number, t.mediumConfiguration, 0, nullptr},
      {3328, InfoKind::Number, t.fullConfiguration, 0, nullptr},
      {4096, InfoKind::Text, 0, 0, t.description},
      {4112, InfoKind::Text, 0, 0, t.category},
      {4128, InfoKind::Text, 0, 0, t.properties},
      {4144, InfoKind::BoardHandle, 0, 0, nullptr},
      {4160, InfoKind::HapHandle, 0, 0, nullptr},
      {4176, InfoKind::Text, 0, 0, t.appletName},
      {4192, InfoKind::Text, 0, 0, t.version},
      {4208, InfoKind::Text, 0, 0, t.buildVersion},
      {4352, InfoKind::ConstantByName, 0, 0, nullptr},
      {4608, InfoKind::Number, cameras, 0, nullptr},
      {4624, InfoKind::PortFlag, 1, 0, nullptr},
      {4640, InfoKind::PortFlag, 1, 0, nullptr},
      {4656, InfoKind::PortIndex, 0, 0, nullptr},
      {4672, InfoKind::PortIndex, 0, 0, nullptr},
      {4688, InfoKind::PortFlag, 1, 0, nullptr},
      {4704, InfoKind::PortValue, 0, 0, nullptr},
  };
}

// Bundles the answers with the constants and the icon that the applet supplies. The constants
// arrive by value and are moved in, so a caller can pass a temporary list without a further copy.
// The icon pointer and its size belong together and are passed on unchecked.
InfoRows areaInfoRows(const AppletProfile& profile, const AreaInfoTexts& texts,
                      std::vector<InfoConstant> constants, const unsigned char* icon, size_t iconSize,
                      int32_t portValue) {
  InfoRows rows;
  rows.answers = areaInfoAnswers(profile, texts);
  rows.constants = std::move(constants);
  rows.icon = icon;
  rows.iconSize = iconSize;
  // One entry per camera port, all alike: two cameras and a portValue of 7 give {7, 7}. The camera
  // count must not be negative, since the cast to size_t would turn it into a huge length.
  rows.portValues.assign(static_cast<size_t>(profile.cameraCount), portValue);
  return rows;
}

namespace {

// Keeps the table's own order and reduces each entry to its constant name and its value as a
// 32-bit integer. A table with count 0 gives an empty list.
std::vector<InfoConstant> constantsOf(const EnumTable& table) {
  std::vector<InfoConstant> rows;
  for (int i = 0; i < table.count; ++i)
    rows.push_back({table.at(i).constName, static_cast<int32_t>(table.at(i).value)});
  return rows;
}

}  // namespace

std::vector<InfoConstant> cameraTypeConstants(const AppletProfile& profile) {
  return constantsOf(profile.camTypes.table);
}

std::vector<InfoConstant> formatConstants(const AppletProfile& profile) {
  return constantsOf(profile.formats.table);
}

// Puts the profile's formats between the fixed pairs, and the generator pair only where the applet
// has a generator. Values repeat across the pairs, as with FG_YES, FG_LEFT_ALIGNED and FG_ON,
// which are all 1, so a value alone does not identify a name.
std::vector<InfoConstant> imageConstants(const AppletProfile& profile) {
  std::vector<InfoConstant> rows = {{"FG_YES", 1}, {"FG_NO", 0}};
  const std::vector<InfoConstant> formats = formatConstants(profile);
  rows.insert(rows.end(), formats.begin(), formats.end());
  rows.insert(rows.end(), {{"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}});
  if (profile.hasGenerator)
    rows.insert(rows.end(), {{"FG_CAMPORT", 0}, {"FG_GENERATOR", 1}});
  rows.insert(rows.end(), {{"FG_ON", 1}, {"FG_OFF", 0}});
  return rows;
}

std::vector<InfoConstant> lutConstants() {
  return {
      {"LUT_TYPE_PROCESSING", 3}, {"LUT_TYPE_CUSTOM", 0}, {"LUT_IMPLEMENTATION_FULL_LUT", 0},
      {"LUT_IMPLEMENTATION_KNEELUT", 1},
  };
}

// FG_APPLY has the same value as FG_MEAN_VALUE, 1; only the first four constants are distinct from
// one another.
std::vector<InfoConstant> gainCorrectionConstants() {
  return {
      {"FG_MAX_VALUE", 0}, {"FG_MEAN_VALUE", 1}, {"FG_MAX_RANGE", 2}, {"FG_CUSTOM_VALUE", 3},
      {"FG_APPLY", 1},
  };
}

// Two switches shape the list: the camera count and whether some names are given again. Without
// repeats it has 52 rows for one camera and 53 for two; with repeats it has 58 and 62.
std::vector<InfoConstant> areaTriggerConstants(const AppletProfile& profile, TriggerConstantFill fill) {
  const bool oneCamera = profile.cameraCount == 1;
  const bool repeats = fill == TriggerConstantFill::WithRepeats;
  std::vector<InfoConstant> rows = {{"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4}};
  // ATM_SYNCHRONIZED is left out for one camera in both fills. For two cameras it comes either
  // here or, with repeats, in the last block below, so it is listed once.
  if (!repeats && !oneCamera) rows.push_back({"ATM_SYNCHRONIZED", 3});
  rows.insert(rows.end(), {
      {"TS_ACTIVE", 0}, {"TS_ASYNC_STOP", 1}, {"TS_SYNC_STOP", 2},
      {"TRGINSRC_0", 0}, {"TRGINSRC_1", 1}, {"TRGINSRC_2", 2}, {"TRGINSRC_3", 3}, {"TRGINSRC_4", 4},
      {"TRGINSRC_5", 5}, {"TRGINSRC_6", 6}, {"TRGINSRC_7", 7}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0},
      {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0},
      // trigger outputs
      {"CC_PULSEGEN0", 0}, {"CC_PULSEGEN1", 1}, {"CC_PULSEGEN2", 2}, {"CC_PULSEGEN3", 3},
      {"CC_GND", 4}, {"CC_VCC", 5}, {"CC_NOT_PULSEGEN0", 6}, {"CC_NOT_PULSEGEN1", 7},
      {"CC_NOT_PULSEGEN2", 8}, {"CC_NOT_PULSEGEN3", 9}, {"CC_INPUT_BYPASS", 10},
      {"CC_NOT_INPUT_BYPASS", 11},
      {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"PULSEGEN2", 2}, {"PULSEGEN3", 3}, {"GND", 4}, {"VCC", 5},
      {"NOT_PULSEGEN0", 6}, {"NOT_PULSEGEN1", 7}, {"NOT_PULSEGEN2", 8}, {"NOT_PULSEGEN3", 9},
      {"INPUT_BYPASS", 10}, {"NOT_INPUT_BYPASS", 11},
  });
  // The names given again here and below carry the same values as before, so a search by name gets
  // the same value whichever row it meets.
  if (repeats) {
    rows.insert(rows.end(), {{"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"PULSEGEN2", 2}, {"PULSEGEN3", 3}});
  }
  // legacy trigger
  rows.insert(rows.end(), {
      {"FREE_RUN", 0}, {"GRABBER_CONTROLLED", 1}, {"ASYNC_TRIGGER", 2}, {"ASYNC_SOFTWARE_TRIGGER", 4},
      {"FG_LOW", 0}, {"FG_HIGH", 1}, {"CC_EXSYNC", 0}, {"CC_NOT_EXSYNC", 6}, {"CC_STROBEPULSE", 2},
      {"CC_NOT_STROBEPULSE", 8},
  });
  if (repeats) {
    rows.insert(rows.end(), {{"CC_GND", 4}, {"CC_VCC", 5}});
    if (!oneCamera) {
      rows.insert(rows.end(), {
          {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4}, {"ATM_SYNCHRONIZED", 3},
      });
    }
  }
  return rows;
}

}  // namespace area
}  // namespace qx
