// Region of interest and image selector of a camera port.
//
// The region comes in forms that differ in where its values go; each form
// has its four setters in a file of its own and shares the steps below:
//
//   banks           (RegionBanks.cpp) the frame-buffer banks take the window;
//                   shading windows and the Bayer phase follow it.
//   ROI operator    (RegionRoiOperator.cpp) a region operator cuts the line
//                   before the frame buffer; a triple-tap camera's line length
//                   in the buffer is 4/6 of the cut, and its x offset moves
//                   from the buffer to the operator.
//   div-16          (RegionDiv16.cpp) the frame buffer counts the line end
//                   (width + x offset) and the x offset in 16-pixel units;
//                   its banks take the line length rounded up to 12 pixels.
//   camera-bounded  (RegionCameraBounded.cpp) the region lies inside the
//                   camera image that a tap-sorting stage rebuilds
//                   (TapSorting.h); its limits follow the stored camera size.
//
// The applet's parameter table names the form's setters.  The limit updaters
// are shared: they read the bounds of the applet's region (fixed by the
// profile, or the stored camera size).
#ifndef QX_PARAMS_REGION_H
#define QX_PARAMS_REGION_H

#include <cstdint>
#include <utility>

#include "design/Design.h"
#include "params/Contract.h"
#include "params/Handler.h"

namespace qx {

// ---- banks form (today's area applets)
void setWidth(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setHeight(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setXOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setYOffset(HandlerContext& applet, int port, ParamValue value, bool throwOnError);

// ---- ROI-operator form
void setWidthRoiOperator(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setHeightRoiOperator(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setXOffsetRoiOperator(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setYOffsetRoiOperator(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
// Frame-buffer line length of a region s pixels wide (width + x offset)
// delivered by a triple-tap camera: 4 of every 6 pixels, rounded up to 4.
uint32_t tripleTapLineLength(uint32_t s);

// ---- div-16 form: height and y offset are the banks form's
void setWidthDiv16(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setXOffsetDiv16(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
// Bank line length of a line ending at s pixels: s rounded up to 12.
uint32_t div16BankLineLength(uint32_t s);

// ---- camera-bounded form
void setWidthCameraBounded(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setHeightCameraBounded(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setXOffsetCameraBounded(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void setYOffsetCameraBounded(HandlerContext& applet, int port, ParamValue value, bool throwOnError);

// ---- getters, the same for every form
void getWidth(HandlerContext& applet, int port, void* out);
void getHeight(HandlerContext& applet, int port, void* out);
void getXOffset(HandlerContext& applet, int port, void* out);
void getYOffset(HandlerContext& applet, int port, void* out);

// The image selector takes one image of every period: a period of 1 to
// kMaxImgSelectPeriod images, an image of 0 to kMaxImgSelect below the period.
constexpr int64_t kMaxImgSelectPeriod = 256;
constexpr int64_t kMaxImgSelect = 255;
void setImgSelectPeriod(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getImgSelectPeriod(HandlerContext& applet, int port, void* out);
void setImgSelect(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getImgSelect(HandlerContext& applet, int port, void* out);

// Coupled limits in the port's description nodes; never raise.  A maximum
// that would fall below the parameter's minimum (a camera smaller than the
// region) is stored as that minimum, so every published range holds a value.
void updateWidthLimit(HandlerContext& applet, int port);    // FG_WIDTH max = width bound - xOffset
void updateHeightLimit(HandlerContext& applet, int port);   // FG_HEIGHT max = height bound - yOffset
void updateXoffsetLimit(HandlerContext& applet, int port);  // FG_XOFFSET max = width bound - width
void updateYoffsetLimit(HandlerContext& applet, int port);  // FG_YOFFSET max = height bound - height

// Number of frame-buffer banks the region setters write (1 to 4).
int regionBanks(const HandlerContext& applet);

// Most shading buffers whose windows follow the region
// ("Shading_ShadingBuffer_<n>_"): the most an applet profile may state.
constexpr int kMaxShadingBuffers = 2;

// ---- steps shared by the forms (Region.cpp)
namespace region {

// The size the region must fit in: the profile's maximum, or the port's
// stored camera size for a camera-bounded region.
struct Bounds {
  int64_t width;
  int64_t height;
};
Bounds boundsOf(const HandlerContext& applet, int port);
// The size a new region value is checked against: the bounds, except while a
// configuration load runs, when a camera-bounded region is checked against
// the largest camera size of the profile's tap-sorting form.  Sets reach a
// region larger than its camera (a smaller camera size is taken and only
// moves the limits), so a file saved there holds one; its load takes the
// region, then the file's camera size moves the limits as a set of it does.
Bounds acceptedBoundsOf(const HandlerContext& applet, int port);

// Range first (-6000), then the step (-7080); all in wide signed arithmetic.
int checkSize(int64_t value, int64_t lo, int64_t hi, uint32_t step);

// The four values of a region, in this order.
enum class Axis { Width, Height, XOffset, YOffset };

// The limit updaters that follow a change of one field of the region.
void updateLimitsAfter(HandlerContext& applet, int port, Axis axis);

// One design key per axis of a window.
class WindowKeys {
 public:
  WindowKeys(const char* xLength, const char* yLength, const char* xOffset, const char* yOffset)
      : keys_{DesignKey(xLength), DesignKey(yLength), DesignKey(xOffset), DesignKey(yOffset)} {}
  const DesignKey& of(Axis axis) const { return keys_[static_cast<int>(axis)]; }

 private:
  DesignKey keys_[4];  // in the order of Axis
};

// The check of a new value of one axis of the port's region: at least the
// profile's minimum (0 for an offset), inside the room its partner leaves in
// the accepted bounds, then the profile's step.
int checkRegionValue(const HandlerContext& applet, int port, Axis axis, uint32_t value);
// The port's stored value of one axis.
uint32_t& regionField(HandlerContext& applet, int port, Axis axis);

// The steps of every region setter: the value is checked, stored, `write`
// makes the form's design writes (a code it throws puts the old value back),
// and a value taken moves the limits that follow it.
template <typename Write>
void setRegionValue(HandlerContext& applet, int port, Axis axis, uint32_t value,
                    bool throwOnError, Write&& write) {
  if (setField(regionField(applet, port, axis), value, checkRegionValue(applet, port, axis, value),
               throwOnError, std::forward<Write>(write)))
    updateLimitsAfter(applet, port, axis);
}

// The value of one window field written to every bank of the profile.
void writeBanks(HandlerContext& applet, int port, Axis axis, uint32_t value);
// The shading window of every shading buffer of the profile follows the
// region, each buffer confirmed with its UpdateROI; nothing without shading.
void writeShadingWindows(HandlerContext& applet, int port, Axis axis, uint32_t value);
// The port's Bayer pattern written again for the new offset parity; nothing
// without a Bayer stage.
void reapplyBayer(HandlerContext& applet, int port);

}  // namespace region

}  // namespace qx

#endif
