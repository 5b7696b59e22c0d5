// The load of one port's section of a configuration file: PortLoad::run
// holds the steps ConfigList.h numbers and whose rules it tells.  Its members
// are in two files:
//   - ConfigList.cpp: steps 1 to 5 but 1b and 3b, and 8 to 10; the rows,
//     groups and their side state, the one put-back and its replay (also
//     step 1's, from the object's load record), and the setter call, which
//     opens a closed row's setter with its driver;
//   - InterfaceLoad.cpp: steps 1b, 3b, 6 and 7, and what a row's interface
//     switch says of it (closed, in force in the file, unchanged).
#ifndef QX_FRAME_ENGINE_PORT_LOAD_H
#define QX_FRAME_ENGINE_PORT_LOAD_H

#include <cstdint>
#include <string>
#include <vector>

#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/ParameterTable.h"
#include "frame/engine/PutBack.h"
#include "params/LoadTiming.h"

namespace qx {
namespace configload {

// A value as the file holds it.
struct FileValue {
  int32_t i = 0;
  double d = 0.0;
  std::string text;
  bool number = true;  // false: not a whole number (step 0)
};

TableRef<ConfigKey> keysOf(const FgQeWrapperImpl& applet);
// The parameter row of key `i` (resolved when the tables were collected).
const ParameterDef* parameterOf(const FgQeWrapperImpl& applet, size_t i);
extern const FieldRef kNoField;
inline const FieldRef& fieldOf(const ParameterDef* def) { return def != nullptr ? def->field : kNoField; }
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
// The field's value as a whole number (the switch and unlock values).
int64_t fieldNumber(const FieldRef& f, HandlerContext& applet, int port);
// Whether the file's value is the one a kept field content holds (a double
// as the file writes it).
bool sameAsKept(const ConfigKey& k, const FileValue& v, const FieldSnapshot& s);
// Whether two kept field contents are the same.
bool sameSnapshot(const FieldSnapshot& a, const FieldSnapshot& b);
// Whether a number lies in what the parameter's description of the port
// allows (with `onStep`, also on an integer node's step from its minimum).
bool withinDescription(HandlerContext& applet, int port, int id, const ConfigKey& k,
                       const FileValue& v, bool onStep = false);
// The same against a node found already (null: none, the value is taken).
bool withinNode(const ParameterInfoNode* node, const ConfigKey& k, const FileValue& v, bool onStep = false);
// A kept field content as a setter's value.
ParamValue snapshotParam(const FieldSnapshot& s);
// A file value as a setter's value.
ParamValue toParam(const ConfigKey& k, const FileValue& v);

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
  static constexpr uint8_t kTaken = 16;        // its setter took the file's value in this round
  static constexpr uint8_t kPartway = 32;      // an ApplyOnly setter refused a value its checks passed

  // ---- the steps (ConfigList.h numbers them)
  void finishEarlierPutBacks();    // 1
  void judgeAgainstFile();         // 1a
  void applyFirst();               // 1b
  void keepHeldValues();           // 2
  void readPass();                 // 3a
  void putBackBeforeApply();       // 3b
  void applyPass();                // 4 and 5
  void putBackStillRefused();      // 6
  void mapWhereNotHeld();          // 7
  void applyLast();                // 8
  void finish();                   // 9
  void followUnlocks();            // 10
  // 1a: its verdicts (what `keep` noted for the judges, the rows refused by the file, empty
  // where no row is asked, and whether `keep` could not read the design), the rows it judges
  struct Verdicts { LoadTiming timing; std::vector<uint8_t> refused; bool unjudged = false; };
  Verdicts judge(size_t first, bool rewound) const;  // `rewound`: as from what the switch leaves
  bool judged(size_t i) const {
    const ConfigKey& k = keys_.rows[i];
    return k.fitsFile != nullptr && inSection(k, port_) && (k.drive != nullptr || inForceInFile(i));
  }

  // ---- rows and groups (ConfigList.cpp)
  const FieldRef& field(size_t i) const { return fieldOf(i < parameters_.count ? parameters_.rows[i] : nullptr); }
  bool keptForPutBack(size_t i) const;  // kept in step 2
  const FieldSnapshot& heldBefore(size_t i) const;  // what a refused row goes back to
  bool storedByReadPass(size_t i) const;
  bool applied(size_t i) const;  // given to its setter in steps 4 to 8
  bool consumer(size_t i) const;  // Read rows are read for its setter
  bool readFor(size_t r, size_t consumerRow) const;
  bool endsGroup(size_t i) const;  // the last row of its group in the section
  bool acceptable(size_t i) const;
  // An enum value among its entries, a double within its limits.
  bool inValueTable(size_t i) const;
  bool refusedByFile(size_t i) const { return i < verdicts_.refused.size() && verdicts_.refused[i] != 0; }
  bool stillRefused(size_t i) const { return (state_[i] & (kRefused | kClosed)) == kRefused; }
  bool callSetter(size_t i, ParamValue value, bool needVerdict, int* code = nullptr);
  bool readPassStores(size_t i) const;  // the row's file value, where the load may take it
  void storeFileValue(size_t i);  // as the read pass does, where the load may take it
  bool fitsFileGroup(size_t i);   // `besideFileGroup` (true: nothing to ask)
  // Row `i` back to what the port held before the load, with the values read
  // for its setter; `withSetter`, its setter runs with the value put back.
  // How a setter took a value put back: the field holds it; its setter
  // refused it (the port keeps what it holds); or a board call failed part
  // way, or the field holds something else, which the port still owes.
  enum class Replay { Done, Refused, Owed };
  // `note`: one owed is noted for the next load.
  Replay putBack(size_t i, bool withSetter, bool note = true);
  Replay replay(size_t i, const FieldSnapshot& value, bool note = true);
  void putBackReadRows(size_t consumerRow);
  void putBackRows(const std::vector<size_t>& rows);
  void settleReadRows(size_t consumerRow, bool taken);
  bool inGroup(size_t i, int32_t group) const;
  void settleGroup(size_t last);
  std::vector<size_t> timesBesideGroup(const std::vector<size_t>& rows, bool taken);
  bool groupRefused(int32_t group) const;
  void refuse(size_t i, bool alone);  // with its group, or alone
  void apply(size_t i);
  void applyRound(const std::vector<uint8_t>& round);
  size_t refusedRows(const std::vector<uint8_t>& round) const;
  void prepareRound(std::vector<uint8_t>& round);
  void retakeTimesTheGroupLetsRun();  // the end of step 5
  // 6, the end of 5: those refused alone, by their kPartway bit (`sharedOnly`:
  // only the rows whose value the ports share)
  void putBackRefused(uint8_t partway, bool sharedOnly = false);
  bool runSideStep(void (*step)(HandlerContext&, int));
  void restoreSideState(size_t i);
  // The put-backs an earlier load of the port left unfinished.
  std::vector<UnfinishedPutBack>& unfinished();

  // ---- a switch between two interfaces (InterfaceLoad.cpp)
  bool closed(size_t i) const;         // by the port's switch value
  bool inForceInFile(size_t i) const;  // by the file's switch value
  bool holdsSwitchValue(size_t i) const;  // 1a, 1b: the port keeps the switch value it holds
  void refuseClosed(size_t i);         // a closed row without a driver
  bool mapsOnChange(int32_t switchId, size_t j) const;  // 1a, 1b
  using StoredValues = std::vector<std::pair<size_t, FieldSnapshot>>;  // 1a: the fields' values before the file's
  bool changesMappedValue(int32_t switchId, const StoredValues* stored) const;  // 1b, 1a
  bool switchesAgain(const StoredValues& stored) const;  // 1a
  bool unchanged(size_t i) const;  // an `onChangeOnly` row the file leaves as it was
  bool mappingHeld(size_t i) const;
  bool backToSwitch(size_t i);  // its code swallowed

  FgQeWrapperImpl& applet_;
  HandlerContext& context_;
  int port_;
  TableRef<ConfigKey> keys_;
  TableRef<ConfigRowFacts> facts_;
  TableRef<const ParameterDef*> parameters_;  // the parameter row of each key
  const FileValue* values_;
  // What the port held after step 1, and (where a switch-again step ran)
  // what it held before that step, which a refused value goes back to.
  std::vector<FieldSnapshot> before_;
  std::vector<FieldSnapshot> beforeSwitchAgain_;  // empty: no step ran
  std::vector<uint8_t> state_;  // kPending, kRefused, kClosed, kRefusedAlone, kTaken, kPartway
  std::vector<int32_t> refusedGroups_;  // groups with a refused row in the round
  Verdicts verdicts_;                   // 1a
  bool partway_ = false;                // a row was marked kPartway
  bool sharedRefused_ = false;          // a `shared` row was refused
};

}  // namespace configload
}  // namespace qx

#endif
