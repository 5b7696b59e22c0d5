#include "frame/engine/EngineDefinition.h"

#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/Info.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"

namespace qx {

AppletTables collectAppletTables(const AppletTableAccessors& accessors) {
  AppletTables t;
  t.parameters = accessors.parameters();
  t.helpTexts = accessors.helpTexts();
  t.designPaths = accessors.designPaths();
  t.defaults = accessors.defaults();
  t.info = &accessors.info();
  t.description = accessors.description();
  t.configKeys = accessors.configKeys();
  t.events = accessors.events();
  t.parameterStates = accessors.parameterStates();
  return t;
}

AppletDefinition makeAppletDefinition(const AppletIdentity& identity, const AppletProfile& profile,
                                      const AppletTables& tables) {
  AppletDefinition d{};
  d.name = identity.name;
  d.vendorName = identity.vendorName;
  d.appletVersion = identity.appletVersion;
  d.loadAppletId = identity.loadAppletId;
  d.hapFileName = identity.hapFileName;
  d.boardCode = identity.boardCode;
  d.hapImage = identity.hapImage;
  d.hapImageSize = identity.hapImageSize;
  d.singleCameraEntry = identity.singleCameraEntry;
  d.profile = &profile;
  d.tables = &tables;
  d.initValues = engineInitValues;
  d.initParameterTables = engineInitParameterTables;
  d.resolveDesignNodes = engineResolveDesignNodes;
  d.buildParameterInfo = engineBuildParameterInfo;
  d.initParameterStates = engineInitParameterStates;
  d.writeDefaultValues = engineWriteDefaultValues;
  d.setParameterById = engineSetParameterById;
  d.getParameterById = engineGetParameterById;
  d.saveParameterValues = engineSaveParameterValues;
  d.loadParameterValues = engineLoadParameterValues;
  d.info = engineInfoHook;
  return d;
}

}  // namespace qx
