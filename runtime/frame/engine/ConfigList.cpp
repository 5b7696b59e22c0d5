// The table-driven configuration save and load lists.
#include "frame/engine/ConfigList.h"

#include <cstring>
#include <vector>

#include "describe/Fg_ConfigFileParser.h"
#include "frame/AppletDefinition.h"
#include "frame/FgQeWrapperImpl.h"
#include "frame/engine/AppletTables.h"
#include "frame/engine/ParameterTable.h"

namespace qx {

namespace {

// Text values pass through a buffer of this many characters on both sides.
constexpr size_t kTextBuffer = 1024;

TableRef<ConfigKey> keysOf(const FgQeWrapperImpl& applet) {
  const AppletTables* tables = applet.definition().tables;
  return tables != nullptr ? tables->configKeys : TableRef<ConfigKey>{};
}

// The parameter row of key `i` (resolved when the tables were collected).
const ParameterDef* parameterOf(const FgQeWrapperImpl& applet, size_t i) {
  const AppletTables* tables = applet.definition().tables;
  if (tables == nullptr || i >= tables->configParameters.size()) return nullptr;
  return tables->configParameters[i];
}

const FieldRef kNoField{};

const FieldRef& fieldOf(const ParameterDef* def) { return def != nullptr ? def->field : kNoField; }

bool inSection(const ConfigKey& k, int port) {
  return k.load != ConfigLoad::Finish && k.key != nullptr && (!k.port0Only || port == 0);
}

// A value as the file holds it.
struct FileValue {
  int32_t i = 0;
  double d = 0.0;
  std::string text;
};

// The content of a value-block field, kept to put it back.
struct FieldSnapshot {
  FieldKind type = FieldKind::None;
  int32_t i = 0;
  uint32_t u = 0;
  double d = 0.0;
  std::string text;
};

FieldSnapshot takeSnapshot(const FieldRef& f, FgQeWrapperImpl& applet, int port) {
  FieldSnapshot s;
  if (!f.present()) return s;
  s.type = f.kind;
  switch (f.kind) {
    case FieldKind::I32: s.i = *f.i32(applet, port); break;
    case FieldKind::U32: s.u = *f.u32(applet, port); break;
    case FieldKind::F64: s.d = *f.f64(applet, port); break;
    case FieldKind::Text: s.text = *f.text(applet, port); break;
    case FieldKind::None: break;
  }
  return s;
}

void restoreSnapshot(const FieldRef& f, const FieldSnapshot& s, FgQeWrapperImpl& applet,
                     int port) {
  if (!f.present()) return;
  switch (f.kind) {
    case FieldKind::I32: *f.i32(applet, port) = s.i; break;
    case FieldKind::U32: *f.u32(applet, port) = s.u; break;
    case FieldKind::F64: *f.f64(applet, port) = s.d; break;
    case FieldKind::Text: *f.text(applet, port) = s.text; break;
    case FieldKind::None: break;
  }
}

// Stores a file value in the field without a setter.
void storeValue(const ConfigKey& k, const FieldRef& f, const FileValue& v,
                FgQeWrapperImpl& applet, int port) {
  if (!f.present()) return;
  switch (f.kind) {
    case FieldKind::I32: *f.i32(applet, port) = v.i; break;
    case FieldKind::U32: *f.u32(applet, port) = static_cast<uint32_t>(v.i); break;
    case FieldKind::F64:
      *f.f64(applet, port) = k.format == ConfigFormat::Double ? v.d : static_cast<double>(v.i);
      break;
    case FieldKind::Text: *f.text(applet, port) = v.text; break;
    case FieldKind::None: break;
  }
}

// Reads the key from the port's section; false when it cannot be read.
bool readValue(const ConfigKey& k, Fg_ConfigFileParser& parser, int port, FileValue& out) {
  switch (k.format) {
    case ConfigFormat::Integer:
      return parser.parsePortIntKey(port, k.key, &out.i) == 0;
    case ConfigFormat::Double:
      return parser.parsePortDoubleKey(port, k.key, &out.d) == 0;
    case ConfigFormat::Text: {
      std::vector<char> buffer(kTextBuffer, '\0');
      if (parser.parsePortKey(port, k.key, buffer.data()) != 0) return false;
      buffer.back() = '\0';
      out.text = buffer.data();  // up to the first NUL
      return true;
    }
    case ConfigFormat::None:
      break;
  }
  return false;
}

ParamValue toParam(const ConfigKey& k, const FileValue& v) {
  switch (k.format) {
    case ConfigFormat::Double: return ParamValue::ofDouble(v.d);
    case ConfigFormat::Text: return ParamValue::ofPointer(v.text.c_str());
    case ConfigFormat::Integer:
    case ConfigFormat::None: break;
  }
  return ParamValue::ofInt(v.i);
}

// Writes one key line; false when the value could not be taken or written.
bool saveKey(const ConfigKey& k, const ParameterDef* def, FgQeWrapperImpl& applet, int port,
             Fg_ConfigFileParser& parser) {
  const FieldRef& f = fieldOf(def);
  const Getter getter = def != nullptr ? def->get : nullptr;
  switch (k.format) {
    case ConfigFormat::Integer: {
      int32_t value = 0;
      if (k.saveFromGetter && getter != nullptr) {
        getter(applet, port, &value);
      } else if (f.present() && f.kind == FieldKind::I32) {
        value = *f.i32(applet, port);
      } else if (f.present() && f.kind == FieldKind::U32) {
        value = static_cast<int32_t>(*f.u32(applet, port));
      } else {
        return false;
      }
      return parser.writeConfigFileIntKey(k.key, value) == 0;
    }
    case ConfigFormat::Double: {
      double value = 0.0;
      if (k.saveFromGetter && getter != nullptr) {
        getter(applet, port, &value);
      } else if (f.present() && f.kind == FieldKind::F64) {
        value = *f.f64(applet, port);
      } else {
        return false;
      }
      return parser.wrtiteConfigFileDoubleKey(k.key, value) == 0;
    }
    case ConfigFormat::Text: {
      // Texts are always taken from the value block: a text getter has no
      // buffer length.  At most 1023 characters are written.
      if (!f.present() || f.kind != FieldKind::Text) return false;
      const std::string& stored = *f.text(applet, port);
      char buffer[kTextBuffer];
      const size_t n = stored.size() < kTextBuffer - 1 ? stored.size() : kTextBuffer - 1;
      std::memcpy(buffer, stored.data(), n);
      buffer[n] = '\0';
      return parser.writeConfigFile(k.key, buffer) == 0;
    }
    case ConfigFormat::None:
      break;
  }
  return false;
}

// Load of one port.  See ConfigList.h for the order of the steps.
class PortLoad {
 public:
  PortLoad(FgQeWrapperImpl& applet, Fg_ConfigFileParser& parser, int port)
      : applet_(applet), parser_(parser), port_(port), keys_(keysOf(applet)),
        before_(keys_.count), pending_(keys_.count, false) {}

  bool run() {
    // Values before the load, to put back what the hardware does not take.
    for (size_t i = 0; i < keys_.count; ++i) {
      const ConfigKey& k = keys_.rows[i];
      if (inSection(k, port_) && stores(i)) before_[i] = takeSnapshot(field(i), applet_, port_);
    }

    // Read pass.
    for (size_t i = 0; i < keys_.count; ++i) {
      const ConfigKey& k = keys_.rows[i];
      if (!inSection(k, port_) || !stores(i)) continue;
      FileValue v;
      if (!readValue(k, parser_, port_, v)) return abandon();
      storeValue(k, field(i), v, applet_, port_);
      pending_[i] = true;
    }

    // The keys that decide which other setters are in force come first.
    for (size_t i = 0; i < keys_.count; ++i) {
      const ConfigKey& k = keys_.rows[i];
      if (inSection(k, port_) && k.load == ConfigLoad::ApplyFirst && !apply(i)) return abandon();
    }
    for (size_t i = 0; i < keys_.count; ++i) {
      const ConfigKey& k = keys_.rows[i];
      if (!inSection(k, port_)) continue;
      if ((k.load == ConfigLoad::ReadApply || k.load == ConfigLoad::ApplyOnly) && !apply(i)) {
        return abandon();
      }
    }
    for (size_t i = 0; i < keys_.count; ++i) {
      const ConfigKey& k = keys_.rows[i];
      if (k.load == ConfigLoad::Finish) {
        const bool taken = callSetter(i, ParamValue::ofInt(k.finishValue), isConsumer(k));
        settleConsumed(k.id, taken);
      }
    }
    return true;
  }

 private:
  const FieldRef& field(size_t i) const { return fieldOf(parameterOf(applet_, i)); }

  bool stores(size_t i) const {
    const ConfigKey& k = keys_.rows[i];
    return (k.load == ConfigLoad::ReadApply || k.load == ConfigLoad::Read) && field(i).present();
  }

  // Whether Read rows depend on this row's setter.
  bool isConsumer(const ConfigKey& k) const {
    for (const ConfigKey& other : keys_) {
      if (other.load == ConfigLoad::Read && other.appliedBy != 0 && other.appliedBy == k.id) {
        return true;
      }
    }
    return false;
  }

  // Runs a setter without letting a code out.  A setter whose refusal must
  // be known (it takes other rows' values into effect) reports it through
  // its code, which is caught here; every other setter is called with
  // throwOnError false.  Answers whether the value was taken, as far as known.
  bool callSetter(size_t i, ParamValue value, bool needVerdict) {
    const ParameterDef* def = parameterOf(applet_, i);
    if (def == nullptr || def->set == nullptr) return false;
    if (!needVerdict) {
      def->set(applet_, port_, value, false);
      return true;
    }
    try {
      def->set(applet_, port_, value, true);
      return true;
    } catch (int) {
      return false;
    }
  }

  // Read rows used by the setter of `consumerId` are settled: kept when it
  // took them, put back otherwise.
  void settleConsumed(int32_t consumerId, bool taken) {
    for (size_t i = 0; i < keys_.count; ++i) {
      const ConfigKey& k = keys_.rows[i];
      if (!pending_[i] || k.load != ConfigLoad::Read || k.appliedBy != consumerId) continue;
      if (!taken) restoreSnapshot(field(i), before_[i], applet_, port_);
      pending_[i] = false;
    }
  }

  // Apply step of one key; false when the key cannot be read.
  bool apply(size_t i) {
    const ConfigKey& k = keys_.rows[i];
    FileValue v;
    if (!readValue(k, parser_, port_, v)) return false;
    if (pending_[i]) {
      // The setter sees the value held before the load as its old value, so
      // a refusal leaves that value in the field.
      restoreSnapshot(field(i), before_[i], applet_, port_);
      pending_[i] = false;
    }
    const bool consumer = isConsumer(k);
    const bool taken = callSetter(i, toParam(k, v), consumer);
    if (consumer) settleConsumed(k.id, taken);
    return true;
  }

  // The load ends early: values read but not applied are put back.
  bool abandon() {
    for (size_t i = 0; i < keys_.count; ++i) {
      if (pending_[i]) restoreSnapshot(field(i), before_[i], applet_, port_);
      pending_[i] = false;
    }
    return false;
  }

  FgQeWrapperImpl& applet_;
  Fg_ConfigFileParser& parser_;
  int port_;
  TableRef<ConfigKey> keys_;
  std::vector<FieldSnapshot> before_;
  std::vector<bool> pending_;  // stored by the read pass, setter not run yet
};

}  // namespace

int engineConfigKeyCount(const FgQeWrapperImpl& applet, int port) {
  int n = 0;
  for (const ConfigKey& k : keysOf(applet)) {
    if (inSection(k, port)) ++n;
  }
  return n;
}

void engineSaveParameterValues(FgQeWrapperImpl& applet, Fg_ConfigFileParser& parser) {
  const TableRef<ConfigKey> keys = keysOf(applet);
  for (int port = 0; port < applet.portCount(); ++port) {
    parser.writePortSection(port);
    for (size_t i = 0; i < keys.count; ++i) {
      const ConfigKey& k = keys.rows[i];
      if (!inSection(k, port)) continue;
      try {
        (void)saveKey(k, parameterOf(applet, i), applet, port, parser);  // a key that fails is left out
      } catch (int) {
        // The value could not be taken (a design read failed): left out.
      }
    }
  }
}

bool engineLoadParameterValues(FgQeWrapperImpl& applet, Fg_ConfigFileParser& parser) {
  for (int port = 0; port < applet.portCount(); ++port) {
    PortLoad load(applet, parser, port);
    if (!load.run()) return false;
  }
  return true;
}

}  // namespace qx
