// What distinguishes one applet's use of the shared handlers and tables from
// another's: image limits, pixel depths, table geometries, value tables, the
// number of cameras and trigger outputs.  One constant profile per applet;
// handlers read it instead of hard-coding one applet's numbers, and the table
// fragments read it instead of restating its numbers, so each fact stands
// once: a description limit, a default and a setter's check all follow the
// profile.
//
// Fields every applet must state are Required: they have no value of their
// own, and the handlers' check of a profile (validateProfile,
// params/ProfileValidation.h) refuses a profile that leaves one unset (the
// shading fields only when the applet has shading, the knee fields only with
// a knee LUT, the generator's only with a generator, the white-balance stage
// only with white balance), as it refuses empty value tables.  The other
// fields are optional and say so where they are declared.
//
// The feature flags (hasGenerator, hasBayer, hasWhiteBalance, hasShading,
// hasNoiseFilter) also choose the rows of the shared table fragments: a
// fragment of a feature the applet lacks gives no rows.
#ifndef QX_PROFILE_APPLET_PROFILE_H
#define QX_PROFILE_APPLET_PROFILE_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "profile/EnumTables.h"

namespace qx {

struct ShadingUploadLayout;
struct TapSortingForm;

// A field with no value until it is given one.
template <typename T>
class Required {
 public:
  constexpr Required() = default;
  constexpr Required& operator=(T value) {
    value_ = value;
    set_ = true;
    return *this;
  }
  constexpr operator T() const { return value_; }
  constexpr T get() const { return value_; }
  constexpr bool isSet() const { return set_; }

 private:
  T value_{};
  bool set_ = false;
};

// What the region of interest must fit in.
enum class RegionBound : uint8_t {
  Fixed,       // the profile's maxWidth x maxHeight
  CameraSize,  // the port's stored FG_CAMERA_WIDTH x FG_CAMERA_HEIGHT
};

// A code the design does not take (a format that is only stored).
constexpr int32_t kNoCode = -1;

// One camera type an applet accepts: its FG_CAMERA_LINK_CAMTYPE entry and the
// code the design's camera stage takes for it.
struct CameraTypeRow {
  EnumValueTable type;
  int32_t code;
};

// One output format: its FG_FORMAT entry, the output-format selector's code
// and the virtual-trash switch written after it (kNoCode: not written).
struct OutputFormatRow {
  EnumValueTable format;
  int32_t selectCode;
  int32_t trashCode;
};

// The camera types of an applet, the one it starts with and where the design
// takes the type's code and FG_USEDVAL (cameraTypes() below fills it).
struct CameraTypes {
  const CameraTypeRow* rows = nullptr;
  int count = 0;
  // The rows' entries as a value table: what the description offers and the
  // setter accepts.
  EnumTable table{nullptr, 0};
  int32_t defaultType = 0;
  const char* codeKey = "Camera_Format";
  const char* useDvalKey = "Camera_UseDval";
  // The type that passes the design's triple-tap extraction stage while the
  // image generator is off (0: the design has no such stage).
  int32_t tripleTapType = 0;
  // The row of a type, or null.
  const CameraTypeRow* find(int32_t type) const {
    const int i = table.find(type);
    return i < 0 ? nullptr : &rows[i];
  }
};

// The output formats of an applet; it starts with the first.
struct OutputFormats {
  const OutputFormatRow* rows = nullptr;
  int count = 0;
  EnumTable table{nullptr, 0};
  int32_t defaultFormat = 0;
  const OutputFormatRow* find(int32_t format) const {
    const int i = table.find(format);
    return i < 0 ? nullptr : &rows[i];
  }
};

template <size_t N>
constexpr CameraTypes cameraTypes(const CameraTypeRow (&rows)[N], int32_t defaultType) {
  CameraTypes t;
  t.rows = rows;
  t.count = static_cast<int>(N);
  t.table = EnumTable{&rows[0].type, static_cast<int>(N), sizeof(CameraTypeRow)};
  t.defaultType = defaultType;
  return t;
}
template <size_t N>
constexpr OutputFormats outputFormats(const OutputFormatRow (&rows)[N]) {
  OutputFormats f;
  f.rows = rows;
  f.count = static_cast<int>(N);
  f.table = EnumTable{&rows[0].format, static_cast<int>(N), sizeof(OutputFormatRow)};
  f.defaultFormat = static_cast<int32_t>(rows[0].format.value);
  return f;
}

struct AppletProfile {
  // --- cameras and ports
  Required<int> cameraCount;  // camera ports (value blocks): 1 or 2
  CameraTypes camTypes;       // required: at least one row
  OutputFormats formats;      // required: at least one row

  // --- region of interest
  Required<uint32_t> maxWidth;   // FG_WIDTH + FG_XOFFSET limit
  Required<uint32_t> maxHeight;  // FG_HEIGHT + FG_YOFFSET limit
  Required<uint32_t> minWidth;
  Required<uint32_t> minHeight;
  Required<uint32_t> widthStep;    // FG_WIDTH must be a multiple of this
  Required<uint32_t> xOffsetStep;  // FG_XOFFSET must be a multiple of this
  Required<uint32_t> heightStep;
  Required<uint32_t> yOffsetStep;
  RegionBound regionBound = RegionBound::Fixed;  // optional
  // The tap-sorting stage's geometry table and decoding (optional; null: none).
  const TapSortingForm* tapSorting = nullptr;
  Required<int> frameBufferBanks;  // 1 .. 4
  // Design keys of the fill levels FG_FILLLEVEL reports the largest of
  // (optional; null: the frame-buffer banks' "Buffer_0_DRAM_A_<bank>_FillLevel").
  // Only those the applet binds are read.
  const char* const* fillLevelKeys = nullptr;
  int fillLevelKeyCount = 0;

  // --- pixels
  Required<int> pixelDepth;  // FG_PIXELDEPTH answer per port
  Required<int> cameraBits;  // camera sample depth

  // --- LUT
  Required<int> lutChannels;    // 3 (R, G, B) or 1 (gray)
  Required<int> lutEntries;     // entries per channel
  Required<int> lutOutputBits;  // bits of one LUT entry value
  Required<bool> kneeLut;       // knee LUT of base points instead of a full LUT
  Required<int> kneeBasePointBits;  // knee LUT: 2^this segments, 2^this + 1 base points
  Required<int> kneePixelBits;      // knee LUT: bits of the input pixels
  Required<double> processingGainMax;  // FG_PROCESSING_GAIN maximum
  int lutGrayFileId = 0;  // "id" key of the gray LUT files it writes (optional)

  // --- image generator
  // false: the design has no test-pattern generator; its registers are never
  // looked up or written (the applet's tables then offer no generator
  // parameters and clear no registers at start-up).
  Required<bool> hasGenerator;
  Required<uint32_t> genWidthDivisor;  // generator width registers count this many pixels
  Required<uint32_t> genWidthFactor;   // ... and this many register units per pixel group

  // --- Bayer stage and white balance
  Required<bool> hasBayer;  // Bayer stage: offsets re-apply the colour phase
  // White-balance gains FG_SCALINGFACTOR_RED, _GREEN and _BLUE.
  Required<bool> hasWhiteBalance;
  // White-balance coefficients in the Bayer stage ("Bayer_White_...") or in a
  // stage of their own ("WhiteBalance_White_..."); required with white balance.
  Required<bool> whiteBalanceInBayer;

  // --- shading
  Required<bool> hasShading;
  Required<int> shadingChannels;  // 1 or 3 planes interleaved
  Required<int> shadingSampleBits;
  Required<uint32_t> shadingPlaneWidth;
  Required<uint32_t> shadingPlaneHeight;
  // Shading buffers whose windows follow the region (1 or 2): 1 writes
  // "Shading_ShadingBuffer_...", 2 write "Shading_ShadingBuffer_<n>_...".
  Required<int> shadingBuffers;
  Required<uint32_t> shadingWindowUnit;  // shading-window x values count this many pixels
  Required<double> shadingNormalizationMax;  // FG_SHADING_GAIN_NORMALIZATION_VALUE maximum
  Required<int> shadingOffsetFractionBits;  // line values of an offset are scaled by 2^this
  Required<int> shadingGainFractionBits;    // gain coefficient 1.0 = 2^this
  // The offset plane's largest value marks a dead pixel (ordinary offsets stop
  // one below it); the shading apply marks pixels from the reference images
  // and the line access marks its fixed-pattern-noise pixels.  The shading
  // tables then carry the dead-pixel switch and threshold.
  Required<bool> shadingDeadPixels;
  // Samples per pixel a shading reference image must have: 0 takes one or
  // three, 1 or 3 takes only that many.
  Required<int> shadingReferenceChannels;
  // Choosing a gain correction mode other than the custom value also sets the
  // normalisation value (0, or the maximum for the maximum range); otherwise
  // the value stays until the next shading apply computes it.
  Required<bool> gainModeSetsNormalization;
  // How the coefficient planes reach the design (ShadingUpload.h); required
  // with shading.
  const ShadingUploadLayout* shadingUpload = nullptr;

  // --- noise filter
  // The design's median noise filter (FG_NOISEFILTER), between shading and
  // the lookup table.
  Required<bool> hasNoiseFilter;

  // --- trigger system
  Required<int> triggerOutputs;  // trigger outputs per camera (1 .. 8)
  Required<int> triggerProcess;  // design process of the trigger system ("Device1_Process<n>_Trigger_")
  // Rows of the pulse-form generator and camera-control select families per
  // camera (0 .. 4); every area design so far has four of each.
  int pulseFormGenerators = 4;
  int cameraControlLines = 4;
};

}  // namespace qx

#endif
