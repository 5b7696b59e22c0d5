// A file edited by hand loads as its values set in the file's order would
// leave the object: a value that a set refuses is refused by the load too,
// alone, and the rest of the file loads.  Each edited file is loaded into an
// object, and the same object's state is given the file's values by sets
// (setInFileOrder); both must then hold the same getters' answers, design
// values (each trigger line's source and polarity as written, also where it
// rests) and limits.  The rows are legacy files, where every value of the
// file a set can give is given by the legacy interface's own setters, into
// a fresh object and into one holding the saved state.  Where a fresh
// object's sets in the file's order would take a legacy time before the
// rate that the file's widths let run (the load keeps the rate and refuses
// the time), the row loads only into the holding object, and into one in
// another state where the rate runs beside that object's times.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "context/ErrorCodes.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

using namespace qx;

struct EditedFile {
  std::string what;
  std::vector<IdValue> saving;  // the saving object's sets on the last port
  KeyEdits edits;               // key lines replaced there
  bool fresh = true;            // also into a fresh object
  // Also into an object that made these sets and then loaded the saved file
  // as it was before the edit, whose save is that file again: how it came
  // to hold it decides nothing.
  std::optional<std::vector<IdValue>> loadedSaved = std::nullopt;
  // Also into an object in another state, reached by these sets.
  std::optional<std::vector<IdValue>> other = std::nullopt;
};

const std::vector<IdValue> kRunning = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1},
                                       {FG_EXSYNCON, 1}, {FG_EXSYNCDELAY, 5}};
const std::vector<IdValue> kExposure3000 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 3000},
                                            {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}};
// 33000 Hz: a period of 30.303 us, which the switch's widths do not fit.
// The exsync delay well inside the period, which a set of the rate after it
// takes (a set checks the delay the design runs unrounded).
const std::vector<IdValue> kShortPeriodDelay20 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                                  {FG_TRIGGER_FRAMESPERSECOND, 33000},
                                                  {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1},
                                                  {FG_EXSYNCDELAY, 20}};
const std::vector<IdValue> kFlashExposure3000 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 3000},
                                                 {FG_TRIGGERMODE, 1}, {FG_FLASHON, 1}, {FG_STROBEPULSEDELAY, 7}};
// A period of 39.995 us.
const std::vector<IdValue> kPeriod39995 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                           {FG_TRIGGER_FRAMESPERSECOND, 25003.1253907},
                                           {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}};

std::vector<EditedFile> editedFiles() {
  std::vector<EditedFile> files;
  // A rate the widths do not fit (4000 us allow at most 250 Hz), and rates
  // the rate's setter refuses whatever the widths: the rate goes back alone,
  // the legacy setup loads.
  for (const char* rate : {"1000", "0", "-5", "1e9", "abc"})
    files.push_back({std::string("a rate of ") + rate + " beside an exposure of 4000 us", kRunning,
                     {{"FG_TRIGGER_FRAMESPERSECOND", rate}}});
  // A rate onto the exposure's bound, or 1 ns past it: the rate is judged
  // against the exposure as it was set, exactly, as a set of the rate judges
  // the widths it mapped.
  for (const char* rate : {"250", "250.00025"})
    files.push_back({std::string("a rate of ") + rate + " beside an exposure of 4000 us", kRunning,
                     {{"FG_TRIGGER_FRAMESPERSECOND", rate}}});
  files.push_back({"a rate of 1000.001 beside an exposure of 1000 us",
                   {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_EXPOSURE, 1000}},
                   {{"FG_TRIGGER_FRAMESPERSECOND", "1000.001"}}});
  // The exposure is judged against the rate the load keeps, not the one it
  // refuses.
  for (const char* rate : {"1000", "33000"})
    files.push_back({std::string("a rate of ") + rate + " beside an exposure of 3000 us",
                     kExposure3000, {{"FG_TRIGGER_FRAMESPERSECOND", rate}}});
  // A legacy value its table refuses goes back alone.
  files.push_back({"a line choice out of its table at 33000 Hz", kShortPeriodDelay20,
                   {{"FG_CCSEL1", "99"}}});
  // The exsync delay is judged against the width the exposure maps, not the
  // one a width line that is no number leaves.
  for (const char* width : {"abc", "", "0x10", "1,5"})
    files.push_back({std::string("a width line '") + width + "' beside an exsync delay",
                     kShortPeriodDelay20, {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", width}}});
  // A new pulse delay the file's rate does not let run, which the legacy
  // interface refuses: it goes back, and the rate loads (a delay that no
  // legacy value maps onto, and one whose legacy delay is the switch's).
  for (const char* delay : {"FG_TRIGGER_PULSEFORMGEN1_DELAY", "FG_TRIGGER_PULSEFORMGEN2_DELAY"})
    files.push_back({std::string(delay) + " past the period at 33000 Hz", kShortPeriodDelay20,
                     {{delay, "1000"}}});
  // A refused exposure after the switch: the widths the file holds for it
  // go back to what the switch left.
  files.push_back({"a refused exposure", kExposure3000, {{"FG_EXPOSURE", "124991"}}});
  // A width the legacy interface refuses, in a port whose exposure is the
  // switch's: what the switch left stays.
  files.push_back({"a width edited after the switch", {{FG_TRIGGER_LEGACY_MODE, 1}},
                   {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "7"}}});
  // Legacy times as a set takes them, the rate in its 12 digits: 40 us is 5 ns
  // past the period.
  files.push_back({"an exposure 5 ns past the period", kPeriod39995, {{"FG_EXPOSURE", "40"}}, false});
  files.push_back({"an exsync delay 1 ns past the period", kPeriod39995,
                   {{"FG_EXSYNCDELAY", "39.996"}}, false});
  files.push_back({"a strobe delay 1 ns past the period", kPeriod39995,
                   {{"FG_STROBEPULSEDELAY", "39.996"}}, false});
  // The rate is judged as its set judges it, at the value the file holds,
  // not at its getter's round trip (a last bit below 100000 Hz): an
  // exposure refused at 100000 Hz beside widths that rate lets run goes back
  // to the object's 10 us, which fill that period, so the rate goes back too.
  files.push_back({"a rate whose period is the object's exposure beside a refused exposure and short widths",
                   kPeriod39995,
                   {{"FG_TRIGGER_FRAMESPERSECOND", "100000"}, {"FG_EXPOSURE", "4000"},
                    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "4"}, {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "4"},
                    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", "4"}, {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", "4"}}});
  // A line choice edited after the switch maps its own line: the lines of
  // the signal it names keep what the switch left, on every load.
  const std::vector<IdValue> switched = {{FG_TRIGGER_LEGACY_MODE, 1}};
  const std::vector<IdValue> flashOn = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_FLASHON, 1}};
  for (const auto& [line, choice] : std::vector<std::pair<const char*, const char*>>{
           {"FG_CCSEL0", "2"}, {"FG_CCSEL0", "6"}, {"FG_CCSEL0", "8"}, {"FG_CCSEL1", "6"}, {"FG_CCSEL3", "8"}})
    files.push_back({std::string("after the switch, ") + line + "=" + choice, switched, {{line, choice}}});
  for (const char* line : {"FG_CCSEL0", "FG_CCSEL1"})
    files.push_back({std::string("flash on, ") + line + "=6", flashOn, {{line, "6"}}});
  // Two objects that save the same file load an edit of it alike: one whose
  // exsync was set after the switch, and one that loaded the file of such an
  // object; and the other way round, one that set it and then loaded the
  // file of an object fresh from the switch.  The exposure's widths and a
  // camera-control line likewise.  (A fresh object that loads the first
  // kind keeps the lines of the set value's mapping that the file holds.)
  const std::vector<IdValue> exsyncOff = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXSYNCON, 0}};
  const std::vector<IdValue> exposure4000 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 4000}};
  const std::vector<IdValue> line0 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_CCSEL0, 0}};
  files.push_back({"exsync set, then an output select edited", exsyncOff, {{"FG_TRIGGEROUT_SELECT1", "3"}}, false,
                   std::vector<IdValue>{}});
  files.push_back({"after the switch, an output select edited, into an object that set exsync", switched,
                   {{"FG_TRIGGEROUT_SELECT1", "3"}}, true, exsyncOff});
  files.push_back({"the exposure set, then a width edited", exposure4000,
                   {{"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "7"}}, false, std::vector<IdValue>{}});
  files.push_back({"after the switch, a width edited, into an object that set the exposure", switched,
                   {{"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "7"}}, true, exposure4000});
  files.push_back({"a line choice set, then its select edited", line0, {{"FG_TRIGGERCC_SELECT0", "3"}}, false,
                   std::vector<IdValue>{}});
  files.push_back({"after the switch, a select edited, into an object that set its line choice", switched,
                   {{"FG_TRIGGERCC_SELECT0", "3"}}, true, line0});
  // A refused trigger mode in a file whose free run came after grabber
  // control (Async Stop) leaves the object's.  (A fresh object stays in the
  // switch's Sync Stop, its outputs on, but keeps the flash output's select
  // the file holds, its mapping: the sweep looks at that.)
  const std::vector<IdValue> freeRunAfter = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1},
                                             {FG_EXPOSURE, 1000}, {FG_TRIGGERMODE, 0}};
  for (const char* mode : {"5", "abc"})
    files.push_back({std::string("free run after grabber control, the mode edited to ") + mode, freeRunAfter,
                     {{"FG_TRIGGERMODE", mode}}, false});
  // A select the new setters refuse beside an edited mode, and a select out
  // of its table on a resting output: the refused select reaches no line.
  files.push_back({"a software trigger beside a camera-control select out of its table", kRunning,
                   {{"FG_TRIGGERMODE", "4"}, {"FG_TRIGGERCC_SELECT0", "12"}}});
  files.push_back({"an external area trigger mode beside a camera-control select out of its table", kRunning,
                   {{"FG_AREATRIGGERMODE", "2"}, {"FG_TRIGGERCC_SELECT2", "99"}}});
  files.push_back({"an external area trigger mode beside a rate out of its range", kRunning,
                   {{"FG_AREATRIGGERMODE", "2"}, {"FG_TRIGGER_FRAMESPERSECOND", "1e9"}}});
  files.push_back({"free run after grabber control, an output select out of its table", freeRunAfter,
                   {{"FG_TRIGGEROUT_SELECT2", "12"}}, false});
  // A changed legacy value brings the resting port to what the switch
  // leaves first; the refused state then goes back to Async Stop, and the
  // camera-control line the exsync mapping routes stays routed.
  for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
           {"FG_EXPOSURE", "2000"}, {"FG_EXSYNCDELAY", "7"}})
    for (const char* state : {"3", "abc"})
      files.push_back({std::string("free run after grabber control, ") + key + "=" + value + " beside the state " +
                           state,
                       freeRunAfter, {{key, value}, {"FG_TRIGGERSTATE", state}}, false});
  // A rate the exposure refuses beside a new area trigger mode or a new
  // trigger mode: the mode change that meets the file's rate stops part way
  // and goes back, so the outputs and the external trigger stay as the
  // legacy values map them, on every load.
  files.push_back({"an external area trigger mode beside a rate the exposure refuses", kRunning,
                   {{"FG_AREATRIGGERMODE", "2"}, {"FG_TRIGGER_FRAMESPERSECOND", "1000"}}});
  for (const char* rate : {"1000", "300"})
    files.push_back({std::string("an external trigger mode beside a rate of ") + rate + ", which the exposure refuses",
                     kRunning, {{"FG_TRIGGERMODE", "2"}, {"FG_TRIGGER_FRAMESPERSECOND", rate}}});
  // An external-trigger file whose flash the object does not hold, its rate
  // edited past the file's exposure, into an external-trigger object whose
  // shorter exposure does not fit that rate either: the rate and the
  // exposure go back to the object's, and the port listens to its trigger
  // input, as the sets leave it, on every load.
  files.push_back({"an external trigger file's rate past its exposure, into an external-trigger object at 1000 Hz",
                   {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 2}, {FG_FLASHON, 1}, {FG_EXSYNCON, 1}},
                   {{"FG_TRIGGER_FRAMESPERSECOND", "33000"}}, true, std::nullopt,
                   std::vector<IdValue>{{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 100},
                                        {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGERMODE, 2},
                                        {FG_EXSYNCON, 1}}});
  // A rate the load refuses leaves the object's, which stands as it was set:
  // a legacy delay at its period is refused as its set is, in step 1a and
  // after the rate went back alike (the file's 12 digits are not the
  // object's rate).
  for (const char* rate : {"0", "33000"})
    files.push_back({std::string("a legacy delay at the period of the object's 1000 Hz beside a rate of ") + rate,
                     {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_EXSYNCDELAY, 5}},
                     {{"FG_TRIGGER_FRAMESPERSECOND", rate}, {"FG_EXSYNCDELAY", "1000"}}, true, std::nullopt,
                     std::vector<IdValue>{{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1},
                                          {FG_EXSYNCDELAY, 5}, {FG_EXPOSURE, 100},
                                          {FG_TRIGGER_FRAMESPERSECOND, 1000}}});
  // A legacy file from an object resting in Async Stop, switched on the way
  // and with a refused trigger mode: the switch routes every output, and so
  // does the load that leaves the port in the switch's Sync Stop.
  files.push_back({"a switch with a refused trigger mode, from an object resting in Async Stop",
                   {{FG_TRIGGERSTATE, 0}, {FG_TRIGGERSTATE, 1}},
                   {{"FG_TRIGGER_LEGACY_MODE", "1"}, {"FG_TRIGGERMODE", "99"}, {"FG_EXSYNCON", "1"}}});
  // Into an object at another rate, which the file's switch-again step
  // resets: a rate the file's times refuse goes back to the object's, and
  // one the object's times let run loads beside them.
  const std::vector<IdValue> shortPeriod = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 30},
                                            {FG_TRIGGER_FRAMESPERSECOND, 33000}, {FG_TRIGGERMODE, 1},
                                            {FG_EXSYNCON, 1}, {FG_EXSYNCDELAY, 30.3}};
  files.push_back({"a rate the file's exposure refuses, into an object at another rate", shortPeriod,
                   {{"FG_TRIGGER_FRAMESPERSECOND", "41250"}}, false, std::nullopt, kPeriod39995});
  files.push_back({"a rate just past the file's exposure, into an object whose exposure lets it run",
                   {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 3000}, {FG_TRIGGERMODE, 1}, {FG_FLASHON, 1},
                    {FG_STROBEPULSEDELAY, 7}},
                   {{"FG_TRIGGER_FRAMESPERSECOND", "333.333333666667"}}, false, std::nullopt, shortPeriod});
  // A width the file holds, here below its setter's range, has no part in
  // the rate the load keeps: the exposure stands in every width's place, and
  // 40 us do not let the file's 33000 Hz run, so the exposure is judged
  // against the object's 8 Hz, as its set is.
  files.push_back({"a width below 1 us beside an exposure past the period, into an object at 8 Hz",
                   kShortPeriodDelay20, {{"FG_EXPOSURE", "40"}, {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", "0.5"}}, false,
                   std::nullopt,
                   std::vector<IdValue>{{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 1000}, {FG_TRIGGERMODE, 1},
                                        {FG_EXSYNCON, 1}}});
  // The rate the load keeps, which each time is judged against, is the
  // file's where it runs beside the time the load leaves in each pulse-form
  // time's place: the exposure on every width, the legacy delays on theirs.
  // An exsync delay 2 ns past the period gives way where the object's times
  // let the file's rate run, at 25003 Hz as at the file's own state.
  files.push_back({"an exsync delay 2 ns past the period, into an object at another rate", shortPeriod,
                   {{"FG_EXSYNCDELAY", "30.3050303030303"}}, false, std::nullopt, kPeriod39995});
  // An exposure the load refuses (past the period, out of its range, off its
  // step, no number) beside a width it refuses, into an object whose exsync
  // delay the file changes, so that the port is first brought to what the
  // switch leaves: the object's exposure stands in every width's place, and
  // the file's rate runs beside it, from 33000 Hz to 25003 Hz and back, on
  // every load.
  for (const auto& [exposure, width] : std::vector<std::pair<const char*, const char*>>{
           {"40", "-1"}, {"124991", "-1"}, {"11", "-1"}, {"abc", "-1"}, {"40", "abc"}})
    for (const bool toShortPeriod : {false, true})
      files.push_back({std::string("an exposure of ") + exposure + " beside a width '" + width +
                           "', into an object at " + (toShortPeriod ? "33000" : "25003") + " Hz",
                       toShortPeriod ? kPeriod39995 : shortPeriod,
                       {{"FG_EXPOSURE", exposure}, {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", width}}, false, std::nullopt,
                       toShortPeriod ? shortPeriod : kPeriod39995});
  // A width the load refuses beside a trigger mode or output select it
  // refuses, into an object whose exposure the file changes and whose rate
  // the file's exposure does not fit: after the switch's reset the width
  // goes back to the object's before the rate meets it, so the file's rate
  // and times load as their sets leave them, on every load.  (A refused mode
  // into a free-run object keeps output 0 at flash off's mapping, where the
  // sets leave the switch's: not this table's.)
  for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
           {"FG_TRIGGERMODE", "5"}, {"FG_TRIGGEROUT_SELECT3", "12"}})
    for (const bool running : {true, false}) {
      if (!running && std::string(key) == "FG_TRIGGERMODE") continue;
      std::vector<IdValue> object = running ? shortPeriod : std::vector<IdValue>{{FG_TRIGGER_LEGACY_MODE, 1}};
      object.insert(object.end(), {{FG_EXSYNCDELAY, 2}, {FG_EXPOSURE, 10}, {FG_TRIGGER_FRAMESPERSECOND, 50000}});
      files.push_back({std::string("a negative width beside ") + key + "=" + value + ", into " +
                           (running ? "the file's state" : "a free-run object") + " at 50000 Hz, its times lowered",
                       shortPeriod, {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "-1"}, {key, value}}, false, std::nullopt,
                       object});
    }
  // A width the load refuses beside a trigger mode it refuses, in a file
  // whose period is the object's exposure: the width goes back to the
  // object's, which does not fit the file's rate, so the mode put back maps
  // as its sets leave it, beside the widths of the file's exposure, on every
  // load (the area trigger mode, the external select and the generator's
  // pacing the object's mode gives).
  struct AtThePeriod {
    int savedMode;
    const char* rate;
    const char* width;
    const char* value;
    const char* mode;
    std::vector<IdValue> object;
  };
  const std::vector<IdValue> external = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 4000}, {FG_TRIGGERMODE, 2}};
  const std::vector<IdValue> exposure1000 = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 1000}, {FG_TRIGGERMODE, 1}};
  for (const AtThePeriod& c : std::vector<AtThePeriod>{
           {2, "250", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "-1", "99", kRunning},
           {1, "250", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "-1", "99", external},
           {1, "250", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", "abc", "3", external},
           {0, "250", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", "-1", "abc", kRunning},
           {2, "1000", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", "-1", "99", exposure1000}})
    files.push_back({"mode " + std::to_string(c.savedMode) + " at " + c.rate + " Hz, " + c.width + "=" +
                         c.value + " beside FG_TRIGGERMODE=" + c.mode + ", into an object whose exposure is the period",
                     {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 100}, {FG_TRIGGER_FRAMESPERSECOND, std::atof(c.rate)},
                      {FG_TRIGGERMODE, static_cast<double>(c.savedMode)}},
                     {{c.width, c.value}, {"FG_TRIGGERMODE", c.mode}}, false, std::nullopt, c.object});
  // A width the load refuses in a file whose exposure, set to 4000 us, the
  // file's other widths hold, into an object whose exposure the switch-again
  // step resets to that value: the refused width takes what the switch left,
  // so the exposure's mapping holds, counts as set and stays on every width,
  // on the first load as on the second.  (A fresh object keeps the file's
  // widths, which its sets of the legacy values do not give.)
  files.push_back({"a negative width beside widths at the exposure the switch leaves, into an object at 10 us",
                   {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXSYNCDELAY, 3.702}, {FG_TRIGGERMODE, 0}, {FG_EXPOSURE, 4000},
                    {FG_EXSYNCPOLARITY, 1}},
                   {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "-1"}, {"FG_TRIGGERMODE", "1"}}, false, std::nullopt,
                   std::vector<IdValue>{{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 10},
                                        {FG_TRIGGER_FRAMESPERSECOND, 25003.1253907}, {FG_TRIGGERMODE, 1},
                                        {FG_EXSYNCON, 1}}});
  // A rate at the top of its range, which the file's exposure of 4000 us
  // refuses, in a file whose trigger mode or exsync delay the object holds
  // otherwise, so that the port is first brought to what the switch leaves:
  // the rate goes back alone, beside the object's exposure, not the switch's
  // widths, and the file's mode and delay load, into an object at 33000 Hz
  // and one at 25003 Hz.
  for (const auto& [what, saving] : std::vector<std::pair<const char*, std::vector<IdValue>>>{
           {"grabber control with a delay", kRunning},
           {"legacy mode 4 with flash", {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 4}, {FG_FLASHON, 1}}},
           {"an async trigger at 100 Hz",
            {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGER_FRAMESPERSECOND, 100}, {FG_TRIGGERMODE, 2},
             {FG_EXSYNCON, 1}, {FG_EXSYNCPOLARITY, 1}}}})
    for (const bool toShortPeriod : {true, false})
      files.push_back({std::string("a rate of 6250000 Hz in a file of ") + what + ", into an object at " +
                           (toShortPeriod ? "33000" : "25003") + " Hz",
                       saving, {{"FG_TRIGGER_FRAMESPERSECOND", "6250000"}}, toShortPeriod, std::nullopt,
                       toShortPeriod ? shortPeriod : kPeriod39995});
  // A width the load refuses counts as the exposure mapped onto it: the rate
  // loads, and a delay no legacy value maps onto gives way to it, also in a
  // resting object at 8 Hz whose widths of 1000 us the rate does not fit.
  const std::vector<IdValue> restingAt8Hz = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 1000}, {FG_TRIGGERMODE, 0}};
  files.push_back({"a delay no legacy value maps past the period beside a width far out of its range", kPeriod39995,
                   {{"FG_TRIGGER_PULSEFORMGEN2_DELAY", "100"}, {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", "1e9"}}, true,
                   std::nullopt, restingAt8Hz});
  files.push_back({"a negative width beside a delay no legacy value maps past the period", kPeriod39995,
                   {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "-1"}, {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "4000"}}, true,
                   std::nullopt, restingAt8Hz});
  // A divider its setter refuses counts as the object's: the file's rate
  // does not run beside the exposure, and goes back; the exsync delay loads.
  files.push_back({"a divider out of its range beside a rate only it lets run", kRunning,
                   {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "1000000"}, {"FG_TRIGGER_FRAMESPERSECOND", "1000"}}});
  files.push_back({"a divider out of its range beside a rate only it lets run and a state the port leaves", kRunning,
                   {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "1000000"}, {"FG_TRIGGER_FRAMESPERSECOND", "1000"},
                    {"FG_TRIGGERSTATE", "2"}}});
  // A file of the new interface switched to the legacy one by its edit: its
  // widths are new values that no set of the legacy port reaches, so the
  // rate they let run does not load beside the exposure of 4000 us, which
  // the widths then take (on every load, also into an object that ran a
  // divider's sets).
  files.push_back({"the legacy mode edited into a file at 1000 Hz with a width of 100 us",
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_FRAMESPERSECOND, 1000}},
                   {{"FG_TRIGGER_LEGACY_MODE", "1"}}});
  files.push_back({"the legacy mode edited beside a divider that is no number",
                   {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100}, {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 10},
                    {FG_TRIGGER_FRAMESPERSECOND, 1000}, {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 3},
                    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 2500}, {FG_TRIGGER_PULSEFORMGEN1_DELAY, 200},
                    {FG_TRIGGEROUT_SELECT1, 1}, {FG_TRIGGERCC_SELECT0, 1}, {FG_TRIGGERSTATE, 0}},
                   {{"FG_TRIGGER_LEGACY_MODE", "1"}, {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "abc"}}, false});
  // A rate just past the exposure's bound, into an object whose exposure
  // lets it run: the file's exposure is refused beside it, and the widths
  // the file holds for it go back with it, to the object's exposure.
  files.push_back({"a rate 1 ns past the file's exposure, into an object whose exposure lets it run", kRunning,
                   {{"FG_TRIGGER_FRAMESPERSECOND", "250.00000025"}}, false, std::nullopt, kFlashExposure3000});
  // A generator's width and delay set at the tick bound of 33000 Hz: each
  // set checks the other time as the design runs it, so the sets leave at
  // most one of the two past the period as it runs; a delay edited to just
  // below the period, which runs past it beside a width that does too, is
  // refused.
  files.push_back({"a delay that runs past the period beside a width that does too, at 33000 Hz",
                   {{FG_TRIGGERSTATE, 0}, {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30}, {FG_TRIGGER_FRAMESPERSECOND, 33000},
                    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}, {FG_TRIGGER_PULSEFORMGEN1_DELAY, 30.3},
                    {FG_TRIGGER_PULSEFORMGEN2_WIDTH, 30.3}},
                   {{"FG_TRIGGER_PULSEFORMGEN2_DELAY", "30.2990303030303"}}, false});
  // A legacy mode out of its table leaves the port in the legacy interface,
  // and the file's values meet that: the exposure past the period goes back
  // with its widths, and the rate it does not let run beside the object's.
  files.push_back({"a legacy mode out of its table beside an exposure past the period, into an object at 8 Hz",
                   kPeriod39995, {{"FG_TRIGGER_LEGACY_MODE", "2"}, {"FG_EXPOSURE", "40"}}, false, std::nullopt,
                   std::vector<IdValue>{{FG_TRIGGER_LEGACY_MODE, 1}, {FG_EXPOSURE, 1000}, {FG_TRIGGERMODE, 1},
                                        {FG_EXSYNCON, 1}}});
  return files;
}

// The getters, design values and limits of two objects, where they differ;
// registers and host parameters, which the log shows only where written, are
// left out.
std::string stateDifferences(Held a, Held b) {
  for (Held* h : {&a, &b})
    for (auto it = h->hardware.begin(); it != h->hardware.end();)
      it = it->first.rfind("register ", 0) == 0 || it->first.rfind("host ", 0) == 0
               ? h->hardware.erase(it)
               : std::next(it);
  return heldDifferences(a, b);
}

TEST_P(ConfigSuite, AnEditedFileLoadsAsItsValuesSetInTheFilesOrder) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  frametest::TempDir dir;
  const std::string path = dir.file("edited.qcf"), saved = dir.file("saved.qcf");
  const int port = lastPort();
  enum class Into { Fresh, Holding, Loaded, Other };
  for (const EditedFile& f : editedFiles()) {
    bool offered = true;
    for (const IdValue& s : f.saving) offered = offered && row(s.id) != nullptr;
    if (!offered) continue;
    SCOPED_TRACE(f.what);
    ASSERT_NO_FATAL_FAILURE(saveEditedState(f.saving, port, saved, {}));
    frametest::writeFile(path, frametest::readFile(saved));
    ASSERT_NO_FATAL_FAILURE(editConfigFile(path, port, f.edits));
    for (const Into into : {Into::Fresh, Into::Holding, Into::Loaded, Into::Other}) {
      if ((into == Into::Fresh && !f.fresh) || (into == Into::Loaded && !f.loadedSaved) ||
          (into == Into::Other && !f.other))
        continue;
      SCOPED_TRACE(into == Into::Fresh     ? "into a fresh object"
                   : into == Into::Holding ? "into the object holding the saved state"
                   : into == Into::Other   ? "into an object in another state"
                                           : "into an object that loaded the saved file");
      // The object, reached by sets or by the load of the saved file.
      auto start = [&]() -> void** {
        boardsim::clearLog();
        void** cell = open();
        if (into == Into::Holding) reachState(cell, f.saving, port);
        if (into == Into::Other) reachState(cell, *f.other, port);
        if (into == Into::Loaded) {
          reachState(cell, *f.loadedSaved, port);
          EXPECT_EQ(0, x().Fg_loadConfig(cell, saved.c_str()));
        }
        return cell;
      };
      // What the sets give, then what a load gives, and a second load.
      void** cell = start();
      ASSERT_NE(nullptr, *cell);
      setInFileOrder(cell, path, port);
      const Held set = holding(x(), cell, applet());
      x().Fg_FreeGrabber(cell);
      *cell = nullptr;
      cell = start();
      ASSERT_NE(nullptr, *cell);
      for (const char* load : {"the first load", "the second load"}) {
        SCOPED_TRACE(load);
        ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
        EXPECT_EQ("", stateDifferences(set, holding(x(), cell, applet())))
            << "set in the file's order / loaded";
      }
      x().Fg_FreeGrabber(cell);
      *cell = nullptr;
    }
  }
}

// A legacy file that changes a legacy value the object holds otherwise
// brings the port to what the interface switch leaves first, as in a fresh
// object: where the values it refuses are held alike by both objects, the
// load leaves the object as it leaves a fresh one (the lines of a stopped
// port by their levels), on the first load and the second.  Where the
// object's values show a refused value set since the switch (a line choice
// whose line carries its mapping, which a set of the signal it names wrote),
// that value comes back as its mapping, as into an object that loaded the
// object's own file: how the object came to hold its values decides nothing.
TEST_P(ConfigSuite, AnEditedLegacyFileLoadsIntoAnObjectAsIntoAFreshOne) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  frametest::TempDir dir;
  const std::string path = dir.file("edited.qcf");
  const int port = lastPort();
  struct Case {
    const char* what;
    std::vector<IdValue> saving;
    KeyEdits edits;
    std::vector<IdValue> object;
    // Compared with a load into a fresh object that loaded the object's own
    // file first, not with a fresh object's load.
    bool asAfterItsOwnFile = false;
  };
  const std::vector<IdValue> switched = {{FG_TRIGGER_LEGACY_MODE, 1}};
  const std::vector<IdValue> asyncExsyncHigh = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGER_FRAMESPERSECOND, 100},
                                                {FG_TRIGGERMODE, 2}, {FG_EXSYNCON, 1}, {FG_EXSYNCPOLARITY, 1}};
  const std::vector<IdValue> mode4Flash = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 4}, {FG_FLASHON, 1}};
  const Case cases[] = {
      // The refused line choice goes back as the object held it, and takes
      // nothing of exsync's record with it: exsync, which the object set, is
      // the file's, as the switch left it.  Line 0, whose choice names
      // exsync, carried exsync's pulse: its choice counts as set, and maps
      // line 0 beside the file's exsync.
      {"after the switch, an output select and a line choice out of their tables, into an object that set exsync",
       switched, {{"FG_TRIGGEROUT_SELECT1", "8"}, {"FG_CCSEL0", "9"}}, kRunning, true},
      {"after the switch, a line choice out of its table, into an object running exsync active high",
       switched, {{"FG_CCSEL0", "9"}}, asyncExsyncHigh, true},
      {"after the switch, a line choice not a number, into an object in mode 4 with flash", switched,
       {{"FG_CCSEL0", "abc"}}, mode4Flash, true},
      {"after the switch and back, a line choice out of its table, into an object with flash",
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_TRIGGER_LEGACY_MODE, 0},
        {FG_TRIGGERSTATE, 0}, {FG_TRIGGER_LEGACY_MODE, 1}},
       {{"FG_CCSEL0", "1"}}, kFlashExposure3000, true},
      // Exsync and its polarity both refused in a resting free-run file: the
      // file's trigger mode, set since the switch, maps exsync anew, so its
      // lines keep the mapping the file holds, on the first load as on the
      // second.
      {"free run after grabber control, exsync and its polarity out of their tables, loaded twice into a fresh object",
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_EXPOSURE, 1000}, {FG_TRIGGERMODE, 0}},
       {{"FG_EXSYNCON", "2"}, {"FG_EXSYNCPOLARITY", "2"}}, {}},
      // The exposure not set since the switch stands on generator 0 alone,
      // beside generators 1 to 3 at the switch's 4 us: the file's rate runs
      // beside those and beside 4000 us at the file's divider of 2, whatever
      // times the object held in their places.
      {"after the switch, the rate edited to 250 Hz and generator 0's divider to 2, into an object at 50 Hz beside "
       "an exposure of 15000 us and delays of 10000 us",
       switched, {{"FG_TRIGGER_FRAMESPERSECOND", "250"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"}},
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGER_FRAMESPERSECOND, 50}, {FG_EXPOSURE, 15000}, {FG_EXSYNCDELAY, 10000},
        {FG_STROBEPULSEDELAY, 10000}}},
      // Where it does not fit the file's rate on generator 0 it is refused,
      // and the object's exposure comes back with its mapping, beside which
      // the file's rate does not run: the object's rate stays.
      {"after the switch, the rate edited to 1000 Hz and generator 0's divider to 2, into an object in free run "
       "after grabber control at an exposure of 1000 us",
       switched, {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"}},
       {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1}, {FG_EXPOSURE, 1000}, {FG_TRIGGERMODE, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(saveEditedState(c.saving, port, path, c.edits));
    Held fresh;
    if (c.asAfterItsOwnFile) {
      // The object's own file, loaded into a fresh object before the edited one.
      const std::string own = dir.file("own.qcf");
      ASSERT_NO_FATAL_FAILURE(saveEditedState(c.object, port, own, {}));
      boardsim::clearLog();
      void** other = open();
      ASSERT_NE(nullptr, *other);
      ASSERT_EQ(0, x().Fg_loadConfig(other, own.c_str()));
      const int loadResult = x().Fg_loadConfig(other, path.c_str());
      fresh = holding(x(), other, applet());
      fresh.loadResult = loadResult;
      x().Fg_FreeGrabber(other);
      *other = nullptr;
    } else {
      fresh = loadedFresh(x(), applet(), path);
    }
    ASSERT_EQ(0, fresh.loadResult);
    boardsim::clearLog();
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    ASSERT_NO_FATAL_FAILURE(reachState(cell, c.object, port));
    for (const char* load : {"the first load", "the second load"}) {
      SCOPED_TRACE(load);
      ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
      EXPECT_EQ("", heldDifferences(fresh, holding(x(), cell, applet()), true))
          << (c.asAfterItsOwnFile ? "a load after the object's own file / this load" : "a fresh object's load / this load");
    }
    x().Fg_FreeGrabber(cell);
    *cell = nullptr;
  }
}

// A load that takes a resting legacy port to Sync Stop leaves its outputs as
// the interface switch leaves them there, each written from its select (no
// legacy set leaves them resting in Sync Stop), also where the file's select
// of one of them is refused: the outputs' sources are a fresh object's, which
// switches on the way.
TEST_P(ConfigSuite, ALoadThatTakesALegacyPortOutOfAsyncStopWritesItsOutputs) {
  if (row(FG_TRIGGER_LEGACY_MODE) == nullptr) GTEST_SKIP() << "no legacy trigger interface";
  frametest::TempDir dir;
  const std::string path = dir.file("edited.qcf");
  const int port = lastPort();
  const std::vector<IdValue> resting = {{FG_TRIGGER_LEGACY_MODE, 1}, {FG_TRIGGERMODE, 1}, {FG_EXSYNCON, 1},
                                        {FG_EXPOSURE, 1000}, {FG_TRIGGERMODE, 0}};
  ASSERT_NO_FATAL_FAILURE(
      saveEditedState(resting, port, path, {{"FG_TRIGGERSTATE", "2"}, {"FG_TRIGGEROUT_SELECT1", "12"}}));
  auto sources = [&](const Held& h) {
    std::string out;
    const std::string camera = "_TriggerCam" + std::to_string(port) + "_TriggerOutput_Select";
    for (const auto& [key, value] : h.hardware)
      if (key.find(camera) != std::string::npos && key.size() > 14 &&
          key.compare(key.size() - 14, 14, "_Select_Select") == 0)
        out += key + "=" + describe(value) + "\n";
    return out;
  };
  const Held fresh = loadedFresh(x(), applet(), path);
  ASSERT_EQ(0, fresh.loadResult);
  boardsim::clearLog();
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  ASSERT_NO_FATAL_FAILURE(reachState(cell, resting, port));
  ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
  const Held loaded = holding(x(), cell, applet());
  EXPECT_EQ("2", loaded.value(port, "FG_TRIGGERSTATE"));
  EXPECT_EQ(sources(fresh), sources(loaded)) << "a fresh object's load / this load";
  x().Fg_FreeGrabber(cell);
  *cell = nullptr;
}

// A generator's delay edited into a file whose width runs past the period
// (30.304 us in whole ticks at 33000 Hz): a set of that delay beside that
// width is refused, but sets reach the pair by lowering the width first, so
// the load takes it into the object that holds the width, as those sets leave
// it, and a second load leaves the same.
TEST_P(ConfigSuite, ADelayLoadsBesideAWidthPastThePeriodAsSetsThatLowerTheWidthFirstLeaveIt) {
  if (row(FG_TRIGGER_PULSEFORMGEN0_DELAY) == nullptr) GTEST_SKIP() << "no pulse-form generators";
  frametest::TempDir dir;
  const std::string path = dir.file("edited.qcf");
  const int port = lastPort();
  const std::vector<IdValue> tickBound = {{FG_TRIGGERSTATE, 0},
                                          {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30},
                                          {FG_TRIGGER_FRAMESPERSECOND, 33000},
                                          {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}};
  ASSERT_NO_FATAL_FAILURE(saveEditedState(tickBound, port, path, {{"FG_TRIGGER_PULSEFORMGEN0_DELAY", "15.136"}}));
  auto reached = [&](const std::vector<IdValue>& sets) {
    boardsim::clearLog();
    void** cell = open();
    EXPECT_NE(nullptr, *cell);
    reachState(cell, sets, port);
    return cell;
  };
  void** bySets = reached(tickBound);
  EXPECT_EQ(kErrTriggerTiming, setNumber(bySets, FG_TRIGGER_PULSEFORMGEN0_DELAY, 15.136, port));
  std::vector<IdValue> lowered = tickBound;
  lowered.insert(lowered.end(), {{FG_TRIGGER_PULSEFORMGEN0_WIDTH, 10},
                                 {FG_TRIGGER_PULSEFORMGEN0_DELAY, 15.136},
                                 {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 30.3}});
  x().Fg_FreeGrabber(bySets);
  *bySets = nullptr;
  bySets = reached(lowered);
  const Held expected = holding(x(), bySets, applet());
  EXPECT_EQ("15.136", expected.value(port, "FG_TRIGGER_PULSEFORMGEN0_DELAY"));
  EXPECT_EQ("30.304", expected.value(port, "FG_TRIGGER_PULSEFORMGEN0_WIDTH"));
  void** cell = reached(tickBound);
  for (const char* load : {"the first load", "the second load"}) {
    SCOPED_TRACE(load);
    ASSERT_EQ(0, x().Fg_loadConfig(cell, path.c_str()));
    EXPECT_EQ("", stateDifferences(expected, holding(x(), cell, applet()))) << "the sets / the load";
  }
  for (void** c : {bySets, cell}) {
    x().Fg_FreeGrabber(c);
    *c = nullptr;
  }
}

}  // namespace
}  // namespace applettest
