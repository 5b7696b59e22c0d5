// The load of one port's section of a configuration file (see ConfigList.h
// for the order of its steps).  Shared by the engine's two load units: the
// rows and groups of every list (ConfigList.cpp), and the rules of a switch
// between two interfaces (InterfaceLoad.cpp: the rows an ApplyFirst row
// leaves out of force, the rows given to their setters only on a change, and
// what the port must hold of their mapping once its keys are in).
#ifndef QX_FRAME_ENGINE_PORT_LOAD_H
#define QX_FRAME_ENGINE_PORT_LOAD_H

#include <cstdint>
#include <string>
#include <vector>

#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/ParameterTable.h"

namespace qx {
namespace configload {

// A value as the file holds it.
struct FileValue {
  int32_t i = 0;
  double d = 0.0;
  std::string text;
  // False for a number with anything but white space around it ("2048px",
  // "2,5"), or none at all: the load refuses it like a setter would.
  bool number = true;
};

// The content of a value-block field, kept to put it back.
struct FieldSnapshot {
  FieldKind type = FieldKind::None;
  int32_t i = 0;
  uint32_t u = 0;
  double d = 0.0;
  std::string text;
};

TableRef<ConfigKey> keysOf(const FgQeWrapperImpl& applet);
// The parameter row of key `i` (resolved when the tables were collected).
const ParameterDef* parameterOf(const FgQeWrapperImpl& applet, size_t i);
const FieldRef& fieldOf(const ParameterDef* def);
// Whether a key is in a port's section.
bool inSection(const ConfigKey& k, int port);
// Stores a file value in the field without a setter.
void storeValue(const ConfigKey& k, const FieldRef& f, const FileValue& v, HandlerContext& applet,
                int port);
FieldSnapshot takeSnapshot(const FieldRef& f, HandlerContext& applet, int port);
void restoreSnapshot(const FieldRef& f, const FieldSnapshot& s, HandlerContext& applet, int port);
// The field's value as a whole number.
int64_t fieldNumber(const FieldRef& f, HandlerContext& applet, int port);
// Whether the file's value is the one a kept field content holds (a double
// as the file writes it).
bool sameAsKept(const ConfigKey& k, const FileValue& v, const FieldSnapshot& s);
// Whether a number lies in what the parameter's description of the port
// allows (with `onStep`, also on an integer node's step).
bool withinDescription(HandlerContext& applet, int port, int id, const ConfigKey& k,
                       const FileValue& v, bool onStep = false);
// A kept field content as a setter's value.
ParamValue snapshotParam(const FieldSnapshot& s);

class PortLoad {
 public:
  // `values`: one per key of the list.
  PortLoad(FgQeWrapperImpl& applet, int port, const FileValue* values);

  // Step 1: the keys that decide which other setters are in force.
  void applyFirst();
  // Steps 2 to 7.
  void run();

 private:
  static constexpr uint8_t kPending = 1;  // stored by the read pass, setter not run yet
  static constexpr uint8_t kRefused = 2;  // its setter refused the file's value
  static constexpr uint8_t kShut = 4;     // refused as a row of the interface not in force
  static constexpr uint8_t kAlone = 8;    // refused without its group

  // ---- rows and groups (ConfigList.cpp)
  const FieldRef& field(size_t i) const;
  bool keptForPutBack(size_t i) const;
  const FieldSnapshot& putBack(size_t i) const;
  bool stores(size_t i) const;
  bool applied(size_t i) const;
  bool consumer(size_t i) const;
  bool endsGroup(size_t i) const;
  bool acceptable(size_t i) const;
  bool callSetter(size_t i, ParamValue value, bool needVerdict);
  void settleConsumed(int32_t consumerId, bool taken);
  void restoreConsumed(int32_t consumerId);
  bool inGroup(size_t i, int32_t group) const;
  void settleGroup(size_t last);
  bool groupRefused(int32_t group) const;
  void refuse(size_t i, bool alone);
  void apply(size_t i);
  void applyRound(const std::vector<uint8_t>& round);
  size_t refusedRows(const std::vector<uint8_t>& round) const;
  void prepareRound(std::vector<uint8_t>& round);
  void store(size_t i);
  void applyLast();
  void keepSideStates();
  void runSideStep(void (*step)(HandlerContext&, int));

  // Whether the interface switch applied first leaves this row's interface
  // out of force, so that its setter refuses whatever value it is given.
  bool closed(size_t i) const;

  // ---- a switch between two interfaces (InterfaceLoad.cpp)
  // Whether the file changes a value that the interface the switch holds in
  // force maps on a change.
  bool changesMappedValue(int32_t switchId) const;
  // A row given to its setter only on a change, whose value the file leaves
  // as it was.
  bool unchanged(size_t i) const;
  // Rows whose setter would refuse the file's value in the state the file
  // gives the port (`fitsFile`), asked before anything changes.
  void judgeAgainstFile();
  bool refusedByFile(size_t i) const { return i < refusedByFile_.size() && refusedByFile_[i] != 0; }
  void restoreRefusedAfterStep();
  // Rows whose mapping the port's values do not hold go to their setters.
  void mapWhereNotHeld();

  FgQeWrapperImpl& applet_;
  HandlerContext& context_;
  int port_;
  TableRef<ConfigKey> keys_;
  TableRef<ConfigRowFacts> facts_;
  const FileValue* values_;
  std::vector<FieldSnapshot> before_;
  // The values held before an ApplyFirst row's step (empty: no step ran).
  std::vector<FieldSnapshot> heldBeforeStep_;
  std::vector<uint8_t> state_;  // kPending, kRefused, kShut, kAlone
  std::vector<int32_t> refusedGroups_;  // groups with a refused row
  std::vector<uint8_t> refusedByFile_;  // empty: no row asked
};

}  // namespace configload
}  // namespace qx

#endif
