// Region of interest and image selector of a camera port.  Limits, steps and
// the number of frame-buffer banks come from the applet profile.
#ifndef QX_PARAMS_REGION_H
#define QX_PARAMS_REGION_H

#include "params/Handler.h"

namespace qx {

void setWidth(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getWidth(FgQeWrapperImpl& applet, int port, void* out);
void setHeight(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getHeight(FgQeWrapperImpl& applet, int port, void* out);
void setXOffset(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getXOffset(FgQeWrapperImpl& applet, int port, void* out);
void setYOffset(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getYOffset(FgQeWrapperImpl& applet, int port, void* out);
void setImgSelectPeriod(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getImgSelectPeriod(FgQeWrapperImpl& applet, int port, void* out);
void setImgSelect(FgQeWrapperImpl& applet, int port, ParamValue value, bool throwOnError);
void getImgSelect(FgQeWrapperImpl& applet, int port, void* out);

// Coupled limits in the port's description nodes; never raise.
void updateWidthLimit(FgQeWrapperImpl& applet, int port);    // FG_WIDTH max = maxWidth - xOffset
void updateHeightLimit(FgQeWrapperImpl& applet, int port);   // FG_HEIGHT max = maxHeight - yOffset
void updateXoffsetLimit(FgQeWrapperImpl& applet, int port);  // FG_XOFFSET max = maxWidth - width
void updateYoffsetLimit(FgQeWrapperImpl& applet, int port);  // FG_YOFFSET max = maxHeight - height

// Number of frame-buffer banks the region setters write (1 to 4).
int regionBanks(const FgQeWrapperImpl& applet);

}  // namespace qx

#endif
