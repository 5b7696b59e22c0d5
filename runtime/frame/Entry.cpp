#include "frame/Entry.h"

#include <new>

#include "capcore5.h"
#include "fabload.h"
#include "frame/ExceptionCodes.h"
#include "frame/FgQeWrapperImpl.h"
#include "platform/Platform.h"

namespace qx {

namespace {

constexpr int kSlaveRefused = -2070;
constexpr int kNoHardwareApplet = -100;

// Gives the host's grabber handle back when start-up fails after it was made.
void freeGrabber(FgQeWrapper& applet) {
  void* grabber = applet.getSdkHandle();
  auto f = applet.getSdkFunctionTable().get<Fg_FreeGrabber_t>(SdkFunctionTable::FreeGrabber);
  if (grabber != nullptr && f != nullptr) f(grabber);
  applet.context().grabberHandle = nullptr;
}

}  // namespace

FgQeWrapper* runAppletEntry(const AppletDefinition& definition, void* board, int* error,
                            int slave) {
  int localCell = 0;
  int& cell = error != nullptr ? *error : localCell;

  if (definition.singleCameraEntry && slave != 0) {
    cell = kSlaveRefused;
    return nullptr;
  }

  FgQeWrapperImpl* applet = nullptr;
  try {
    applet = new FgQeWrapperImpl(definition);
  } catch (...) {
    return nullptr;  // no object: the code is left as it was
  }

  cell = applet->bindSdkFunctions(kHostLibraryName);
  if (cell != 0) {
    delete applet;
    return nullptr;
  }

  void* hap = nullptr;
  if (platform::getEnv("__KOVA_FORCE_EXTERNAL_HAP"))
    hap = loadHapFromFile(definition.hapFileName, definition.boardCode, 1);
  else
    hap = loadHapFromMemory(definition.hapImage, definition.hapImageSize, 1);
  if (hap == nullptr) {
    cell = kNoHardwareApplet;
    delete applet;
    return nullptr;
  }

  const bool initAsSlave = !definition.singleCameraEntry && slave != 0;
  cell = applet->initSdkHandle(definition.hapFileName, board, hap, initAsSlave);
  if (cell != 0) {
    releaseHap(hap);  // the context does not hold it yet
    delete applet;
    return nullptr;
  }
  applet->setHandles(board, hap);  // the context owns the hardware applet from here on
  applet->startedAsSlave = initAsSlave;

  try {
    applet->initParameterTables();
    applet->resolveDesignNodes();
    applet->buildParameterInfo();
    applet->initParameterStates();
    if (!initAsSlave) applet->writeDefaultValues();
  } catch (...) {
    // The generated steps report nothing by design; anything that still
    // escapes them (memory) ends the start-up cleanly.
    int code = codeOfCurrentException();
    if (code == 0) code = kCodeInternal;
    applet->setLastError(code);
    cell = code;
    freeGrabber(*applet);
    delete applet;
    return nullptr;
  }
  return applet;
}

}  // namespace qx
