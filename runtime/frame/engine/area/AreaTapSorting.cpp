// Every facet of the tap-sorting parameters (camera size and tap geometry),
// for the area applets whose frame buffer sorts a multi-tap camera's lines.
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "frame/engine/area/AreaTables.h"
#include "params/ParameterIds.h"
#include "params/TapSorting.h"
#include "profile/AppletProfile.h"

namespace qx {
namespace area {

namespace {

constexpr ValueForm kInt = ValueForm::Int32;
constexpr ConfigFormat kIntKey = ConfigFormat::Integer;

}  // namespace

std::vector<ParameterDef> tapSortingParameters() {
  return {
      QX_ROW(FG_CAMERA_WIDTH, kInt, setCameraWidth, getCameraWidth, 0, QX_PORT_FIELD(cameraWidth)),
      QX_ROW(FG_CAMERA_HEIGHT, kInt, setCameraHeight, getCameraHeight, 0, QX_PORT_FIELD(cameraHeight)),
      QX_ROW(FG_DEVICETAPGEOMETRY, kInt, setDeviceTapGeometry, getDeviceTapGeometry, 0, QX_PORT_FIELD(deviceTapGeometry)),
  };
}

// The region is checked against the camera size: both are taken together.  A
// load checks the region against the largest camera and the file's camera
// size then only moves the limits, so a file saved with a camera smaller than
// its region loads as it was saved.
std::vector<ConfigKey> tapSortingConfigKeys() {
  return {
      takenWith(QX_CONFIG_KEY(FG_CAMERA_WIDTH, kIntKey), kRegionGroup),
      takenWith(QX_CONFIG_KEY(FG_CAMERA_HEIGHT, kIntKey), kRegionGroup),
      QX_CONFIG_KEY(FG_DEVICETAPGEOMETRY, kIntKey),
  };
}

std::vector<DefaultStep> tapSortingDefaults(const AppletProfile& profile) {
  return {
      portDefault(FG_CAMERA_WIDTH, 1024),
      portDefault(FG_CAMERA_HEIGHT, 1024),
      portDefault(FG_DEVICETAPGEOMETRY, profile.tapSorting->defaultGeometry),
  };
}

std::vector<HelpTextDef> tapSortingHelpTexts() {
  return {
      {"FG_WIDTH",
       "Image width of the acquisition ROI. Limited by X-Offset + Tap Geometry:Camera Width."},
      {"FG_HEIGHT",
       "Image height of the acquisition ROI. Limited by Y-Offset + Tap Geometry:Camera Height."},
      {"FG_CAMERA_WIDTH",
       "Image width of the source camera. This value is limiting the ROI-dimensions."},
      {"FG_CAMERA_HEIGHT",
       "Image height of the source camera. This value is limiting the ROI-dimensions."},
      {"FG_DEVICETAPGEOMETRY",
       "This device tap geometry feature describes the geometrical properties characterizing the "
       "taps of a camera as presented at the output of the device."},
  };
}

std::vector<DescriptionRow> tapSortingDescription(const AppletProfile& profile) {
  const TapSortingForm& form = *profile.tapSorting;
  return {
      categoryRow(0, "Tap Geometry"),
      integerRow(1, "Camera Width", QX_NODE(FG_CAMERA_WIDTH), fixedLimit(form.minWidth), fixedLimit(form.maxWidth), fixedLimit(form.widthStep), kReadWrite, 2, "pixel"),
      integerRow(1, "Camera Height", QX_NODE(FG_CAMERA_HEIGHT), fixedLimit(form.minHeight), fixedLimit(form.maxHeight), fixedLimit(1), kReadWrite, 2, "pixel"),
      enumRow(1, "DeviceTapGeometry", QX_NODE(FG_DEVICETAPGEOMETRY), form.geometries, kReadWrite, 1, ""),
  };
}

std::vector<DesignPath> tapSortingDesignPaths(const AppletProfile& profile, int port) {
  const TapSortingForm& form = *profile.tapSorting;
  // The paths are kept for the life of the plug-in (rows point at them); one
  // list per form and port, made on first use.
  static std::mutex lock;
  static std::map<std::pair<const TapSortingForm*, int>, std::vector<std::string>> made;
  std::lock_guard<std::mutex> guard(lock);
  std::vector<std::string>& paths = made[{&form, port}];
  if (paths.empty())
    for (int i = 0; i < tapSortingKeyCount(form); ++i)
      paths.push_back("Device1_Process" + std::to_string(port) + "_" + tapSortingKey(form, i));
  std::vector<DesignPath> rows;
  for (const std::string& p : paths) rows.push_back({p.c_str(), nullptr, port});
  return rows;
}

std::vector<DesignPath> twoTapSortingDesignPaths() {
  static const char* const kTails[] = {
      "Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth",
      "Buffer_0_Width_LineLength",
      "Buffer_0_verticalTS_RightLeft_WidthDiv8Minus1_Value",
      "Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageHeight",
      "Buffer_0_verticalTS_Height_AppendNumber",
      "Buffer_0_verticalTS_TopBottom_HeightDiv2_TopBottom_Divisor",
      "Buffer_0_verticalTS_TopBottom_HeightDiv2_TopDownSplit_Number",
      "Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value",
      "Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent",
      "Buffer_0_verticalTS_RightLeftMode_TapMirrorMode_LUTcontent",
      "Buffer_0_MirrorParCompensation_TapMirrorMode_LUTcontent",
      "Buffer_0_SelectTaps_Tap0_SELECT_Value",
      "Buffer_0_SelectTaps_Tap1_SELECT_Value",
  };
  // The paths are kept for the life of the plug-in (rows point at them).
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> out;
    // camera width (3), camera height (5), taps (5): each group all of port 0,
    // then all of port 1
    const int groups[][2] = {{0, 3}, {3, 8}, {8, 13}};
    for (const auto& g : groups)
      for (int port = 0; port < 2; ++port)
        for (int i = g[0]; i < g[1]; ++i)
          out.push_back("Device1_Process" + std::to_string(port) + "_" + kTails[i]);
    return out;
  }();
  std::vector<DesignPath> rows;
  for (const std::string& p : paths)
    rows.push_back({p.c_str(), nullptr, p.compare(0, 16, "Device1_Process1") == 0 ? 1 : 0});
  return rows;
}

std::vector<InfoConstant> tapGeometryConstants(const AppletProfile& profile) {
  const EnumTable& geometries = profile.tapSorting->geometries;
  std::vector<InfoConstant> rows;
  for (int i = 0; i < geometries.count; ++i)
    rows.push_back({geometries.at(i).constName, static_cast<int32_t>(geometries.at(i).value)});
  return rows;
}

}  // namespace area
}  // namespace qx
