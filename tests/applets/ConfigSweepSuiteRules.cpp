// The edited-file sweep's named rules, each quoting the README sentence that
// states it, and the matcher that tries them on a load that differs from
// the oracle's sets.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ConfigSweepSuite.h"
#include "context/ErrorCodes.h"

namespace applettest {
namespace sweep {

// ================================================================ the named rules

bool required(Says s) { return s == Says::Gives || s == Says::GivesForARefusal; }

namespace {

void noVariation(const CaseFacts&, Variation&) {}
void noLines(const CaseFacts&, const SetsRun&, std::map<size_t, std::string>&) {}

// The file's value of an integer key that its parameter's type cannot carry.
bool outsideItsType(const CaseFacts& f) {
  for (const KeyEdit& e : f.c.edits) {
    int64_t v = 0;
    if (wholeNumber(f.file, e.key, &v) && (v < INT32_MIN || v > INT32_MAX)) return true;
  }
  return false;
}

std::set<std::string> groupsRefused(const CaseFacts& f);

std::vector<std::pair<std::string, std::string>> dividersOfRefusedPhases(const CaseFacts& f);

// "Each check divides by the divider the load keeps: the file's, or the
// object's where its setter refuses the file's": the file's section with
// each generator's divider that its setter refuses, or that a refused phase
// takes back, as the object held it.
Section dividersKept(const CaseFacts& f) {
  Section kept = f.file;
  for (int g = 0; g < 4; ++g) {
    const std::string divider = generatorKey(g, "DOWNSCALE");
    if (kept.count(divider) != 0 && f.refusedBySets(divider)) kept[divider] = f.held(f.before, divider);
  }
  for (const auto& [divider, phase] : dividersOfRefusedPhases(f))
    if (kept.count(divider) != 0) kept[divider] = f.held(f.before, divider);
  return kept;
}

// A legacy file into a legacy object that holds one of the file's legacy
// values that `counts` otherwise (numbers in 12 digits).
template <typename Counts>
bool changesALegacyValue(const CaseFacts& f, Counts counts) {
  for (const ConfigKey* k : f.keys) {
    double a = 0;
    if (!f.contract.onChangeOnly(k->key) || f.file.count(k->key) == 0 || !counts(k->key) ||
        !isNumber(f.file.at(k->key), &a))
      continue;
    if (text(a, 12) != text(std::strtod(f.held(f.before, k->key).c_str(), nullptr), 12)) return true;
  }
  return false;
}

// Such a value but the exposure, not one its set refused: the load first
// brings the port to what the switch leaves, where every width that is not
// the exposure's mapping shows what the switch left.
bool changesALegacyValueOtherThanTheExposure(const CaseFacts& f) {
  if (!f.legacyFile() || !f.legacyObject()) return false;
  return changesALegacyValue(
      f, [&](const std::string& key) { return key != "FG_EXPOSURE" && !f.refusedBySets(key); });
}

// "a legacy value not set since the switch leaves what the switch left (the
// widths of pulse-form generators 1 to 3 at 4 us beside the exposure of 4000
// us ...)": where the file holds the exposure and every width as the switch
// left them, and the exposure fits the file's rate on generator 0, where it
// stands, it does not stand in the places of generators 1 to 3, which hold
// their own widths (one that does not fit is refused, and the object's comes
// back with its mapping).  A width of the file that the load does not take
// (outside its limits or past the file's period, "a new value of the file
// that disagrees with it goes back to that") shows what the switch left.
bool exposureAsTheSwitchLeftIt(const CaseFacts& f, const std::string& key, int g) {
  const Section kept = dividersKept(f);
  if (key != "FG_EXPOSURE" || g == 0 || f.file.count(key) == 0 || f.file.at(key) != "4000" ||
      !(4000 < periodOf(kept, 0)))
    return false;
  bool mapped = true;
  bool asSwitched = true;
  for (int w = 0; w < 4; ++w) {
    double t = 0;
    const std::string width = generatorKey(w, "WIDTH");
    const bool number = isNumber(f.file.count(width) ? f.file.at(width) : "", &t);
    const bool taken = number && t >= 1 && t <= 6.8e7 && against(t, periodOf(kept, w)) != AtPeriod::Past;
    mapped = mapped && number && ticksOf(t) == ticksOf(4000);
    asSwitched = asSwitched && (!taken || ticksOf(t) == ticksOf(w == 0 ? 4000 : 4));
  }
  return !mapped && (asSwitched || changesALegacyValueOtherThanTheExposure(f));
}

// The file's pulse-form times at the tick bound of the periods `rates` give
// (the rate and dividers), each as a set leaves it beside that rate.
void fileTimesAtTheBound(const CaseFacts& f, const Section& rates, std::map<std::string, std::string>& given) {
  for (int g = 0; g < 4; ++g)
    for (const char* field : {"WIDTH", "DELAY"}) {
      const std::string key = generatorKey(g, field);
      double t = 0;
      if (!isNumber(f.file.count(key) ? f.file.at(key) : "", &t)) continue;
      const double period = periodOf(rates, g);
      if (against(t, period) != AtPeriod::AtTheBound) continue;
      const std::string set = asASetGives(t, period);
      if (!set.empty()) given[key] = t < period ? f.file.at(key) : set;
    }
}

// The pulse-form times of the file that the design runs past the period,
// within half a tick of it, where the sets met a refusal by timing, or where
// a refused trigger group of a new-interface file puts its rate back (the
// times then meet that rate): times a set can leave there, given after the
// port's other values (each set checks the other times as the design runs
// them), a time at or past the period as one just below it that runs the
// same ticks.
std::map<std::string, std::string> timesASetCanLeave(const CaseFacts& f, const Variation* varied = nullptr) {
  std::map<std::string, std::string> given;
  bool timing = false;
  for (const SetAnswer& a : f.sets.answers)
    timing = timing || a.code == kErrTriggerTiming || a.code == kErrTriggerDownscale;
  const std::string rate = "FG_TRIGGER_FRAMESPERSECOND";
  const bool groupBack = !f.legacyFile() && groupsRefused(f).count(f.contract.group(rate)) != 0;
  if (!timing && !groupBack) return given;
  // The period of the rate and dividers the port keeps: the object's where
  // the file's is no number or one outside its range; and where no time of
  // the file lies at the tick bound of that period, the rate the sets left
  // where they refused the file's to the end (its times do not let it run
  // beside the times the object holds, so the port keeps the object's rate,
  // and the bound is that rate's).
  Section kept = f.file;
  for (int g = -1; g < 4; ++g) {
    const std::string key = g < 0 ? "FG_TRIGGER_FRAMESPERSECOND" : generatorKey(g, "DOWNSCALE");
    if (kept.count(key) != 0 && (f.sets.answered(key, kErrRange) || f.sets.answered(key, SetAnswer::kNoNumber)))
      kept[key] = f.held(f.sets.left, key);
    // A variation that leaves the rate or a divider out keeps the object's.
    if (varied != nullptr && kept.count(key) != 0 &&
        std::find(varied->how.leaveOut.begin(), varied->how.leaveOut.end(), key) != varied->how.leaveOut.end())
      kept[key] = f.held(f.before, key);
  }
  const auto atTheBound = [&](const Section& rates) { fileTimesAtTheBound(f, rates, given); };
  if (timing) atTheBound(kept);
  // The rate in the file's 12 digits: where the port keeps the file's rate, a
  // time at the bound of a rate just below it that the file writes alike is
  // one sets leave beside it, through that rate given in more digits first
  // (39999.99999998 Hz takes a delay of 25 us, 1563 ticks, and is written as
  // 40000): the rate comes with the times, its getter as the file writes it.
  double fileRate = 0;
  if (timing && given.empty() && kept.count(rate) != 0 && kept.at(rate) == f.file.at(rate) &&
      isNumber(f.file.at(rate), &fileRate) && fileRate > 0) {
    Section below = kept;
    below[rate] = text(fileRate * (1 - 4e-13), 17);
    atTheBound(below);
    if (!given.empty()) given[rate] = below[rate];
  }
  if (timing && given.empty() && kept.count(rate) != 0 && f.sets.refusedToEnd(rate)) {
    kept[rate] = f.held(f.sets.left, rate);
    atTheBound(kept);
  }
  // "Where a refused trigger group leaves a width or delay that its rate put
  // back does not let run, that time goes back too": the bound is that of
  // the rate and dividers the object held.  Those are the ones the port
  // keeps, also where the file's times lie at the bound of its rate,
  // which goes back with the group (widths of 4 us at 250000 Hz beside a
  // delay of 1000 us at the 1000 Hz and divider 1 put back): their times at
  // that bound come too.
  if (groupBack) {
    const bool none = given.empty();
    std::map<std::string, std::string> back;
    for (int g = -1; g < 4; ++g) {
      const std::string key = g < 0 ? rate : generatorKey(g, "DOWNSCALE");
      if (kept.count(key) != 0) kept[key] = f.held(f.before, key);
    }
    fileTimesAtTheBound(f, kept, back);
    // The time that goes back comes back as the object held it, which may
    // lie at the bound of that rate: a set gives it just below the period,
    // after the file's other time of its generator, which stays (a width of
    // 100 us back to 30.304 us at 33000 Hz beside a delay of 25 us).
    if (none && back.empty())
      for (int g = 0; g < 4; ++g)
        for (const char* field : {"WIDTH", "DELAY"}) {
          const std::string key = generatorKey(g, field);
          double t = 0;
          const double period = periodOf(kept, g);
          if (f.file.count(key) == 0 || (isNumber(f.file.at(key), &t) && against(t, period) != AtPeriod::Past))
            continue;
          const double held = std::strtod(f.held(f.before, key).c_str(), nullptr);
          if (against(held, period) != AtPeriod::AtTheBound) continue;
          const std::string set = asASetGives(held, period);
          if (!set.empty()) back[key] = set;
        }
    given.insert(back.begin(), back.end());
  }
  return given;
}

// The pulse-form times of the file at the tick bound of the rate the sets
// left where they refused the file's to the end (the object's, or what a
// refused group puts back), which the file's rate in the file's own times'
// places would leave otherwise: those a set can leave beside that rate.
std::map<std::string, std::string> timesASetCanLeaveBesideTheRateLeft(const CaseFacts& f) {
  std::map<std::string, std::string> given;
  const std::string rate = "FG_TRIGGER_FRAMESPERSECOND";
  if (f.file.count(rate) == 0 || !f.sets.refusedToEnd(rate)) return given;
  Section kept = f.file;
  kept[rate] = f.held(f.sets.left, rate);
  fileTimesAtTheBound(f, kept, given);
  return given;
}

// The pulse-form times of the file that its rate does not let run (past the
// period by half a tick or more), or that their setters refuse, where the
// time the object held lets the rate run: those give way to the rate, back to
// what the object held, as a set can give that.
std::map<std::string, std::string> timesGivingWay(const CaseFacts& f) {
  std::map<std::string, std::string> given;
  double rate = 0;
  if (!isNumber(f.file.count("FG_TRIGGER_FRAMESPERSECOND") ? f.file.at("FG_TRIGGER_FRAMESPERSECOND") : "", &rate) ||
      !(rate > 0))
    return given;
  for (int g = 0; g < 4; ++g)
    for (const char* field : {"WIDTH", "DELAY"}) {
      const std::string key = generatorKey(g, field);
      double t = 0;
      const bool number = isNumber(f.file.count(key) ? f.file.at(key) : "", &t);
      const double period = periodOf(f.file, g);
      if (number && !asASetGives(t, period).empty() && !f.refusedBySets(key)) continue;
      const std::string held = asASetGives(std::strtod(f.held(f.before, key).c_str(), nullptr), period);
      if (!held.empty()) given[key] = held;
    }
  return given;
}

// A new trigger key of a legacy file that no legacy value maps onto: one the
// legacy interface drives while closed, not in the mapping.
bool unmappedNewKey(const CaseFacts& f, const std::string& key) {
  // Free run as the port runs it: the file's mode, or the one the object
  // keeps where the file's is refused.
  const bool freeRun = f.held(f.sets.left, "FG_TRIGGERMODE") == "0";
  return f.closedDriven(key) && !f.contract.legacyMapsOnto(key, freeRun);
}

}  // namespace

// The lines of the new trigger values of a legacy file that no legacy value
// maps onto and that the sets leave otherwise: each holds what a set of the
// file's value gives it in a fresh object (its getter and design values, and
// the limits of the nodes it sets, whose access is the interface's as the sets
// leave it); but the outputs the digital output drives, which take its level,
// outputs 0 and 1 and the camera-control lines, which carry the legacy
// values' mappings, a resting port's outputs, whose selects are only stored,
// and the generator's minimum period.
// Whether there are any (the queue's registers then follow the mode,
// queueFollowsTheMode).
bool unmappedLinesAsTheFileGives(const CaseFacts& f, const SetsRun& run, std::map<size_t, std::string>& lines) {
  const Snapshot& varied = run.left;
  // Measured together: a queue switched on in external mode sets lines
  // that neither value sets alone.
  std::vector<KeyEdit> sets;
  for (const ConfigKey* k : f.keys)
    if (unmappedNewKey(f, k->key) && !run.wasLeftOut(k->key) && !f.holdsFileValue(varied, k->key))
      sets.push_back({k->key, f.file.at(k->key)});
  if (sets.empty()) return false;
  // "Each check divides by the divider the load keeps: the file's, or the
  // object's where its setter refuses the file's": a generator's divider the
  // variation leaves out (a refused phase takes it back) as the load keeps
  // it, before the values checked against it: the object's, or the switch's
  // 1 where the file switches the interface.
  for (int g = 3; g >= 0; --g) {
    const std::string divider = generatorKey(g, "DOWNSCALE");
    if (run.wasLeftOut(divider) && f.file.count(divider) != 0)
      sets.insert(sets.begin(), KeyEdit{divider, f.legacyObject() ? f.held(f.before, divider) : "1"});
  }
  {
    for (const auto& [line, value] : f.footprintAt(sets, varied).lines) {
      const std::string& label = f.view.labels[line];
      if (label.find("TriggerOutput_Select3_") != std::string::npos ||
          label.find("TriggerOutput_Select7_") != std::string::npos)
        continue;
      // Outputs 0 and 1 and the camera-control lines carry what flash,
      // exsync and the line choices map onto them.
      if (label.find("_TriggerOutput_Select0_") != std::string::npos ||
          label.find("_TriggerOutput_Select1_") != std::string::npos ||
          label.find("_CameraControl_Select") != std::string::npos)
        continue;
      if (label.find("_TriggerOutput_Select") != std::string::npos && f.held(varied, "FG_TRIGGERSTATE") == "1")
        continue;
      // The generator's minimum period follows the rate and the interface
      // (the legacy free run runs the shortest), not the key.
      if (label.find("_Generator_MinimumPeriod") != std::string::npos) continue;
      if (label.rfind("node ", 0) != 0 || line >= varied.lines.size()) {
        lines[line] = value;
        continue;
      }
      const std::string& held = varied.lines[line];
      const size_t a = held.find(' ', 7), b = value.find(' ', 7);
      lines[line] = held.substr(0, a) + (b == std::string::npos ? "" : value.substr(b));
    }
  }
  return true;
}

// The queue's registers follow the area trigger mode and the queue mode the
// port ends with, whichever of them was set last: in a mode fed by the queue,
// on or off as the queue mode says.  Asked once the rules' lines are in (a
// mode refused after the rewind goes back to the object's).
void queueFollowsTheMode(const CaseFacts& f, const SetsRun& run, std::map<size_t, std::string>& lines) {
  const Snapshot& varied = run.left;
  auto ends = [&](const std::string& key) {
    const size_t line = f.view.getterLine(f.port, key);
    const auto it = lines.find(line);
    return it != lines.end() ? it->second : f.held(varied, key);
  };
  const std::string mode = ends("FG_AREATRIGGERMODE"), queue = ends("FG_TRIGGERQUEUE_MODE");
  if (mode != "2" && mode != "3" && mode != "4") return;
  const size_t enabled = f.triggerLine("Generators_Queue_QueueEnabled_Select"),
               full = f.triggerLine("Generators_Queue_QueueFullValue_Number");
  if (enabled != SIZE_MAX) lines[enabled] = queue == "1" ? "1" : "0";
  if (full != SIZE_MAX) lines[full] = queue == "1" ? "2040" : "1";
}

namespace {

// The idle level of an output select: high (inverted) for Vcc and the
// inverted sources.
const char* idleLevel(int code) { return (code >= 5 && code <= 9) || code == 11 ? "1" : "0"; }

// "A load that brings a port to rest (one that was not resting in the file's
// trigger mode before, or a legacy port that the load maps anew)": the load
// leaves the port resting, and it did not rest in the file's trigger mode
// before (or its section of the file is legacy).
bool broughtToRest(const CaseFacts& f, int port) {
  if (f.heldOn(f.loaded, port, "FG_TRIGGERSTATE") != "1") return false;
  const bool restedInMode = f.heldOn(f.before, port, "FG_TRIGGERSTATE") == "1" &&
                            f.heldOn(f.before, port, "FG_AREATRIGGERMODE") == f.heldOn(f.loaded, port, "FG_AREATRIGGERMODE");
  return f.legacyFileOn(port) || !restedInMode;
}

// The bit of FG_DIGIO_OUTPUT that drives a camera's output (-1: none):
// "output 3 of both cameras, or outputs 3 and 7 of a single camera" (the
// last of its outputs: the second bit's, where it has fewer).
int digitalOutputBit(int ports, int outputs, int camera, int output) {
  if (ports >= 2) return output == 3 ? camera : -1;
  return output == outputs - 1 ? 1 : output == 3 ? 0 : -1;
}

// After the rewind: a value refused on the object itself too
// goes back to what the object held, also where no caller's set can give it
// (a new trigger value, closed in the legacy interface): its lines hold what
// they held before the load.
void linesAfterTheSwitch(const CaseFacts& f, const SetsRun& run, std::map<size_t, std::string>& lines) {
  for (const std::string& key : run.notPutBack) {
    // A closed row that a legacy value maps stays at what the object held
    // only where that holds the legacy value's mapping as the sets leave the
    // legacy values; elsewhere it ends as the legacy value maps it, or as the
    // switch left it.
    if (f.closedDriven(key) && !unmappedNewKey(f, key)) {
      const std::string legacy = f.contract.legacyValueMappingOnto(key);
      Section ends = f.sectionOf(run.left);
      ends[key] = f.held(f.before, key);
      const std::vector<std::string> held = mappingsHeld(ends);
      if (legacy.empty() || std::find(held.begin(), held.end(), legacy) == held.end()) continue;
    }
    if (!f.refusedBySets(key) || f.file.count(key) == 0 || f.file.at(key) == f.held(f.before, key)) continue;
    // A value the later sets brought back to what the object held (a trigger
    // state that a trigger mode's set made active again) is back: the lines
    // it shares with them hold what those sets gave.
    if (f.held(run.left, key) == f.held(f.before, key)) continue;
    std::set<size_t> reached = {f.view.getterLine(f.port, key)};
    for (const std::string& value : {f.held(f.before, key), f.file.count(key) ? f.file.at(key) : ""})
      if (isNumber(value))
        for (const auto& [line, ignored] : f.footprint(key, value)) reached.insert(line);
    // The generator's minimum period follows the state the load leaves (the
    // legacy free run runs the shortest), not the key, and so do the limits
    // and access of the nodes.
    for (size_t line : reached)
      if (line < f.before.lines.size() && f.view.labels[line].find("_Generator_MinimumPeriod") == std::string::npos &&
          f.view.labels[line].rfind("node ", 0) != 0)
        lines[line] = f.before.lines[line];
  }
}

// The file's values stand where the switch leaves a legacy value (not set
// since the switch) that the object holds as set: the trigger mode (free run
// in Sync Stop), exsync and flash off (outputs 1 and 0 at 7 and 6), the
// camera-control line 0 (at 6).
bool fileAtTheSwitchWhereTheObjectIsNot(const CaseFacts& f) {
  auto file = [&](const std::string& key, const std::string& value) {
    return f.file.count(key) != 0 && f.file.at(key) == value;
  };
  for (const Contract::SwitchLeaves& l : f.contract.switchLeaves) {
    if (l.value == "5") continue;  // lines 1 to 3: also their choice's mapping, which counts as set
    if (file(l.legacy, l.value) && file(l.key, l.holds) &&
        !(f.held(f.before, l.key) == l.holds && (l.legacy != "FG_TRIGGERMODE" || f.held(f.before, l.legacy) == l.value)))
      return true;
  }
  return false;
}

// Whether a row is closed in the file's interface (no member of its group
// there).
bool closedInFile(const CaseFacts& f, const ConfigKey& k) { return f.contract.closedIn(k.key, f.legacyFile()); }

// The groups of the section one of whose rows in force in the file's
// interface the sets refused to the end.
std::set<std::string> groupsRefused(const CaseFacts& f) {
  std::set<std::string> groups;
  for (const ConfigKey& k : f.sectionKeys)
    if (k.key != nullptr && !f.contract.group(k.key).empty() && !closedInFile(f, k) && f.sets.refusedToEnd(k.key))
      groups.insert(f.contract.group(k.key));
  return groups;
}

// The groups of groupsRefused that go back together, as README's sentence
// has it: a group with another value in force in the file's interface (a
// legacy port's rate, the one trigger value open there, goes back alone), in
// a file that loads (one holding a number outside its type is refused whole).
std::set<std::string> groupsTakenBack(const CaseFacts& f) {
  std::set<std::string> groups;
  if (outsideItsType(f)) return groups;
  std::map<std::string, int> inForce;
  for (const ConfigKey& k : f.sectionKeys)
    if (k.key != nullptr && !f.contract.group(k.key).empty() && f.file.count(k.key) != 0 && !closedInFile(f, k))
      ++inForce[f.contract.group(k.key)];
  for (const std::string& g : groupsRefused(f))
    if (inForce[g] >= 2) groups.insert(g);
  return groups;
}

// The groups of groupsRefused whose values refused to the end were refused
// by the timing alone, every answer of theirs a timing refusal.
std::set<std::string> groupsRefusedByTimingAlone(const CaseFacts& f) {
  std::set<std::string> groups = groupsRefused(f);
  for (const ConfigKey& k : f.sectionKeys) {
    if (k.key == nullptr || groups.count(f.contract.group(k.key)) == 0 || !f.sets.refusedToEnd(k.key)) continue;
    for (const SetAnswer& a : f.sets.answers)
      if (a.key == k.key && a.code != 0 && a.code != kErrTriggerTiming) groups.erase(f.contract.group(k.key));
  }
  return groups;
}

// In a legacy file, the dividers (the trigger input's, the pulse-form
// generators') whose phase its setter refuses beside the file's divider, as
// the new interface sets them: key of the divider, key of its phase.
std::vector<std::pair<std::string, std::string>> dividersOfRefusedPhases(const CaseFacts& f) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (!f.legacyFile()) return pairs;
  std::vector<std::pair<std::string, std::string>> all = {{"FG_TRIGGERIN_DOWNSCALE", "FG_TRIGGERIN_DOWNSCALE_PHASE"}};
  for (int g = 0; g < 4; ++g) all.push_back({generatorKey(g, "DOWNSCALE"), generatorKey(g, "DOWNSCALE_PHASE")});
  for (const auto& [divider, phase] : all) {
    if (f.file.count(divider) == 0 || f.file.count(phase) == 0 || !f.closedDriven(phase)) continue;
    if (!isNumber(f.file.at(phase))) {
      pairs.push_back({divider, phase});
      continue;
    }
    if (f.footprintOfSets({{divider, f.file.at(divider)}, {phase, f.file.at(phase)}}).code != 0)
      pairs.push_back({divider, phase});
  }
  return pairs;
}

}  // namespace

// The file's rate and dividers as the load keeps them for its checks ("Each
// check divides by the divider the load keeps: the file's, or the object's
// where its setter refuses the file's"): in a legacy file a divider whose
// phase its setter refuses (dividersOfRefusedPhases) goes back with it, to
// the object's, or to the switch's 1 where the file switches the interface.
Section dividersTheLoadKeeps(const CaseFacts& f) {
  Section kept = f.file;
  for (const auto& [divider, phase] : dividersOfRefusedPhases(f))
    kept[divider] = f.legacyObject() ? f.held(f.before, divider) : "1";
  return kept;
}

namespace {

// In a legacy file whose sets the timing refused (a legacy time's, or the
// rate's beside it) where the object's dividers differ from the file's that
// the load keeps, the legacy times that those dividers of their generators,
// as the new interface sets them, let run: each with the sets that give its
// pulse-form times at those dividers.
std::vector<std::pair<std::string, std::vector<KeyEdit>>> legacyTimesAtTheFilesDividers(const CaseFacts& f) {
  std::vector<std::pair<std::string, std::vector<KeyEdit>>> times;
  if (!f.legacyFile()) return times;
  const Section kept = dividersTheLoadKeeps(f);
  for (const Contract::Mapping* t : f.contract.legacyTimes()) {
    const std::string& key = t->legacy;
    if (f.file.count(key) == 0 || !(f.sets.answered(key, kErrTriggerTiming) ||
                                    f.sets.answered("FG_TRIGGER_FRAMESPERSECOND", kErrTriggerTiming)))
      continue;
    std::vector<KeyEdit> sets;
    bool otherDivider = false;
    for (const std::string& time : t->onto) {
      bool width = false;
      if (exposureAsTheSwitchLeftIt(f, key, generatorOf(time, &width))) continue;
      const std::string divider = generatorKey(generatorOf(time, &width), "DOWNSCALE");
      if (f.file.count(divider) == 0 || kept.at(divider) != f.file.at(divider)) continue;
      otherDivider = otherDivider || f.file.at(divider) != f.held(f.before, divider);
      sets.push_back({divider, f.file.at(divider)});
      sets.push_back({time, f.file.at(key)});
    }
    if (otherDivider && f.footprintOfSets(sets).code == 0) times.push_back({key, sets});
  }
  return times;
}

// The times a set can leave past the period given as a set can give them:
// just below the period, in the same ticks, and after the port's other values
// (a set checks a time against the others as the design runs them).
void timesASetCanLeaveLast(const CaseFacts& f, Variation& v, bool atTheValuesKept = false) {
  for (const auto& [key, value] : timesASetCanLeave(f, atTheValuesKept ? &v : nullptr)) {
    v.how.given[key] = value;
    // A rate given in more digits than the file's keeps its place.
    if (key != "FG_TRIGGER_FRAMESPERSECOND") v.how.last.push_back(key);
  }
}

// Where those sets give the rate in more digits than the file's, its getter
// answers the file's value (the design runs the same period).
void theRateAsTheFileWritesIt(const CaseFacts& f, const SetsRun&, std::map<size_t, std::string>& lines) {
  const std::string rate = "FG_TRIGGER_FRAMESPERSECOND";
  const size_t line = f.view.getterLine(f.port, rate);
  if (line != SIZE_MAX && timesASetCanLeave(f).count(rate) != 0) lines[line] = text(numberOf(f.file, rate, 0), 15);
}

// A pulse-form time of the file past the period of the file's rate and the
// divider the load keeps by half a tick or more (in a legacy file also a
// legacy time, in each place it maps onto).
bool rateAndATimeCannotStand(const CaseFacts& f) {
  double rate = 0;
  if (!isNumber(f.file.count("FG_TRIGGER_FRAMESPERSECOND") ? f.file.at("FG_TRIGGER_FRAMESPERSECOND") : "", &rate) ||
      !(rate > 0))
    return false;
  const Section kept = dividersTheLoadKeeps(f);
  const auto past = [&](const std::string& key, const std::string& place) {
    double t = 0;
    bool width = false;
    return isNumber(f.file.count(key) ? f.file.at(key) : "", &t) &&
           against(t, periodOf(kept, generatorOf(place, &width))) == AtPeriod::Past;
  };
  for (int g = 0; g < 4; ++g)
    for (const char* field : {"WIDTH", "DELAY"})
      if (past(generatorKey(g, field), generatorKey(g, field))) return true;
  if (f.legacyFile())
    for (const Contract::Mapping* t : f.contract.legacyTimes())
      for (const std::string& place : t->onto) {
        bool width = false;
        if (!exposureAsTheSwitchLeftIt(f, t->legacy, generatorOf(place, &width)) && past(t->legacy, place)) return true;
      }
  return false;
}

// In a legacy file, the legacy times that the file's rate does not let run
// (at the dividers the load keeps, in one of the places they map onto: the
// exposure, which a set takes exactly, not below the period; a delay past it
// by half a tick or more; or refused by their setters) where the times the
// object held in those places let it run: "A legacy time is such a time
// too", which gives way, back to what the object held.
std::vector<std::string> legacyTimesGivingWay(const CaseFacts& f) {
  std::vector<std::string> keys;
  double rate = 0;
  if (!f.legacyFile() ||
      !isNumber(f.file.count("FG_TRIGGER_FRAMESPERSECOND") ? f.file.at("FG_TRIGGER_FRAMESPERSECOND") : "", &rate) ||
      !(rate > 0))
    return keys;
  const Section kept = dividersTheLoadKeeps(f);
  for (const Contract::Mapping* t : f.contract.legacyTimes()) {
    if (f.file.count(t->legacy) == 0) continue;
    double value = 0;
    const bool number = isNumber(f.file.at(t->legacy), &value);
    bool past = !number || f.refusedBySets(t->legacy), heldRuns = true;
    for (const std::string& place : t->onto) {
      bool width = false;
      const int g = generatorOf(place, &width);
      if (exposureAsTheSwitchLeftIt(f, t->legacy, g)) continue;
      const double period = periodOf(kept, g);
      past = past || (number && (t->time->width ? !(value < period) : against(value, period) == AtPeriod::Past));
      heldRuns = heldRuns && against(std::strtod(f.held(f.before, place).c_str(), nullptr), period) != AtPeriod::Past;
    }
    if (past && heldRuns) keys.push_back(t->legacy);
  }
  return keys;
}

// In a legacy file into a legacy object at another rate, the legacy times
// beside which the file's rate does not run, so that the rate the load keeps
// is the one the object held.  "In a port of the legacy interface that time
// is the legacy time that maps onto it": the file's as its setter takes it,
// or the object's where its setter refuses it (it "goes back alone"); and "a
// time that does not fit the file's rate gives way to the one the object
// holds there": a legacy time that the file's rate does not let run in one
// of its places at the dividers the load keeps ("a legacy time as a set takes it,
// unrounded, against the rate in the file's 12 digits": the exposure below
// the period, a delay below it or at it in 12 digits), or that its setter's
// limits refuse, where the time the object held in that place (as the
// design runs it: a width below the period, a delay within half a tick of
// it) does not let it run either.
std::vector<std::string> legacyTimesKeepingTheObjectsRate(const CaseFacts& f) {
  std::vector<std::string> keys;
  const std::string rate = "FG_TRIGGER_FRAMESPERSECOND";
  double hz = 0;
  if (!f.legacyFile() || !f.legacyObject() || !isNumber(f.file.count(rate) ? f.file.at(rate) : "", &hz) ||
      !(hz > 0) || text(hz, 12) == text(std::strtod(f.held(f.before, rate).c_str(), nullptr), 12))
    return keys;
  const Section kept = dividersKept(f);
  for (const Contract::Mapping* t : f.contract.legacyTimes()) {
    if (f.file.count(t->legacy) == 0) continue;
    double value = 0;
    const bool taken = isNumber(f.file.at(t->legacy), &value) &&
                       !(f.sets.refusedToEnd(t->legacy) && !f.sets.answered(t->legacy, kErrTriggerTiming));
    for (const std::string& place : t->onto) {
      bool width = false;
      const int g = generatorOf(place, &width);
      const double period = periodOf(kept, g);
      if (exposureAsTheSwitchLeftIt(f, t->legacy, g)) continue;
      if (taken && (value < period || (!t->time->width && text(value, 12) == text(period, 12)))) continue;
      const double held = std::strtod(f.held(f.before, place).c_str(), nullptr);
      if (t->time->width ? !(held < period) : against(held, period) == AtPeriod::Past) {
        keys.push_back(t->legacy);
        break;
      }
    }
  }
  return keys;
}

// The sets reach the file's values from the least times, the file's times and
// rate then given again: a mode change or a divider that the held times keep
// a set from taking, one taken first lets those times follow (the legacy
// times in a legacy port).
void fromTheLeastTimes(const CaseFacts& f, Variation& v) {
  v.shortTimesFirst = true;
  if (f.legacyFile()) {
    for (const Contract::Mapping* t : f.contract.legacyTimes()) v.how.always.push_back(t->legacy);
  } else {
    for (int g = 0; g < 4; ++g)
      for (const char* field : {"WIDTH", "DELAY"}) v.how.always.push_back(generatorKey(g, field));
  }
  v.how.always.push_back("FG_TRIGGER_FRAMESPERSECOND");
}

// The legacy delays of a legacy file at the period of the file's rate (times
// the divider the load keeps of the generator each maps onto) in the file's
// 12 digits, where the sets of the delay or of the rate met a refusal by
// timing.
std::vector<std::string> legacyDelaysAtThePeriod(const CaseFacts& f) {
  std::vector<std::string> at;
  if (!f.legacyFile()) return at;
  const Section kept = dividersTheLoadKeeps(f);
  for (const LegacyTime& t : kLegacyTimes) {
    if (t.width) continue;
    const std::string key = t.key;
    const int g = t.firstGenerator;
    double d = 0;
    if (!isNumber(f.file.count(key) ? f.file.at(key) : "", &d) ||
        !(f.sets.answered(key, kErrTriggerTiming) || f.sets.answered("FG_TRIGGER_FRAMESPERSECOND", kErrTriggerTiming)))
      continue;
    if (text(d, 12) == text(periodOf(kept, g), 12)) at.push_back(key);
  }
  return at;
}

// The port switched out of the legacy interface and back in first; the
// file's new trigger values that the legacy interface closes and that their
// setters refuse, which go back to what the object held, named (their
// mappings follow them there, StateRun::putBack).
void rewound(const CaseFacts& f, Variation& v) {
  v.rewind = true;
  for (const ConfigKey* k : f.keys)
    if (f.closedDriven(k->key) && f.file.count(k->key) != 0 && f.refusedBySets(k->key))
      v.refusedWhileClosed.push_back(k->key);
}

// A legacy file into a legacy object that holds one of the file's legacy
// values otherwise (numbers in 12 digits), not one its set refused (a legacy
// time the sets refused by timing beside the object's dividers that the
// file's let run is not refused: "Each check divides by the divider the load
// keeps"): the port is first brought to what the switch leaves.
bool changesALegacyValueHeld(const CaseFacts& f) {
  if (!f.legacyFile() || !f.legacyObject()) return false;
  const auto atTheFilesDividers = legacyTimesAtTheFilesDividers(f);
  const auto fitsThere = [&](const std::string& key) {
    return std::any_of(atTheFilesDividers.begin(), atTheFilesDividers.end(),
                       [&](const auto& t) { return t.first == key; });
  };
  return changesALegacyValue(f, [&](const std::string& key) { return !f.refusedBySets(key) || fitsThere(key); });
}

// The sets met a refusal by timing on the way: the oracle's, or the file's
// values beside the times the switch leaves, where the port is first
// brought there (not the times the oracle's sets started from).
bool timingMetOnTheWay(const CaseFacts& f) {
  for (const SetAnswer& a : f.sets.answers)
    if (a.code == kErrTriggerTiming || a.code == kErrTriggerDownscale) return true;
  return changesALegacyValueHeld(f);
}

// The getters of the legacy delays at the period of the file's rate answer
// the file's values, which the file holds in 12 digits.
void delaysAsTheFileWritesThem(const CaseFacts& f, const SetsRun&, std::map<size_t, std::string>& lines) {
  for (const std::string& key : legacyDelaysAtThePeriod(f)) {
    const size_t line = f.view.getterLine(f.port, key);
    if (line != SIZE_MAX) lines[line] = text(numberOf(f.file, key, 0), 15);
  }
}

const NamedRule kRuleList[] = {
    {"a mapping the file holds counts as set",
     "a new value equal to the legacy value's mapping, which counts as set and is kept",
     // A legacy file whose new trigger values hold a legacy value's mapping,
     // the legacy values as the port keeps them.
     [](const CaseFacts& f) {
       return !outsideItsType(f) && f.legacyFile() && !mappingsHeld(f.keptLegacyValues()).empty();
     },
     // Those legacy values given also where the object holds them, but one
     // its set refuses, which comes back as the object held it, with the
     // signal's output where it is a signal's switch or polarity.
     [](const CaseFacts& f, Variation& v) {
       for (const std::string& k : mappingsHeld(f.keptLegacyValues())) {
         const std::string polarity =
             k == "FG_EXSYNCON" ? "FG_EXSYNCPOLARITY" : k == "FG_FLASHON" ? "FG_FLASH_POLARITY" : "";
         if (!f.refusedBySets(k) && (polarity.empty() || !f.refusedBySets(polarity))) v.how.always.push_back(k);
       }
     },
     noLines, Says::Gives},
    {"the port brought to what the switch leaves first",
     "Where the file changes a legacy value that the object holds otherwise, the port is first brought to what the "
     "interface switch leaves, as in a fresh object",
     // A legacy file into a legacy object that holds one of the file's legacy
     // values otherwise (numbers in 12 digits), not one its set refused, in a
     // file that loads.
     [](const CaseFacts& f) { return !outsideItsType(f) && changesALegacyValueHeld(f); },
     rewound,
     linesAfterTheSwitch, Says::Gives},
    {"the record of what was set follows the file's values",
     "the record of which legacy values were set since the switch is what the port's values show",
     // A legacy file into a legacy object whose file values stand where the
     // switch leaves a legacy value that the object holds as set.
     [](const CaseFacts& f) {
       return !outsideItsType(f) && f.legacyFile() && f.legacyObject() && fileAtTheSwitchWhereTheObjectIsNot(f);
     },
     // That value counts as not set: the port as a switch leaves it, then
     // the file's values.
     rewound,
     linesAfterTheSwitch},
    {"a legacy time is judged against the rate the load keeps",
     "A legacy time is judged against that rate",
     // "The rate the load keeps is the file's where it runs beside the time
     // the load leaves in each pulse-form time's place. Where the file's rate
     // does not run so, the rate the load keeps is the one the object held":
     // a legacy file into a legacy object whose rate the sets keep (the
     // file's is refused, or is the object's), beside which they refused one
     // of the file's legacy times by timing.
     [](const CaseFacts& f) {
       const std::string rate = "FG_TRIGGER_FRAMESPERSECOND";
       if (!f.legacyFile() || !f.legacyObject() || f.file.count(rate) == 0 ||
           f.held(f.sets.left, rate) != f.held(f.before, rate))
         return false;
       for (const Contract::Mapping* t : f.contract.legacyTimes())
         if (f.sets.refusedToEnd(t->legacy) && f.sets.answered(t->legacy, kErrTriggerTiming)) return true;
       return false;
     },
     // Where the port is first brought to what the switch leaves (at its 8
     // Hz), it is then brought to the object's rate, so that the file's
     // legacy times are judged against that rate as their sets judge them.
     [](const CaseFacts&, Variation& v) { v.rateKeptFirst = true; },
     noLines, Says::MayTake, true},
    {"the rate the load keeps is the object's beside a legacy time that does not fit the file's",
     "Where the file's rate does not run so, the rate the load keeps is the one the object held",
     // A legacy file into a legacy object at another rate, one of whose
     // legacy times the load leaves in a place beside which the file's rate
     // does not run (legacyTimesKeepingTheObjectsRate), in a file that loads.
     [](const CaseFacts& f) { return !outsideItsType(f) && !legacyTimesKeepingTheObjectsRate(f).empty(); },
     // The file's rate is not given, and where the port is first brought to
     // what the switch leaves (at its 8 Hz), it is then brought to the
     // object's rate: the file's legacy times are judged against that rate
     // as their sets judge them ("A legacy time is judged against that
     // rate").
     [](const CaseFacts&, Variation& v) {
       v.rateKeptFirst = true;
       v.how.leaveOut.push_back("FG_TRIGGER_FRAMESPERSECOND");
     },
     noLines, Says::Gives},
    {"a refused value takes its group back",
     "where one of them is refused, they go back together, whatever the others hold",
     // A group of values checked against each other (in the new interface
     // the trigger values too) one of whose values the sets refused to the
     // end, with another value in force (groupsTakenBack).
     [](const CaseFacts& f) { return !groupsTakenBack(f).empty(); },
     // The group's values in force are not set: the object keeps what it held.
     [](const CaseFacts& f, Variation& v) {
       const std::set<std::string> groups = groupsTakenBack(f);
       for (const ConfigKey& k : f.sectionKeys)
         if (k.key != nullptr && groups.count(f.contract.group(k.key)) != 0 && !closedInFile(f, k))
           v.how.leaveOut.push_back(k.key);
     },
     noLines, Says::GivesForARefusal},
    {"a legacy time is judged at the divider the load keeps",
     "Each check divides by the divider the load keeps: the file's, or the object's where its setter refuses the file's",
     // A legacy file's time, or its rate, that the sets refused by timing
     // beside the object's dividers, which the file's dividers (loaded as the
     // file gives them) let run.
     [](const CaseFacts& f) { return !legacyTimesAtTheFilesDividers(f).empty(); },
     noVariation,
     // Its getter answers the file's value; its pulse-form times hold what
     // sets of them at the file's dividers give, and so does the rate, where
     // the file's is one those times let run.
     [](const CaseFacts& f, const SetsRun& run, std::map<size_t, std::string>& lines) {
       const std::string rate = "FG_TRIGGER_FRAMESPERSECOND";
       for (auto [key, sets] : legacyTimesAtTheFilesDividers(f)) {
         if (f.file.count(rate) != 0 && !f.holdsFileValue(run.left, rate)) {
           sets.push_back({rate, f.file.at(rate)});
           const Footprint& withRate = f.footprintOfSets(sets);
           // The generator's pacing follows the rate in grabber control; the
           // other legacy modes run the shortest period.
           const bool paced = f.held(run.left, "FG_TRIGGERMODE") == "1";
           if (withRate.code == 0)
             for (const auto& [l, value] : withRate.lines) {
               const std::string& label = f.view.labels[l];
               if (label == sectionOf(f.port) + " " + rate ||
                   (paced && label.find("_Generator_MinimumPeriod") != std::string::npos))
                 lines[l] = value;
             }
           sets.pop_back();
         }
         double v = 0;
         const size_t line = f.view.getterLine(f.port, key);
         if (line != SIZE_MAX && isNumber(f.file.at(key), &v)) lines[line] = text(v, 15);
         for (const auto& [l, value] : f.footprintOfSets(sets).lines) {
           // The getters and design values; the nodes' limits follow the
           // divider as the file's values give it, their access the interface.
           const std::string& label = f.view.labels[l];
           if (label.rfind("node ", 0) != 0 &&
               (label.find("PulseFormGenerator") != std::string::npos || label.find("_PULSEFORMGEN") != std::string::npos))
             lines[l] = value;
         }
       }
     },
     Says::MayTake},
    {"a refused phase takes its divider back",
     "a phase of the trigger input's or of a pulse-form generator's divider that its setter refuses takes that divider "
     "back with it",
     // A legacy file whose phase of a divider its setter refuses beside the
     // file's divider.
     [](const CaseFacts& f) { return !outsideItsType(f) && !dividersOfRefusedPhases(f).empty(); },
     // Neither is given: the object keeps both.
     [](const CaseFacts& f, Variation& v) {
       for (const auto& [divider, phase] : dividersOfRefusedPhases(f)) {
         v.how.leaveOut.push_back(divider);
         v.how.leaveOut.push_back(phase);
       }
     },
     noLines, Says::GivesForARefusal},
    {"the timing a set can leave loads",
     "each pulse-form width and delay as the design runs it, in whole ticks of 16 ns, up to half a tick past the "
     "period (times its divider), which a set checking it unrounded can leave",
     {// A pulse-form time of the file past the period that the design runs
      // within half a tick of it, the sets meeting a refusal by timing.
      {[](const CaseFacts& f) { return !timesASetCanLeave(f).empty(); },
       [](const CaseFacts& f, Variation& v) { timesASetCanLeaveLast(f, v); }, theRateAsTheFileWritesIt},
      // Where the generator's other time changes too, a set of it is refused
      // while the time past the period stands, so the sets that leave both
      // start from the least times ("beside it the other time as sets reach
      // it by lowering the first").  The period is that of the rate and
      // dividers the port keeps under the way before (one that leaves them
      // out keeps the object's); a group that the plain sets refused only by
      // the timing (the rate beside a time past the period that they could
      // not lower first) is given, as these sets reach it.
      {[](const CaseFacts& f) { return !timesASetCanLeave(f).empty(); },
       [](const CaseFacts& f, Variation& v) {
         const std::set<std::string> byTiming = groupsRefusedByTimingAlone(f);
         for (const ConfigKey& k : f.sectionKeys)
           if (k.key != nullptr && byTiming.count(f.contract.group(k.key)) != 0 && !f.edited(k.key))
             v.how.leaveOut.erase(std::remove(v.how.leaveOut.begin(), v.how.leaveOut.end(), k.key),
                                  v.how.leaveOut.end());
         timesASetCanLeaveLast(f, v, true);
         fromTheLeastTimes(f, v);
       },
       noLines},
      // The times at the bound of the rate the sets left, where they refused
      // the file's (a refused group puts the object's back): given after the
      // others as a set gives them there.
      {[](const CaseFacts& f) { return !timesASetCanLeaveBesideTheRateLeft(f).empty(); },
       [](const CaseFacts& f, Variation& v) {
         for (const auto& [key, value] : timesASetCanLeaveBesideTheRateLeft(f)) {
           v.how.given[key] = value;
           v.how.last.push_back(key);
         }
       },
       noLines}},
     Says::MayTake},
    {"a time gives way to the file's rate",
     "Where a file's rate and one of its pulse-form times cannot stand together (a delay edited past the period), "
     "the time gives way, back to what the object held, only where the rate then loads beside the times the object "
     "keeps",
     {// A pulse-form time of the file that the file's rate does not let run
      // (or that its setter refuses), where the time the object held does:
      // those times given as the object held them, after the others; the
      // rate reached from the least times, as a set reaches it.
      {[](const CaseFacts& f) { return !f.legacyFile() && !timesGivingWay(f).empty(); },
       [](const CaseFacts& f, Variation& v) {
         for (const auto& [key, value] : timesGivingWay(f)) {
           v.how.given[key] = value;
           // Before the times a set can leave only past the period.
           v.how.last.insert(v.how.last.begin(), key);
           v.how.leaveOut.erase(std::remove(v.how.leaveOut.begin(), v.how.leaveOut.end(), key), v.how.leaveOut.end());
         }
         v.shortTimesFirst = true;
         for (int g = 0; g < 4; ++g)
           for (const char* field : {"WIDTH", "DELAY"}) v.how.always.push_back(generatorKey(g, field));
         v.how.always.push_back("FG_TRIGGER_FRAMESPERSECOND");
       },
       noLines},
      // The file's rate and one of its pulse-form times cannot stand
      // together, and the sets met a refusal by timing on the way: a change
      // a set takes before the times loads, reached from the least times.
      {[](const CaseFacts& f) { return timingMetOnTheWay(f) && rateAndATimeCannotStand(f); }, fromTheLeastTimes,
       noLines},
      // A legacy file's time that the file's rate does not let run, where
      // the times the object held in its places do: the time is not given
      // (the object keeps it), and the rate comes after the values it is
      // checked against (the file's dividers).
      {[](const CaseFacts& f) { return !legacyTimesGivingWay(f).empty(); },
       [](const CaseFacts& f, Variation& v) {
         for (const std::string& key : legacyTimesGivingWay(f)) {
           v.how.leaveOut.push_back(key);
           v.givingWay.push_back(key);
         }
         v.how.last.push_back("FG_TRIGGER_FRAMESPERSECOND");
       },
       // The file's dividers load as the file gives them, which the sets of a
       // legacy port do not reach: the rate's getter holds what a set of the
       // rate gives at those dividers, and so does the generator's pacing in
       // grabber control (the other legacy modes run the shortest period).
       [](const CaseFacts& f, const SetsRun& run, std::map<size_t, std::string>& lines) {
         const std::string rate = "FG_TRIGGER_FRAMESPERSECOND";
         const Footprint& set = f.footprintOf(rate, f.file.at(rate));
         if (set.code != 0) return;
         const bool paced = f.held(run.left, "FG_TRIGGERMODE") == "1";
         for (const auto& [line, value] : set.lines) {
           const std::string& label = f.view.labels[line];
           if (label == sectionOf(f.port) + " " + rate ||
               (paced && label.find("_Generator_MinimumPeriod") != std::string::npos))
             lines[line] = value;
         }
       }}},
     Says::MayTake},

    {"a load that brings a port to rest rests its outputs at their selects' idle levels",
     "rests each of its outputs at the idle level of the file's select, or of the select the port keeps where the "
     "load refuses the file's (but the outputs a legacy port's `FG_DIGIO_OUTPUT` drives, output 3 of each camera or "
     "outputs 3 and 7 of a single camera, which take the digital output's level, below)",
     // The load (of a file that loads) leaves a port resting, one that did
     // not rest in the file's trigger mode before the load (or whose file
     // section is legacy, which the load may map anew).
     [](const CaseFacts& f) {
       if (outsideItsType(f)) return false;
       for (int p = 0; p < static_cast<int>(f.sections.size()); ++p)
         if (broughtToRest(f, p)) return true;
       return false;
     },
     noVariation,
     // Each output line of each such port rests at the constant level,
     // inverted as the select the sets leave is idle, but the outputs a
     // legacy port's digital output drives, at the level its bit gives: "after
     // a load output 3 of each camera carries what the load wrote last",
     // the digital output of the legacy port loaded last.  Where no port is
     // legacy after the load, no legacy port's digital output drives them:
     // they rest at their selects' idle levels too, whatever digital output
     // held them before the load.
     [](const CaseFacts& f, const SetsRun& run, std::map<size_t, std::string>& lines) {
       const Snapshot& varied = run.left;
       const int ports = static_cast<int>(f.sections.size());
       int digital = -1;  // the legacy port loaded last
       for (int p = 0; p < ports; ++p)
         if (f.legacyFileOn(p)) digital = p;
       for (int p = 0; p < ports; ++p) {
         if (!broughtToRest(f, p) || f.heldOn(varied, p, "FG_TRIGGERSTATE") != "1") continue;
         int outputs = 0;
         while (outputs < 8 && !f.heldOn(varied, p, "FG_TRIGGEROUT_SELECT" + std::to_string(outputs)).empty())
           ++outputs;
         for (int o = 0; o < outputs; ++o) {
           const std::string select = f.heldOn(varied, p, "FG_TRIGGEROUT_SELECT" + std::to_string(o));
           if (select.rfind("error", 0) == 0) continue;
           const std::string head = "TriggerOutput_Select" + std::to_string(o) + "_";
           const size_t source = f.view.triggerLine(p, head + "Select_Select"),
                        invert = f.view.triggerLine(p, head + "Polarity_Invert");
           if (source == SIZE_MAX || invert == SIZE_MAX) continue;
           const int bit = digitalOutputBit(ports, outputs, p, o);
           lines[source] = "5";
           if (digital >= 0 && bit >= 0) {
             const uint32_t level = static_cast<uint32_t>(std::atoll(f.heldOn(varied, digital, "FG_DIGIO_OUTPUT").c_str()));
             lines[invert] = std::to_string((level >> bit) & 1u);
           } else {
             lines[invert] = idleLevel(std::atoi(select.c_str()));
           }
         }
       }
     },
     Says::Gives},
    {"the rate the load keeps runs beside the times it leaves",
     "The rate the load keeps is the file's where it runs beside the time the load leaves in each pulse-form time's "
     "place",
     // The file's rate runs beside each of its pulse-form times (in a legacy
     // file the legacy times in their places), and the sets met a refusal by
     // timing on the way (the times the object held, or the switch's).
     [](const CaseFacts& f) { return timingMetOnTheWay(f) && !rateAndATimeCannotStand(f); },
     fromTheLeastTimes, noLines, Says::MayTake},
    {"a state sets reach in another order loads",
     "checks a value that another value bounds against the widest bound that sets can reach",
     // A region value, where a camera size bounds it, the image generator's
     // frequency, or a line exposure, which the line period bounds, edited
     // to one that a set of it refused.
     [](const CaseFacts& f) {
       for (const KeyEdit& e : f.c.edits) {
         const bool region = (e.key == "FG_WIDTH" || e.key == "FG_HEIGHT" || e.key == "FG_XOFFSET" ||
                              e.key == "FG_YOFFSET") &&
                             f.file.count("FG_CAMERA_WIDTH") != 0;
         const bool lineExposure = e.key == "FG_LINEEXPOSURE" && f.file.count("FG_LINEPERIODE") != 0;
         if ((region || lineExposure || e.key == "FG_GEN_FREQ") && f.sets.answered(e.key, 0)) return true;
       }
       return false;
     },
     // The bounding values at their widest first, then the file's values,
     // the bounding ones last (a camera size back to the file's after the
     // offsets it bounds).
     [](const CaseFacts& f, Variation& v) {
       v.widestBoundsFirst = true;
       for (const char* key : {"FG_CAMERA_WIDTH", "FG_CAMERA_HEIGHT", "FG_GEN_ACCURACY", "FG_LINEPERIODE"})
         if (f.file.count(key) != 0) v.how.last.push_back(key);
     },
     noLines, Says::MayTake},
    {"a refused normalisation value keeps the object's",
     "a normalisation value that the load refuses (outside its limits, or no number) keeps the one the object held",
     // The file's shading normalisation value edited to one that its set
     // refused (or no number).
     [](const CaseFacts& f) {
       const std::string key = "FG_SHADING_GAIN_NORMALIZATION_VALUE";
       return f.edited(key) && f.sets.refusedToEnd(key);
     },
     noVariation,
     // Its getter answers what it answered as the load found the object.
     [](const CaseFacts& f, const SetsRun&, std::map<size_t, std::string>& lines) {
       const size_t line = f.view.getterLine(f.port, "FG_SHADING_GAIN_NORMALIZATION_VALUE");
       if (line < f.before.lines.size()) lines[line] = f.before.lines[line];
     },
     Says::Gives},
    {"a number outside its type refuses the file",
     "holds a number that its parameter's type cannot carry, is refused whole",
     outsideItsType,
     [](const CaseFacts&, Variation& v) { v.unchanged = true; },
     noLines, Says::Gives},
    {"a legacy delay at the period of the file's rate loads",
     "A legacy delay at the period of the file's rate loads, though a set of it at that rate answers -2079: sets "
     "reach that file through a rate of 13 digits",
     {// A legacy delay of a legacy file at the period of the file's rate in
      // the file's 12 digits, the sets meeting a refusal by timing: the
      // delay given in 13 digits just below the period, as sets that reach
      // such a file leave it beside the rate where the design runs the same
      // ticks; the file holds 12 digits, so its getter answers the file's
      // value.
      {[](const CaseFacts& f) { return !legacyDelaysAtThePeriod(f).empty(); },
       [](const CaseFacts& f, Variation& v) {
         for (const std::string& key : legacyDelaysAtThePeriod(f))
           v.how.given[key] = text(numberOf(f.file, key, 0) * (1 - 4e-13), 17);
       },
       delaysAsTheFileWritesThem},
      // Or the rate given in 13 digits, just below the file's (a period just
      // past the delay), and the file's delay beside it, as the sentence has
      // it: a delay at half a tick runs the ticks the file's value gives.
      // The rate's getter, too, answers the file's value.
      {[](const CaseFacts& f) { return !legacyDelaysAtThePeriod(f).empty(); },
       [](const CaseFacts& f, Variation& v) {
         const std::string rate = "FG_TRIGGER_FRAMESPERSECOND";
         v.how.given[rate] = text(numberOf(f.file, rate, 0) * (1 - 4e-13), 17);
       },
       [](const CaseFacts& f, const SetsRun& run, std::map<size_t, std::string>& lines) {
         delaysAsTheFileWritesThem(f, run, lines);
         const std::string rate = "FG_TRIGGER_FRAMESPERSECOND";
         const size_t line = f.view.getterLine(f.port, rate);
         if (line != SIZE_MAX) lines[line] = text(numberOf(f.file, rate, 0), 15);
       }}},
     Says::MayTake},
};

}  // namespace

const TableRef<NamedRule> kRules{kRuleList, std::size(kRuleList)};

// ================================================================ the matcher

// Tries to explain a load that differs from the oracle's sets: with no rule
// (the edited values refused alone), with each rule that applies (but one
// that varies only a rewound port, NamedRule::besideTheRewind), then with
// each pair of them, and with a rule that rewinds beside each pair of the
// others; each also with the refused edits left out.  The first
// that gives what the load left names the explanation ("" where none does).
std::string Matcher::explain(const CaseFacts& f, const View& view, std::string* closest) {
  // Refused alone: edited values that their sets refused left out, all of
  // them first, then, beside a rule, each smaller choice of them (one
  // refused value left out, another that its set refused given as the
  // rule gives it).
  std::vector<std::string> refusedEdits;
  for (const KeyEdit& e : f.c.edits)
    if (f.refusedBySets(e.key)) refusedEdits.push_back(e.key);
  std::vector<Variation> alones;
  const unsigned every = (1u << refusedEdits.size()) - 1;
  for (unsigned m = every; m > 0; --m) {
    Variation v;
    for (size_t n = 0; n < refusedEdits.size(); ++n)
      if (m & (1u << n)) v.how.leaveOut.push_back(refusedEdits[n]);
    alones.push_back(v);
  }
  std::vector<RuleWay> applying;
  for (const NamedRule& r : kRules)
    for (const Way& w : r.ways)
      if (&r != without && w.applies(f)) applying.push_back({&r, &w});
  if (verbose) {
    std::string names;
    for (const RuleWay& r : applying) names += std::string(" [") + r.rule->name + "]";
    std::printf("%s: rules that apply:%s\n", where.c_str(), names.c_str());
  }
  // The rules whose answer README says the load gives are in every try;
  // the others are tried alone, in pairs, and in pairs beside a rule that
  // rewinds.  A try with a rule that lets a value the sets refuse load (a
  // timing rule) is also made without the rules that give their answer for
  // such a value, and without any that gives its answer: both answers are
  // tried.
  std::vector<RuleWay> givers, permitted;
  for (const RuleWay& r : applying) (required(r.rule->says) ? givers : permitted).push_back(r);
  const bool rewinds = std::any_of(givers.begin(), givers.end(), [](const RuleWay& r) { return r.way->vary == rewound; });
  std::vector<std::vector<RuleWay>> tries = {{}};
  for (const RuleWay& r : permitted)
    if (!r.rule->besideTheRewind || rewinds) tries.push_back({r});
  for (size_t a = 0; a < permitted.size(); ++a)
    for (size_t b = a + 1; b < permitted.size(); ++b) tries.push_back({permitted[a], permitted[b]});
  // A rule that rewinds brings the port to what the switch leaves, as in a
  // fresh object: beside it, any two other rules, as there.
  for (const RuleWay& r : permitted) {
    if (r.way->vary != rewound) continue;
    for (size_t a = 0; a < permitted.size(); ++a)
      for (size_t b = a + 1; b < permitted.size(); ++b)
        if (permitted[a].way->vary != rewound && permitted[b].way->vary != rewound)
          tries.push_back({permitted[a], r, permitted[b]});
  }
  if (!givers.empty()) {
    const auto rank = [&](const RuleWay& r) {
      return std::find_if(applying.begin(), applying.end(), [&](const RuleWay& a) { return a.way == r.way; }) -
             applying.begin();
    };
    const auto with = [&](std::vector<RuleWay> t, bool forARefusal) {
      for (const RuleWay& g : givers)
        if (forARefusal || g.rule->says != Says::GivesForARefusal) t.push_back(g);
      std::sort(t.begin(), t.end(), [&](const RuleWay& a, const RuleWay& b) { return rank(a) < rank(b); });
      return t;
    };
    std::vector<std::vector<RuleWay>> all;
    for (const std::vector<RuleWay>& t : tries) {
      if (std::any_of(t.begin(), t.end(), [](const RuleWay& r) { return r.rule->says == Says::MayTake; })) {
        all.push_back(with(t, false));
        // A rule that varies only a rewound port is never tried without
        // the rule that rewinds it.
        const bool beside = std::any_of(t.begin(), t.end(), [](const RuleWay& r) { return r.rule->besideTheRewind; });
        if (all.back().size() != t.size() && !beside) all.push_back(t);
      }
      all.push_back(with(t, true));
    }
    tries.swap(all);
  }
  // Keys the rules give after the others: at the end of the first round,
  // else, once every try so failed, where the others' rounds settle (a
  // value refused first and taken again before them).
  for (const bool afterTheRounds : {false, true})
    for (const std::vector<RuleWay>& rules : tries)
      for (size_t a = 0; a <= alones.size(); ++a) {
        const bool leaving = a > 0;
        if (rules.empty() && !leaving) continue;  // the plain sets, compared already
        if (rules.empty() && a > 1) continue;     // a refused value that loads needs a rule
        Variation v = leaving ? alones[a - 1] : Variation{};
        for (const RuleWay& r : rules) r.way->vary(f, v);
        if (afterTheRounds && !v.givesLate()) continue;
        if (afterTheRounds) v.how.lastGiven = FileOrder::Last::AfterTheRounds;
        const std::string d = differences(view, expected(v, rules), f.loaded);
        std::string name = leaving ? "refused alone" : "";
        const NamedRule* named = nullptr;
        for (const RuleWay& r : rules) {
          if (r.rule != named) name += std::string(name.empty() ? "" : " + ") + r.rule->name;
          named = r.rule;
        }
        if (d.empty()) return name;
        // The try that left the fewest lines differing.
        const auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
        if (closest->empty() || lines(d) + 1 < lines(*closest)) *closest = "  varied by [" + name + "]:\n" + d;
        if (verbose) std::printf("%s: varied by [%s]:\n%s", where.c_str(), name.c_str(), d.c_str());
      }
  return "";
}

// Whether an object's values (as a file's section) show a legacy value set
// since the interface switch: they hold its mapping, and not only what the
// switch left (a camera-control line at the switch's choice and select).  A
// delay maps as the switch leaves it: always.
bool setSinceTheSwitch(const Contract& contract, const Section& object, const std::string& key) {
  if (const LegacyTime* t = legacyTimeOf(key); t != nullptr && !t->recorded) return true;
  const std::string named = key == "FG_EXSYNCPOLARITY" ? "FG_EXSYNCON" : key == "FG_FLASH_POLARITY" ? "FG_FLASHON" : key;
  const std::vector<std::string> held = mappingsHeld(object);
  if (std::find(held.begin(), held.end(), named) == held.end()) return false;
  if (named.rfind("FG_CCSEL", 0) != 0) return true;
  auto at = [&](const std::string& k, const std::string& v) { return object.count(k) != 0 && object.at(k) == v; };
  for (const Contract::SwitchLeaves& l : contract.switchLeaves)
    if (l.legacy == named && at(l.legacy, l.value) && at(l.key, l.holds)) return false;
  return true;
}

}  // namespace sweep
}  // namespace applettest
