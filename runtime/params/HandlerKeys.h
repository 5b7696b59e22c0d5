// Design keys used by the shared handlers.  Function-local statics, so the
// keys are interned on first use and never during static initialisation.
#ifndef QX_PARAMS_HANDLER_KEYS_H
#define QX_PARAMS_HANDLER_KEYS_H

#include "design/Design.h"

namespace qx {
namespace keys {

QX_DESIGN_KEY(overflowOccurred, "Overflow_OverflowOccurred")
QX_DESIGN_KEY(shadingCoefficientFile0, "Shading_ShadingBuffer_CoefficientFile0")
QX_DESIGN_KEY(shadingCoefficientFile1, "Shading_ShadingBuffer_CoefficientFile1")
QX_DESIGN_KEY(shadingLoadCoefficients, "Shading_ShadingBuffer_LoadCoefficients")
// Designs with one shading buffer per coefficient plane: 0 offsets, 1 gains.
QX_DESIGN_KEY(shadingBuffer0CoefficientFile, "Shading_ShadingBuffer_0_CoefficientFile0")
QX_DESIGN_KEY(shadingBuffer0LoadCoefficients, "Shading_ShadingBuffer_0_LoadCoefficients")
QX_DESIGN_KEY(shadingBuffer1CoefficientFile, "Shading_ShadingBuffer_1_CoefficientFile0")
QX_DESIGN_KEY(shadingBuffer1LoadCoefficients, "Shading_ShadingBuffer_1_LoadCoefficients")
QX_DESIGN_KEY(shadingEnableOffset, "Shading_EnableOffset_Enable_Value")
QX_DESIGN_KEY(shadingEnableGain, "Shading_EnableGain_Enable_Value")
QX_DESIGN_KEY(imgSelectPeriod, "ImageSelector_FG_IMG_SELECT_PERIOD_Divisor")
QX_DESIGN_KEY(imgSelectPhase, "ImageSelector_FG_IMG_SELECT_PHASE_Number")
QX_DESIGN_KEY(whiteBayerInit, "Bayer_White_BayerInit")
QX_DESIGN_KEY(bayerBayerInit, "Bayer_Bayer_BayerInit")
QX_DESIGN_KEY(whiteRed, "Bayer_White_RedCoefficient")
QX_DESIGN_KEY(whiteGreen, "Bayer_White_GreenCoefficient")
QX_DESIGN_KEY(whiteBlue, "Bayer_White_BlueCoefficient")
QX_DESIGN_KEY(whiteBalanceRed, "WhiteBalance_White_RedCoefficient")
QX_DESIGN_KEY(whiteBalanceGreen, "WhiteBalance_White_GreenCoefficient")
QX_DESIGN_KEY(whiteBalanceBlue, "WhiteBalance_White_BlueCoefficient")
QX_DESIGN_KEY(lutRed, "LookupTable_R_LUTcontent")
QX_DESIGN_KEY(lutGreen, "LookupTable_G_LUTcontent")
QX_DESIGN_KEY(lutBlue, "LookupTable_B_LUTcontent")
QX_DESIGN_KEY(lutGray, "LookupTable_LookupTable_LUTcontent")
QX_DESIGN_KEY(kneeStartPoints, "LookupTable_LookupTable_StartBasePoints")
QX_DESIGN_KEY(kneeEndPoints, "LookupTable_LookupTable_EndBasePoints")


// Frame-buffer window and fill level, per memory bank ("Buffer_0_DRAM_A_<bank>_...").
enum class BufferField { XLength, YLength, XOffset, YOffset, FillLevel };
constexpr int kMaxBanks = 4;
const DesignKey& buffer(int bank, BufferField field);

// The LUT content key of a channel: R, G, B for colour tables, the single
// table of a gray applet.
inline const DesignKey& lutChannel(int channels, int channel) {
  if (channels == 1) return lutGray();
  return channel == 0 ? lutRed() : channel == 1 ? lutGreen() : lutBlue();
}

}  // namespace keys
}  // namespace qx

#endif
