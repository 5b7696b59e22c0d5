// The load rules of a switch between two interfaces (the trigger legacy
// mode): the switch applied first and its switch-again step, the rows it
// leaves out of force and their driver, the rows of the interface in force
// that map their values onto those and are given to their setters only on a
// change, the put-back after a switch-again step, and what the port must
// hold of that mapping once its keys are in.  See ConfigList.h.
#include "frame/engine/PortLoad.h"

namespace qx {
namespace configload {

bool PortLoad::closed(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  if (k.closedBy == 0 || i >= facts_.count) return false;
  const size_t row = facts_.rows[i].closedByRow;
  return fieldNumber(field(row), context_, port_) == k.closedAt;
}

bool PortLoad::inForceInFile(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  if (k.closedBy == 0 || i >= facts_.count) return true;
  const FileValue& switchValue = values_[facts_.rows[i].closedByRow];
  return !switchValue.number || switchValue.i != k.closedAt;
}

// Refused whatever the file holds; its group's other rows are still taken.
// Its setter still runs, told not to raise (the answer is known): the
// interface's gate is the setter's, which refuses after its checks.
void PortLoad::refuseClosed(size_t i) {
  const ConfigKey& k = keys_.rows[i];
  if (acceptable(i)) callSetter(i, toParam(k, values_[i]), false);
  settleReadRows(i, false);
  state_[i] |= kRefused | kClosed;
}

// Step 1b: the ApplyFirst rows (the switch) through their setters.  Where
// the port holds the file's value already, its setter would change nothing;
// there, when the file changes a value that the interface in force maps on
// a change, the row's switch-again step brings the port to what the switch
// leaves first.
void PortLoad::applyFirst() {
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (!inSection(k, port_) || k.load != ConfigLoad::ApplyFirst) continue;
    const bool held = values_[i].number && fieldNumber(field(i), context_, port_) == values_[i].i;
    if (!held) {
      apply(i);
    } else if (k.switchAgain != nullptr && changesMappedValue(k.id)) {
      // What the port holds before the step is what a refused value of
      // the file goes back to: the load, not the step, is what changes it.
      beforeSwitchAgain_.assign(keys_.count, FieldSnapshot{});
      for (size_t j = 0; j < keys_.count; ++j)
        if (keptForPutBack(j)) beforeSwitchAgain_[j] = takeSnapshot(field(j), context_, port_);
      k.switchAgain(context_, port_);
    }
  }
}

// Its mapping would run after the file's values of the rows it maps onto.
// A value its setter refuses (outside its description, or in the state the
// file gives the port) changes nothing: it goes back to what the port holds.
bool PortLoad::changesMappedValue(int32_t switchId) const {
  for (size_t j = 0; j < keys_.count; ++j) {
    const ConfigKey& k = keys_.rows[j];
    if (k.closedBy != switchId || !k.onChangeOnly || !inSection(k, port_) || closed(j)) continue;
    if (!acceptable(j) || !field(j).present() || refusedByFile(j)) continue;
    if (!sameAsKept(k, values_[j], takeSnapshot(field(j), context_, port_))) return true;
  }
  return false;
}

bool PortLoad::unchanged(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  return k.onChangeOnly && values_[i].number && sameAsKept(k, values_[i], before_[i]);
}

// Step 6, after the rounds of a port that a switch-again step changed first:
// the rows still refused that did not go back with a group take the values
// held before the step, their setters running with them so that the
// hardware holds them again, as it did before the load.  A row given to its
// setter only on a change maps its value onto rows the file sets; its value
// alone goes back (what its mapping must hold follows in step 7).
void PortLoad::putBackAfterSwitchAgain() {
  if (beforeSwitchAgain_.empty()) return;
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (!applied(i) || !stillRefused(i) || !field(i).present()) continue;
    if (k.takenWith != 0 && !(state_[i] & kRefusedAlone)) continue;
    putBack(i, !k.onChangeOnly);
  }
}

bool PortLoad::mappingHeld(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  return k.mapping->held == nullptr || k.mapping->held(context_, port_, k.id);
}

bool PortLoad::backToSwitch(size_t i) {
  const ConfigKey& k = keys_.rows[i];
  if (k.mapping->backToSwitch == nullptr) return false;
  try {
    return k.mapping->backToSwitch(context_, port_, k.id);
  } catch (int) {
    return true;  // as the setter's failure, silent
  }
}

// Step 7, once the port's keys are in: each row of the interface in force
// that maps its value onto rows the file sets itself (a legacy value onto
// the new trigger values) holds that mapping, in table order, or what the
// interface switch left where its value is the one the switch left.  Where
// the port's values hold neither (a file whose values of those rows
// disagree with it: a new value edited, or a legacy value edited that the
// object held already or which its switch leaves; a value put back after
// the rows it maps onto were taken; a port whose earlier load failed part
// way), a value not set since the switch gets back what the switch left,
// which no value of the file maps onto, and any other is given to its
// setter with the value it holds, so that the file loads as its legacy
// values map.
// Where the rows hold the mapping, nothing is written: a load of the
// object's own file changes nothing.
void PortLoad::mapWhereNotHeld() {
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (k.mapping == nullptr || !applied(i) || closed(i) || !field(i).present()) continue;
    if (mappingHeld(i) || backToSwitch(i)) continue;
    callSetter(i, snapshotParam(takeSnapshot(field(i), context_, port_)), false);
  }
}

}  // namespace configload
}  // namespace qx
