// The edited-file sweep's seeded campaign, judged without an oracle, with its
// own checks.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "ConfigSweepSuite.h"

namespace applettest {
namespace sweep {

// ================================================================ the seeded campaign

// Generated saving states, each file judged without an oracle.  A case is a
// saving state drawn in either interface (legacy: trigger mode 0, 1, 2 or 4,
// exsync and flash on or off at either polarity, an exposure in steps of
// 10 us, the exsync and strobe delays; new interface: the area trigger mode
// and state, the widths, delays, dividers and phases of the pulse-form
// generators, the queue, an output or camera-control select), reached by
// sets (one refused leaves the state as the sets leave it), its rate at a
// boundary of the loading object's times (the rate at which one of them
// fills its generator's period, or one tick either side), each of its times
// that does not fit that period drawn again below it or lowered by a set
// before the rate's; saved; one key edited from its full list or two from
// their short lists (the object's boundary rates among the rate's values);
// loaded twice into an object of the sweep's kinds.  The draws lean toward
// the timing: the other saving states are three of the nine objects, the
// boundary is the object's exposure (or generator 0's width) half the time
// and its period exactly half the time, and half the pairs of edits are a
// time or the rate beside a mode; in a legacy section a third of the pairs
// are such a pair and a third a legacy time or the rate beside a pulse-form
// divider or phase that its limits refuse.
//
// On a two-camera applet every port is drawn so, each its own interface (so
// that a legacy port beside one in the new interface comes up in both
// orders), a legacy port setting its digital output half the time, a port
// of the new interface up to three line selects (output 3's half the time)
// and one in six coming back from the legacy interface; the ports' sets run
// in either order, on the saving object as on the object.  Each port's rate
// is at a boundary of the object's times on that port, and each port's
// object is one of the sweep's kinds on its own (the other saving state a
// quarter of the time of the other interface), but the object that loaded
// the unedited file, which is one as a whole.  A third of the pairs of
// edits (but those beside a refused divider or phase) take their second key
// from the other port's section, where QX_SWEEP_PORTS lets the edits fall
// there.  Judged by:
//   (a) the second load leaves exactly what the first left, every line;
//   (b) the state the load leaves, saved, loads back whole into a fresh
//       object: every line but those a file cannot carry (cannotCarry, of
//       every port);
//   (c) in each port of the legacy interface after the load, the design
//       follows every legacy getter it carries: the mode, the minimum period
//       and the legacy times (legacyDesignDifferences).

namespace {

// One port's part of a case: its interface, the sets drawn for it (the
// refused ones too; `last`: those given after the rate), the sets the saving
// object took (`state`, whose name points into `name`), the object's kind on
// the port, the time whose period its rate takes, the rates at its object's
// times (for the rate's edits) and the edits of its section.
struct PortCase {
  int port = 0;
  bool legacy = false;
  std::string name;
  SavingState state{"", {}};
  std::vector<IdValue> drawn, last;
  Into into{Into::Fresh};
  std::string boundary;
  Boundaries boundaries;
  Section saved;  // the port's section of the unedited file
  std::vector<KeyEdit> edits;
};

// A case: every port of a two-camera applet drawn (the one port of a
// single-camera applet), in the order their sets run on the saving object
// and on the object; `port`: the port of the first edit.
struct CampaignCase {
  int port = 0;
  std::string name;
  std::vector<PortCase> ports;  // by port
  std::vector<int> order;
};

std::string setsText(const AppletRecord& applet, const std::vector<IdValue>& sets) {
  std::string out;
  for (const IdValue& s : sets) {
    const ParameterDef* def = Access::rowOf(applet, s.id);
    out += std::string(out.empty() ? "" : ", ") + "set " +
           (def != nullptr && def->name != nullptr ? def->name : std::to_string(s.id)) + " " + text(s.value);
  }
  return out.empty() ? "(none)" : out;
}

// The sets in turn, each one refused left out: those the object took.
std::vector<IdValue> setsTaken(const Access& a, void** cell, const std::vector<IdValue>& sets, int port) {
  std::vector<IdValue> taken;
  for (const IdValue& s : sets)
    if (Access::rowOf(a.applet, s.id) != nullptr && a.setNumber(cell, s.id, s.value, port) == 0) taken.push_back(s);
  return taken;
}

const int kWidths[] = {FG_TRIGGER_PULSEFORMGEN0_WIDTH, FG_TRIGGER_PULSEFORMGEN1_WIDTH, FG_TRIGGER_PULSEFORMGEN2_WIDTH,
                       FG_TRIGGER_PULSEFORMGEN3_WIDTH};
const int kDelays[] = {FG_TRIGGER_PULSEFORMGEN0_DELAY, FG_TRIGGER_PULSEFORMGEN1_DELAY, FG_TRIGGER_PULSEFORMGEN2_DELAY,
                       FG_TRIGGER_PULSEFORMGEN3_DELAY};
const int kDividers[] = {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
                         FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE};
const int kPhases[] = {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
                       FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE};
const int kOutputSelects[] = {FG_TRIGGEROUT_SELECT0, FG_TRIGGEROUT_SELECT1, FG_TRIGGEROUT_SELECT2,
                              FG_TRIGGEROUT_SELECT3, FG_TRIGGEROUT_SELECT4, FG_TRIGGEROUT_SELECT5,
                              FG_TRIGGEROUT_SELECT6, FG_TRIGGEROUT_SELECT7, FG_TRIGGERCC_SELECT0,
                              FG_TRIGGERCC_SELECT1,  FG_TRIGGERCC_SELECT2,  FG_TRIGGERCC_SELECT3};

// The generator a time's set reaches (-1: none) and whether it is the legacy
// exposure, which runs in steps of 10 us.
int generatorOfSet(int id, bool* exposure) {
  *exposure = id == FG_EXPOSURE;
  if (id == FG_EXPOSURE || id == FG_EXSYNCDELAY) return 0;
  if (id == FG_STROBEPULSEDELAY) return 1;
  for (int g = 0; g < 4; ++g)
    if (id == kWidths[g] || id == kDelays[g]) return g;
  return -1;
}

// The sets of a drawn state before its rate; `last`: sets given after the
// rate (the new interface's trigger state, half the time).  On a two-camera
// applet (`twoPorts`) a legacy port sets its digital output half the time,
// a port in the new interface up to three of its line selects (output 3's
// half the time), and one in six such ports comes back from the legacy
// interface, its digital output set there half the time.
std::vector<IdValue> drawnSets(std::mt19937_64& r, bool legacy, bool twoPorts, std::vector<IdValue>& last) {
  const auto pick = [&](int n) { return static_cast<int>(r() % static_cast<uint64_t>(n)); };
  // A time up to `top` us: whole microseconds, or in 1 ns steps.
  const auto micros = [&](double top, double least) {
    const double t = std::uniform_real_distribution<double>(least, top)(r);
    return pick(2) != 0 ? std::max(least, std::round(t)) : std::round(t * 1000) / 1000;
  };
  std::vector<IdValue> sets, body;
  if (legacy) {
    sets.push_back({LM, 1});
    const int modes[] = {0, 1, 2, 4};
    body.push_back({FG_TRIGGERMODE, static_cast<double>(modes[pick(4)])});
    for (int id : {FG_EXSYNCON, FG_EXSYNCPOLARITY, FG_FLASHON, FG_FLASH_POLARITY})
      if (pick(2) != 0) body.push_back({id, static_cast<double>(pick(2))});
    if (pick(4) != 0) body.push_back({FG_EXPOSURE, 10.0 * (1 + pick(800))});
    if (pick(2) != 0) body.push_back({FG_EXSYNCDELAY, micros(3000, 0)});
    if (pick(2) != 0) body.push_back({FG_STROBEPULSEDELAY, micros(3000, 0)});
    if (twoPorts && pick(2) != 0) body.push_back({FG_DIGIO_OUTPUT, static_cast<double>(pick(4))});
  } else {
    if (twoPorts && pick(6) == 0) {
      sets.push_back({LM, 1});
      if (pick(2) != 0) sets.push_back({FG_DIGIO_OUTPUT, static_cast<double>(pick(4))});
      sets.push_back({LM, 0});
    }
    if (pick(4) != 0) body.push_back({FG_AREATRIGGERMODE, static_cast<double>(1 + pick(4))});
    for (int g = 0; g < 4; ++g) {
      if (pick(2) != 0) body.push_back({kWidths[g], micros(6000, 1)});
      if (pick(3) == 0) body.push_back({kDelays[g], micros(3000, 0)});
      if (pick(4) == 0) {
        const int divider = 1 + pick(4);
        body.push_back({kDividers[g], static_cast<double>(divider)});
        if (pick(2) != 0) body.push_back({kPhases[g], static_cast<double>(pick(divider + 1))});
      }
    }
    if (pick(3) == 0) body.push_back({FG_TRIGGERQUEUE_MODE, static_cast<double>(pick(2))});
    if (!twoPorts) {
      if (pick(3) == 0) body.push_back({kOutputSelects[pick(12)], static_cast<double>(pick(12))});
    } else {
      if (pick(2) != 0) body.push_back({FG_TRIGGEROUT_SELECT3, static_cast<double>(pick(12))});
      for (int n = pick(3); n > 0; --n) body.push_back({kOutputSelects[pick(12)], static_cast<double>(pick(12))});
    }
    const IdValue state{FG_TRIGGERSTATE, static_cast<double>(pick(3))};
    if (pick(2) != 0)
      body.push_back(state);
    else
      last.push_back(state);
  }
  std::shuffle(body.begin(), body.end(), r);
  sets.insert(sets.end(), body.begin(), body.end());
  return sets;
}

// An object's kind on a port: one of the sweep's kinds, the other saving
// states (of the port's interface; on a two-camera applet of the other
// interface a quarter of the time) three times as often as each other
// kind; `whole`: "loaded the unedited file", a kind of the whole object,
// among them (the port of the first edit draws it).  The kinds a port's state
// offers: the legacy times past the file's period of a legacy state only,
// and those of a listed state of both ports never (each port's object here
// is drawn on its own, a running port in another mode among the others).
Into drawnObject(std::mt19937_64& r, const Access& a, bool legacy, bool twoPorts, bool whole) {
  std::vector<Into::Kind> kinds;
  for (Into::Kind k : kObjects)
    if ((whole || k != Into::LoadedUnedited) && (legacy || k != Into::LongTimes) &&
        k != Into::RestingPortExternal && k != Into::RestingPortSoftware)
      kinds.push_back(k);
  const size_t kind = r() % (kinds.size() + 2);
  if (kind < kinds.size() && kinds[kind] != Into::Other) return Into(kinds[kind]);
  const bool across = twoPorts && r() % 4 == 0;
  std::vector<const SavingState*> others;
  for (const SavingState& o : savingStates())
    if (o.legacy() == (legacy != across) && !o.sets.empty() && a.offered(o.sets)) others.push_back(&o);
  return others.empty() ? Into(Into::Fresh) : Into(Into::Other, others[r() % others.size()]);
}

// The sets that reach a port's object before its saving state is known,
// whose times the rate's boundary takes: the kind's sets beside the sets
// drawn so far (the unedited file's load: those sets).
std::vector<IdValue> probeSets(Into into, const std::vector<IdValue>& drawn) {
  if (into.kind == Into::LoadedUnedited) return drawn;
  return objectSets(into, SavingState{"", drawn}, drawn);
}

// Each time of the sets that does not fit the period of `rate` at its
// generator's divider, drawn again below it in its place or lowered by a set
// after the others, half of them each way (where a time below it exists).
void fitTheTimes(std::mt19937_64& r, std::vector<IdValue>& sets, double rate) {
  std::map<int, double> divider;
  for (const IdValue& s : sets)
    for (int g = 0; g < 4; ++g)
      if (s.id == kDividers[g]) divider[g] = std::max(1.0, s.value);
  std::vector<IdValue> lowered;
  for (IdValue& s : sets) {
    bool exposure = false;
    const int g = generatorOfSet(s.id, &exposure);
    if (g < 0) continue;
    const double bound = periodOf(rate, divider.count(g) != 0 ? divider[g] : 1);
    if (s.value < bound) continue;
    const double t = std::uniform_real_distribution<double>(0, bound)(r);
    const bool width = exposure || std::find(std::begin(kWidths), std::end(kWidths), s.id) != std::end(kWidths);
    const double below = exposure ? 10 * std::floor(t / 10) : std::floor(t * 1000) / 1000;
    if (!(below < bound) || below < (exposure ? 10 : width ? 1 : 0)) continue;
    if (r() % 2 != 0)
      s.value = below;
    else
      lowered.push_back({s.id, below});
  }
  sets.insert(sets.end(), lowered.begin(), lowered.end());
}

// The design of a legacy port as its legacy getters say: the area trigger
// mode as FG_TRIGGERMODE maps it (1 onto the generator, 2 external, 4
// software; free run maps the state alone), the trigger's external select on
// exactly in external mode, the generator's minimum period that of the rate
// in grabber control (in ticks of 16 ns, less 9, as the design's conversion
// takes it), else the shortest, 10 ticks; and the legacy times as the design
// runs them: "FG_EXPOSURE onto every width, FG_EXSYNCDELAY and
// FG_STROBEPULSEDELAY onto the delays of generators 0 and 1", each in whole
// ticks, and at its generator's divider (as the design holds it) within the
// period of the rate as a set or a load can leave it, the exposure below it
// and a legacy delay up to it ("so a legacy getter and the hardware
// agree").  `rate`: the rate's getter.
std::string legacyDesignDifferences(const View& v, const Snapshot& s, int port, double rate) {
  const auto held = [&](size_t line) { return line < s.lines.size() ? s.lines[line] : std::string("?"); };
  if (held(v.getterLine(port, "FG_TRIGGER_LEGACY_MODE")) != "1") return "";
  const std::string mode = held(v.getterLine(port, "FG_TRIGGERMODE"));
  std::string out;
  const auto check = [&](size_t line, const std::string& want) {
    if (line == SIZE_MAX || held(line) == want) return;
    out += v.labels[line] + ": " + want + " (FG_TRIGGERMODE " + mode + ") / " + held(line) + "\n";
  };
  if (mode == "1" || mode == "2" || mode == "4") check(v.getterLine(port, "FG_AREATRIGGERMODE"), mode);
  check(v.triggerLine(port, "TriggerMode_SelectExternal_Select"), mode == "2" ? "1" : "0");
  // The getter gives the stored rate through a round trip of its period, a
  // few last bits off: a period that close to a whole number of ticks is
  // either side of it as the stored rate gives it (a set of 740.749519994311
  // Hz writes 84365 and reads back 740.7495199943111, whose period is a last
  // bit below 84374 ticks).
  const double period = 1.0 / ((rate * 16.0) * 1e-9);
  const size_t minimum = v.triggerLine(port, "Generators_Generator_MinimumPeriod_Number");
  const uint64_t above = static_cast<uint64_t>(period * (1 + 1e-14)) - 9u;
  const uint64_t ticks = held(minimum) == std::to_string(above) ? above : static_cast<uint64_t>(period * (1 - 1e-14)) - 9u;
  check(minimum, mode == "1" ? std::to_string(ticks) : "10");
  // "a legacy time as a set takes it, unrounded, against the rate in the
  // file's 12 digits (an exposure of 40 us is refused at a period of 39.995
  // us)": the exposure below the period, unrounded; "A legacy delay at the
  // period of the file's rate loads": a delay up to it.  The rate as the
  // file holds it (the getter's round trip read back in 15 digits, so that a
  // hand edit of more than 12 keeps its own), or as a set of the time takes
  // it, through its round trip (the getter itself: an exposure of 20 us at
  // 50000 Hz, whose round trip lies a last bit below).
  const double rateAsFiled = std::strtod(text(rate, 15).c_str(), nullptr);
  for (const LegacyTime& t : kLegacyTimes) {
    const std::string getter = held(v.getterLine(port, t.key));
    double micros = 0;
    if (!isNumber(getter, &micros)) continue;
    for (int g = t.firstGenerator; g < t.firstGenerator + t.generators; ++g) {
      const std::string generator = "PulseFormGenerators_PulseFormGenerator" + std::to_string(g);
      const size_t line = v.triggerLine(port, generator + (t.width ? "_Width_Width" : "_Delay_Delay"));
      if (line == SIZE_MAX) continue;
      // "a legacy value not set since the switch leaves what the switch left
      // (the widths of pulse-form generators 1 to 3 at 4 us beside the
      // exposure of 4000 us ...)", and the record follows the values.
      if (t.width && g > 0 && micros == 4000 && held(line) == std::to_string(ticksOf(4))) continue;
      if (held(line) != std::to_string(ticksOf(micros)))
        out += v.labels[line] + ": " + std::to_string(ticksOf(micros)) + " (" + t.key + " " + getter + ") / " +
               held(line) + "\n";
      double divider = 1;
      if (!isNumber(held(v.triggerLine(port, generator + "_Downscale_Downscale")), &divider) || divider < 1) divider = 1;
      const double period = std::max(periodOf(rateAsFiled, divider), periodOf(rate, divider));
      if (rate > 0 && !(t.width ? micros < period : micros < period * (1 + 1e-11)))
        out += "port " + std::to_string(port) + " " + t.key + " " + getter + " on generator " + std::to_string(g) +
               (t.width ? ": not below" : ": past") + " the period of " + text(rate) + " Hz at divider " +
               text(divider) + "\n";
    }
  }
  return out;
}

// The lines of an object after a load that the file it then saves cannot
// carry (README), which check (b) leaves out; `before`: the object as the
// load found it.  A line left out where the load left it as it found it
// carries what the object held, not what the file holds.
std::map<size_t, const char*> cannotCarry(const View& v, const Snapshot& before, const Snapshot& loaded, int port,
                                          int ports) {
  std::map<size_t, const char*> out;
  const char* why = "";
  const auto held = [&](const Snapshot& s, int p, const std::string& key) {
    const size_t line = v.getterLine(p, key);
    return line < s.lines.size() ? s.lines[line] : std::string();
  };
  const auto lineOf = [&](int camera, const std::string& what, int n, const char* tail) {
    return v.triggerLine(camera, what + std::to_string(n) + tail);
  };
  const auto asFound = [&](size_t line) {
    if (line != SIZE_MAX && line < before.lines.size() && before.lines[line] == loaded.lines[line]) out[line] = why;
  };
  const std::string state = held(loaded, port, "FG_TRIGGERSTATE"), was = held(before, port, "FG_TRIGGERSTATE");
  // "The outputs of a port that rests in the file's trigger mode before the
  // load and after it keep the levels they had ... a select set while the
  // outputs rest is only stored, by a set and by a load alike. So a file
  // cannot hold the level of an output whose select was set while it
  // rested": such a port's output levels that the load kept.
  if (was == "1" && state == "1" &&
      held(before, port, "FG_AREATRIGGERMODE") == held(loaded, port, "FG_AREATRIGGERMODE"))
    for (int o = 0; o < 8; ++o) why = "a resting output's level", asFound(lineOf(port, "TriggerOutput_Select", o, "_Polarity_Invert"));
  // "A resting port's camera-control lines carry the resting source; a load
  // routes each to its select's source (those selects are written in every
  // state), which gives the same level while no pulses flow": a resting
  // port's lines that the load left carrying the resting source, as "A load
  // that refuses the file's trigger values as a group leaves every trigger
  // line as it found it".
  if (state == "1")
    for (int n = 0; n < 4; ++n) why = "a resting camera-control line", asFound(lineOf(port, "CameraControl_Select", n, "_Select_Select"));
  // "A port in Sync Stop that reached it through Async Stop has its outputs
  // switched off; a load of a file in Sync Stop, the object's own included,
  // switches them on, since the select setters write in Sync Stop and the
  // file holds the state alone": the lines of a port in Sync Stop that a
  // load refusing its trigger values left switched off.
  if (was == "2" && state == "2") {
    why = "a line switched off in Sync Stop";
    for (int o = 0; o < 8; ++o) asFound(lineOf(port, "TriggerOutput_Select", o, "_Select_Select"));
    for (int n = 0; n < 4; ++n) asFound(lineOf(port, "CameraControl_Select", n, "_Select_Select"));
  }
  // Likewise a line that the load left switched off in Sync Stop (an area
  // trigger mode's change there switches the outputs off) while its select
  // names a source, whatever the port's state before: "A load also changes
  // lines whose state the file does not hold".
  if (state == "2")
    for (const auto& [what, key, count] : {std::make_tuple("TriggerOutput_Select", "FG_TRIGGEROUT_SELECT", 8),
                                           std::make_tuple("CameraControl_Select", "FG_TRIGGERCC_SELECT", 4)})
      for (int n = 0; n < count; ++n) {
        const size_t source = lineOf(port, what, n, "_Select_Select");
        const std::string select = held(loaded, port, key + std::to_string(n));
        if (source == SIZE_MAX || source >= loaded.lines.size() || loaded.lines[source] != "5" || select.empty() ||
            select == "5")
          continue;
        out[source] = "a line switched off in Sync Stop";
        if (const size_t invert = lineOf(port, what, n, "_Polarity_Invert"); invert != SIZE_MAX)
          out[invert] = "a line switched off in Sync Stop";
      }
  // "An output that FG_DIGIO_OUTPUT (legacy interface) drives (output 3 of
  // both cameras, or outputs 3 and 7 of a single camera) keeps the level it
  // set until its select is written again ... What the file cannot tell is
  // which of two writes of one output came last": those outputs, where a
  // port is in the legacy interface.
  bool legacy = false;
  for (int p = 0; p < ports; ++p) legacy = legacy || held(loaded, p, "FG_TRIGGER_LEGACY_MODE") == "1";
  if (legacy)
    for (int camera = 0; camera < ports; ++camera)
      for (int o : ports > 1 ? std::vector<int>{3} : std::vector<int>{3, 7})
        for (const char* tail : {"_Select_Select", "_Polarity_Invert"})
          if (const size_t line = lineOf(camera, "TriggerOutput_Select", o, tail); line != SIZE_MAX)
            out[line] = "a line the digital output drives";
  // The same outputs of a two-camera applet where no port is in the legacy
  // interface: "An output that FG_DIGIO_OUTPUT (legacy interface) drives
  // ... keeps the level it set until its select is written again", and "A
  // configuration file holds the selects of the trigger outputs, not their
  // levels": output 3 of the port's camera that the load left as it found
  // it, source and polarity, at the constant source a digital output
  // writes, may hold the level of a port that has left the legacy interface
  // since.  Not where the load brought the port to rest (it did not rest in
  // the file's trigger mode before): that output rests at its select's idle
  // level, as in a fresh object.
  const size_t source = lineOf(port, "TriggerOutput_Select", 3, "_Select_Select");
  const size_t polarity = lineOf(port, "TriggerOutput_Select", 3, "_Polarity_Invert");
  const auto unchanged = [&](size_t line) {
    return line < before.lines.size() && line < loaded.lines.size() && before.lines[line] == loaded.lines[line];
  };
  const bool broughtToRest =
      state == "1" && !(was == "1" && held(before, port, "FG_AREATRIGGERMODE") == held(loaded, port, "FG_AREATRIGGERMODE"));
  if (ports > 1 && !legacy && !broughtToRest && unchanged(source) && unchanged(polarity) && loaded.lines[source] == "5")
    for (const size_t line : {source, polarity})
      if (out.count(line) == 0) out[line] = "an earlier digital output's level";
  // "So does a legacy delay set or loaded with more digits: where its 12
  // digits lie across half a tick from it, the pulse-form delay it maps onto
  // runs a tick apart after a load of that file": in a legacy port, the
  // delays such a legacy delay maps onto, their getters and design lines.
  if (held(loaded, port, "FG_TRIGGER_LEGACY_MODE") == "1")
    for (const LegacyTime& t : kLegacyTimes) {
      double micros = 0;
      if (t.width || !isNumber(held(loaded, port, t.key), &micros) ||
          ticksOf(micros) == ticksOf(std::strtod(text(micros, 12).c_str(), nullptr)))
        continue;
      for (int g = t.firstGenerator; g < t.firstGenerator + t.generators; ++g)
        for (const size_t line : {v.getterLine(port, generatorKey(g, "DELAY")),
                                  v.triggerLine(port, "PulseFormGenerators_PulseFormGenerator" + std::to_string(g) +
                                                          "_Delay_Delay")})
          if (line != SIZE_MAX) out[line] = "a legacy delay in more than 12 digits across half a tick";
    }
  return out;
}

// The getters of numbers that agree in 12 significant digits: "numbers
// compared as the file writes them, in 12 significant digits" (README), so
// a number of more digits that the load left (the object's, where the load
// kept it, or a file's edited in more) comes back in those 12: within half
// a unit of the 12th digit of what came back.
void inTheFilesDigits(const View& v, const Snapshot& loaded, const Snapshot& back, std::map<size_t, const char*>& out) {
  for (size_t i = 0; i < v.getters.size() && i < loaded.lines.size() && i < back.lines.size(); ++i) {
    double a = 0, b = 0;
    if (v.getters[i].form != ValueForm::Double || !isNumber(loaded.lines[i], &a) || !isNumber(back.lines[i], &b) ||
        a == b)
      continue;
    const double unit = b != 0 ? std::pow(10.0, std::floor(std::log10(std::fabs(b))) - 11) : 0;
    if (std::fabs(a - b) <= 0.5 * unit * (1 + 1e-9)) out[i] = "a number in more than 12 digits";
  }
}

// "numbers compared as the file writes them, in 12 significant digits": a
// rate that the load left in more digits (a file's edited in more) comes back
// from the file it saves in 12, and where that moves its period across a
// tick of the generator (16 ns) or across one of the port's times, the file
// cannot carry the state (README, What the system does not do).  `saved`:
// the port's section of that file.
bool rateAcrossATickInTwelveDigits(const View& v, const Snapshot& loaded, int port, const Section& saved) {
  const auto held = [&](const std::string& key) {
    const size_t line = v.getterLine(port, key);
    return line < loaded.lines.size() ? loaded.lines[line] : std::string();
  };
  double rate = 0;
  if (!isNumber(held("FG_TRIGGER_FRAMESPERSECOND"), &rate) || !(rate > 0)) return false;
  const double written = numberOf(saved, "FG_TRIGGER_FRAMESPERSECOND", rate);
  const auto ticks = [](double r) { return static_cast<uint64_t>(1.0 / ((r * 16.0) * 1e-9)); };
  if (written == rate) return false;
  if (ticks(written) != ticks(rate)) return true;
  for (int g = 0; g < 4; ++g) {
    double divider = 1;
    if (!isNumber(held(generatorKey(g, "DOWNSCALE")), &divider) || divider < 1) divider = 1;
    std::vector<std::string> times = {generatorKey(g, "WIDTH"), generatorKey(g, "DELAY")};
    for (const LegacyTime& t : kLegacyTimes)
      if (g >= t.firstGenerator && g < t.firstGenerator + t.generators) times.push_back(t.key);
    for (const std::string& key : times) {
      double micros = 0;
      if (isNumber(held(key), &micros) && (micros < periodOf(rate, divider)) != (micros < periodOf(written, divider)))
        return true;
    }
  }
  return false;
}

// "A legacy exposure that a set takes at exactly the period of a rate whose
// round trip lies a last bit below it": in a legacy port, the exposure the
// load left (on a generator it stands on) not below the period of the rate
// as its saved file holds it, but below that of its round trip, which the
// exposure's set checks against.  A fresh object refuses that rate beside
// the widths the switch leaves (4000 us on generator 0, 4 us on the others)
// where they do not let it run, and then beside the exposure as set: the
// file "does not load back whole into an object whose times do not let that
// rate run before the exposure maps" (README, What the system does not do);
// where they let it run, the rate is taken first, then the exposure, and the
// file loads back whole.  `saved`: the port's section of that file.
bool exposureAtARoundTripsPeriod(const View& v, const Snapshot& loaded, int port, const Section& saved) {
  const auto held = [&](const std::string& key) {
    const size_t line = v.getterLine(port, key);
    return line < loaded.lines.size() ? loaded.lines[line] : std::string();
  };
  double exposure = 0;
  if (held("FG_TRIGGER_LEGACY_MODE") != "1" || !isNumber(held("FG_EXPOSURE"), &exposure)) return false;
  const double written = numberOf(saved, "FG_TRIGGER_FRAMESPERSECOND", 0);
  if (!(written > 0)) return false;
  const double roundTrip = 1.0 / (((1.0 / ((written * 16.0) * 1e-9)) * 16.0) * 1e-9);
  bool atRoundTrip = false, switchLetsRun = true;
  for (int g = 0; g < 4; ++g) {
    double divider = 1;
    if (!isNumber(held(generatorKey(g, "DOWNSCALE")), &divider) || divider < 1) divider = 1;
    atRoundTrip = atRoundTrip || (!(exposure < periodOf(written, divider)) && exposure < periodOf(roundTrip, divider));
    switchLetsRun = switchLetsRun && (g == 0 ? 4000.0 : 4.0) < periodOf(written, divider);
  }
  return atRoundTrip && !switchLetsRun;
}

// The refused divider or phase of a pulse-form generator that a legacy
// file's pairs edit beside a legacy time or the rate: a divider of 0 or past
// its maximum, or a phase at or past the file's divider, or below 0.
KeyEdit refusedDividerOrPhase(std::mt19937_64& r, const Section& section, const ParameterInfoNode* roots) {
  const int g = static_cast<int>(r() % 4);
  if (r() % 2 != 0) {
    const ParameterInfoNode* node = findTreeNode(roots, kDividers[g]);
    const uint32_t most = node != nullptr && node->kind == PI_INT ? node->data.u32.max : 7;
    return {generatorKey(g, "DOWNSCALE"), r() % 2 != 0 ? "0" : std::to_string(static_cast<uint64_t>(most) + 1)};
  }
  const double divider = std::max(1.0, numberOf(section, generatorKey(g, "DOWNSCALE"), 1));
  const std::string values[] = {text(divider), text(divider + 1 + static_cast<double>(r() % 7)), "-1"};
  return {generatorKey(g, "DOWNSCALE_PHASE"), values[r() % 3]};
}

}  // namespace

// One case: drawn, saved, edited, loaded twice into its object and judged.
// On a two-camera applet both ports are drawn, each its interface, trigger
// mode and state, times, rate and object kind, and the edits may fall in
// either port's section; on a single-camera applet its one port.
void runCampaignCase(const Access& a, View& view, const std::vector<const ConfigKey*>& keys,
                     std::map<std::string, Footprint>& footprints, const SweepPlan& plan, const std::string& dir,
                     unsigned index, CampaignTally& tally) {
  std::mt19937_64 r(0x5eed0000ull + plan.seed * 1000003ull + index * 7919ull +
                    (std::hash<std::string>{}(a.applet.name) & 0xffffff));
  CampaignCase c;
  std::vector<int> editable;
  for (int p = 0; p < a.applet.ports; ++p)
    if (plan.ports.empty() || std::find(plan.ports.begin(), plan.ports.end(), p) != plan.ports.end())
      editable.push_back(p);
  if (editable.empty()) return;
  c.port = editable[r() % editable.size()];
  const bool twoPorts = a.applet.ports > 1;
  const bool hasLegacy = Access::rowOf(a.applet, LM) != nullptr;
  c.ports.resize(static_cast<size_t>(a.applet.ports));
  for (int p = 0; p < a.applet.ports; ++p) {
    PortCase& pc = c.ports[static_cast<size_t>(p)];
    pc.port = p;
    pc.legacy = hasLegacy && r() % 2 != 0;
    pc.drawn = drawnSets(r, pc.legacy, twoPorts, pc.last);
    pc.into = drawnObject(r, a, pc.legacy, twoPorts, p == c.port);
  }
  PortCase& edited = c.ports[static_cast<size_t>(c.port)];
  // "loaded the unedited file" is the whole object's kind.
  const bool loadedUnedited = edited.into.kind == Into::LoadedUnedited;
  for (PortCase& pc : c.ports)
    if (loadedUnedited) pc.into = Into(Into::LoadedUnedited);
  for (int p = 0; p < a.applet.ports; ++p) c.order.push_back(p);
  if (twoPorts && r() % 2 != 0) std::reverse(c.order.begin(), c.order.end());
  // The times each port's object holds: those of its sets, or of the
  // port's sets so far where it is the saving state (at another rate and
  // exposure, its 1000 us after them).
  Snapshot probed;
  {
    void** cell = a.open();
    if (*cell == nullptr) return;
    for (int p : c.order) setsTaken(a, cell, probeSets(c.ports[p].into, c.ports[p].drawn), p);
    probed = snapshotOf(a.x, cell, view, a.applet.ports);
    a.finish(cell);
  }
  for (PortCase& pc : c.ports) {
    std::vector<HeldTime> times = heldTimes(view, probed, pc.port);
    if (times.empty()) times.push_back({4000, 1, "FG_EXPOSURE"});
    for (const HeldTime& t : times) {
      ratesAt(t, pc.boundaries.rates);
      pc.boundaries.shortRates.push_back(1e6 * t.divider / t.micros);
    }
    // Half the time the object's exposure (in the new interface generator
    // 0's width), else any of its times.
    const size_t lm = view.getterLine(pc.port, "FG_TRIGGER_LEGACY_MODE");
    const std::string exposure =
        lm < probed.lines.size() && probed.lines[lm] == "1" ? "FG_EXPOSURE" : generatorKey(0, "WIDTH");
    const auto mainTime =
        std::find_if(times.begin(), times.end(), [&](const HeldTime& t) { return t.key == exposure; });
    const HeldTime& at = r() % 2 != 0 && mainTime != times.end() ? *mainTime : times[r() % times.size()];
    const int ticks = r() % 2 != 0 ? 0 : r() % 2 != 0 ? 1 : -1;
    // In 12 digits, as a file holds it.
    const double rate = std::strtod(text(1e6 * at.divider / (at.micros + ticks / kTicksPerUs), 12).c_str(), nullptr);
    pc.boundary = text(at.micros) + " us at divider " + text(at.divider) +
                  (ticks == 0 ? "" : ticks > 0 ? ", a tick longer" : ", a tick shorter");
    fitTheTimes(r, pc.drawn, rate);
    pc.drawn.push_back({FG_TRIGGER_FRAMESPERSECOND, rate});
    pc.drawn.insert(pc.drawn.end(), pc.last.begin(), pc.last.end());
  }
  if (!twoPorts) {
    c.name = "case " + std::to_string(index) + " (port " + std::to_string(c.port) + ", " +
             (edited.legacy ? "legacy" : "new interface") + ")";
  } else {
    c.name = "case " + std::to_string(index) + " (";
    for (const PortCase& pc : c.ports)
      c.name += "port " + std::to_string(pc.port) + (pc.legacy ? " legacy" : " new interface") + ", ";
    c.name += "edited port " + std::to_string(c.port) + ")";
  }
  for (PortCase& pc : c.ports) pc.name = c.name + ", port " + std::to_string(pc.port);
  // The saving state: the sets each port took, the ports in turn.
  const std::string unedited = dir + "/saved.qcf", editedFile = dir + "/edited.qcf", back = dir + "/back.qcf";
  std::string saved;
  bool dividerBesideATime = false;
  {
    void** cell = a.open();
    if (*cell == nullptr) return;
    for (int p : c.order) c.ports[p].state.sets = setsTaken(a, cell, c.ports[p].drawn, p);
    EXPECT_EQ(0, a.x.Fg_saveConfig(cell, unedited.c_str())) << c.name;
    saved = frametest::readFile(unedited);
    for (PortCase& pc : c.ports) pc.saved = sectionValues(saved, pc.port);
    // The edits: one key of the port's trigger and legacy keys with a value
    // of its full list, or two with values of their short lists, half of
    // those pairs a time or the rate beside a mode of the file's interface
    // (the legacy trigger mode, or the area trigger mode, state and queue;
    // the interface switch in both); in a legacy section a third of the
    // pairs a time or the rate beside such a mode, and a third a legacy time
    // or the rate beside a pulse-form divider or phase that its limits
    // refuse.  On a two-camera applet a third of the pairs but the latter
    // edit their second key in the other port's section, where the plan
    // lets the edits fall there.
    struct Keys {
      std::vector<const ConfigKey*> inFile, timing, modes, legacyTimes;
    };
    const auto keysOf = [&](const PortCase& pc) {
      Keys out;
      for (const ConfigKey* k : keys) {
        if (pc.saved.count(k->key) == 0) continue;
        out.inFile.push_back(k);
        bool width = false;
        const std::string key = k->key;
        if (generatorOf(key, &width) >= 0 || key == "FG_TRIGGER_FRAMESPERSECOND") out.timing.push_back(k);
        if (legacyTimeOf(key) != nullptr || key == "FG_TRIGGER_FRAMESPERSECOND") out.legacyTimes.push_back(k);
        if (key == "FG_TRIGGER_LEGACY_MODE" ||
            (pc.legacy ? key == "FG_TRIGGERMODE"
                       : key == "FG_AREATRIGGERMODE" || key == "FG_TRIGGERSTATE" || key == "FG_TRIGGERQUEUE_MODE"))
          out.modes.push_back(k);
      }
      return out;
    };
    const auto valueOf = [&](const PortCase& pc, const ConfigKey* k, bool full) {
      const ParameterInfoNode* roots = a.x.Fg_getParameterInfo(cell, pc.port);
      const std::string& now = pc.saved.at(k->key);
      const std::vector<std::string> values =
          full ? fullValues(*k, now, findTreeNode(roots, k->id), pc.saved, &pc.boundaries)
               : shortValues(*k, now, findTreeNode(roots, k->id), pc.saved, &pc.boundaries);
      return values.empty() ? now : values[r() % values.size()];
    };
    const Keys mine = keysOf(edited);
    if (!mine.inFile.empty()) {
      if (r() % 3 == 0) {
        const ConfigKey* k = mine.inFile[r() % mine.inFile.size()];
        edited.edits.push_back({k->key, valueOf(edited, k, true)});
      } else {
        const unsigned style = static_cast<unsigned>(r() % (edited.legacy ? 3 : 2));
        if (style == 2 && !mine.legacyTimes.empty()) {
          const ConfigKey* time = mine.legacyTimes[r() % mine.legacyTimes.size()];
          edited.edits.push_back({time->key, valueOf(edited, time, false)});
          edited.edits.push_back(
              refusedDividerOrPhase(r, edited.saved, a.x.Fg_getParameterInfo(cell, edited.port)));
          dividerBesideATime = true;
        } else {
          int second = c.port;
          if (twoPorts && r() % 3 == 0)
            for (int p : editable)
              if (p != c.port) second = p;
          PortCase& other = c.ports[static_cast<size_t>(second)];
          const Keys theirs = second == c.port ? mine : keysOf(other);
          const bool paired = style != 0 && !mine.timing.empty() && !theirs.modes.empty();
          const ConfigKey* first = paired ? mine.timing[r() % mine.timing.size()] : mine.inFile[r() % mine.inFile.size()];
          const ConfigKey* then = paired                  ? theirs.modes[r() % theirs.modes.size()]
                                  : !theirs.inFile.empty() ? theirs.inFile[r() % theirs.inFile.size()]
                                                           : first;
          edited.edits.push_back({first->key, valueOf(edited, first, false)});
          if (then != first || second != c.port) other.edits.push_back({then->key, valueOf(other, then, false)});
        }
      }
    }
    a.finish(cell);
  }
  for (PortCase& pc : c.ports) pc.state.name = pc.name.c_str();
  std::string file = saved;
  for (const PortCase& pc : c.ports) file = editedText(file, pc.port, pc.edits);
  frametest::writeFile(editedFile, file);
  // Each port's object as the sweep's objects are offered on it (an object
  // the port's state does not offer, none at a rate its times do not fit or
  // sets it refuses: the saving object's sets on that port instead).
  std::vector<std::unique_ptr<StateRun>> runs;
  for (const PortCase& pc : c.ports) {
    std::vector<const SavingState*> otherOf;
    if (pc.into.other != nullptr) otherOf.push_back(pc.into.other);
    runs.push_back(std::make_unique<StateRun>(a, view, keys, pc.port, pc.state, otherOf, pc.saved, editedFile,
                                              unedited, footprints));
  }
  for (PortCase& pc : c.ports)
    if (!runs[static_cast<size_t>(pc.port)]->offers(pc.into)) pc.into = Into(Into::Saving);
  const auto setsOf = [&](const PortCase& pc) {
    return objectSets(pc.into, pc.state, unfittingSets(pc.state, pc.saved));
  };
  // The object: a fresh one, each port's sets in the ports' order (then the
  // unedited file loaded, where that is its kind), the board's log cleared.
  const auto start = [&](int* refused) -> void** {
    boardsim::clearLog();
    void** cell = a.open();
    if (*cell == nullptr) return nullptr;
    for (int p : c.order)
      if (!a.reach(cell, setsOf(c.ports[static_cast<size_t>(p)]), p)) {
        *refused = p;
        a.finish(cell);
        return nullptr;
      }
    if (loadedUnedited) {
      EXPECT_EQ(0, a.x.Fg_loadConfig(cell, unedited.c_str()));
    }
    return cell;
  };
  void** cell = nullptr;
  for (size_t tries = 0; cell == nullptr && tries <= c.ports.size(); ++tries) {
    int refused = -1;
    cell = start(&refused);
    if (cell == nullptr && refused < 0) return;
    if (cell == nullptr) c.ports[static_cast<size_t>(refused)].into = Into(Into::Saving);
  }
  if (cell == nullptr) return;
  ++tally.cases;
  tally.legacy += edited.legacy ? 1 : 0;
  ++tally.byObject[intoName(Into(edited.into.kind))];
  if (dividerBesideATime) ++tally.byDraw["a legacy time or the rate beside a refused divider or phase"];
  if (twoPorts) {
    std::string interfaces;
    for (const PortCase& pc : c.ports) interfaces += std::string(interfaces.empty() ? "" : " beside ") + (pc.legacy ? "legacy" : "new");
    ++tally.byDraw["ports " + interfaces];
    for (const PortCase& pc : c.ports)
      if (pc.port != c.port) ++tally.byDraw["the other port " + intoName(Into(pc.into.kind))];
  }
  const Snapshot before = snapshotOf(a.x, cell, view, a.applet.ports);
  Snapshot loads[2];
  std::string legacyDesign;
  for (Snapshot& s : loads) {
    const int rc = a.x.Fg_loadConfig(cell, editedFile.c_str());
    s = snapshotOf(a.x, cell, view, a.applet.ports, rc);
    for (const PortCase& pc : c.ports)
      legacyDesign +=
          legacyDesignDifferences(view, s, pc.port, a.getNumber(cell, FG_TRIGGER_FRAMESPERSECOND, pc.port));
  }
  tally.loads += 2;
  const int saveRc = a.x.Fg_saveConfig(cell, back.c_str());
  a.finish(cell);
  // (b): the file of what the load left, into a fresh object.
  Snapshot whole;
  {
    void** fresh = a.open();
    if (*fresh == nullptr) return;
    const int rc = a.x.Fg_loadConfig(fresh, back.c_str());
    whole = snapshotOf(a.x, fresh, view, a.applet.ports, rc);
    a.finish(fresh);
    tally.loads += 1;
  }
  Snapshot carried = loads[1];
  carried.loadResult = 0;
  std::map<size_t, const char*> uncarriable;
  for (const PortCase& pc : c.ports)
    for (const auto& [line, why] : cannotCarry(view, before, loads[1], pc.port, a.applet.ports))
      uncarriable.emplace(line, why);
  inTheFilesDigits(view, loads[1], whole, uncarriable);
  const std::string backText = saveRc == 0 ? frametest::readFile(back) : "";
  bool acrossATick = false;
  for (const PortCase& pc : c.ports)
    acrossATick =
        acrossATick || (saveRc == 0 && rateAcrossATickInTwelveDigits(view, loads[1], pc.port, sectionValues(backText, pc.port)));
  bool atARoundTrip = false;
  for (const PortCase& pc : c.ports)
    atARoundTrip = atARoundTrip ||
                   (saveRc == 0 && exposureAtARoundTripsPeriod(view, loads[1], pc.port, sectionValues(backText, pc.port)));
  if (acrossATick) ++tally.uncarried["a rate in more than 12 digits across a tick"];
  if (atARoundTrip) ++tally.uncarried["an exposure at the period of its rate's round trip"];
  if (acrossATick || atARoundTrip) whole = carried;
  std::set<std::string> kinds;
  for (const auto& [line, why] : uncarriable)
    if (line < carried.lines.size() && line < whole.lines.size() && carried.lines[line] != whole.lines[line]) {
      kinds.insert(why);
      carried.lines[line] = whole.lines[line];
    }
  for (const std::string& why : kinds) ++tally.uncarried[why];
  const std::pair<const char*, std::string> checks[] = {
      {"(a) first load / second load", differences(view, loads[0], loads[1])},
      {"(b) loaded / its saved file into a fresh object",
       (saveRc != 0 ? "save " + std::to_string(saveRc) + "\n" : "") + differences(view, carried, whole)},
      {"(c) the legacy getters / the design", legacyDesign}};
  for (const auto& [check, d] : checks) {
    if (d.empty()) continue;
    ++tally.faultsByCheck[check];
    std::string report = c.name + ": " + check + "\n";
    for (const PortCase& pc : c.ports) {
      std::string edits;
      for (const KeyEdit& e : pc.edits) edits += " " + e.key + "=" + (e.value.empty() ? "''" : e.value);
      report += "  port " + std::to_string(pc.port) + ": saving sets: " + setsText(a.applet, pc.drawn) +
                "\n    (taken: " + setsText(a.applet, pc.state.sets) + ")\n    rate at the period of " + pc.boundary +
                "\n    edits:" + (edits.empty() ? " none" : edits) + "\n    into " + intoName(pc.into) + ": " +
                setsText(a.applet, setsOf(pc)) + "\n";
    }
    if (twoPorts)
      report += "  the ports' sets in the order " + std::to_string(c.order[0]) + ", " + std::to_string(c.order[1]) + "\n";
    if (loadedUnedited) report += "  the object then loaded the unedited file\n";
    report += firstLines(d, plan.verbose ? 1000 : 14);
    // QX_SWEEP_VERBOSE=1: the ports' trigger and legacy getters as the load
    // found them, as it left them and as its saved file leaves a fresh
    // object, where they differ.
    std::string getters;
    for (const PortCase& pc : c.ports)
      for (const ConfigKey* k : keys) {
        const size_t line = view.getterLine(pc.port, k->key);
        if (!plan.verbose || line >= whole.lines.size() ||
            (before.lines[line] == loads[1].lines[line] && loads[1].lines[line] == whole.lines[line]))
          continue;
        getters += "      port " + std::to_string(pc.port) + " " + k->key + ": " + before.lines[line] + " / " +
                   loads[0].lines[line] + " / " + loads[1].lines[line] + " / " + whole.lines[line] + "\n";
      }
    if (!getters.empty()) report += "    getters: before the load / first / second / its file into a fresh object\n" + getters;
    tally.faults.push_back(report);
    if (plan.keep.empty()) continue;
    const std::string name = plan.keep + "/" + std::to_string(getpid()) + "-campaign-" + std::to_string(index);
    frametest::writeFile(name + "-saved.qcf", saved);
    frametest::writeFile(name + "-edited.qcf", file);
    if (saveRc == 0) frametest::writeFile(name + "-back.qcf", backText);
    std::ofstream log(plan.keep + "/campaign.txt", std::ios::app);
    log << report << "\n";
  }
}

// The campaign's counts printed, its faults asserted.
void reportCampaign(const CampaignTally& t) {
  std::string objects, checks;
  for (const auto& [name, n] : t.byObject) objects += "; " + std::to_string(n) + " " + name;
  for (const auto& [check, n] : t.faultsByCheck) checks += "  " + std::to_string(n) + "  " + check + "\n";
  std::string shown;
  for (size_t i = 0; i < t.faults.size() && i < 20; ++i) shown += t.faults[i];
  EXPECT_TRUE(t.faults.empty()) << t.faults.size() << " faults in " << t.cases << " cases (" << t.loads
                                << " loads); by check:\n" << checks << "the first of them:\n" << shown;
  std::string uncarried;
  for (const auto& [why, n] : t.uncarried) uncarried += "; " + std::to_string(n) + " " + why;
  std::printf("[ campaign ] %u loads of %u cases (%u legacy%s)\n", t.loads, t.cases, t.legacy, objects.c_str());
  std::printf("[ campaign ] cases where a line a file cannot carry differed: %s\n",
              uncarried.empty() ? "none" : uncarried.c_str() + 2);
  std::string draws;
  for (const auto& [what, n] : t.byDraw) draws += "; " + std::to_string(n) + " " + what;
  if (!draws.empty()) std::printf("[ campaign ] cases by draw: %s\n", draws.c_str() + 2);
}

}  // namespace sweep
}  // namespace applettest
