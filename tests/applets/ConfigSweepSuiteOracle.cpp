// The edited-file sweep's objects and its oracle (StateRun: the file's values
// set in the file's order, and what single sets change), and the rates at
// the boundaries of the times the loading objects hold.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ConfigSweepSuite.h"
#include "context/ErrorCodes.h"

namespace applettest {
namespace sweep {

// ================================================================ the objects and the oracle

// The saving state at a rate its own times do not fit, those times lowered
// first so that they do, as `set FG_EXPOSURE 100` then 1000 Hz in a legacy
// state at 4000 us: the period a quarter of the state's longest time at its
// divider (20 us or more in a legacy state, 2 us in the new interface, where
// an exposure or a width is at least 10 or 1 us), each time that does not
// fit it lowered to a tenth of it at its divider (in its steps, no less than
// its least), the delays before the widths a set checks them beside.  The
// times of the state's interface (the legacy ones, or the pulse-form
// generators'); none where they fit every such period.
std::vector<IdValue> unfittingSets(const SavingState& state, const Section& saved) {
  auto number = [&](const std::string& key) {
    double v = 0;
    const auto it = saved.find(key);
    return it != saved.end() && isNumber(it->second, &v) ? v : 0.0;
  };
  struct Time {
    int id;
    std::string key;
    double least, step, divider;
  };
  std::vector<Time> times;
  if (state.legacy()) {
    // The delays before the exposure.
    for (bool width : {false, true})
      for (const LegacyTime& t : kLegacyTimes)
        if (t.width == width) times.push_back({t.id, t.key, t.least, t.step, 1});
  } else {
    const int widths[] = {FG_TRIGGER_PULSEFORMGEN0_WIDTH, FG_TRIGGER_PULSEFORMGEN1_WIDTH,
                          FG_TRIGGER_PULSEFORMGEN2_WIDTH, FG_TRIGGER_PULSEFORMGEN3_WIDTH};
    const int delays[] = {FG_TRIGGER_PULSEFORMGEN0_DELAY, FG_TRIGGER_PULSEFORMGEN1_DELAY,
                          FG_TRIGGER_PULSEFORMGEN2_DELAY, FG_TRIGGER_PULSEFORMGEN3_DELAY};
    for (bool width : {false, true})
      for (int g = 0; g < 4; ++g)
        times.push_back({width ? widths[g] : delays[g], generatorKey(g, width ? "WIDTH" : "DELAY"), width ? 1.0 : 0.0,
                         1, std::max(1.0, number(generatorKey(g, "DOWNSCALE")))});
  }
  double longest = 0;
  for (const Time& t : times) longest = std::max(longest, number(t.key) / t.divider);
  const double rate = std::round(1e6 / std::max(longest / 4, state.legacy() ? 20.0 : 2.0));
  const double period = 1e6 / rate;
  if (!(period < longest)) return {};
  std::vector<IdValue> sets = state.sets;
  for (const Time& t : times)
    if (number(t.key) / t.divider >= period)
      sets.push_back({t.id, std::max(t.least, std::round(period * t.divider / 10 / t.step) * t.step)});
  sets.push_back({FG_TRIGGER_FRAMESPERSECOND, rate});
  return sets;
}

// Whether the object exists for the state.
bool StateRun::offers(Into into) const {
  const bool runsTheRestingPort = into.kind == Into::RestingPortExternal || into.kind == Into::RestingPortSoftware;
  const std::vector<IdValue> other = otherPortSets(into, state_);
  return a_.offered(objectSets(into, state_, unfitting_)) && a_.offered(other) &&
         (other.empty() || a_.applet.ports >= 2) && (into.kind != Into::Other || into.other != nullptr) &&
         (into.kind != Into::Unfitting || !unfitting_.empty()) &&
         (into.kind != Into::LongTimes || !longTimesSets(state_).empty()) &&
         (!runsTheRestingPort || (!state_.otherPort.empty() && (restsIn(state_.sets) || restsIn(state_.otherPort))));
}

// Every object the state offers and the plan names, in every other state.
std::vector<Into> StateRun::everyObject(const SweepPlan& plan) const {
  std::vector<Into> out;
  for (Into::Kind kind : kObjects) {
    std::vector<Into> of;
    if (kind != Into::Other) of.push_back(kind);
    for (const SavingState* o : others_)
      if (kind == Into::Other) of.push_back({kind, o});
    for (const Into& i : of)
      if (mentions(plan.objects, intoName(i)) && offers(i)) out.push_back(i);
  }
  return out;
}

// The objects a case is loaded into: every object, but in one other state
// the seed draws where the plan does not take every other; a case that
// covers a key (SweepCase::oneObject) one of them the seed draws.
std::vector<Into> StateRun::objects(const SweepPlan& plan, const SweepCase& c) const {
  std::vector<Into> out = everyObject(plan);
  if (plan.everyOther) return out;
  const uint64_t h = plan.draw(c.name(), port_);
  const SavingState* other = others_.empty() ? nullptr : others_[h % others_.size()];
  out.erase(std::remove_if(out.begin(), out.end(),
                           [&](const Into& i) { return i.kind == Into::Other && i.other != other; }),
            out.end());
  if (c.oneObject && !out.empty()) out = {out[(h >> 32) % out.size()]};
  return out;
}

// The object: a fresh one brought to its state (null where its sets are
// refused), the board's log cleared.
void** StateRun::start(Into into) const {
  boardsim::clearLog();
  void** cell = a_.open();
  if (*cell == nullptr) return cell;
  const bool otherFirst = into.kind == Into::Other ? into.other != nullptr && into.other->otherPortFirst
                                                   : state_.otherPortFirst;
  if (!a_.reachBoth(cell, port_, objectSets(into, state_, unfitting_), otherPortSets(into, state_), otherFirst)) {
    finish(cell);
    return nullptr;
  }
  if (into.kind == Into::LoadedUnedited) {
    EXPECT_EQ(0, a_.x.Fg_loadConfig(cell, unedited_.c_str()));
  }
  return cell;
}

// The oracle: the file's values set in the file's order on the object,
// varied as `v` says; `plain` is the unvaried run on this object, where a
// variation needs it.
SetsRun StateRun::runSets(Into into, const Variation& v, const SetsRun* plain) const {
  SetsRun run;
  run.leftOut = v.how.leaveOut;
  void** cell = start(into);
  if (cell == nullptr) return run;
  if (v.unchanged) {
    run.left = snapshot(cell);
    finish(cell);
    return run;
  }
  std::map<std::string, double> held;
  if (v.rewind) {
    for (const ConfigKey* k : keys_) held[k->key] = a_.getNumber(cell, k->id, port_);
    a_.setNumber(cell, LM, 0, port_);
    a_.setNumber(cell, LM, 1, port_);
    if (v.rateKeptFirst) keepTheObjectsRate(cell, held);
  }
  // The ApplyFirst keys of every port first, then each port's other keys,
  // port 0 first; every value given.
  std::map<const ConfigKey*, double> shortened;  // each time's value before
  for (FileOrder::Part part : {FileOrder::Part::ApplyFirst, FileOrder::Part::AfterApplyFirst}) {
    if (v.shortTimesFirst && part == FileOrder::Part::AfterApplyFirst) shortenTimes(cell, v, shortened);
    if (v.widestBoundsFirst && part == FileOrder::Part::AfterApplyFirst) widenBounds(cell);
    for (int p = 0; p < a_.applet.ports; ++p) {
      FileOrder how = p == port_ ? v.how : FileOrder{};
      how.everyValue = true;
      how.part = part;
      how.answers = p == port_ ? &run.answers : nullptr;
      how.refused = p == port_ && part == FileOrder::Part::AfterApplyFirst ? &run.refused : nullptr;
      // Given after the rounds: also after what goes back, with the times
      // the rules give.
      const bool late = how.lastGiven == FileOrder::Last::AfterTheRounds && p == port_ &&
                        part == FileOrder::Part::AfterApplyFirst;
      if (late) {
        for (const auto& [key, value] : how.given)
          if (Variation::isATime(key) && std::find(how.last.begin(), how.last.end(), key) == how.last.end())
            how.last.push_back(key);
        how.lastGiven = FileOrder::Last::Held;
      }
      a_.setInFileOrder(cell, edited_, p, how);
      if (part != FileOrder::Part::AfterApplyFirst) continue;
      if (p > port_) giveSharedAsTheFileGives(cell, p);
      // What goes back on the edited port, before the ports after it.
      if (p == port_) putBack(cell, v, plain, held, shortened, run);
      if (late) {
        how.lastGiven = FileOrder::Last::Alone;
        a_.setInFileOrder(cell, edited_, p, how);
      }
      // The port's closing steps (the shading apply), as the load runs them
      // at the end of each port.
      for (const ConfigKey& k : a_.applet.configKeys())
        if (k.load == ConfigLoad::Finish) a_.setNumber(cell, k.id, k.finishValue, p);
    }
  }
  run.left = snapshot(cell);
  finish(cell);
  return run;
}

// What sets of values, in this order, change in an object in the new
// interface at the rate, area trigger mode and dividers `file` holds (its
// times at their least), and what the last answered: measured once per
// port, values, rate, mode and dividers, and kept.
const Footprint& StateRun::footprint(const Section& file, const std::vector<KeyEdit>& sets) {
  std::string name = std::to_string(port_);
  for (const KeyEdit& e : sets) name += " " + e.key + "=" + e.value;
  for (const char* k : {"FG_TRIGGER_FRAMESPERSECOND", "FG_AREATRIGGERMODE", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE",
                        "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE",
                        "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE"})
    name += " " + (file.count(k) ? file.at(k) : "");
  auto it = footprints_.find(name);
  if (it != footprints_.end()) return it->second;
  Footprint& print = footprints_[name];
  measure(file, sets, nullptr, print);
  // One value the object held already: measured from a neighbour.
  double number = 0;
  if (sets.size() == 1 && isGiven(sets[0]) && isNumber(sets[0].value, &number))
    for (double other : {number + 1, number - 1, number * 2})
      if (print.code == 0 && print.lines.empty()) measure(file, sets, &other, print);
  return print;
}

// The port's pulse-form and legacy times at their least, each one's value
// before kept where a set of it may be refused later.
void StateRun::shortenTimes(void** cell, const Variation& v, std::map<const ConfigKey*, double>& shortened) const {
  for (const ConfigKey* k : keys_) {
    const std::string key = k->key;
    // A time not set keeps what the object held.
    if (std::find(v.how.leaveOut.begin(), v.how.leaveOut.end(), key) != v.how.leaveOut.end()) continue;
    bool width = false;
    if (generatorOf(key, &width) >= 0) shortened[k] = a_.getNumber(cell, k->id, port_);
    if (const LegacyTime* t = legacyTimeOf(key)) a_.setNumber(cell, k->id, t->least, port_);
    for (int g = 0; g < 4; ++g) {
      if (key == generatorKey(g, "DELAY")) a_.setNumber(cell, k->id, 0, port_);
      if (key == generatorKey(g, "WIDTH")) a_.setNumber(cell, k->id, 1, port_);
    }
  }
}

// From the least times, a time whose set is refused goes back to what the
// object held, where a set takes that.  After the rewind, a value that its
// set refused on the object itself too goes back to what the object held,
// and so does one that a variation leaves out as refused there, but a
// legacy value the object's values show not set since the switch, which
// comes back as the switch left it: nothing but what the switch leaves is
// put back.
void StateRun::putBack(void** cell, const Variation& v, const SetsRun* plain, std::map<std::string, double>& held,
                       const std::map<const ConfigKey*, double>& shortened, SetsRun& run) const {
  for (const auto& [k, value] : shortened) {
    if (!run.refusedToEnd(k->key) || a_.setNumber(cell, k->id, value, port_) == 0) continue;
    // A pulse-form time the object held as the design runs it, past the
    // period within half a tick, which a set of it as read refuses: as a
    // set gives it, just below the period in the same ticks.
    if (std::string(k->key).rfind("FG_TRIGGER_PULSEFORMGEN", 0) != 0) continue;
    bool width = false;
    const ConfigKey* rate = rowOfKey("FG_TRIGGER_FRAMESPERSECOND");
    const ConfigKey* divider = rowOfKey(generatorKey(generatorOf(k->key, &width), "DOWNSCALE"));
    if (rate == nullptr || divider == nullptr) continue;
    const double hz = a_.getNumber(cell, rate->id, port_);
    if (!(hz > 0)) continue;
    const double period = periodOf(hz, a_.getNumber(cell, divider->id, port_));
    const std::string below = asASetGives(value, period);
    if (!below.empty()) a_.setNumber(cell, k->id, std::strtod(below.c_str(), nullptr), port_);
  }
  if (!v.rewind || plain == nullptr) return;
  Section object;
  for (const auto& [key, value] : held) object[key] = text(value, 15);
  bool anyPutBack = false;
  for (const ConfigKey* k : keys_) {
    const bool givesWay = std::find(v.givingWay.begin(), v.givingWay.end(), k->key) != v.givingWay.end();
    if (held.count(k->key) == 0 || !(plain->refusedToEnd(k->key) || givesWay)) continue;
    if (!run.refusedToEnd(k->key) && !(run.wasLeftOut(k->key) && (!k->onChangeOnly || setSinceTheSwitch(contractFor(a_.applet), object, k->key))))
      continue;
    if (a_.setNumber(cell, k->id, held[k->key], port_) != 0)
      run.notPutBack.push_back(k->key);
    else
      anyPutBack = true;
  }
  // "The new trigger values then follow the value put back, where the rate
  // lets them": a closed row that the legacy interface drives, whose file
  // value its setter refuses and whose value as the object held it holds
  // its legacy value's mapping beside the port's values, shows that legacy
  // value set (its lines come back as the object held them,
  // linesAfterTheSwitch), and the lines that value maps follow it as its
  // set leaves them: that set given again at the value the port holds
  // (exsync's or flash's output and every camera-control line whose choice
  // names it; the trigger mode's state and signals).
  const Contract& contract = contractFor(a_.applet);
  Section now;
  for (const ConfigKey* k : keys_) now[k->key] = text(a_.getNumber(cell, k->id, port_), 15);
  for (const std::string& key : run.notPutBack) {
    const ConfigKey* legacy = rowOfKey(contract.legacyValueMappingOnto(key));
    if (legacy == nullptr || object.count(key) == 0 || !contract.drivenWhileClosed(key) ||
        std::find(v.refusedWhileClosed.begin(), v.refusedWhileClosed.end(), key) == v.refusedWhileClosed.end() ||
        !contract.legacyMapsOnto(key, now["FG_TRIGGERMODE"] == "0"))
      continue;
    Section ends = now;
    ends[key] = object[key];
    const std::vector<std::string> shown = mappingsHeld(ends);
    if (std::find(shown.begin(), shown.end(), legacy->key) == shown.end()) continue;
    if (a_.setNumber(cell, legacy->id, a_.getNumber(cell, legacy->id, port_), port_) == 0) anyPutBack = true;
  }
  // A trigger mode put back by its set writes the outputs' polarities anew,
  // while the load puts it back before the values after it: the outputs
  // the digital output drives keep the level it holds.
  for (const ConfigKey* k : keys_)
    if (anyPutBack && std::strcmp(k->key, "FG_DIGIO_OUTPUT") == 0)
      a_.setNumber(cell, k->id, a_.getNumber(cell, k->id, port_), port_);
}

// After the rewind, the rate the load keeps where the file's is refused:
// the object's ("A legacy time is judged against that rate"), reached as a
// caller's sets reach it, the legacy times the switch left lowered first
// where that rate does not let them run, so that each of the file's legacy
// times is then refused beside it as a set of it is.
void StateRun::keepTheObjectsRate(void** cell, const std::map<std::string, double>& held) const {
  const ConfigKey* rate = rowOfKey("FG_TRIGGER_FRAMESPERSECOND");
  if (rate == nullptr || held.count(rate->key) == 0) return;
  const double hz = held.at(rate->key);
  if (a_.setNumber(cell, rate->id, hz, port_) == 0) return;
  for (const ConfigKey* k : keys_)
    if (const LegacyTime* t = legacyTimeOf(k->key)) a_.setNumber(cell, k->id, t->least, port_);
  a_.setNumber(cell, rate->id, hz, port_);
}

// The values that bound others at the largest their descriptions allow:
// the camera size (the region's bound), the image generator's accuracy
// (its frequency's) and the line period (the line exposure's).
void StateRun::widenBounds(void** cell) const {
  for (int id : {FG_CAMERA_WIDTH, FG_CAMERA_HEIGHT, FG_GEN_ACCURACY, FG_LINEPERIODE}) {
    const ParameterInfoNode* node = findTreeNode(a_.x.Fg_getParameterInfo(cell, port_), id);
    if (node != nullptr && node->kind == PI_INT) a_.setNumber(cell, id, node->data.u32.max, port_);
    if (node != nullptr && node->kind == PI_DOUBLE) a_.setNumber(cell, id, node->data.dbl.max, port_);
  }
}

// A port loaded after the edited one writes what they share (the trigger
// input's debounce) last, also in the legacy interface, where "the values no
// legacy value maps onto load as the file gives them" (the trigger input's
// debounce among them), which no caller's set of that port can give: the
// sets give it through the edited port, where that is in the new interface.
void StateRun::giveSharedAsTheFileGives(void** cell, int port) const {
  const ConfigKey* debounce = rowOfKey("FG_TRIGGERIN_DEBOUNCE");
  double value = 0;
  if (debounce == nullptr || a_.getNumber(cell, LM, port) != 1 || a_.getNumber(cell, LM, port_) != 0) return;
  const Section section = sectionValues(frametest::readFile(edited_), port);
  if (section.count(debounce->key) != 0 && isNumber(section.at(debounce->key), &value))
    a_.setNumber(cell, debounce->id, value, port_);
}

// The ports loaded after this one write what they share with it (the
// trigger input's debounce) last.
void StateRun::setLaterPorts(void** cell) const {
  for (int p = port_ + 1; p < a_.applet.ports; ++p) {
    FileOrder how;
    how.everyValue = true;
    a_.setInFileOrder(cell, edited_, p, how);
    giveSharedAsTheFileGives(cell, p);
  }
}

// From `from` (a value the first key is set to first, where the object
// holds the value already), the keys set to their values.
void StateRun::measure(const Section& file, const std::vector<KeyEdit>& sets, const double* from,
                       Footprint& print) const {
  print.lines.clear();
  void** scratch = a_.open();
  // The file's rate and the other generators' dividers, from the least
  // times.
  for (const ConfigKey* r : keys_) {
    const std::string other = r->key;
    bool width = false;
    if (generatorOf(other, &width) >= 0 && other.rfind("FG_TRIGGER_PULSEFORMGEN", 0) == 0)
      a_.setNumber(scratch, r->id, width ? 1 : 0, port_);
  }
  for (const ConfigKey* r : keys_) {
    const std::string other = r->key;
    double v = 0;
    const bool divider = other.size() > 10 && other.compare(other.size() - 10, 10, "_DOWNSCALE") == 0 &&
                         other.rfind("FG_TRIGGER_PULSEFORMGEN", 0) == 0;
    bool measured = false;
    for (const KeyEdit& e : sets) measured = measured || e.key == other;
    if ((divider || other == "FG_TRIGGER_FRAMESPERSECOND") && !measured && file.count(other) &&
        isNumber(file.at(other), &v))
      a_.setNumber(scratch, r->id, v, port_);
  }
  // The area trigger mode the port runs in.
  double mode = 0;
  if (file.count("FG_AREATRIGGERMODE") && isNumber(file.at("FG_AREATRIGGERMODE"), &mode))
    a_.setNumber(scratch, FG_AREATRIGGERMODE, mode, port_);
  if (from != nullptr) a_.setNumber(scratch, rowOfKey(sets[0].key)->id, *from, port_);
  // Of several values, one the object holds already is measured from a
  // neighbour.
  for (size_t i = 0; sets.size() > 1 && i < sets.size(); ++i) {
    double v = 0;
    if (!isGiven(sets[i]) || !isNumber(sets[i].value, &v)) continue;
    const ConfigKey* k = rowOfKey(sets[i].key);
    if (a_.getNumber(scratch, k->id, port_) != v) continue;
    if (a_.setNumber(scratch, k->id, v + 1, port_) != 0) a_.setNumber(scratch, k->id, v - 1, port_);
  }
  setLaterPorts(scratch);
  const Snapshot base = snapshot(scratch);
  for (const KeyEdit& e : sets) {
    double number = 0;
    const ConfigKey* k = rowOfKey(e.key);
    print.code = isGiven(e) && isNumber(e.value, &number) ? a_.setNumber(scratch, k->id, number, port_)
                                                           : SetAnswer::kNoNumber;
    // A time past the period that the design runs in the ticks of one
    // just below it: what a set of that one leaves.
    bool width = false;
    const int g = generatorOf(e.key, &width);
    if (print.code == kErrTriggerTiming && g >= 0) {
      const ConfigKey* divider = rowOfKey(generatorKey(g, "DOWNSCALE"));
      const double period = periodOf(a_.getNumber(scratch, FG_TRIGGER_FRAMESPERSECOND, port_),
                                     divider != nullptr ? a_.getNumber(scratch, divider->id, port_) : 1);
      const std::string below = asASetGives(number, period);
      if (!below.empty()) print.code = a_.setNumber(scratch, k->id, std::strtod(below.c_str(), nullptr), port_);
    }
  }
  setLaterPorts(scratch);
  const Snapshot s = snapshot(scratch);
  for (size_t i = 0; i < s.lines.size() && i < base.lines.size(); ++i)
    if (s.lines[i] != base.lines[i]) print.lines[i] = s.lines[i];
  finish(scratch);
}

// ================================================================ the boundary rates

// The times an object's lines hold, as its getters answer them: the legacy
// exposure and delays (on generators 0, 0 and 1, as they map) and the widths
// and delays of pulse-form generators 0-3, each above 0, with its
// generator's divider.
std::vector<HeldTime> heldTimes(const View& v, const Snapshot& s, int port) {
  auto number = [&](const std::string& key, double* out) {
    const size_t line = v.getterLine(port, key);
    return line < s.lines.size() && isNumber(s.lines[line], out);
  };
  std::vector<std::string> keys = {"FG_EXPOSURE", "FG_EXSYNCDELAY", "FG_STROBEPULSEDELAY"};
  for (int g = 0; g < 4; ++g)
    for (const char* field : {"WIDTH", "DELAY"}) keys.push_back(generatorKey(g, field));
  std::vector<HeldTime> out;
  for (const std::string& key : keys) {
    bool width = false;
    double t = 0, d = 1;
    if (!number(key, &t) || !(t > 0)) continue;
    if (!number(generatorKey(generatorOf(key, &width), "DOWNSCALE"), &d)) d = 1;
    out.push_back({t, std::max(1.0, d), key});
  }
  return out;
}

// The rates at which a time fills its generator's period (the rate's period
// times the divider), and those at a period one tick (16 ns) shorter and
// longer.
void ratesAt(const HeldTime& t, std::vector<double>& out) {
  for (double ticks : {0.0, -1.0, 1.0})
    if (const double period = t.micros + ticks / kTicksPerUs; period > 0) out.push_back(1e6 * t.divider / period);
}

// The boundary rates of a saving state's file on its port, from the objects
// themselves: every object the state offers started and its times read
// (whatever objects the plan names, so that the values, and so the cases,
// stay the same).  The short lists take the rates at which the two times
// held by the most objects fill the period.
Boundaries boundariesOf(const StateRun& run, const SweepPlan& plan) {
  SweepPlan every = plan;
  every.objects.clear();
  std::map<std::string, std::pair<int, HeldTime>> held;  // by the time's period, in 12 digits
  for (const Into& into : run.everyObject(every)) {
    void** cell = run.start(into);
    if (cell == nullptr) continue;
    const Snapshot s = run.snapshot(cell);
    run.finish(cell);
    std::set<std::string> seen;
    for (const HeldTime& t : heldTimes(run.view(), s, run.port())) {
      const std::string period = text(t.micros / t.divider, 12);
      if (!seen.insert(period).second) continue;
      ++held.emplace(period, std::make_pair(0, t)).first->second.first;
    }
  }
  Boundaries b;
  std::vector<std::pair<int, HeldTime>> byCount;
  for (const auto& [period, entry] : held) {
    ratesAt(entry.second, b.rates);
    byCount.push_back(entry);
  }
  std::stable_sort(byCount.begin(), byCount.end(),
                   [](const auto& a, const auto& c) { return a.first > c.first; });
  for (size_t i = 0; i < byCount.size() && i < 2; ++i)
    b.shortRates.push_back(1e6 * byCount[i].second.divider / byCount[i].second.micros);
  return b;
}

}  // namespace sweep
}  // namespace applettest
