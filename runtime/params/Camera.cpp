#include "params/Camera.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "capcore5.h"
#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/AppletProfile.h"
#include "params/Contract.h"
#include "params/EnumTables.h"
#include "params/HandlerKeys.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"
#include "params/Region.h"

namespace qx {

namespace {

EnumTable camTypes(const HandlerContext& applet) {
  const AppletProfile& p = applet.profile();
  if (p.camTypeTable != nullptr) return EnumTable{p.camTypeTable, p.camTypeCount};
  return camTypeTable;
}

EnumTable formats(const HandlerContext& applet) {
  const AppletProfile& p = applet.profile();
  if (p.formatTable != nullptr) return EnumTable{p.formatTable, p.formatCount};
  return formatTable;
}

// A setting of the host's DMA engine: the host's own parameter of that id.
void writeHostSetting(HandlerContext& applet, int port, int hostId, int32_t value) {
  int rc = applet.sdkSetParameter(hostId, &value, port);
  if (rc != 0) raise(rc);
}

void putInt(void* out, int32_t value) {
  if (out == nullptr) raise(kErrInvalidParameter);
  std::memcpy(out, &value, sizeof value);
}

uint32_t readOverflow(HandlerContext& applet, int port) {
  uint32_t overflow = 0;
  designRead(applet, keys::overflowOccurred(), port, &overflow, port, FG_VT_UINT32, true);
  return overflow;
}

// Fill level in percent: 100 after an overflow, else the fullest of the
// fill levels the applet binds (its profile's keys, or its banks').
uint32_t fillLevel(HandlerContext& applet, int port) {
  if (readOverflow(applet, port) == 1) return 100;
  const AppletProfile& p = applet.profile();
  uint32_t level = 0;
  auto readLevel = [&](const DesignKey& key) {
    if (!applet.designNodes().has(key, port)) return;
    uint32_t v = 0;
    designRead(applet, key, port, &v, port, FG_VT_UINT32, true);
    level = std::max(level, v);
  };
  if (p.fillLevelKeys != nullptr) {
    for (int i = 0; i < p.fillLevelKeyCount; ++i) readLevel(DesignKey(p.fillLevelKeys[i]));
  } else {
    for (int bank = 0; bank < regionBanks(applet); ++bank)
      readLevel(keys::buffer(bank, keys::BufferField::FillLevel));
  }
  return level;
}

uint32_t camStatusExtended(HandlerContext& applet, int port) {
  uint32_t level = fillLevel(applet, port);
  uint32_t overflow = readOverflow(applet, port);
  uint32_t host = 0;
  int rc = applet.sdkGetParameter(FG_CAMSTATUS_EXTENDED, &host, port);
  if (rc != 0) raise(rc);
  uint32_t fillClass = level < 25 ? 0u : level < 50 ? 1u : level < 75 ? 2u : 3u;
  return (((host & ~0xC0u) | (fillClass << 6)) & ~0x20u) | (overflow << 5);
}

const DesignKey& tripleTapSelectKey() {
  static const DesignKey key("TripleTapExtraction_EnableTripleTap_SelectSource");
  return key;
}
const DesignKey& tripleTapTrashKey() {
  static const DesignKey key("TripleTapExtraction_VirtualTrash_EnableTrash_Value");
  return key;
}
const DesignKey& formatSelectKey() {
  static const DesignKey key("OutputFormat_FG_FORMAT_SelectSource");
  return key;
}
const DesignKey& formatTrashKey() {
  static const DesignKey key("OutputFormat_VirtualTrash_EnableTrash_Value");
  return key;
}
// Where the camera type's code goes: the profile's key, or "Camera_Format".
DesignKey cameraFormatKey(const HandlerContext& applet) {
  const char* name = applet.profile().cameraFormatKey;
  return name == nullptr ? keys::cameraFormat() : DesignKey(name);
}
const DesignKey& bitAlignmentKey() {
  static const DesignKey key("OutputFormat_FG_BITALIGNMENT_Value");
  return key;
}

}  // namespace

int cameraFormatCode(const HandlerContext& applet, int32_t camType) {
  int position = camTypes(applet).find(camType);
  const int32_t* codes = applet.profile().camTypeFormatCodes;
  if (position < 0 || codes == nullptr) return position;
  return codes[position];
}

void writeTripleTapRouting(HandlerContext& applet, int port, int32_t camType, int32_t genEnable) {
  const int32_t tripleTap = applet.profile().tripleTapCamType;
  if (tripleTap == 0) return;
  const bool through = camType == tripleTap && genEnable == 0;
  designWriteU32(applet, tripleTapSelectKey(), port, through ? 1u : 0u, port);
  designWriteU32(applet, tripleTapTrashKey(), port, through ? 0u : 1u, port);
}

void setTimeout(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  int32_t v = value.i;
  setField(applet.portValues(port).timeout, v, checkRange(int64_t{v}, 2, 2147483646), throwOnError,
           [&] { writeHostSetting(applet, port, FG_TIMEOUT, v); });
}
void getTimeout(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).timeout, out);
}

void setTurboDmaMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  int32_t v = value.i;
  setField(applet.portValues(port).turboDmaMode, v, checkRange(int64_t{value.u}, 0, 1),
           throwOnError, [&] { writeHostSetting(applet, port, FG_TURBO_DMA_MODE, v); });
}
void getTurboDmaMode(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).turboDmaMode, out);
}

namespace {

// Stores a camera type of the applet's table and writes the triple-tap
// routing; `then` runs the steps a form adds before the format code is
// written.  A failure anywhere puts the old type back.
template <typename Then>
void setCameraType(HandlerContext& applet, int port, int32_t v, bool throwOnError, Then&& then) {
  int code = cameraFormatCode(applet, v);
  setField(applet.portValues(port).cameraLinkCamType, v, code < 0 ? kErrRange : kOk,
           throwOnError, [&] {
             writeTripleTapRouting(applet, port, v, applet.gen().genEnable);
             then();
             // A design that takes one camera format only has no format stage:
             // the type is then only stored.
             const DesignKey format = cameraFormatKey(applet);
             if (applet.designNodes().has(format, port))
               designWriteU32(applet, format, port, static_cast<uint32_t>(code), port);
           });
}

}  // namespace

void setCameraLinkCamType(HandlerContext& applet, int port, ParamValue value,
                          bool throwOnError) {
  setCameraType(applet, port, value.i, throwOnError, [] {});
}

void setCameraLinkCamTypeReapplyingOffset(HandlerContext& applet, int port, ParamValue value,
                                          bool throwOnError) {
  setCameraType(applet, port, value.i, throwOnError, [&] {
    // The applet's own x offset setter places the offset and the line length
    // for the new type.
    applet.runSetter(FG_XOFFSET, port, ParamValue::ofUInt(applet.portValues(port).xOffset), true);
  });
}

void useGrayFormats(AppletProfile& profile) {
  static const int32_t kSelectCodes[] = {1, 0};
  profile.formatTable = grayFormatTable.entries;
  profile.formatCount = grayFormatTable.count;
  profile.formatSelectCodes = kSelectCodes;
}

void useGrayFormatsWithTrash(AppletProfile& profile) {
  static const int32_t kTrashCodes[] = {1, 0};
  useGrayFormats(profile);
  profile.formatTrashCodes = kTrashCodes;
}

void useColorFormatsWithoutTrash(AppletProfile& profile) {
  static const int32_t kSelectCodes[] = {1, 0};
  profile.formatTable = colorFormatTable.entries;
  profile.formatCount = colorFormatTable.count;
  profile.formatSelectCodes = kSelectCodes;
  profile.formatTrashCodes = nullptr;
}

void useColorFormats(AppletProfile& profile) {
  static const int32_t kSelectCodes[] = {1, 0};
  static const int32_t kTrashCodes[] = {1, 0};
  profile.formatTable = colorFormatTable.entries;
  profile.formatCount = colorFormatTable.count;
  profile.formatSelectCodes = kSelectCodes;
  profile.formatTrashCodes = kTrashCodes;
}

void useGray10Formats(AppletProfile& profile) {
  static const int32_t kSelectCodes[] = {1, 0, 2};
  static const int32_t kTrashCodes[] = {1, 0, 1};
  static_assert(std::size(kSelectCodes) == 3 && std::size(kTrashCodes) == 3, "one code per format");
  profile.formatTable = gray10FormatTable.entries;
  profile.formatCount = gray10FormatTable.count;
  profile.formatSelectCodes = kSelectCodes;
  profile.formatTrashCodes = kTrashCodes;
}

void useTripleTapCameraTypes(AppletProfile& profile) {
  static const int32_t kFormatCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 7};
  static_assert(std::size(kFormatCodes) == 9, "one code per camera type");
  profile.camTypeTable = tripleTapCamTypeTable.entries;
  profile.camTypeCount = tripleTapCamTypeTable.count;
  profile.camTypeFormatCodes = kFormatCodes;
  profile.tripleTapCamType = kTripleTapCamType;
}

namespace {

const EnumValueTable kMediumRgbCamTypes[] = {
    {"30bit RGB Medium", 216, "FG_CL_MEDIUM_RGB_30"},
    {"36bit RGB Medium", 218, "FG_CL_MEDIUM_RGB_36"},
};
const EnumValueTable kFullGray8CamTypes[] = {
    {"8 Tap 8bit", 308, "FG_CL_FULL_8_TAP_8_BIT"},
    {"10 Tap 8bit", 310, "FG_CL_FULL_10_TAP_8_BIT"},
};

}  // namespace

const EnumTable mediumRgbCamTypeTable{kMediumRgbCamTypes,
                                      static_cast<int>(std::size(kMediumRgbCamTypes))};
const EnumTable fullGray8CamTypeTable{kFullGray8CamTypes,
                                      static_cast<int>(std::size(kFullGray8CamTypes))};

void useMediumCameraTypes(AppletProfile& profile) {
  static const int32_t kFormatCodes[] = {0, 1, 2};
  static_assert(std::size(kFormatCodes) == 3, "one code per camera type");
  profile.camTypeTable = mediumCamTypeTable.entries;
  profile.camTypeCount = mediumCamTypeTable.count;
  profile.camTypeFormatCodes = kFormatCodes;
}

void useMediumRgbCameraTypes(AppletProfile& profile) {
  static const int32_t kFormatCodes[] = {1, 2};
  static_assert(std::size(kFormatCodes) == 2, "one code per camera type");
  profile.camTypeTable = mediumRgbCamTypeTable.entries;
  profile.camTypeCount = mediumRgbCamTypeTable.count;
  profile.camTypeFormatCodes = kFormatCodes;
}

void useFullGray8CameraTypes(AppletProfile& profile) {
  static const int32_t kModeCodes[] = {0, 1};
  static_assert(std::size(kModeCodes) == 2, "one code per camera type");
  profile.camTypeTable = fullGray8CamTypeTable.entries;
  profile.camTypeCount = fullGray8CamTypeTable.count;
  profile.camTypeFormatCodes = kModeCodes;
  profile.cameraFormatKey = "Camera_FullMode";
  profile.useDvalKey = "Camera_DvalMode";
}

void getCameraLinkCamType(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).cameraLinkCamType, out);
}

void setUseDval(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  int32_t v = value.i;
  setField(applet.portValues(port).useDval, v, checkEnum(yesNoTable, v), throwOnError, [&] {
    const char* key = applet.profile().useDvalKey;
    designWriteU32(applet, key == nullptr ? keys::cameraUseDval() : DesignKey(key), port,
                   static_cast<uint32_t>(v), port);
  });
}
void getUseDval(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).useDval, out);
}

void setFormat(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const EnumTable table = formats(applet);
  const int position = table.find(value.i);
  const int32_t* codes = applet.profile().formatSelectCodes;
  setField(applet.portValues(port).format, value.i, position < 0 ? kErrRange : kOk, throwOnError,
           [&] {
             if (codes != nullptr)
               designWriteU32(applet, formatSelectKey(), port,
                              static_cast<uint32_t>(codes[position]), port);
             const int32_t* trash = applet.profile().formatTrashCodes;
             if (trash != nullptr)
               designWriteU32(applet, formatTrashKey(), port, static_cast<uint32_t>(trash[position]),
                              port);
           });
}
void getFormat(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).format, out);
}

void setBitAlignment(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  // Written where the design has an alignment stage, else only stored.
  setField(applet.portValues(port).bitAlignment, value.i, checkEnum(bitAlignmentTable, value.i),
           throwOnError, [&] {
             if (applet.designNodes().has(bitAlignmentKey(), port))
               designWriteU32(applet, bitAlignmentKey(), port, value.u, port);
           });
}
void getBitAlignment(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).bitAlignment, out);
}

void getPixelDepth(HandlerContext& applet, int, void* out) {
  putInt(out, applet.profile().pixelDepth);
}
void getAppletVersion(HandlerContext&, int, void* out) { putInt(out, 2); }
void getAppletRevision(HandlerContext&, int, void* out) { putInt(out, 4); }
void getAppletId(HandlerContext&, int, void* out) { putInt(out, 0); }

void getHapFile(HandlerContext& applet, int, void* out) {
  const char* name = applet.hapFileName();
  getText(name != nullptr ? name : "", out);
}

void getDmaStatus(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  int rc = applet.sdkGetParameter(FG_DMASTATUS, out, port);
  if (rc != 0) raise(rc);
}

void getOverflow(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  designRead(applet, keys::overflowOccurred(), port, out, port, FG_VT_UINT32, true);
}

void getFillLevel(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  uint32_t v = fillLevel(applet, port);
  std::memcpy(out, &v, sizeof v);
}

void getCamStatusExtended(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  uint32_t v = camStatusExtended(applet, port);
  std::memcpy(out, &v, sizeof v);
}

void getCamStatus(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  uint32_t v = camStatusExtended(applet, port) & 1u;
  std::memcpy(out, &v, sizeof v);
}

}  // namespace qx
