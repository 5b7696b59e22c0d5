#include "params/ShadingUpload.h"

#include <cstring>
#include <vector>

#include "capcore5.h"
#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/CoefficientFiles.h"
#include "params/Contract.h"
#include "params/HandlerKeys.h"
#include "params/PortValues.h"
#include "params/Shading.h"
#include "pictio.h"
#include "profile/AppletProfile.h"

namespace qx {

namespace {

const ShadingUploadStep kOneBufferSteps[] = {
    {ShadingPlaneKind::Offset, keys::shadingCoefficientFile0, nullptr},
    {ShadingPlaneKind::Gain, keys::shadingCoefficientFile1, keys::shadingLoadCoefficients},
};

const ShadingUploadStep kBufferPerPlaneSteps[] = {
    {ShadingPlaneKind::Offset, keys::shadingBuffer0CoefficientFile,
     keys::shadingBuffer0LoadCoefficients},
    {ShadingPlaneKind::Gain, keys::shadingBuffer1CoefficientFile,
     keys::shadingBuffer1LoadCoefficients},
};

bool littleEndianHost() {
  const uint16_t probe = 1;
  uint8_t low = 0;
  std::memcpy(&low, &probe, 1);
  return low == 1;
}

// Writes one plane as a coefficient image of the layout's form into the file
// `file` created, never through a link put in its place; -1 when the image
// cannot be written or the name no longer holds the file.
void writePlaneImage(const TempCoefficientFile& file, const CoefficientPlane& plane,
                     const ShadingPlaneFormat& f, CoefficientImageForm form,
                     std::vector<uint8_t>& scratch) {
  const bool wide = plane.elementBytes() == 2;
  int width = static_cast<int>(f.width), channels = f.channels, bits = 8;
  const void* data = plane.data();
  if (wide && form == CoefficientImageForm::Samples) {
    bits = 16;  // the image library takes 16-bit samples in host order
  } else if (wide) {
    // Two bytes per coefficient, low byte first, as one 8-bit channel.
    width = static_cast<int>(f.rowElements() * 2);
    channels = 1;
    if (!littleEndianHost()) {
      const uint16_t* words = static_cast<const uint16_t*>(plane.data());
      scratch.resize(plane.sizeInBytes());
      for (size_t i = 0; i < plane.elements(); ++i) {
        scratch[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        scratch[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
      }
      data = scratch.data();
    }
  }
  // The image library writes to a path: the one that reaches the created file
  // itself.
  const std::string path = file.writePath();
  if (path.empty() ||
      writeImageFile(path.c_str(), data, width, static_cast<int>(f.height), bits, channels) != 0)
    raise(kErrCoefficientWrite);
  // The design reads the file by its name.
  if (!file.nameHoldsFile()) raise(kErrCoefficientWrite);
}

}  // namespace

const ShadingUploadLayout kOneBufferUpload = {CoefficientImageForm::Bytes, kOneBufferSteps, 2};
const ShadingUploadLayout kBufferPerPlaneUpload = {CoefficientImageForm::Bytes,
                                                   kBufferPerPlaneSteps, 2};

const ShadingUploadLayout& shadingUploadLayout(const HandlerContext& applet) {
  const ShadingUploadLayout* layout = applet.profile().shadingUpload;
  return layout != nullptr ? *layout : kOneBufferUpload;
}

void uploadShadingCoefficients(HandlerContext& applet, int port) {
  const ShadingPlaneFormat f = shadingPlaneFormat(applet);
  PortValues& pv = applet.portValues(port);
  if (!pv.shadingOffsetPlane) resetShadingOffsetPlane(applet, port);
  if (!pv.shadingGainPlane) resetShadingGainPlane(applet, port);

  const ShadingUploadLayout& layout = shadingUploadLayout(applet);
  std::vector<uint8_t> scratch;
  // The files live until every step has run (the design reads them at its
  // load strobe), and are removed on every path, the last made first.
  std::vector<TempCoefficientFile> files;
  files.reserve(static_cast<size_t>(layout.stepCount));
  struct RemoveLastFirst {
    std::vector<TempCoefficientFile>& files;
    ~RemoveLastFirst() {
      while (!files.empty()) files.pop_back();
    }
  } remover{files};
  for (int i = 0; i < layout.stepCount; ++i) {
    const ShadingUploadStep& step = layout.steps[i];
    TempCoefficientFile file = createCoefficientTempFile();
    if (!file) raise(kErrInvalidParameter);
    files.push_back(std::move(file));
    const std::string& path = files.back().path();
    const CoefficientPlane& plane =
        step.plane == ShadingPlaneKind::Offset ? pv.shadingOffsetPlane : pv.shadingGainPlane;
    writePlaneImage(files.back(), plane, f, layout.form, scratch);
    designWrite(applet, step.file(), port, path.c_str(), port, FG_VT_STRING, true);
    if (step.load != nullptr) designWriteU32(applet, step.load(), port, 1u, port);
  }
}

}  // namespace qx
