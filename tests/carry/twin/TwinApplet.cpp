// larchtwin: a test plug-in that carries larch's tables with two handlers of
// its own, as the applets that carry a relative's tables do.  Its design
// binding, defaults, description, Info and profile are larch's own (the test
// plug-in compiles those sources again); its parameter table is larch's
// with the overrides below, and every other carried table is larch's as it
// stands.
#include <cstring>

#include "LarchTables.h"
#include "TwinHandlers.h"
#include "frame/AppletDefinition.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/CarriedTables.h"
#include "frame/engine/EngineDefinition.h"
#include "frame/engine/TableParts.h"
#include "params/Contract.h"
#include "params/ParameterIds.h"
#include "frame/engine/area/AreaTables.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

namespace twin {

// The format only stored and written as it stands (larch writes selector
// and trash codes), like a carrier whose design has its own format stage.
void setFormatAsItStands(HandlerContext& applet, int port, ParamValue value, bool throwOnError) {
  static const DesignKey kSelect("OutputFormat_FG_FORMAT_SelectSource");
  const int32_t f = value.i;
  setField(applet.portValues(port).format, f, f == 2 || f == 6 ? kOk : kErrRange, throwOnError,
           [&] {
             designWriteU32(applet, kSelect, port, static_cast<uint32_t>(f), port);
           });
}

// A constant of the carrier's own, as carriers answer their pixel depth.
void getPixelDepthEight(HandlerContext&, int, void* out) {
  if (out == nullptr) raise(kErrInvalidParameter);
  const int32_t v = 8;
  std::memcpy(out, &v, sizeof v);
}

const HandlerOverride kOwn[] = {
    {FG_FORMAT, setFormatAsItStands, nullptr},
    {FG_PIXELDEPTH, nullptr, getPixelDepthEight},
};

const HandlerOverride* ownHandlers(size_t* count) {
  *count = sizeof kOwn / sizeof kOwn[0];
  return kOwn;
}

std::vector<ParameterDef> parameters(const AppletProfile& profile) {
  return withHandlers(larch::parameters(profile), kOwn);
}

}  // namespace twin

const AppletDefinition& thisApplet() {
  static const AppletTables tables = collectAppletTables(
      {twin::parameters, area::standardHelpTable<larch::parameters>, larch::designPaths, area::areaDefaults, larch::info,
       area::areaDescription, area::areaConfigKeys, area::areaCameraEvents, area::areaParameterStates},
      larch::profile());
  static const AppletDefinition definition = makeAppletDefinition(
      {"larchtwin", "Korvane Works GmbH", "1.2", 0, "larchtwin.hap", 2628, kHapImage,
       kHapImageSize},
      larch::profile(), tables);
  return definition;
}

}  // namespace qx
