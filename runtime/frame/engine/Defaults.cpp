#include "frame/engine/Defaults.h"

#include <cmath>

#include "design/GenRegisters.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/ParameterTable.h"
#include "params/Handler.h"

namespace qx {

namespace {

DefaultNumber numberOf(double value) {
  DefaultNumber n;
  n.d = value;
  n.i = static_cast<int64_t>(value);
  return n;
}

DefaultStep makeStep(int id, FieldRef field, double value, bool write, bool generator) {
  DefaultStep s;
  s.op = DefaultOp::Value;
  s.id = id;
  s.field = field;
  s.initial = numberOf(value);
  s.written = numberOf(value);
  s.write = write;
  s.generator = generator;
  return s;
}

void storeInitial(FgQeWrapperImpl& applet, const DefaultStep& step, int port) {
  if (step.field.at == nullptr) return;
  void* field = step.field.at(applet, port);
  switch (step.field.kind) {
    case FieldKind::I32: *static_cast<int32_t*>(field) = static_cast<int32_t>(step.initial.i); break;
    case FieldKind::U32: *static_cast<uint32_t*>(field) = static_cast<uint32_t>(step.initial.i); break;
    case FieldKind::F64: *static_cast<double*>(field) = step.initial.d; break;
    case FieldKind::None: break;
  }
}

ParamValue writtenValue(const DefaultStep& step) {
  switch (step.field.kind) {
    case FieldKind::U32: return ParamValue::ofUInt(static_cast<uint32_t>(step.written.i));
    case FieldKind::F64: return ParamValue::ofDouble(step.written.d);
    case FieldKind::I32:
    case FieldKind::None: break;
  }
  return ParamValue::ofInt(static_cast<int32_t>(step.written.i));
}

}  // namespace

PortValues& enginePortValues(FgQeWrapperImpl& applet, int port) { return applet.portValues(port); }
GenValues& engineGenValues(FgQeWrapperImpl& applet) { return applet.gen(); }

DefaultStep portDefault(int id, FieldRef field, double value) {
  return makeStep(id, field, value, true, false);
}
DefaultStep genDefault(int id, FieldRef field, double value) {
  return makeStep(id, field, value, true, true);
}
DefaultStep keptDefault(int id, FieldRef field, double value) {
  return makeStep(id, field, value, false, false);
}
DefaultStep zeroGenRegisters() {
  DefaultStep s;
  s.op = DefaultOp::ZeroGenRegisters;
  s.write = true;
  s.generator = true;
  return s;
}

void engineInitValues(FgQeWrapperImpl& applet) {
  // The LUT tables are sized (all entries 0) by the applet object itself.
  const int ports = applet.portCount();
  const AppletTables* tables = applet.definition().tables;
  if (tables == nullptr) return;
  for (const DefaultStep& step : tables->defaults) {
    if (step.op != DefaultOp::Value) continue;
    if (step.generator) {
      storeInitial(applet, step, 0);
    } else {
      for (int p = 0; p < ports; ++p) storeInitial(applet, step, p);
    }
  }
}

void engineWriteDefaultValues(FgQeWrapperImpl& applet) {
  const AppletTables* tables = applet.definition().tables;
  if (tables == nullptr) return;
  const int ports = applet.portCount();
  for (int port = 0; port < ports; ++port) {
    for (const DefaultStep& step : tables->defaults) {
      if (step.generator && port != 0) continue;
      if (!step.write) continue;
      if (step.op == DefaultOp::ZeroGenRegisters) {
        applet.genRegisters().zeroAll();
        continue;
      }
      const ParameterDef* def = findParameter(*tables, step.id);
      if (def == nullptr || def->set == nullptr || !parameterOnPort(*def, port)) continue;
      try {
        def->set(applet, port, writtenValue(step), false);
      } catch (int) {
        // a refused default keeps the value the constructor stored
      }
    }
  }
}

}  // namespace qx
