// poplar's record for the shared suites, and their instantiation.
#include "AppletSuite.h"
#include "PoplarRecordData.h"
#include "PoplarTables.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

AppletRecord makeRecord() {
  AppletRecord s = poplarRecordData();
  s.name = "poplar";
  s.pluginPath = QX_POPLAR_PLUGIN;
  return s;
}

const AppletRecord kPoplar = makeRecord();

}  // namespace

QX_INSTANTIATE_APPLET_SUITES(kPoplar);

}  // namespace applettest
