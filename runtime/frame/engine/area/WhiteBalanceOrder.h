// The order of the white-balance gains in an area applet's tables, written
// once: a Bayer stage (profile.whiteBalanceInBayer) holds them green, red,
// blue; a white-balance stage of its own red, blue, green.  The gains'
// parameter rows, configuration keys, defaults and description rows follow
// their stage's order through gainsInStageOrder.
#ifndef QX_FRAME_ENGINE_AREA_WHITE_BALANCE_ORDER_H
#define QX_FRAME_ENGINE_AREA_WHITE_BALANCE_ORDER_H

#include <vector>

#include "profile/AppletProfile.h"

namespace qx {
namespace area {

// The rows of the red, green and blue gain in the order of the profile's
// white-balance stage.
template <typename Row>
std::vector<Row> gainsInStageOrder(const AppletProfile& profile, const Row& red, const Row& green,
                                   const Row& blue) {
  if (profile.whiteBalanceInBayer) return {green, red, blue};
  return {red, blue, green};
}

}  // namespace area
}  // namespace qx

#endif
