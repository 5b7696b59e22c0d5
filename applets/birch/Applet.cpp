// The definition of applet birch: identity, hardware-applet image, profile,
// tables and the engine operations that run over them.
#include "BirchTables.h"
#include "frame/AppletDefinition.h"

namespace qx {

extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;

namespace birch {

namespace {

const AppletTables& tables() {
  static const AppletTables t = [] {
    AppletTables a;
    a.parameters = parameters();
    a.helpTexts = helpTexts();
    a.designPaths = designPaths();
    a.defaults = defaults();
    a.info = &info();
    a.description = description();
    a.configKeys = configKeys();
    a.events = events();
    a.parameterStates = parameterStates();
    return a;
  }();
  return t;
}

AppletDefinition makeDefinition() {
  AppletDefinition d{};
  d.name = "birch";
  d.vendorName = "Korvane Works GmbH";
  d.appletVersion = "1.2";
  d.loadAppletId = 0;
  d.hapFileName = "birch.hap";
  d.boardCode = 2628;
  d.hapImage = kHapImage;
  d.hapImageSize = kHapImageSize;
  d.singleCameraEntry = false;
  d.profile = &profile();
  d.tables = &tables();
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

}  // namespace

}  // namespace birch

const AppletDefinition& thisApplet() {
  static const AppletDefinition definition = birch::makeDefinition();
  return definition;
}

}  // namespace qx
