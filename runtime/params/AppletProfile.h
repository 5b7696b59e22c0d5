// What distinguishes one applet's use of the shared handlers from another's:
// image limits, pixel depths, table geometries, the number of cameras and
// trigger outputs.  One constant profile per applet; handlers read it instead
// of hard-coding one applet's numbers.
#ifndef QX_PARAMS_APPLET_PROFILE_H
#define QX_PARAMS_APPLET_PROFILE_H

#include <cstdint>

namespace qx {

struct EnumValueTable;
struct ShadingUploadLayout;
struct TapSortingForm;

// What the region of interest must fit in.
enum class RegionBound : uint8_t {
  Fixed,       // the profile's maxWidth x maxHeight
  CameraSize,  // the port's stored FG_CAMERA_WIDTH x FG_CAMERA_HEIGHT
};

struct AppletProfile {
  // --- cameras and ports
  int cameraCount = 2;  // camera ports (value blocks)

  // --- region of interest
  uint32_t maxWidth = 4096;   // FG_WIDTH + FG_XOFFSET limit
  uint32_t maxHeight = 4096;  // FG_HEIGHT + FG_YOFFSET limit
  uint32_t minWidth = 8;
  uint32_t minHeight = 1;
  uint32_t widthStep = 4;    // FG_WIDTH must be a multiple of this
  uint32_t xOffsetStep = 4;  // FG_XOFFSET must be a multiple of this
  uint32_t heightStep = 1;
  uint32_t yOffsetStep = 1;
  RegionBound regionBound = RegionBound::Fixed;
  // The tap-sorting stage's geometry table and decoding (null: none).
  const TapSortingForm* tapSorting = nullptr;

  // --- pixels
  int pixelDepth = 8;        // FG_PIXELDEPTH answer per port
  int cameraBits = 8;        // camera sample depth

  // --- LUT
  int lutChannels = 3;       // 3 (R, G, B) or 1 (gray)
  int lutEntries = 256;      // entries per channel
  int lutOutputBits = 8;     // bits of one LUT entry value
  bool kneeLut = false;      // knee LUT of base points instead of a full LUT
  int kneeBasePointBits = 10;  // knee LUT: 2^this segments, 2^this + 1 base points
  int kneePixelBits = 16;      // knee LUT: bits of the input pixels
  double processingGainMax = 256.0;  // FG_PROCESSING_GAIN maximum
  int lutGrayFileId = 0;             // "id" key of the gray LUT files it writes

  // --- image generator
  // false: the design has no test-pattern generator; its registers are never
  // looked up or written (the applet's tables then offer no generator
  // parameters and clear no registers at start-up).
  bool hasGenerator = true;

  // --- shading
  bool hasShading = true;
  int shadingChannels = 1;   // 1 or 3 planes interleaved
  int shadingSampleBits = 16;
  uint32_t shadingPlaneWidth = 4096;
  uint32_t shadingPlaneHeight = 4096;
  // Shading buffers whose windows follow the region: 1 writes
  // "Shading_ShadingBuffer_...", more write "Shading_ShadingBuffer_<n>_...".
  int shadingBuffers = 1;

  // --- shared-handler details (region, generator, LUT, shading)
  uint32_t shadingWindowUnit = 4;  // shading-window x values count this many pixels
  bool hasBayer = true;            // Bayer stage: offsets re-apply the colour phase
  uint32_t genWidthDivisor = 2;    // generator width registers count this many pixels
  uint32_t genWidthFactor = 1;     // ... and this many register units per pixel group
  // White-balance coefficients in the Bayer stage ("Bayer_White_...") or in a
  // stage of their own ("WhiteBalance_White_...").
  bool whiteBalanceInBayer = true;
  double shadingNormalizationMax = 255.0;  // FG_SHADING_GAIN_NORMALIZATION_VALUE maximum
  int shadingOffsetFractionBits = 8;       // line values of an offset are scaled by 2^this
  int shadingGainFractionBits = 12;        // gain coefficient 1.0 = 2^this
  // The offset plane's largest value marks a dead pixel (ordinary offsets stop
  // one below it); the shading apply marks pixels from the reference images
  // and the line access marks its fixed-pattern-noise pixels.
  bool shadingDeadPixels = false;
  // Samples per pixel a shading reference image must have: 0 takes one or
  // three, 1 or 3 takes only that many.
  int shadingReferenceChannels = 0;
  // Choosing a gain correction mode other than the custom value also sets the
  // normalisation value (0, or the maximum for the maximum range); otherwise
  // the value stays until the next shading apply computes it.
  bool gainModeSetsNormalization = true;
  // How the coefficient planes reach the design (ShadingUpload.h); null: one
  // shading buffer with two coefficient files and one load.
  const ShadingUploadLayout* shadingUpload = nullptr;

  // --- trigger system
  int triggerOutputs = 4;     // trigger outputs / camera-control selects per camera
  int triggerProcess = 2;     // design process of the trigger system ("Device1_Process<n>_Trigger_")
  int frameBufferBanks = 1;
  // Design keys of the fill levels FG_FILLLEVEL reports the largest of (null:
  // the frame-buffer banks' "Buffer_0_DRAM_A_<bank>_FillLevel").  Only those
  // the applet binds are read.
  const char* const* fillLevelKeys = nullptr;
  int fillLevelKeyCount = 0;

  // Value tables that differ between applets (null: the shared default table).
  const EnumValueTable* camTypeTable = nullptr;
  int camTypeCount = 0;
  const EnumValueTable* formatTable = nullptr;
  int formatCount = 0;
  // Camera_Format code of each camTypeTable entry (null: the entry's position).
  const int32_t* camTypeFormatCodes = nullptr;
  // The design key the camera type's code is written to (null:
  // "Camera_Format"; the Full configuration applets: "Camera_FullMode").
  const char* cameraFormatKey = nullptr;
  // The design key FG_USEDVAL is written to (null: "Camera_UseDval").
  const char* useDvalKey = nullptr;
  // The camera type that passes the design's triple-tap extraction stage
  // while the image generator is off (0: the applet has no such stage).
  int32_t tripleTapCamType = 0;
  // Output-format selector code of each formatTable entry (null: the format
  // is only stored).
  const int32_t* formatSelectCodes = nullptr;
  // Virtual-trash switch of each formatTable entry, written to
  // "OutputFormat_VirtualTrash_EnableTrash_Value" after the selector (null:
  // the design has no such switch).
  const int32_t* formatTrashCodes = nullptr;
};

}  // namespace qx

#endif
