// The load rules of a switch between two interfaces (the trigger legacy
// mode): the switch applied first, the rows it leaves out of force, the rows
// of the interface in force that map their values onto those and are given
// to their setters only on a change, and what the port must hold of that
// mapping once its keys are in.  See ConfigList.h.
#include "frame/engine/PortLoad.h"

namespace qx {
namespace configload {

void PortLoad::applyFirst() {
  judgeAgainstFile();
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (!inSection(k, port_) || k.load != ConfigLoad::ApplyFirst) continue;
    const bool held = values_[i].number && fieldNumber(field(i), context_, port_) == values_[i].i;
    if (!held) {
      apply(i);
    } else if (k.whenHeld != nullptr && changesMappedValue(k.id)) {
      // What the port holds before the step is what a refused value of
      // the file goes back to: the load, not the step, is what changes it.
      heldBeforeStep_.assign(keys_.count, FieldSnapshot{});
      for (size_t j = 0; j < keys_.count; ++j)
        if (keptForPutBack(j)) heldBeforeStep_[j] = takeSnapshot(field(j), context_, port_);
      k.whenHeld(context_, port_);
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
    if (!withinDescription(context_, port_, k.id, k, values_[j], true)) continue;
    if (!sameAsKept(k, values_[j], takeSnapshot(field(j), context_, port_))) return true;
  }
  return false;
}

bool PortLoad::unchanged(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  return k.onChangeOnly && values_[i].number && sameAsKept(k, values_[i], before_[i]);
}

// Asked before anything of the port changes, with the file's values stored
// for a moment as the read pass stores them: the setters of such rows check
// against values the file sets before them, which the port may not take in
// time (a trigger rate that the widths a switch left refuse at first, and
// that a later round takes).
void PortLoad::judgeAgainstFile() {
  // Only rows the file's interface switch leaves in force are asked.
  auto asked = [&](size_t i) {
    const ConfigKey& k = keys_.rows[i];
    if (k.fitsFile == nullptr || !inSection(k, port_)) return false;
    if (k.closedBy == 0 || i >= facts_.count) return true;
    const FileValue& switchValue = values_[facts_.rows[i].closedByRow];
    return !switchValue.number || switchValue.i != k.closedAt;
  };
  bool any = false;
  for (size_t i = 0; i < keys_.count; ++i) any = any || asked(i);
  if (!any) return;
  std::vector<FieldSnapshot> held(keys_.count);
  for (size_t i = 0; i < keys_.count; ++i) {
    if (!inSection(keys_.rows[i], port_) || !stores(i)) continue;
    held[i] = takeSnapshot(field(i), context_, port_);
    if (acceptable(i)) storeValue(keys_.rows[i], field(i), values_[i], context_, port_);
  }
  refusedByFile_.assign(keys_.count, 0);
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (!asked(i) || !acceptable(i)) continue;
    if (!withinDescription(context_, port_, k.id, k, values_[i], true)) continue;
    if (!k.fitsFile(context_, port_, k.id)) refusedByFile_[i] = 1;
  }
  for (size_t i = 0; i < keys_.count; ++i)
    if (inSection(keys_.rows[i], port_) && stores(i)) restoreSnapshot(field(i), held[i], context_, port_);
}

// After the rounds of a port that an ApplyFirst row's step changed first:
// the rows still refused (those of a group went back with it) take the
// values held before the step, their setters running with them so that the
// hardware holds them again, as it did before the load.  A row given to its
// setter only on a change maps its value onto rows the file sets; its value
// alone goes back (what its mapping must hold follows, mapWhereNotHeld).
void PortLoad::restoreRefusedAfterStep() {
  if (heldBeforeStep_.empty()) return;
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (!applied(i) || k.takenWith != 0 || (state_[i] & (kRefused | kShut)) != kRefused) continue;
    if (!field(i).present()) continue;
    restoreSnapshot(field(i), putBack(i), context_, port_);
    if (!k.onChangeOnly) callSetter(i, snapshotParam(putBack(i)), false);
  }
}

// Once the port's keys are in: each row of the interface in force that maps
// its value onto rows the file sets itself (a legacy value onto the new
// trigger values) holds that mapping, or is given to its setter with the
// value it holds, in table order.  A file whose values of those rows
// disagree with it (a legacy value edited, which the object held already or
// which its switch leaves) loads as its legacy values map; so does a value
// put back after the rows it maps onto were taken, and a port whose earlier
// load failed part way.  Where the rows hold the mapping, nothing is written:
// a load of the object's own file changes nothing.
void PortLoad::mapWhereNotHeld() {
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (k.mappingHeld == nullptr || !applied(i) || closed(i) || !field(i).present()) continue;
    if (k.mappingHeld(context_, port_, k.id)) continue;
    callSetter(i, snapshotParam(takeSnapshot(field(i), context_, port_)), false);
  }
}

}  // namespace configload
}  // namespace qx
