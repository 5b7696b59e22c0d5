// walnut's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "WalnutRecordData.h"
#include "WalnutTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s = walnutRecordData(qx::thisApplet().tables->parameters);
  s.name = "walnut";
  s.pluginPath = QX_WALNUT_PLUGIN;
  return s;
}

const AppletRecord kWalnut = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kWalnut);

}  // namespace applettest
