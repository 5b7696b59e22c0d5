// The shading parameters of a camera port: enables, reference paths, gain
// correction mode and normalisation value, and the apply step.
#include <cstring>

#include "context/AccessMode.h"
#include "context/HandlerContext.h"
#include "design/Design.h"
#include "params/Contract.h"
#include "params/HandlerKeys.h"
#include "params/ParameterIds.h"
#include "params/PortValues.h"
#include "params/Shading.h"
#include "profile/AppletProfile.h"
#include "profile/EnumTables.h"

namespace qx {

namespace {

// The mode whose fixed normalisation value is the profile's shadingNormalizationMax; a mode that
// is neither this nor the custom one gets 0.0.
constexpr int32_t kMaxRangeMode = 2;
constexpr int32_t kCustomValueMode = 3;

// Shared by the black and gray setters. The path is kept as text in the port's values, and no
// design write follows.
void setFilename(HandlerContext&, std::string& field, ParamValue value, bool throwOnError) {
  const char* path = static_cast<const char*>(value.p);
  // Paths longer than the reference buffers hold, or that a configuration
  // file could not carry back, are refused, not cut.
  const int validation = checkStoredText(path);
  // The string is built from path only once the check has passed; a refused path hands storeField
  // an empty string beside the failing code.
  storeField(field, std::string(validation == kOk ? path : ""), validation, throwOnError);
}

}  // namespace

void setShadingOffsetEnable(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError) {
  setField(applet.portValues(port).shadingOffsetEnable, value.i, checkEnum(onOffTable, value.i),
           throwOnError, [&] {
             designWriteU32(applet, keys::shadingEnableOffset(), port, value.u, port);
           });
}
void getShadingOffsetEnable(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).shadingOffsetEnable, out);
}

void setShadingGainEnable(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  setField(applet.portValues(port).shadingGainEnable, value.i, checkEnum(onOffTable, value.i),
           throwOnError, [&] {
             designWriteU32(applet, keys::shadingEnableGain(), port, value.u, port);
           });
}
void getShadingGainEnable(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).shadingGainEnable, out);
}

void setShadingBlackFilename(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError) {
  setFilename(applet, applet.portValues(port).shadingBlackFilename, value, throwOnError);
}
void getShadingBlackFilename(HandlerContext& applet, int port, void* out) {
  getText(applet.portValues(port).shadingBlackFilename, out);
}
void setShadingGrayFilename(HandlerContext& applet, int port, ParamValue value,
                            bool throwOnError) {
  setFilename(applet, applet.portValues(port).shadingGrayFilename, value, throwOnError);
}
void getShadingGrayFilename(HandlerContext& applet, int port, void* out) {
  getText(applet.portValues(port).shadingGrayFilename, out);
}

// Besides storing the mode, this decides who controls the normalisation value. With a profile
// maximum of 4.0 and gainModeSetsNormalization on, mode 2 stores 4.0, mode 3 keeps the value held
// and opens it for writing, and any other accepted mode stores 0.0.
void setShadingGainCorrectionMode(HandlerContext& applet, int port, ParamValue value,
                                  bool throwOnError) {
  int32_t mode = value.i;
  setField(applet.portValues(port).shadingGainCorrectionMode, mode,
           checkEnum(gainCorrectionModeTable, mode), throwOnError, [&] {
             // Returning here keeps the value held so far, so custom mode starts from what the
             // previous mode left.
             if (mode == kCustomValueMode) {
               setNodeAccess(applet, port, FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadWrite);
               return;
             }
             // Read-only does not stop the call further down: setShadingGainNormalizationValue
             // checks the range, not the node's access.
             setNodeAccess(applet, port, FG_SHADING_GAIN_NORMALIZATION_VALUE, kReadOnly);
             // Without this flag a fixed mode changes the access alone and the stored value stays.
             if (!applet.profile().gainModeSetsNormalization) return;
             double fixed = mode == kMaxRangeMode ? applet.profile().shadingNormalizationMax : 0.0;
             // Passed as throwing whatever the caller asked: the setter returns nothing, so an
             // exception is the only way its refusal can leave this action.
             setShadingGainNormalizationValue(applet, port, ParamValue::ofDouble(fixed), true);
           });
}
void getShadingGainCorrectionMode(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).shadingGainCorrectionMode, out);
}

// Stores the value without a design write. The upper limit comes from the applet's profile, and
// the fixed values of the gain correction mode pass through this check too.
void setShadingGainNormalizationValue(HandlerContext& applet, int port, ParamValue value,
                                      bool throwOnError) {
  storeField(applet.portValues(port).shadingGainNormalizationValue, value.d,
             checkRange(value.d, 0.0, applet.profile().shadingNormalizationMax), throwOnError);
}
void getShadingGainNormalizationValue(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).shadingGainNormalizationValue, out);
}

void setShadingApplySettings(HandlerContext& applet, int port, ParamValue value,
                             bool throwOnError) {
  // The action does not look at the value: whichever one applyTable accepts, setting it applies
  // the port's shading settings.
  setField(applet.portValues(port).shadingApplySettings, value.i, checkEnum(applyTable, value.i),
           throwOnError, [&] { applyShadingSettings(applet, port); });
}
void getShadingApplySettings(HandlerContext& applet, int port, void* out) {
  getField(applet.portValues(port).shadingApplySettings, out);
}

}  // namespace qx
