// Tap sorting: a multi-tap camera delivers parts of the sensor image through
// its taps, each possibly read from its far end; the design's sorting stage
// puts the lines back into image order before the region is cut out
// (the camera-bounded region form, Region.h).
//
// A form is data: the geometry table (the only accepted FG_DEVICETAPGEOMETRY
// values), how a geometry code decodes into each tap's TopDown entry, mirror
// entry and tap select, the camera-size limits and the design values the
// camera width and height give.  Two forms: two-tap vertical and four-tap
// top-bottom; an applet names its form in the profile (tapSorting) and
// takes the setters below, the camera-bounded region (Region.h) and the
// table fragments of the engine (AreaTables.h) unchanged.
#ifndef QX_PARAMS_TAP_SORTING_H
#define QX_PARAMS_TAP_SORTING_H

#include <cstdint>

#include "params/Handler.h"
#include "profile/EnumTables.h"

namespace qx {

// One design value computed from a camera size v: v * multiply / divide + add
// (integer arithmetic), written to the design key.
struct TapSizeWrite {
  const char* key;
  uint32_t multiply;
  uint32_t divide;
  int32_t add;
};

struct TapSortingForm {
  EnumTable geometries;  // accepted FG_DEVICETAPGEOMETRY values, in table order
  int32_t defaultGeometry;  // the geometry a port starts with
  int taps;
  // Tap t reads bottom-up (TopDown entry 0) when bit (topDownInverseBit + t)
  // of the geometry is set; its mirror entry is bit t.
  int topDownInverseBit;
  // Tap t's select: (geometry >> (selectShift + t * selectBits)) & mask.
  int selectShift;
  int selectBits;
  // FG_CAMERA_WIDTH: minWidth .. maxWidth (-6000), a multiple of widthStep
  // (-7080); FG_CAMERA_HEIGHT: minHeight .. maxHeight (-6000), any step.
  uint32_t minWidth, maxWidth, widthStep;
  uint32_t minHeight, maxHeight;
  const TapSizeWrite* widthWrites;
  int widthWriteCount;
  const TapSizeWrite* heightWrites;
  int heightWriteCount;
};

// Two taps, each one vertical half of the image: geometries 1X-2YE (40),
// 1X-2Y (32), 1X-2YM (36); camera width 8 .. 8192 in steps of 8, height
// 2 .. 8192 (odd heights give the lower half one line less).
extern const TapSortingForm twoTapVerticalSorting;

// Four taps, top-bottom (two taps read each half of the image, the lower
// half bottom-up): geometries 2XE-2YE (58570), 2X-2YE (58560), 2XM-2YE
// (58565); bits 0..3 mirror taps 0..3, bits 4..7 invert their TopDown
// entry, bits 8 + 2t and 9 + 2t select the tap at position t.  Camera width
// 16 .. 8192 in steps of 16, height 2 .. 8192.
extern const TapSortingForm fourTapTopBottomSorting;

// The design keys a form writes, without "Device1_Process<n>_", in write
// order: camera width, camera height, the three tap tables, the tap selects.
// For the design-path tables of the applets that use the form.
int tapSortingKeyCount(const TapSortingForm& form);
const char* tapSortingKey(const TapSortingForm& form, int i);

// The TopDown, mirror and select values a geometry gives tap t.
struct TapSetting {
  uint32_t topDown;
  uint32_t mirror;
  uint32_t select;
};
TapSetting tapSetting(const TapSortingForm& form, int32_t geometry, int tap);

// The design value of one size write for a camera size.
uint32_t tapSizeValue(const TapSizeWrite& write, uint32_t size);

// Setters and getters of the tap-sorting parameters; the form is the
// profile's tapSorting (an applet without one refuses every value, -2075).
void setDeviceTapGeometry(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getDeviceTapGeometry(HandlerContext& applet, int port, void* out);
void setCameraWidth(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getCameraWidth(HandlerContext& applet, int port, void* out);
void setCameraHeight(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getCameraHeight(HandlerContext& applet, int port, void* out);

}  // namespace qx

#endif
