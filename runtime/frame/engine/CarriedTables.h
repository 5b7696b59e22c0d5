// Carried tables: an applet that runs a relative's tables, or the shared
// fragments, with a few handlers of its own.
//
// The relative keeps its carryable tables (its parameter set, and any other
// table it has rows of its own in) in its tables/ folder; CMake compiles them
// once into <relative>_tables (qx_add_applet_tables), and the carrier links
// those objects (qx_add_applet(... CARRIES <relative>)).  The rows name
// runtime handlers, shared fragments and identifiers only, so the carrier's
// own profile enters at run time through them: the rows of a feature its
// profile lacks are not there.  Where the applet's behaviour differs it names
// its own handler, as data:
//
//   std::vector<ParameterDef> parameters(const AppletProfile& profile) {
//     return withHandlers(larch::parameters(profile),
//                         {{FG_CAMERA_LINK_CAMTYPE, setFullCameraType, nullptr},
//                          {FG_PIXELDEPTH, nullptr, getPixelDepthEight}});  // nullptr: keep the row's
//   }
//
// The other accessors are the relative's (alder::events, ...), the shared
// whole tables (area::standardHelpTable<larch::parameters>,
// area::areaDefaults, ...) or the carrier's own (its design paths, Info,
// profile, and any table that differs).
// Because the configuration and default rows name parameters by identifier,
// an override in the parameter table reaches set, get, defaults and
// configuration load alike.
#ifndef QX_FRAME_ENGINE_CARRIED_TABLES_H
#define QX_FRAME_ENGINE_CARRIED_TABLES_H

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "frame/engine/AppletTables.h"
#include "frame/engine/ParameterTable.h"

namespace qx {

struct AppletProfile;

// A function that builds a parameter table for a profile: an applet's
// accessor (birch::parameters), which tables of other kinds can be built over.
using ParameterAccessor = std::vector<ParameterDef> (*)(const AppletProfile&);

// A handler of the applet's own in place of the one a row of a shared
// fragment or of a relative's table names.  A null member keeps the row's
// handler.
struct HandlerOverride {
  int id;
  RowSetter set;
  RowGetter get;
};

// The rows, in their order, with the overrides' handlers: the one way an
// applet names a handler of its own.  Throws std::logic_error (a fault of the
// applet's tables, found when the table is first built) for an identifier the
// rows lack, an identifier named twice, an override that names no handler, or
// one that would change the parameter's form: a setter for a read-only row, a
// getter for a row the host answers.  Never adds or drops a row; identifiers,
// names, value forms, flags and fields stay the rows'.
std::vector<ParameterDef> withHandlers(std::vector<ParameterDef> rows, const HandlerOverride* overrides,
                                       size_t count);
inline std::vector<ParameterDef> withHandlers(std::vector<ParameterDef> rows,
                                              std::initializer_list<HandlerOverride> overrides) {
  return withHandlers(std::move(rows), overrides.begin(), overrides.size());
}
template <size_t N>
std::vector<ParameterDef> withHandlers(std::vector<ParameterDef> rows,
                                       const HandlerOverride (&overrides)[N]) {
  return withHandlers(std::move(rows), overrides, N);
}

// Help texts for the parameters of `parameters`, in their order: each
// parameter's text is taken by name from the first of `sources` that has it
// (the applet's own texts first, then its relatives').  A parameter no source
// names gets no row; the shared suites' help-text counts catch that.
std::vector<HelpTextDef> helpTextsByName(const std::vector<ParameterDef>& parameters,
                                         std::initializer_list<std::vector<HelpTextDef>> sources);

}  // namespace qx

#endif
