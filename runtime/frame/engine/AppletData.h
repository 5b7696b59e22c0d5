// What an applet's folder declares: the functions that return its tables,
// each defined in the applet's file of that name and gathered into the
// applet's definition by its Applet.cpp.  An applet's own header includes
// this and writes QX_APPLET_TABLE_FUNCTIONS inside its namespace.
#ifndef QX_FRAME_ENGINE_APPLET_DATA_H
#define QX_FRAME_ENGINE_APPLET_DATA_H

#include "design/Design.h"
#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/Info.h"
#include "frame/engine/ParameterStates.h"
#include "frame/engine/ParameterTable.h"
#include "params/AppletProfile.h"
#include "params/EnumTables.h"

#define QX_APPLET_TABLE_FUNCTIONS                                                   \
  ::qx::TableRef<::qx::ParameterDef> parameters();            /* Parameters.cpp */  \
  ::qx::TableRef<::qx::HelpTextDef> helpTexts();              /* HelpTexts.cpp */   \
  ::qx::TableRef<::qx::DesignPath> designPaths();             /* DesignPaths.cpp */ \
  ::qx::TableRef<::qx::DefaultStep> defaults();               /* Defaults.cpp */    \
  ::qx::TableRef<::qx::EventNameDef> events();                /* Events.cpp */      \
  ::qx::TableRef<::qx::ParameterStateStep> parameterStates(); /* ParameterStates.cpp */ \
  ::qx::TableRef<::qx::DescriptionRow> description();         /* Description.cpp */ \
  ::qx::TableRef<::qx::ConfigKey> configKeys();               /* ConfigList.cpp */  \
  const ::qx::InfoTable& info();                              /* Info.cpp */        \
  const ::qx::AppletProfile& profile();                       /* Profile.cpp */

#endif
