// Carried tables: an applet that runs a relative's parameter set with a few
// handlers of its own.
//
// The relative keeps its carryable tables (parameters, help texts, events,
// configuration keys, parameter states) in its tables/ folder; CMake compiles
// them once into <relative>_tables (qx_add_applet_tables), and the carrier
// links those objects (qx_add_applet(... CARRIES <relative>)).  The rows name
// runtime handlers and identifiers only, so the carrier's own profile enters
// at run time through them.  Where the carrier's behaviour differs it names
// its own handler, as data:
//
//   const HandlerOverride kOwn[] = {
//       {FG_CAMERA_LINK_CAMTYPE, setFullCameraType, nullptr},
//       {FG_PIXELDEPTH, nullptr, getPixelDepthEight},  // nullptr: keep the relative's
//   };
//   std::vector<ParameterDef> parameters(const AppletProfile& profile) {
//     return carryParameters(larch::parameters(profile), kOwn);
//   }
//
// The other accessors are the relative's (larch::configKeys, ...) or the
// carrier's own (its design paths, defaults, description, Info, profile).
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

// A handler of the carrier in place of the relative's.  A null member keeps
// the relative's handler.
struct HandlerOverride {
  int id;
  RowSetter set;
  RowGetter get;
};

// The relative's rows, in their order, with the overrides' handlers.  Throws
// std::logic_error (a fault of the carrier's tables, found when the table is
// first built) for an identifier the relative lacks, an identifier named
// twice, an override that names no handler, or one that would change the
// parameter's form: a setter for a read-only row, a getter for a row the host
// answers.  Never adds or drops a row; identifiers, names, value forms,
// flags and fields stay the relative's.
std::vector<ParameterDef> carryParameters(std::vector<ParameterDef> relative,
                                          const HandlerOverride* overrides, size_t count);
template <size_t N>
std::vector<ParameterDef> carryParameters(std::vector<ParameterDef> relative,
                                          const HandlerOverride (&overrides)[N]) {
  return carryParameters(std::move(relative), overrides, N);
}

// Help texts for the parameters of `parameters`, in their order: each
// parameter's text is taken by name from the first of `sources` that has it
// (the applet's own texts first, then its relatives').  A parameter no source
// names gets no row; the shared suites' help-text counts catch that.
std::vector<HelpTextDef> helpTextsByName(const std::vector<ParameterDef>& parameters,
                                         std::initializer_list<std::vector<HelpTextDef>> sources);

}  // namespace qx

#endif
