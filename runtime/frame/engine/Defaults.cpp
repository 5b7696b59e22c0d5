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

DefaultStep makeStep(int id, double value, bool write, bool generator) {
  DefaultStep s;
  s.op = DefaultOp::Value;
  s.id = id;
  s.initial = numberOf(value);
  s.written = numberOf(value);
  s.write = write;
  s.generator = generator;
  return s;
}

const ParameterDef* parameterOfRow(const AppletTables& tables, size_t row) {
  return row < tables.defaultParameters.size() ? tables.defaultParameters[row] : nullptr;
}

void storeInitial(HandlerContext& applet, const DefaultStep& step, const FieldRef& field,
                  int port) {
  if (!field.present()) return;
  switch (field.kind) {
    case FieldKind::I32: *field.i32(applet, port) = static_cast<int32_t>(step.initial.i); break;
    case FieldKind::U32: *field.u32(applet, port) = static_cast<uint32_t>(step.initial.i); break;
    case FieldKind::F64: *field.f64(applet, port) = step.initial.d; break;
    case FieldKind::Text:
    case FieldKind::None: break;
  }
}

ParamValue writtenValue(const DefaultStep& step, FieldKind kind) {
  switch (kind) {
    case FieldKind::U32: return ParamValue::ofUInt(static_cast<uint32_t>(step.written.i));
    case FieldKind::F64: return ParamValue::ofDouble(step.written.d);
    case FieldKind::I32:
    case FieldKind::Text:
    case FieldKind::None: break;
  }
  return ParamValue::ofInt(static_cast<int32_t>(step.written.i));
}

}  // namespace

DefaultStep portDefault(int id, double value) { return makeStep(id, value, true, false); }
DefaultStep genDefault(int id, double value) { return makeStep(id, value, true, true); }
DefaultStep keptDefault(int id, double value) { return makeStep(id, value, false, false); }

FieldKind defaultFieldKind(const AppletTables& tables, size_t row) {
  const ParameterDef* def = parameterOfRow(tables, row);
  return def != nullptr ? def->field.kind : FieldKind::None;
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
  for (size_t row = 0; row < tables->defaults.count; ++row) {
    const DefaultStep& step = tables->defaults.rows[row];
    const ParameterDef* def = parameterOfRow(*tables, row);
    if (step.op != DefaultOp::Value || def == nullptr) continue;
    if (step.generator) {
      storeInitial(applet.handlerContext(), step, def->field, 0);
    } else {
      for (int p = 0; p < ports; ++p) storeInitial(applet.handlerContext(), step, def->field, p);
    }
  }
}

void engineWriteDefaultValues(FgQeWrapperImpl& applet) {
  const AppletTables* tables = applet.definition().tables;
  if (tables == nullptr) return;
  const int ports = applet.portCount();
  for (int port = 0; port < ports; ++port) {
    for (size_t row = 0; row < tables->defaults.count; ++row) {
      const DefaultStep& step = tables->defaults.rows[row];
      if (step.generator && port != 0) continue;
      if (!step.write) continue;
      if (step.op == DefaultOp::ZeroGenRegisters) {
        applet.handlerContext().genRegisters().zeroAll();
        continue;
      }
      const ParameterDef* def = parameterOfRow(*tables, row);
      if (def == nullptr || def->set == nullptr || !parameterOnPort(*def, port)) continue;
      try {
        def->set(applet.handlerContext(), port, writtenValue(step, def->field.kind), false);
      } catch (int) {
        // a refused default keeps the value the constructor stored
      }
    }
  }
}

}  // namespace qx
