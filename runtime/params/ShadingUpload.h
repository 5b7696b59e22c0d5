// How a port's coefficient planes reach the design: each plane is written to
// a temporary coefficient image, the image's path goes to a design parameter
// and a load strobe makes the design read it.  Designs differ in how many
// shading buffers they have and in which order files and loads go; the
// applet profile names its layout, the upload follows it step by step.
#ifndef QX_PARAMS_SHADING_UPLOAD_H
#define QX_PARAMS_SHADING_UPLOAD_H

#include "design/Design.h"

namespace qx {

class HandlerContext;

enum class ShadingPlaneKind { Offset, Gain };

// The pixel form of a coefficient image.
enum class CoefficientImageForm {
  // 8-bit samples: a plane of 8-bit coefficients is an image of the plane's
  // pixels with one sample per channel; wider coefficients go as a one-channel
  // image with two bytes per coefficient, low byte first.
  Bytes,
  // Samples at the coefficients' own width (8 or 16 bits), one per channel.
  Samples,
};

struct ShadingUploadStep {
  ShadingPlaneKind plane;
  const DesignKey& (*file)();  // takes the path of the plane's image
  const DesignKey& (*load)();  // load strobe written (1) after the path, or null
};

struct ShadingUploadLayout {
  CoefficientImageForm form;
  const ShadingUploadStep* steps;
  int stepCount;
};

// One shading buffer with two coefficient files: offset image to file 0, gain
// image to file 1, then one load of both.
extern const ShadingUploadLayout kOneBufferUpload;
// One shading buffer per plane: offset image to buffer 0 and its load, then
// gain image to buffer 1 and its load.
extern const ShadingUploadLayout kBufferPerPlaneUpload;

// The layout of the applet (its profile's, or the one-buffer layout).
const ShadingUploadLayout& shadingUploadLayout(const HandlerContext& applet);

}  // namespace qx

#endif
