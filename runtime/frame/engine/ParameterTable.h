// The parameter table of an applet and the engine operations that run over
// it: the lookup tables of the applet object (names, indexes, help texts,
// events, direct register and direct design entries), the resolution of the
// design paths, and the set and get dispatch by parameter identifier.
//
// One row per standard parameter, in index order (the order in which
// Fg_getParameterName enumerates them).  The row is the one owner of the
// parameter's setter, getter and value field: the default and configuration
// tables name parameters by identifier only, so a parameter set, defaulted or
// loaded always runs the same handler.  The dispatch finds a row by its
// identifier through an index built once per table.
#ifndef QX_FRAME_ENGINE_PARAMETER_TABLE_H
#define QX_FRAME_ENGINE_PARAMETER_TABLE_H

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "frame/engine/AppletTables.h"
#include "frame/engine/FieldRef.h"
#include "params/Handler.h"

namespace qx {

class FgQeWrapperImpl;

enum ParameterFlag : uint32_t {
  // The get is answered by the host's Fg_getParameter with the same
  // identifier and the caller's DMA index (the row has no getter).
  kParamHostGet = 1u << 0,
  // Belongs to the image generator: one set of values shared by all ports.
  kParamGenerator = 1u << 1,
  // Offered on one camera port only; the other ports answer -2070.
  kParamPort0Only = 1u << 2,
  kParamPort1Only = 1u << 3,
};

struct ParameterDef {
  int id;
  const char* name;
  ValueForm form;  // how the set dispatch reads the caller's value
  RowSetter set;   // null: read-only, a set answers -12 before reading the value
  RowGetter get;   // null: answered by the host (kParamHostGet) or -2070
  uint32_t flags;
  // The value the setter keeps and the getter answers, where the engine
  // stores defaults and configuration values (absent: no stored value).
  FieldRef field = {};
};

// A row whose name is its identifier's, so the two cannot disagree:
//   QX_ROW(FG_WIDTH, kInt, setWidth, getWidth, 0, QX_PORT_FIELD(width))
//   QX_ROW(FG_FILLLEVEL, kInt, nullptr, getFillLevel, 0)
#define QX_ROW(id, form, set, get, flags, ...) \
  ::qx::ParameterDef { id, #id, form, set, get, flags, __VA_ARGS__ }

// An indexed family of parameters (trigger output n, pulse-form generator g,
// camera-control line n): one handler pair and one element field serve every
// row, and the rows are made for as many indexes as the applet's layout has.
// Row n is named by the pattern with "{n}" replaced by n and gets the
// identifier idOf(n); its handlers and field are bound to n.
struct ParameterFamily {
  const char* namePattern;  // "FG_TRIGGEROUT_SELECT{n}"
  int (*idOf)(int index);
  ValueForm form;
  IndexedSetter set;  // null: read-only
  IndexedGetter get;
  uint32_t flags;
  FieldRef field;  // the element, e.g. QX_PORT_INDEXED_FIELD(triggerOutSelect)
};

// The rows of indexes 0 .. count - 1, index-major: for each index, one row of
// every family of the block in block order (generator 0's four values, then
// generator 1's, ...).
std::vector<ParameterDef> familyRows(std::initializer_list<ParameterFamily> block, int count);

// Help text of a standard parameter; the same for every camera port.
struct HelpTextDef {
  const char* name;
  const char* text;
};

// A design event that is reported under a name of the standard event set.
// The names are entered in table order after a pass that enters the design
// names of the events whose kind is 1; a row whose two names are both null
// runs that pass again at its place.
struct EventNameDef {
  const char* fgName;
  const char* designName;
};

// True when the row is offered on the camera port.
bool parameterOnPort(const ParameterDef& def, int port);

// Row of an identifier, or null (O(log n) over an index built once per table).
const ParameterDef* findParameter(const AppletTables& tables, int id);

// ---- start-up chain (AppletDefinition hooks)

// Fills dmaToPort, parameterIdByName, parameterNameByIndex, dqeaIdByName,
// helpTextByName and the event tables of the applet object from its tables,
// the hardware applet's registers and events, "inspect.conf" and the
// environment (KOVA_ENABLE_DQEA).  Reports nothing, but refuses (-2070, with
// the faults on stderr) tables that collectAppletTables could not resolve.
void engineInitParameterTables(FgQeWrapperImpl& applet);

// Resolves every design path of the table in table order, then the image
// generator's register addresses.  Never raises.
void engineResolveDesignNodes(FgQeWrapperImpl& applet);

// ---- dispatch (AppletDefinition hooks; the definition's set hook calls
// engineSetParameterById).  Failures are thrown as int codes: -2070 for a DMA
// index without a port, an identifier the applet does not have or does not
// offer on the port; -12 for a set of a read-only parameter; the handler's or
// host's code otherwise.
void engineSetParameterById(FgQeWrapperImpl& applet, int id, const void* value, int dmaIndex);
void engineGetParameterById(FgQeWrapperImpl& applet, int id, void* value, int dmaIndex);

}  // namespace qx

#endif
