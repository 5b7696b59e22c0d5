// The data of applet yew, one function per table, gathered into the applet's
// definition by Applet.cpp.  yew carries walnut's parameters, help texts,
// events, configuration keys and parameter states unchanged (the shared
// handlers they name run with yew's profile); the design paths, defaults,
// description, Info and profile are yew's own.
#ifndef QX_APPLETS_YEW_YEW_TABLES_H
#define QX_APPLETS_YEW_YEW_TABLES_H

#include "frame/engine/AppletData.h"
#include "walnut/tables/WalnutCarried.h"

namespace qx {
namespace yew {

using walnut::configKeys;
using walnut::events;
using walnut::helpTexts;
using walnut::parameterStates;
using walnut::parameters;

const AppletProfile& profile();
std::vector<DesignPath> designPaths(const AppletProfile& profile);
std::vector<DefaultStep> defaults(const AppletProfile& profile);
InfoRows info(const AppletProfile& profile);
std::vector<DescriptionRow> description(const AppletProfile& profile);

}  // namespace yew
}  // namespace qx

#endif
