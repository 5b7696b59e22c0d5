// spruce's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "SpruceRecordData.h"
#include "SpruceTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s = spruceRecordData(qx::thisApplet().tables->parameters);
  s.name = "spruce";
  s.pluginPath = QX_SPRUCE_PLUGIN;
  return s;
}

const AppletRecord kSpruce = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kSpruce);

}  // namespace applettest
