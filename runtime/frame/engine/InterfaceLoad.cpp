// The load steps of a switch between two interfaces (the trigger legacy
// mode), 1b, 3b, 6 and 7 of ConfigList.h, and what the switch says of a row.
#include <algorithm>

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
  const size_t row = facts_.rows[i].closedByRow;
  // A switch value its setter refuses leaves the port in the interface it
  // holds, and the file's values meet that one.
  if (holdsSwitchValue(row)) return !closed(i);
  return values_[row].i != k.closedAt;
}

// Steps 1a and 1b: the port keeps the switch value it holds where its setter
// refuses the file's (no number, or one its description refuses) or where
// the port holds the file's already.
bool PortLoad::holdsSwitchValue(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  return !values_[i].number || fieldNumber(field(i), context_, port_) == values_[i].i ||
         !withinDescription(context_, port_, k.id, k, values_[i]);
}

// Its setter still runs, told not to raise (the answer is known): the
// interface's gate is the setter's, which refuses after its checks.
void PortLoad::refuseClosed(size_t i) {
  const ConfigKey& k = keys_.rows[i];
  if (acceptable(i)) callSetter(i, toParam(k, values_[i]), false);
  settleReadRows(i, false);
  state_[i] |= kRefused | kClosed;
}

// Step 1b.
void PortLoad::applyFirst() {
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (!inSection(k, port_) || k.load != ConfigLoad::ApplyFirst) continue;
    if (!holdsSwitchValue(i)) {
      apply(i);
    } else if (k.switchAgain != nullptr && changesMappedValue(k.id, nullptr)) {
      // What a refused value of the file goes back to (step 6).
      beforeSwitchAgain_.assign(keys_.count, FieldSnapshot{});
      for (size_t j = 0; j < keys_.count; ++j)
        if (keptForPutBack(j)) beforeSwitchAgain_[j] = takeSnapshot(field(j), context_, port_);
      k.switchAgain(context_, port_);
    }
  }
}

// Steps 1a and 1b: an `onChangeOnly` row that the switch leaves open whose
// value the file may change (one refused by its description or by step 1a
// is no change).
inline bool PortLoad::mapsOnChange(int32_t switchId, size_t j) const {
  const ConfigKey& k = keys_.rows[j];
  return k.closedBy == switchId && k.onChangeOnly && inSection(k, port_) && !closed(j) && acceptable(j) &&
         !refusedByFile(j);
}

// Steps 1b and 1a: whether the file changes a value of such a row from what its
// field holds, or (1a) from what `stored` says it held (a row not in it holds the file's).
bool PortLoad::changesMappedValue(int32_t switchId, const StoredValues* stored) const {
  if (stored != nullptr)
    return std::any_of(stored->begin(), stored->end(), [&](const auto& s) {
      return mapsOnChange(switchId, s.first) && !sameAsKept(keys_.rows[s.first], values_[s.first], s.second);
    });
  for (size_t j = 0; j < keys_.count; ++j)
    if (mapsOnChange(switchId, j) && field(j).present() &&
        !sameAsKept(keys_.rows[j], values_[j], takeSnapshot(field(j), context_, port_)))
      return true;
  return false;
}

// Step 1a, the file's values stored (`stored`: what the fields held before):
// whether step 1b's switch-again step runs on these verdicts (a switch value
// stored is no switch again: step 1b applies it).
bool PortLoad::switchesAgain(const StoredValues& stored) const {
  if (stored.empty()) return false;  // the port holds the whole file
  for (size_t s = 0; s < keys_.count; ++s) {
    const ConfigKey& k = keys_.rows[s];
    if (k.switchAgain != nullptr && k.load == ConfigLoad::ApplyFirst && inSection(k, port_) &&
        std::none_of(stored.begin(), stored.end(), [s](const auto& held) { return held.first == s; }) &&
        holdsSwitchValue(s) && changesMappedValue(k.id, &stored))
      return true;
  }
  return false;
}

bool PortLoad::unchanged(size_t i) const {
  const ConfigKey& k = keys_.rows[i];
  return k.onChangeOnly && values_[i].number && sameAsKept(k, values_[i], before_[i]);
}

// Step 3b.
void PortLoad::putBackBeforeApply() {
  if (beforeSwitchAgain_.empty()) return;
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if (!keptForPutBack(i) || !field(i).present()) continue;
    const bool heldTime = k.onChangeOnly && k.fitsFile != nullptr && k.mapping != nullptr && !closed(i) &&
                          (refusedByFile(i) || !acceptable(i));
    const bool switchedRefused = !k.onChangeOnly && storedByReadPass(i) && (!acceptable(i) || !inValueTable(i)) &&
                                 !sameSnapshot(takeSnapshot(field(i), context_, port_), beforeSwitchAgain_[i]);
    if (!refusedByFile(i) && !heldTime && !switchedRefused) continue;
    if (k.toItsMapping != nullptr && closed(i)) {  // the legacy time's mapping, not the object's time
      k.toItsMapping(context_, port_, k.id);
      continue;
    }
    putBack(i, !k.onChangeOnly);
    if (!heldTime) continue;
    if (k.mapping->recordPutBack != nullptr) k.mapping->recordPutBack(context_, port_, k.id);
    if (!backToSwitch(i)) callSetter(i, snapshotParam(takeSnapshot(field(i), context_, port_)), false);
  }
}

// Step 6: where step 1b's switch-again step ran, the rows still refused, the
// part-way ones last; where none ran (the part-way ones end step 5), the
// closed rows whose value the ports share, which a port loaded before may
// have written.
void PortLoad::putBackStillRefused() {
  if (beforeSwitchAgain_.empty()) {
    if (sharedRefused_) putBackRefused(0, true);
    return;
  }
  putBackRefused(0);
  putBackRefused(kPartway);
}

// A time a legacy time maps onto (no row that stops part way) takes what the switch left.
void PortLoad::putBackRefused(uint8_t partway, bool sharedOnly) {
  for (size_t i = 0; i < keys_.count; ++i) {
    const ConfigKey& k = keys_.rows[i];
    if ((sharedOnly && !k.shared) || !applied(i) || !stillRefused(i) || (state_[i] & kPartway) != partway ||
        (k.takenWith != 0 && !(state_[i] & kRefusedAlone)) || !field(i).present() || (sharedOnly && !closed(i)))
      continue;
    if (k.toItsMapping != nullptr && closed(i)) {
      replay(i, before_[i]);
      continue;
    }
    putBack(i, !k.onChangeOnly);
    if (k.mapping != nullptr && k.mapping->recordPutBack != nullptr) k.mapping->recordPutBack(context_, port_, k.id);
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

// Step 7: the values put back first, then the others, each in table order.
void PortLoad::mapWhereNotHeld() {
  for (const bool putBack : {true, false})
    for (size_t i = 0; i < keys_.count; ++i) {
      const ConfigKey& k = keys_.rows[i];
      if (k.mapping == nullptr || !applied(i) || closed(i) || !field(i).present() || stillRefused(i) != putBack)
        continue;
      if (putBack ? !backToSwitch(i) : !mappingHeld(i) && !backToSwitch(i))
        callSetter(i, snapshotParam(takeSnapshot(field(i), context_, port_)), false);
      if (k.mapping->followed != nullptr) k.mapping->followed(context_, port_, k.id);
    }
}

}  // namespace configload
}  // namespace qx
