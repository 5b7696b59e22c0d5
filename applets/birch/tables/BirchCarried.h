// birch's carryable tables: its parameter set and help texts; its other tables
// are the shared whole tables of the area applets.  They name shared fragments
// and runtime handlers only, so they are compiled once (birch_tables) and
// linked by birch and by the applets that carry its parameter set (cedar,
// ginkgo, oak, pine, poplar, spruce, sumac, teak, tupelo, walnut and yew),
// each with help texts of its own or shared ones.  Each brings its own
// profile: its features (noise filter, Bayer stage, white balance, shading),
// LUT, limits and trigger layout choose and shape the rows.
#ifndef QX_APPLETS_BIRCH_TABLES_BIRCH_CARRIED_H
#define QX_APPLETS_BIRCH_TABLES_BIRCH_CARRIED_H

#include <vector>

#include "frame/engine/AppletData.h"

namespace qx {
namespace birch {

QX_CARRIED_TABLE_FUNCTIONS
std::vector<HelpTextDef> helpTexts(const AppletProfile& profile);  // HelpTexts.cpp

}  // namespace birch
}  // namespace qx

#endif
