// The default table of an applet: the value each parameter's field holds
// after construction, and the value the default writer hands to the
// parameter's setter at start-up, in the writer's order.
//
// A row names the parameter by identifier; its field and setter are the
// parameter table's (ParameterTable.h), resolved when the tables are
// collected:
//
//   portDefault(FG_WIDTH, 1024)
//   genDefault(FG_GEN_TAP1, 1)
//   keptDefault(FG_PROCESSING_GAIN, 1.0)  // initial value only, not written
#ifndef QX_FRAME_ENGINE_DEFAULTS_H
#define QX_FRAME_ENGINE_DEFAULTS_H

#include <cstdint>

#include "frame/engine/AppletTables.h"
#include "frame/engine/FieldRef.h"
#include "params/PortValues.h"

namespace qx {

class FgQeWrapperImpl;

enum class DefaultOp : uint8_t {
  Value,             // a parameter's initial and written value
  ZeroGenRegisters,  // write 0 to the image generator's registers, no raising
};

struct DefaultNumber {
  int64_t i = 0;
  double d = 0.0;
};

struct DefaultStep {
  DefaultOp op = DefaultOp::Value;
  int id = 0;
  DefaultNumber initial;    // put into the field by the constructor
  DefaultNumber written;    // handed to the setter by the default writer
  bool write = true;        // false: only the initial value
  bool generator = false;   // image generator row: stored and written once
};

// Row builders.  The value is taken as the field's type.
DefaultStep portDefault(int id, double value);
DefaultStep genDefault(int id, double value);
DefaultStep keptDefault(int id, double value);  // initial only, never written
DefaultStep zeroGenRegisters();


// The field kind of a value row (None when its parameter has no field or the
// tables did not resolve).
FieldKind defaultFieldKind(const AppletTables& tables, size_t row);

// ---- AppletDefinition hooks

// Constructor step: stores the initial value of every row in its field of
// each port's value block; the generator rows once.
void engineInitValues(FgQeWrapperImpl& applet);

// Start-up step (not for a slave): runs the rows in order for port 0, then
// for every further port without the generator rows; each written value goes
// to the parameter's setter with throwOnError false, so a refused default is
// skipped.
void engineWriteDefaultValues(FgQeWrapperImpl& applet);

}  // namespace qx

#endif
