// birch's answers to the exported Info function.
#include <iterator>

#include "BirchIcon.h"
#include "BirchTables.h"

namespace qx {
namespace birch {

namespace {

const char kDescription[] =
    "Framewright Advanced with support of FlowBurst technology, 24Bit image processing, shading "
    "correction, white balancing and lookup table for two Camera Link BASE configuration RGB area "
    "scan cameras.";
const char kCategory[] = "Framewright Advanced:Area";
const char kProperties[] =
    "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl-base";
const char kAppletName[] = "birch";
const char kVersion[] = "2.4.1.2";
const char kBuildVersion[] = "2.4.1.2.20161220.050524";
const char kIdentifier[] = "c3a1f0d7-6b2e-4e85-9f14-2d7a8b5e0c63";
const char kSecondIdentifier[] = "";

constexpr int32_t kBoardCode = 2628;

const InfoAnswer kAnswers[] = {
    {848, InfoKind::Number, 1, 0, nullptr},
    {1040, InfoKind::Number, 0, 0, nullptr},
    {1041, InfoKind::Icon, 0, 0, nullptr},
    {1042, InfoKind::HapImage, 0, 0, nullptr},
    {1043, InfoKind::Text, 0, 0, kIdentifier},
    {1044, InfoKind::Text, 0, 0, kSecondIdentifier},
    {1045, InfoKind::Number, 1, 0, nullptr},
    {1792, InfoKind::Number, 2, 0, nullptr},
    {1872, InfoKind::Number, 2, 0, nullptr},
    {1888, InfoKind::Number, 2, 0, nullptr},
    {2048, InfoKind::Number, 0x20004, 0, nullptr},
    {2160, InfoKind::Number, 0, 0, nullptr},
    {2176, InfoKind::Number, kBoardCode, 0, nullptr},
    {2192, InfoKind::Number, 0, 0, nullptr},
    {2304, InfoKind::ValueU32, 0, 0, nullptr},
    {2560, InfoKind::Number, 0, 0, nullptr},
    {2816, InfoKind::Number, 1, 0, nullptr},
    {3072, InfoKind::Number, 0, 0, nullptr},
    {3328, InfoKind::Number, 0, 0, nullptr},
    {4096, InfoKind::Text, 0, 0, kDescription},
    {4112, InfoKind::Text, 0, 0, kCategory},
    {4128, InfoKind::Text, 0, 0, kProperties},
    {4144, InfoKind::BoardHandle, 0, 0, nullptr},
    {4160, InfoKind::HapHandle, 0, 0, nullptr},
    {4176, InfoKind::Text, 0, 0, kAppletName},
    {4192, InfoKind::Text, 0, 0, kVersion},
    {4208, InfoKind::Text, 0, 0, kBuildVersion},
    {4352, InfoKind::ConstantByName, 0, 0, nullptr},
    {4608, InfoKind::Number, 2, 0, nullptr},
    {4624, InfoKind::PortFlag, 1, 0, nullptr},
    {4640, InfoKind::PortFlag, 1, 0, nullptr},
    {4656, InfoKind::PortIndex, 0, 0, nullptr},
    {4672, InfoKind::PortIndex, 0, 0, nullptr},
    {4688, InfoKind::PortFlag, 1, 0, nullptr},
    {4704, InfoKind::PortValue, 0, 0, nullptr},
};

// In the order the lookup table is filled; a name listed again carries the
// same value.
const InfoConstant kConstants[] = {
    // camera type and switches
    {"FG_CL_RGB", 500}, {"FG_YES", 1}, {"FG_NO", 0}, {"FG_COL24", 2}, {"FG_COL48", 6},
    {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}, {"FG_CAMPORT", 0}, {"FG_GENERATOR", 1},
    {"FG_ON", 1}, {"FG_OFF", 0},
    // lookup table and shading
    {"LUT_TYPE_PROCESSING", 3}, {"LUT_TYPE_CUSTOM", 0}, {"LUT_IMPLEMENTATION_FULL_LUT", 0},
    {"LUT_IMPLEMENTATION_KNEELUT", 1}, {"FG_MAX_VALUE", 0}, {"FG_MEAN_VALUE", 1},
    {"FG_MAX_RANGE", 2}, {"FG_CUSTOM_VALUE", 3}, {"FG_APPLY", 1},
    // area trigger
    {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4}, {"TS_ACTIVE", 0},
    {"TS_ASYNC_STOP", 1}, {"TS_SYNC_STOP", 2}, {"TRGINSRC_0", 0}, {"TRGINSRC_1", 1},
    {"TRGINSRC_2", 2}, {"TRGINSRC_3", 3}, {"TRGINSRC_4", 4}, {"TRGINSRC_5", 5}, {"TRGINSRC_6", 6},
    {"TRGINSRC_7", 7}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0}, {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0},
    // trigger outputs
    {"CC_PULSEGEN0", 0}, {"CC_PULSEGEN1", 1}, {"CC_PULSEGEN2", 2}, {"CC_PULSEGEN3", 3},
    {"CC_GND", 4}, {"CC_VCC", 5}, {"CC_NOT_PULSEGEN0", 6}, {"CC_NOT_PULSEGEN1", 7},
    {"CC_NOT_PULSEGEN2", 8}, {"CC_NOT_PULSEGEN3", 9}, {"CC_INPUT_BYPASS", 10},
    {"CC_NOT_INPUT_BYPASS", 11}, {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"PULSEGEN2", 2},
    {"PULSEGEN3", 3}, {"GND", 4}, {"VCC", 5}, {"NOT_PULSEGEN0", 6}, {"NOT_PULSEGEN1", 7},
    {"NOT_PULSEGEN2", 8}, {"NOT_PULSEGEN3", 9}, {"INPUT_BYPASS", 10}, {"NOT_INPUT_BYPASS", 11},
    {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"PULSEGEN2", 2}, {"PULSEGEN3", 3},
    // legacy trigger
    {"FREE_RUN", 0}, {"GRABBER_CONTROLLED", 1}, {"ASYNC_TRIGGER", 2}, {"ASYNC_SOFTWARE_TRIGGER", 4},
    {"FG_LOW", 0}, {"FG_HIGH", 1}, {"CC_EXSYNC", 0}, {"CC_NOT_EXSYNC", 6}, {"CC_STROBEPULSE", 2},
    {"CC_NOT_STROBEPULSE", 8}, {"CC_GND", 4}, {"CC_VCC", 5}, {"ATM_GENERATOR", 1},
    {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4}, {"ATM_SYNCHRONIZED", 3},
};
static_assert(std::size(kAnswers) == 35, "birch answers 35 queries");
static_assert(std::size(kConstants) == 82, "birch fills its constant table with 82 entries");

const int32_t kPortValues[] = {10, 10};

}  // namespace

const InfoTable& info() {
  static const InfoTable table = [] {
    InfoTable t;
    t.answers = {kAnswers, std::size(kAnswers)};
    t.constants = {kConstants, std::size(kConstants)};
    t.icon = kIcon;
    t.iconSize = kIconSize;
    t.portValues = {kPortValues, std::size(kPortValues)};
    return t;
  }();
  return table;
}

}  // namespace birch
}  // namespace qx
