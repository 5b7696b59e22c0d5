// Camera link, output format, DMA and status parameters of a camera port.
#ifndef QX_PARAMS_CAMERA_H
#define QX_PARAMS_CAMERA_H

#include <cstdint>

#include "params/Handler.h"
#include "profile/AppletProfile.h"

namespace qx {

// Fixed limits of the DMA settings: the timeout in seconds, the turbo mode a
// switch.
constexpr int64_t kTimeoutMin = 2;
constexpr int64_t kTimeoutMax = 2147483646;
constexpr int64_t kTurboDmaModeMax = 1;

void setTimeout(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTimeout(HandlerContext& applet, int port, void* out);
void setTurboDmaMode(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getTurboDmaMode(HandlerContext& applet, int port, void* out);
void setCameraLinkCamType(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
// The triple-tap applets' form: as setCameraLinkCamType, and the applet's
// own FG_XOFFSET setter runs again with the stored offset (the region form
// places the offset and line length by camera type) before the format code
// is written.  A failure there keeps the old type and passes the code.
void setCameraLinkCamTypeReapplyingOffset(HandlerContext& applet, int port, ParamValue value,
                                          bool throwOnError);
void getCameraLinkCamType(HandlerContext& applet, int port, void* out);
void setUseDval(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getUseDval(HandlerContext& applet, int port, void* out);
void setFormat(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getFormat(HandlerContext& applet, int port, void* out);
void setBitAlignment(HandlerContext& applet, int port, ParamValue value, bool throwOnError);
void getBitAlignment(HandlerContext& applet, int port, void* out);

// Read-only answers.
void getPixelDepth(HandlerContext& applet, int port, void* out);
void getAppletVersion(HandlerContext& applet, int port, void* out);
void getAppletRevision(HandlerContext& applet, int port, void* out);
void getAppletId(HandlerContext& applet, int port, void* out);
void getHapFile(HandlerContext& applet, int port, void* out);
void getDmaStatus(HandlerContext& applet, int port, void* out);
void getFillLevel(HandlerContext& applet, int port, void* out);
void getOverflow(HandlerContext& applet, int port, void* out);
void getCamStatusExtended(HandlerContext& applet, int port, void* out);
void getCamStatus(HandlerContext& applet, int port, void* out);

// The code the design's camera stage takes for a camera type (the profile's
// row of it); -1 for a type the applet does not have.
int cameraFormatCode(const HandlerContext& applet, int32_t camType);

// Routes the port's camera data through the design's triple-tap extraction
// stage exactly when the camera type is the profile's triple-tap type and the
// image generator is off; does nothing for an applet without that stage.
// Throws the design's code.
void writeTripleTapRouting(HandlerContext& applet, int port, int32_t camType, int32_t genEnable);

// FG_CL_TRIPLETAP_8_BIT.
constexpr int32_t kTripleTapCamType = 120;

// ---- the camera types and output formats several applets share, each row
// with the codes the design takes (an applet states its default camera type)

// The eight single- and dual-tap Camera Link modes up to 16 / 12 bits, codes
// 0 .. 7.
CameraTypes baseCameraTypes(int32_t defaultType);
// The same and FG_CL_TRIPLETAP_8_BIT, which arrives as dual tap 12 bit (code
// 7) and is split by the design's triple-tap extraction stage.
CameraTypes tripleTapCameraTypes(int32_t defaultType);
// The three Camera Link Medium modes FG_CL_MEDIUM_8_BIT .. _12_BIT, codes 0 .. 2.
CameraTypes mediumCameraTypes(int32_t defaultType);
// The two Medium RGB modes FG_CL_MEDIUM_RGB_30 and _36, codes 1 and 2.
CameraTypes mediumRgbCameraTypes(int32_t defaultType);
// The two Full 8-bit gray modes FG_CL_FULL_8_TAP_8_BIT and _10_TAP_, codes 0
// and 1 for "Camera_FullMode"; FG_USEDVAL goes to "Camera_DvalMode".
CameraTypes fullGray8CameraTypes(int32_t defaultType);
// The one Full 10-bit gray mode FG_CL_FULL_8_TAP_10_BIT, code 0; FG_USEDVAL
// goes to "Camera_DvalMode".
CameraTypes fullGray10CameraTypes();
// The one RGB Base mode FG_CL_RGB, code 0.
CameraTypes rgbCameraTypes();

// FG_COL24 alone, only stored (no output-format stage).
OutputFormats storedColorFormat();
// The colour formats of 12-bit pixels: FG_COL24 packs them into 8-bit samples
// (selector 1, the virtual trash drops the unused bits, 1), FG_COL48 hands
// them over in 16-bit samples (selector 0, trash off, 0).
OutputFormats colorFormats();
// The same for a design without the virtual trash: selectors 1 and 0.
OutputFormats colorFormatsWithoutTrash();
// The gray formats FG_GRAY (selector 1) and FG_GRAY16 (selector 0).
OutputFormats grayFormats();
// The same with the virtual trash after the selector: FG_GRAY 1 (the unused
// half of a 16-bit word dropped), FG_GRAY16 0.
OutputFormats grayFormatsWithTrash();
// The 10-bit gray formats with selector and virtual-trash codes: FG_GRAY 1
// and 1, FG_GRAY16 0 and 0, FG_GRAY10 2 and 1.
OutputFormats gray10Formats();

}  // namespace qx

#endif
