// larch's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "LarchRecordData.h"
#include "LarchTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;


AppletRecord makeRecord() {
  AppletRecord s = larchRecordData();
  s.name = "larch";
  s.pluginPath = QX_LARCH_PLUGIN;
  return s;
}

const AppletRecord kLarch = makeRecord();

}  // namespace

const AppletRecord& larchRecord() { return kLarch; }

QX_INSTANTIATE_APPLET_SUITES(kLarch);

}  // namespace applettest
