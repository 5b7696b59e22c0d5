// Camera link, output format, DMA and status parameters of a camera port.
#ifndef QX_PARAMS_CAMERA_H
#define QX_PARAMS_CAMERA_H

#include <cstdint>

#include "params/Handler.h"

namespace qx {

struct AppletProfile;
struct EnumTable;

// Camera type tables of several applets (the description lists them, the
// use...CameraTypes functions below give them to a profile):
// FG_CL_MEDIUM_RGB_30, FG_CL_MEDIUM_RGB_36;
extern const EnumTable mediumRgbCamTypeTable;
// FG_CL_FULL_8_TAP_8_BIT, FG_CL_FULL_10_TAP_8_BIT.
extern const EnumTable fullGray8CamTypeTable;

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

// Camera_Format code of a camera type: the profile's code for it, or its
// position in the applet's camera type table (the tables list the types in
// code order); -1 for a type the applet does not have.
int cameraFormatCode(const HandlerContext& applet, int32_t camType);

// Routes the port's camera data through the design's triple-tap extraction
// stage exactly when the camera type is the profile's triple-tap type and the
// image generator is off; does nothing for an applet without that stage.
// Throws the design's code.
void writeTripleTapRouting(HandlerContext& applet, int port, int32_t camType, int32_t genEnable);

// FG_CL_TRIPLETAP_8_BIT.
constexpr int32_t kTripleTapCamType = 120;

// Gives a profile the nine camera types up to triple tap (tripleTapCamTypeTable)
// with their Camera_Format codes (a triple-tap camera arrives as dual tap
// 12 bit, code 7, and is split by the extraction stage).
void useTripleTapCameraTypes(AppletProfile& profile);
// Gives a profile the two Medium RGB camera types (mediumRgbCamTypeTable) with
// their Camera_Format codes 1 and 2.
void useMediumRgbCameraTypes(AppletProfile& profile);
// Gives a profile the two Full 8-bit gray camera types (fullGray8CamTypeTable)
// with their codes 0 and 1 for "Camera_FullMode"; FG_USEDVAL goes to
// "Camera_DvalMode".
void useFullGray8CameraTypes(AppletProfile& profile);

// Gives a profile the three Camera Link Medium modes (mediumCamTypeTable)
// with their Camera_Format codes 0, 1, 2.
void useMediumCameraTypes(AppletProfile& profile);

// Gives a profile the colour output formats of 12-bit pixels
// (colorFormatTable): FG_COL24 packs them into 8-bit samples (selector 1, the
// virtual trash drops the unused bits, 1), FG_COL48 hands them over in 16-bit
// samples (selector 0, trash off, 0).
void useColorFormats(AppletProfile& profile);
// The same formats for a design without the virtual trash: selector 1 and 0,
// no trash switch written.
void useColorFormatsWithoutTrash(AppletProfile& profile);

// Gives a profile the gray output formats (grayFormatTable) with their
// output-format selector codes (FG_GRAY 1, FG_GRAY16 0).
void useGrayFormats(AppletProfile& profile);
// The same with the virtual trash after the selector: FG_GRAY 1 (the unused
// half of a 16-bit word dropped), FG_GRAY16 0.
void useGrayFormatsWithTrash(AppletProfile& profile);
// The same for the 10-bit gray formats (gray10FormatTable), with selector and
// virtual-trash codes: FG_GRAY 1 and 1, FG_GRAY16 0 and 0, FG_GRAY10 2 and 1.
void useGray10Formats(AppletProfile& profile);

}  // namespace qx

#endif
