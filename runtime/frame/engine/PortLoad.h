// The load of one port's section of a configuration file.  ConfigList.h
// numbers the steps of a load and tells each row flag's rule;
// PortLoad::run holds the steps in that order.  The engine's two load units:
//   - ConfigList.cpp: the step list, the rows of every list (values, the read
//     pass, the apply pass and its rounds, the rows read for another row's
//     setter, groups and their side state, the one put-back, the rows
//     applied last, the closing step and the unlocks), and the rows judged
//     against the state the file gives the port (`fitsFile`);
//   - InterfaceLoad.cpp: the rules of a switch between two interfaces: the
//     switch applied first and its switch-again step, the rows it leaves out
//     of force (`closedBy`) and their driver, the rows given to their setters
//     only on a change of their value, and the mapping the port must hold
//     once its keys are in.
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
// Whether the field holds what storeValue would store from the file's value.
bool holdsFileValue(const ConfigKey& k, const FieldRef& f, const FileValue& v,
                    HandlerContext& applet, int port);
FieldSnapshot takeSnapshot(const FieldRef& f, HandlerContext& applet, int port);
void restoreSnapshot(const FieldRef& f, const FieldSnapshot& s, HandlerContext& applet, int port);
// The field's value as a whole number.
int64_t fieldNumber(const FieldRef& f, HandlerContext& applet, int port);
// Whether the file's value is the one a kept field content holds (a double
// as the file writes it).
bool sameAsKept(const ConfigKey& k, const FileValue& v, const FieldSnapshot& s);
// Whether two kept field contents are the same.
bool sameSnapshot(const FieldSnapshot& a, const FieldSnapshot& b);
// Whether a number lies in what the parameter's description of the port
// allows (with `onStep`, also on an integer node's step).
bool withinDescription(HandlerContext& applet, int port, int id, const ConfigKey& k,
                       const FileValue& v, bool onStep = false);
// A kept field content as a setter's value.
ParamValue snapshotParam(const FieldSnapshot& s);
// A file value as a setter's value.
ParamValue toParam(const ConfigKey& k, const FileValue& v);

// A put-back of a load that a failing board call cut short: the setter of
// row `row` with the value it went back to, or (`sideState`) the row's group
// side state brought back.  The next load of the port runs it again first.
struct UnfinishedPutBack {
  size_t row = 0;
  bool sideState = false;
  FieldSnapshot value;
};

class PortLoad {
 public:
  // `values`: one per key of the list.
  PortLoad(FgQeWrapperImpl& applet, int port, const FileValue* values);

  // The steps of a load after the file was read (step 0), in order, for the
  // ports of `ports` (port 0 first).
  static void run(std::vector<PortLoad>& ports);

 private:
  // A row's state in this load.
  static constexpr uint8_t kPending = 1;       // stored by the read pass, setter not run yet
  static constexpr uint8_t kRefused = 2;       // its setter refused the file's value
  static constexpr uint8_t kClosed = 4;        // refused as a row of the interface not in force
  static constexpr uint8_t kRefusedAlone = 8;  // refused without its group

  // ---- the steps (ConfigList.h numbers them)
  void finishEarlierPutBacks();    // 1 (ConfigList.cpp)
  void judgeAgainstFile();         // 1a (ConfigList.cpp)
  void applyFirst();               // 1b (InterfaceLoad.cpp)
  void keepHeldValues();           // 2
  void readPass();                 // 3
  void applyPass();                // 4 and 5
  void putBackAfterSwitchAgain();  // 6 (InterfaceLoad.cpp)
  void mapWhereNotHeld();          // 7 (InterfaceLoad.cpp)
  void applyLast();                // 8
  void finish();                   // 9
  void followUnlocks();            // 10

  // ---- rows and groups (ConfigList.cpp)
  const FieldRef& field(size_t i) const;
  bool keptForPutBack(size_t i) const;
  const FieldSnapshot& heldBefore(size_t i) const;
  bool storedByReadPass(size_t i) const;
  bool applied(size_t i) const;
  bool consumer(size_t i) const;
  bool readFor(size_t r, size_t consumerRow) const;
  bool endsGroup(size_t i) const;
  bool acceptable(size_t i) const;
  bool refusedByFile(size_t i) const { return i < refusedByFile_.size() && refusedByFile_[i] != 0; }
  bool stillRefused(size_t i) const { return (state_[i] & (kRefused | kClosed)) == kRefused; }
  bool callSetter(size_t i, ParamValue value, bool needVerdict);
  void storeFileValue(size_t i);
  // Puts row `i` back to what the port held before the load, with the values
  // read for its setter; `withSetter`, its setter runs with the value put
  // back (replay), so that the hardware holds it again.
  void putBack(size_t i, bool withSetter);
  void replay(size_t i, const FieldSnapshot& value);
  void putBackReadRows(size_t consumerRow);
  void putBackRows(const std::vector<size_t>& rows);
  void settleReadRows(size_t consumerRow, bool taken);
  bool inGroup(size_t i, int32_t group) const;
  void settleGroup(size_t last);
  bool groupRefused(int32_t group) const;
  void refuse(size_t i, bool alone);
  void apply(size_t i);
  void applyRound(const std::vector<uint8_t>& round);
  size_t refusedRows(const std::vector<uint8_t>& round) const;
  void prepareRound(std::vector<uint8_t>& round);
  bool runSideStep(void (*step)(HandlerContext&, int));
  void restoreSideState(size_t i);
  // The put-backs an earlier load of the port left unfinished.
  std::vector<UnfinishedPutBack>& unfinished();

  // ---- a switch between two interfaces (InterfaceLoad.cpp)
  // Whether the interface switch applied first leaves this row's interface
  // out of force, so that its setter refuses whatever value it is given.
  bool closed(size_t i) const;
  // Whether the file's own switch value leaves the row's interface in force.
  bool inForceInFile(size_t i) const;
  // A closed row without a driver: its setter refuses whatever the file
  // holds.
  void refuseClosed(size_t i);
  // Whether the file changes a value that the interface the switch holds in
  // force maps on a change.
  bool changesMappedValue(int32_t switchId) const;
  // A row given to its setter only on a change, whose value the file leaves
  // as it was.
  bool unchanged(size_t i) const;
  // Whether the port's values hold what row `i` maps onto.
  bool mappingHeld(size_t i) const;
  // The mapping's step back to what the switch left, its code swallowed.
  bool backToSwitch(size_t i);

  FgQeWrapperImpl& applet_;
  HandlerContext& context_;
  int port_;
  TableRef<ConfigKey> keys_;
  TableRef<ConfigRowFacts> facts_;
  const FileValue* values_;
  // What the port held after step 1, and (where a switch-again step ran)
  // what it held before that step, which a refused value goes back to.
  std::vector<FieldSnapshot> before_;
  std::vector<FieldSnapshot> beforeSwitchAgain_;  // empty: no step ran
  std::vector<uint8_t> state_;  // kPending, kRefused, kClosed, kRefusedAlone
  std::vector<int32_t> refusedGroups_;  // groups with a refused row in the round
  std::vector<uint8_t> refusedByFile_;  // empty: no row asked
};

}  // namespace configload
}  // namespace qx

#endif
