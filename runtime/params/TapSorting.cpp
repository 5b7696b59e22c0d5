/*
 * Turns a tap geometry code and a camera size into the design values of the line-sorting stage.
 * Two constant forms hold what differs between the tap layouts, and the setters work on the form
 * the applet profile points to. The geometry setter decodes the code tap by tap into table entries
 * and selects; the size setters run the form's write lists and then refresh the region limits. The
 * key listing walks the same arrays as the writes, so both stay in step.
 */
#include "params/TapSorting.h"

#include <iterator>

#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/PortValues.h"
#include "params/Region.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace {

// All three codes have bit 5 set and bits 0, 1 and 4 clear, so neither tap is mirrored and the
// selects stay 0 and 1; only the TopDown bits 2 and 3 differ.
const EnumValueTable kTwoTapVerticalGeometries[] = {
    {"Geometry 1X-2YE", 40, "Geometry_1X_2YE"},
    {"Geometry 1X-2Y", 32, "Geometry_1X_2Y"},
    {"Geometry 1X-2YM", 36, "Geometry_1X_2YM"},
};

// A width of 4096 gives 512, 4096 and 511; the smallest, 8, gives 1, 8 and 0, so the -1 does not
// wrap.
const TapSizeWrite kTwoTapWidthWrites[] = {
    {"Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageWidth", 1, 8, 0},
    {"Buffer_0_Width_LineLength", 1, 1, 0},
    {"Buffer_0_verticalTS_RightLeft_WidthDiv8Minus1_Value", 1, 8, -1},
};
const TapSizeWrite kTwoTapHeightWrites[] = {
    {"Buffer_0_verticalTS_Size_Wdiv8_Hx1_ImageHeight", 1, 1, 0},
    {"Buffer_0_verticalTS_Height_AppendNumber", 1, 1, 0},
    {"Buffer_0_verticalTS_TopBottom_HeightDiv2_TopBottom_Divisor", 1, 2, 0},
    {"Buffer_0_verticalTS_TopBottom_HeightDiv2_TopDownSplit_Number", 1, 2, 0},
    {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", 1, 2, -1},
};

// In hex these are E4CA, E4C0 and E4C5: the top byte selects taps 0 to 3 in order, C reads taps 2
// and 3 bottom-up, and the last digit mirrors taps 1 and 3, none, or taps 0 and 2.
const EnumValueTable kFourTapTopBottomGeometries[] = {
    {"Geometry 2XE-2YE", 58570, "Geometry_2XE_2YE"},
    {"Geometry 2X-2YE", 58560, "Geometry_2X_2YE"},
    {"Geometry 2XM-2YE", 58565, "Geometry_2XM_2YE"},
};

const TapSizeWrite kFourTapWidthWrites[] = {
    {"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageWidth", 1, 16, 0},
    {"Buffer_0_WidthDIV2_LineLength", 1, 2, 0},
    {"Buffer_0_verticalTS_RightLeft_WidthDiv16Minus1_Value", 1, 16, -1},
};
// Only the first value doubles the height: 1080 gives 2160, then 1080 three times, then 539.
const TapSizeWrite kFourTapHeightWrites[] = {
    {"Buffer_0_verticalTS_Size_Wdiv16_Hx2_ImageHeight", 2, 1, 0},
    {"Buffer_0_verticalTS_TopBottom_Height_TopBottom_Divisor", 1, 1, 0},
    {"Buffer_0_verticalTS_TopBottom_Height_TopDownSplit_Number", 1, 1, 0},
    {"Buffer_0_verticalTS_Heightx2_AppendNumber", 1, 1, 0},
    {"Buffer_0_verticalTS_TopBottom_HeightDIV2Minus1_Value", 1, 2, -1},
};

constexpr int kMaxTaps = 4;

// The three key functions below index this array by position and tapSortingKey lists it in this
// order, so a reordering must change those functions too.
const char* const kTapTableKeys[] = {
    "Buffer_0_verticalTS_TopBottomMode_TapSetting_TopDown_LUTcontent",
    "Buffer_0_verticalTS_RightLeftMode_TapMirrorMode_LUTcontent",
    "Buffer_0_MirrorParCompensation_TapMirrorMode_LUTcontent",
};
const char* const kSelectKeys[kMaxTaps] = {
    "Buffer_0_SelectTaps_Tap0_SELECT_Value",
    "Buffer_0_SelectTaps_Tap1_SELECT_Value",
    "Buffer_0_SelectTaps_Tap2_SELECT_Value",
    "Buffer_0_SelectTaps_Tap3_SELECT_Value",
};

int formTaps(const TapSortingForm& form) {
  return form.taps < 0 ? 0 : form.taps < kMaxTaps ? form.taps : kMaxTaps;
}

const DesignKey& topDownKey() {
  static const DesignKey key(kTapTableKeys[0]);
  return key;
}
const DesignKey& rightLeftMirrorKey() {
  static const DesignKey key(kTapTableKeys[1]);
  return key;
}
const DesignKey& compensationMirrorKey() {
  static const DesignKey key(kTapTableKeys[2]);
  return key;
}
// The keys are built once, on the first call. A tap out of range takes the nearest key: -1 gives
// tap 0's, 7 gives tap 3's.
const DesignKey& selectKey(int tap) {
  static const DesignKey keys[kMaxTaps] = {
      DesignKey(kSelectKeys[0]),
      DesignKey(kSelectKeys[1]),
      DesignKey(kSelectKeys[2]),
      DesignKey(kSelectKeys[3]),
  };
  return keys[tap < 0 ? 0 : tap >= kMaxTaps ? kMaxTaps - 1 : tap];
}

void writeSizes(HandlerContext& applet, int port, const TapSizeWrite* writes, int count,
                uint32_t size) {
  for (int i = 0; i < count; ++i)
    designWriteU32(applet, DesignKey(writes[i].key), port, tapSizeValue(writes[i], size), port);
}

}  // namespace

// The initialisers are positional and must follow the member order of TapSortingForm: after the
// default geometry come taps, topDownInverseBit, selectShift and selectBits (2, 2, 4, 1).
const TapSortingForm twoTapVerticalSorting{
    EnumTable{kTwoTapVerticalGeometries, static_cast<int>(std::size(kTwoTapVerticalGeometries))},
    40,  // Geometry_1X_2YE
    2,
    2,
    4,
    1,
    8,
    8192,
    8,
    2,
    8192,
    kTwoTapWidthWrites,
    static_cast<int>(std::size(kTwoTapWidthWrites)),
    kTwoTapHeightWrites,
    static_cast<int>(std::size(kTwoTapHeightWrites)),
};

const TapSortingForm fourTapTopBottomSorting{
    EnumTable{kFourTapTopBottomGeometries,
              static_cast<int>(std::size(kFourTapTopBottomGeometries))},
    58570,  // Geometry_2XE_2YE
    4,
    4,
    8,
    2,
    16,
    8192,
    16,
    2,
    8192,
    kFourTapWidthWrites,
    static_cast<int>(std::size(kFourTapWidthWrites)),
    kFourTapHeightWrites,
    static_cast<int>(std::size(kFourTapHeightWrites)),
};

int tapSortingKeyCount(const TapSortingForm& form) {
  return form.widthWriteCount + form.heightWriteCount + static_cast<int>(std::size(kTapTableKeys)) +
         formTaps(form);
}

// Each group's length is taken off i before the next group is tried. In the two-tap form (3
// widths, 5 heights, 3 tables, 2 selects) index 9 becomes 6, then 1, the right-left mirror table;
// index 13 ends as 2 and gives null.
const char* tapSortingKey(const TapSortingForm& form, int i) {
  if (i < 0) return nullptr;
  if (i < form.widthWriteCount) return form.widthWrites[i].key;
  i -= form.widthWriteCount;
  if (i < form.heightWriteCount) return form.heightWrites[i].key;
  i -= form.heightWriteCount;
  constexpr int kTables = static_cast<int>(std::size(kTapTableKeys));
  if (i < kTables) return kTapTableKeys[i];
  i -= kTables;
  return i < formTaps(form) ? kSelectKeys[i] : nullptr;
}

// For 58570 and tap 3 in the four-tap form, bit 7 is set, so topDown is 0; bit 3 is set, so mirror
// is 1; bits 14 and 15 give select 3.
TapSetting tapSetting(const TapSortingForm& form, int32_t geometry, int tap) {
  const uint32_t g = static_cast<uint32_t>(geometry);
  const uint32_t mask = (1u << form.selectBits) - 1u;
  return TapSetting{((g >> (form.topDownInverseBit + tap)) & 1u) ^ 1u, (g >> tap) & 1u,
                    (g >> (form.selectShift + tap * form.selectBits)) & mask};
}

uint32_t tapSizeValue(const TapSizeWrite& write, uint32_t size) {
  // Multiplying in 64 bits before dividing keeps a doubled size from wrapping. The quotient is
  // truncated, so 1081 halves to 540. A negative sum would become a huge uint32_t; the forms'
  // minimum sizes keep that out.
  const int64_t scaled = int64_t{size} * write.multiply / (write.divide == 0 ? 1 : write.divide);
  return static_cast<uint32_t>(scaled + write.add);
}

void setDeviceTapGeometry(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const TapSortingForm* form = applet.profile().tapSorting;
  // The form may be null, so the action below may dereference it only as long as setField does not
  // run it on a failing rc.
  int rc = form == nullptr ? kErrNotSupported : checkEnum(form->geometries, value.i);
  setField(applet.portValues(port).deviceTapGeometry, value.i, rc, throwOnError, [&] {
    const int taps = formTaps(*form);
    for (int t = 0; t < taps; ++t) {
      const TapSetting s = tapSetting(*form, value.i, t);
      designWriteEntry(applet, topDownKey(), port, s.topDown, static_cast<uint32_t>(t), port);
      designWriteEntry(applet, rightLeftMirrorKey(), port, s.mirror, static_cast<uint32_t>(t), port);
      designWriteEntry(applet, compensationMirrorKey(), port, s.mirror, static_cast<uint32_t>(t),
                       port);
    }
    for (int t = 0; t < taps; ++t)
      designWriteU32(applet, selectKey(t), port, tapSetting(*form, value.i, t).select, port);
  });
}
void getDeviceTapGeometry(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).deviceTapGeometry, out);
}

void setCameraWidth(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const TapSortingForm* form = applet.profile().tapSorting;
  const uint32_t w = value.u;
  // The width step equals the largest divisor in the form's width list (8 or 16), so an accepted
  // width divides without remainder.
  int rc = form == nullptr ? kErrNotSupported
                           : region::checkSize(w, form->minWidth, form->maxWidth, form->widthStep);
  // A camera smaller than the region is taken: only the limits move, and the
  // region setters refuse what no longer fits.
  if (setField(applet.portValues(port).cameraWidth, w, rc, throwOnError, [&] {
        writeSizes(applet, port, form->widthWrites, form->widthWriteCount, w);
      })) {
    updateWidthLimit(applet, port);
    updateXoffsetLimit(applet, port);
  }
}
void getCameraWidth(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).cameraWidth, out);
}

void setCameraHeight(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  const TapSortingForm* form = applet.profile().tapSorting;
  const uint32_t h = value.u;
  int rc = form == nullptr ? kErrNotSupported
                           : region::checkSize(h, form->minHeight, form->maxHeight, 1);
  if (setField(applet.portValues(port).cameraHeight, h, rc, throwOnError, [&] {
        writeSizes(applet, port, form->heightWrites, form->heightWriteCount, h);
      })) {
    // Reached only when setField returns true, so a refused height leaves the region limits alone.
    updateHeightLimit(applet, port);
    updateYoffsetLimit(applet, port);
  }
}
void getCameraHeight(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).cameraHeight, out);
}

}  // namespace qx
