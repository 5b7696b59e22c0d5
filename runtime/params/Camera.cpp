/*
 * Checks, stores and applies the link, format and DMA settings of a camera port and answers its
 * status queries. Setters give setField the port's stored field, a check result and a lambda that
 * writes to the host's DMA engine (timeout, turbo mode) or to design nodes. The camera types and
 * output formats an applet accepts, and the codes written for them, come from row tables here;
 * builder functions wrap these tables, and the setters look rows up in the applet's profile.
 * Getters of settings return the stored field, while the status getters read the design or the
 * host at each call.
 */
#include "params/Camera.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "capcore5.h"
#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/HandlerKeys.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"
#include "params/Region.h"
#include "profile/AppletProfile.h"
#include "profile/EnumTables.h"

namespace qx {

namespace {

// A setting of the host's DMA engine: the host's own parameter of that id.
void writeHostSetting(HandlerContext& applet, int port, int hostId, int32_t value) {
  int rc = applet.sdkSetParameter(hostId, &value, port);
  // A host error becomes an exception, so it leaves a setter's write lambda the same way as a
  // failed design write.
  if (rc != 0) raise(rc);
}

// Copies bytes instead of assigning through a cast, so the caller's buffer needs four bytes of
// room but no particular alignment.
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
  // An overflow decides the answer alone, and the fill level nodes are then not read at all.
  if (readOverflow(applet, port) == 1) return 100;
  const AppletProfile& p = applet.profile();
  uint32_t level = 0;
  auto readLevel = [&](const DesignKey& key) {
    // Keys the design does not bind for this port are skipped, not treated as errors. If none is
    // bound, the level stays 0.
    if (!applet.designNodes().has(key, port)) return;
    uint32_t v = 0;
    designRead(applet, key, port, &v, port, FG_VT_UINT32, true);
    // The fullest buffer counts, not the average: readings of 12, 60 and 33 give 60.
    level = std::max(level, v);
  };
  // A key list in the profile replaces the per-bank keys; the two sources are not combined.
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
  // Read separately because a level of 100 does not prove an overflow: a buffer's own reading may
  // be 100 too.
  uint32_t overflow = readOverflow(applet, port);
  uint32_t host = 0;
  int rc = applet.sdkGetParameter(FG_CAMSTATUS_EXTENDED, &host, port);
  if (rc != 0) raise(rc);
  // The lower bound belongs to the higher class: 24 gives 0, 25 gives 1, 50 gives 2 and 75 gives
  // 3.
  uint32_t fillClass = level < 25 ? 0u : level < 50 ? 1u : level < 75 ? 2u : 3u;
  // Bits 6 and 7 take the fill class and bit 5 the overflow; the other bits stay the host's. The
  // old bits are cleared first, or stale ones would mix in. With host 0xE1, level 60 and no
  // overflow, 0xE1 becomes 0x21, then 0xA1 with class 2, then 0x81.
  return (((host & ~0xC0u) | (fillClass << 6)) & ~0x20u) | (overflow << 5);
}

// The key is built on the first call and shared afterwards. The returned reference stays valid
// because the object is static; the other fixed keys below work the same way.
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
// Where the camera type's code goes.
DesignKey cameraFormatKey(const HandlerContext& applet) {
  // Built anew and returned by value, because the name depends on the applet's profile; a static
  // key would keep the first applet's name.
  return DesignKey(applet.profile().camTypes.codeKey);
}
const DesignKey& bitAlignmentKey() {
  static const DesignKey key("OutputFormat_FG_BITALIGNMENT_Value");
  return key;
}

}  // namespace

int cameraFormatCode(const HandlerContext& applet, int32_t camType) {
  const CameraTypeRow* row = applet.profile().camTypes.find(camType);
  // The codes in the tables below start at 0, so -1 cannot be mistaken for one. setCameraType
  // turns it into kErrRange.
  return row != nullptr ? row->code : -1;
}

void writeTripleTapRouting(HandlerContext& applet, int port, int32_t camType, int32_t genEnable) {
  const int32_t tripleTap = applet.profile().camTypes.tripleTapType;
  // A triple-tap type of 0 marks an applet without the extraction stage, so its nodes are not
  // touched.
  if (tripleTap == 0) return;
  // Type 120 with the generator off gives select 1 and trash 0. Type 120 with the generator on, or
  // any other type, gives select 0 and trash 1. The two nodes must stay opposite, so both are
  // written every time.
  const bool through = camType == tripleTap && genEnable == 0;
  designWriteU32(applet, tripleTapSelectKey(), port, through ? 1u : 0u, port);
  designWriteU32(applet, tripleTapTrashKey(), port, through ? 0u : 1u, port);
}

void setTimeout(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  int32_t v = value.i;
  // The maximum is one below the largest int32_t, so 2147483647 is refused, as are 1, 0 and
  // negative values.
  setField(applet.portValues(port).timeout, v, checkRange(int64_t{v}, kTimeoutMin, kTimeoutMax), throwOnError,
           [&] { writeHostSetting(applet, port, FG_TIMEOUT, v); });
}
void getTimeout(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).timeout, out);
}

void setTurboDmaMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  int32_t v = value.i;
  // The check uses the unsigned view, so -1 counts as 4294967295 and is out of range; just 0 and 1
  // pass.
  setField(applet.portValues(port).turboDmaMode, v, checkRange(int64_t{value.u}, 0, kTurboDmaModeMax),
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
  // Looked up before anything is stored or written, so an unknown type is reported through the
  // check result. The cast of the code in the lambda relies on that.
  int code = cameraFormatCode(applet, v);
  setField(applet.portValues(port).cameraLinkCamType, v, code < 0 ? kErrRange : kOk,
           throwOnError, [&] {
             // Takes the generator's current state, so choosing the triple-tap type while the
             // generator runs leaves the extraction stage bypassed.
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
  // The offset setter is told to throw, so its failure leaves the lambda and the old camera type
  // is put back. With false, an error could go unnoticed here and the format code would still be
  // written.
  setCameraType(applet, port, value.i, throwOnError, [&] {
    // The applet's own x offset setter places the offset and the line length
    // for the new type.
    applet.runSetter(FG_XOFFSET, port, ParamValue::ofUInt(applet.portValues(port).xOffset), true);
  });
}

namespace {

// Each row pairs a camera type with the code for the design. Triple tap shares code 7 with dual
// tap 12 bit, since 3 x 8 and 2 x 12 both make 24 bits, so a code does not identify a type. Keep
// the first eight rows in place: kBaseCameraTypes copies them by index.
constexpr CameraTypeRow kTripleTapCameraTypes[] = {
    {{"Single Tap 8bit", 8, "FG_CL_SINGLETAP_8_BIT"}, 0},
    {{"Single Tap 10bit", 10, "FG_CL_SINGLETAP_10_BIT"}, 1},
    {{"Single Tap 12bit", 12, "FG_CL_SINGLETAP_12_BIT"}, 2},
    {{"Single Tap 14bit", 14, "FG_CL_SINGLETAP_14_BIT"}, 3},
    {{"Single Tap 16bit", 16, "FG_CL_SINGLETAP_16_BIT"}, 4},
    {{"Dual Tap 8bit", 108, "FG_CL_DUALTAP_8_BIT"}, 5},
    {{"Dual Tap 10bit", 110, "FG_CL_DUALTAP_10_BIT"}, 6},
    {{"Dual Tap 12bit", 112, "FG_CL_DUALTAP_12_BIT"}, 7},
    {{"Triple Tap 8bit", kTripleTapCamType, "FG_CL_TRIPLETAP_8_BIT"}, 7},
};
constexpr CameraTypeRow kMediumCameraTypes[] = {
    {{"Medium 8bit", 208, "FG_CL_MEDIUM_8_BIT"}, 0},
    {{"Medium 10bit", 210, "FG_CL_MEDIUM_10_BIT"}, 1},
    {{"Medium 12bit", 212, "FG_CL_MEDIUM_12_BIT"}, 2},
};
// The codes start at 1 and match the medium rows of the same sample width: 30 / 3 = 10 bits is
// code 1 and 36 / 3 = 12 bits is code 2.
constexpr CameraTypeRow kMediumRgbCameraTypes[] = {
    {{"30bit RGB Medium", 216, "FG_CL_MEDIUM_RGB_30"}, 1},
    {{"36bit RGB Medium", 218, "FG_CL_MEDIUM_RGB_36"}, 2},
};
constexpr CameraTypeRow kFullGray8CameraTypes[] = {
    {{"8 Tap 8bit", 308, "FG_CL_FULL_8_TAP_8_BIT"}, 0},
    {{"10 Tap 8bit", 310, "FG_CL_FULL_10_TAP_8_BIT"}, 1},
};

constexpr CameraTypeRow kFullGray10CameraTypes[] = {
    {{"8 Tap 10bit", 311, "FG_CL_FULL_8_TAP_10_BIT"}, 0},
};
constexpr CameraTypeRow kRgbCameraTypes[] = {
    {{"1x24bit RGB (Parallel 8bit)", 500, "FG_CL_RGB"}, 0},
};

// kNoCode in both columns makes setFormat skip both writes, so the format is accepted and stored
// without reaching the design.
constexpr OutputFormatRow kStoredColorFormat[] = {
    {{"Color 24bit", 2, "FG_COL24"}, kNoCode, kNoCode},
};
// The first code is for the format selector, the second for the virtual trash.
constexpr OutputFormatRow kColorFormats[] = {
    {{"Color 24bit", 2, "FG_COL24"}, 1, 1},
    {{"Color 48bit", 6, "FG_COL48"}, 0, 0},
};
constexpr OutputFormatRow kColorFormatsWithoutTrash[] = {
    {{"Color 24bit", 2, "FG_COL24"}, 1, kNoCode},
    {{"Color 48bit", 6, "FG_COL48"}, 0, kNoCode},
};
constexpr OutputFormatRow kGrayFormats[] = {
    {{"Gray 8bit", 3, "FG_GRAY"}, 1, kNoCode},
    {{"Gray 16bit", 1, "FG_GRAY16"}, 0, kNoCode},
};
constexpr OutputFormatRow kGrayFormatsWithTrash[] = {
    {{"Gray 8bit", 3, "FG_GRAY"}, 1, 1},
    {{"Gray 16bit", 1, "FG_GRAY16"}, 0, 0},
};
// The 10-bit format has its own selector value but shares trash code 1 with the 8-bit one, so the
// two codes cannot be derived from each other.
constexpr OutputFormatRow kGray10Formats[] = {
    {{"Gray 8bit", 3, "FG_GRAY"}, 1, 1},
    {{"Gray 16bit", 1, "FG_GRAY16"}, 0, 0},
    {{"Gray 10bit", 21, "FG_GRAY10"}, 2, 1},
};

// The first eight rows of the triple-tap table.
constexpr CameraTypeRow kBaseCameraTypes[] = {
    kTripleTapCameraTypes[0], kTripleTapCameraTypes[1], kTripleTapCameraTypes[2],
    kTripleTapCameraTypes[3], kTripleTapCameraTypes[4], kTripleTapCameraTypes[5],
    kTripleTapCameraTypes[6], kTripleTapCameraTypes[7],
};

}  // namespace

CameraTypes baseCameraTypes(int32_t defaultType) { return cameraTypes(kBaseCameraTypes, defaultType); }
CameraTypes tripleTapCameraTypes(int32_t defaultType) {
  CameraTypes t = cameraTypes(kTripleTapCameraTypes, defaultType);
  // This switches on writeTripleTapRouting. The table must also hold a row for the same type, or
  // setCameraType would refuse it before any routing is written.
  t.tripleTapType = kTripleTapCamType;
  return t;
}
CameraTypes mediumCameraTypes(int32_t defaultType) { return cameraTypes(kMediumCameraTypes, defaultType); }
CameraTypes mediumRgbCameraTypes(int32_t defaultType) {
  return cameraTypes(kMediumRgbCameraTypes, defaultType);
}
CameraTypes fullGray8CameraTypes(int32_t defaultType) {
  CameraTypes t = cameraTypes(kFullGray8CameraTypes, defaultType);
  // Redirects the code that setCameraType writes: cameraFormatKey reads this name, so type 310
  // puts 1 into this node.
  t.codeKey = "Camera_FullMode";
  t.useDvalKey = "Camera_DvalMode";
  return t;
}

CameraTypes fullGray10CameraTypes() {
  // The table has a single row, so the default is fixed at its type instead of being a parameter.
  CameraTypes t = cameraTypes(kFullGray10CameraTypes, 311);
  t.useDvalKey = "Camera_DvalMode";
  return t;
}
CameraTypes rgbCameraTypes() { return cameraTypes(kRgbCameraTypes, 500); }

OutputFormats storedColorFormat() { return outputFormats(kStoredColorFormat); }
OutputFormats colorFormats() { return outputFormats(kColorFormats); }
OutputFormats colorFormatsWithoutTrash() { return outputFormats(kColorFormatsWithoutTrash); }
OutputFormats grayFormats() { return outputFormats(kGrayFormats); }
OutputFormats grayFormatsWithTrash() { return outputFormats(kGrayFormatsWithTrash); }
OutputFormats gray10Formats() { return outputFormats(kGray10Formats); }

void getCameraLinkCamType(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).cameraLinkCamType, out);
}

void setUseDval(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  int32_t v = value.i;
  setField(applet.portValues(port).useDval, v, checkEnum(yesNoTable, v), throwOnError, [&] {
    // Needs a profile that names this node, as the two full gray builders do. Unlike the bit
    // alignment, the write is not preceded by a test that the design has it.
    designWriteU32(applet, DesignKey(applet.profile().camTypes.useDvalKey), port,
                   static_cast<uint32_t>(v), port);
  });
}
void getUseDval(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).useDval, out);
}

void setFormat(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  // The row is null for a format the applet lacks. The lambda uses it unchecked and so depends on
  // setField not running it after kErrRange.
  const OutputFormatRow* row = applet.profile().formats.find(value.i);
  setField(applet.portValues(port).format, value.i, row == nullptr ? kErrRange : kOk, throwOnError,
           [&] {
             // Each code is skipped on its own, and the selector goes before the trash. With
             // gray10Formats, format 21 writes 2 and then 1; with grayFormats, format 3 writes
             // just the selector 1.
             if (row->selectCode != kNoCode)
               designWriteU32(applet, formatSelectKey(), port, static_cast<uint32_t>(row->selectCode),
                              port);
             if (row->trashCode != kNoCode)
               designWriteU32(applet, formatTrashKey(), port, static_cast<uint32_t>(row->trashCode),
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

// The depth belongs to the applet's profile, so the port is ignored.
void getPixelDepth(HandlerContext& applet, int, void* out) {
  putInt(out, applet.profile().pixelDepth);
}
void getAppletVersion(HandlerContext&, int, void* out) { putInt(out, 2); }
void getAppletRevision(HandlerContext&, int, void* out) { putInt(out, 4); }
void getAppletId(HandlerContext&, int, void* out) { putInt(out, 0); }

void getHapFile(HandlerContext& applet, int, void* out) {
  const char* name = applet.hapFileName();
  // A missing name is answered as empty text, so getText is not handed a null pointer.
  getText(name != nullptr ? name : "", out);
}

void getDmaStatus(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  // The host writes straight into the caller's buffer, so null has to be refused first.
  int rc = applet.sdkGetParameter(FG_DMASTATUS, out, port);
  if (rc != 0) raise(rc);
}

void getOverflow(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  // Hands out the raw word the design returns, without reducing it to 0 or 1; the buffer must hold
  // 32 bits.
  designRead(applet, keys::overflowOccurred(), port, out, port, FG_VT_UINT32, true);
}

void getFillLevel(HandlerContext& applet, int port, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  // Goes through a local variable, so the caller's buffer stays unchanged if a design read throws.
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
  // Bit 0 comes unchanged from the host's word, as just bits 5 to 7 are replaced. The design is
  // still read on the way, so a failing read there fails this query too.
  uint32_t v = camStatusExtended(applet, port) & 1u;
  std::memcpy(out, &v, sizeof v);
}

}  // namespace qx
