// What one applet supplies to the shared runtime: its identity, its profile,
// its data tables and the generated operations of its start-up chain.  Each
// plug-in defines exactly one, returned by thisApplet().
#ifndef QX_FRAME_APPLET_DEFINITION_H
#define QX_FRAME_APPLET_DEFINITION_H

#include <cstddef>
#include <cstdint>

#include "context/AppletValues.h"

namespace qx {

class FgQeWrapperImpl;
class Fg_ConfigFileParser;
struct AppletProfile;
struct AppletTables;

struct AppletDefinition {
  // identity
  const char* name;           // "alder"
  const char* vendorName;     // getVendorName
  const char* appletVersion;  // getAppletVersion
  int loadAppletId;           // getLoadAppletId
  const char* hapFileName;    // "alder.hap": external image file and the name given to the host
  int boardCode;              // passed to the external-image loader
  const unsigned char* hapImage;  // the embedded hardware-applet image
  size_t hapImageSize;

  // Single-camera applets refuse a slave flag, initialise the grabber as a
  // non-slave and always write their defaults.
  bool singleCameraEntry;

  const AppletProfile* profile;
  const AppletTables* tables;  // the applet's data, read by the shared engine

  // Generated operations.  Null entries fall back to the shared engine's
  // table-driven implementations.
  void (*initValues)(FgQeWrapperImpl&);  // constructor: value blocks with their defaults
  void (*initParameterTables)(FgQeWrapperImpl&);
  void (*resolveDesignNodes)(FgQeWrapperImpl&);
  void (*buildParameterInfo)(FgQeWrapperImpl&);
  void (*initParameterStates)(FgQeWrapperImpl&);
  void (*writeDefaultValues)(FgQeWrapperImpl&);
  void (*setParameterById)(FgQeWrapperImpl&, int id, const void* value, int dmaIndex);
  void (*getParameterById)(FgQeWrapperImpl&, int id, void* value, int dmaIndex);
  void (*saveParameterValues)(FgQeWrapperImpl&, Fg_ConfigFileParser&);
  bool (*loadParameterValues)(FgQeWrapperImpl&, Fg_ConfigFileParser&);

  // The exported Info function's answers (no applet object exists there).
  int (*info)(int query, uint32_t index, uint32_t subIndex, void* value, void* data);

  // Makes the applet's own block of values of a port (null: it has none).
  AppletValuesFactory appletValues = nullptr;
};

// Defined once per plug-in, in the applet's own folder.
const AppletDefinition& thisApplet();

}  // namespace qx

#endif
