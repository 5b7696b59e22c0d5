// The configuration save and load lists of an applet as a table.
//
// One row per key of a port section, in file order, plus the closing step of
// a port (the shading apply of applets with shading).  Each row names the
// parameter and how its value is written and read; the parameter's row in the
// parameter table gives the value-block field, the setter and the getter.
//
// Save, per camera port (port 0 first): the port's section line, then every
// key of the port in table order - taken from the value block, or from the
// getter for rows that say so.  When such a getter fails (a design read), the
// value the applet holds is written instead, so a saved file always holds
// every key and loads again.
//
// Load.  PortLoad::run (ConfigList.cpp) holds these steps in this order;
// the row flags each step reads are in the table below.
//   0. the file is checked before anything changes: every key of every
//      port's list is read from the port's own section; a key that is
//      missing there or whose number does not fit its type ends the load
//      with false, nothing applied.  A number is read from the whole value:
//      one with anything but white space around it ("2048px", "2,5"), or an
//      empty value, is refused like a value its setter refuses (below).
//   1. per port, port 0 first, before step 2 of any port: first, the
//      put-backs that a failing board call cut short in an earlier load of
//      the port run again (noted until they complete), so that the port
//      holds what that load's getters answered.  A caller's set on the port
//      that changes a row's value drops that row's put-back; what it writes
//      of a side state (a trigger line) stays as it wrote it; then
//      a. rows whose setters check their values against others the file sets
//         before them (`fitsFile`: a pulse-form time or a legacy time against
//         the trigger period; in the legacy interface the rate too) are judged
//         in the state the file gives the port, the file's values stored for a
//         moment; a value that fails is refused as its setter refuses it.  One
//         rate the load keeps decides them all, noted once per port in a note
//         the load holds (`keep`, keepLoadTiming tells which), and a legacy
//         port's rate that the load does not keep is refused.  Only rows that
//         the file's own interface switch leaves in force, or closes with a
//         driver, are judged; a switch value its setter refuses (no number,
//         or one its description refuses) leaves the interface the port
//         holds, as in step 1b.  Where the verdicts let step 1b's
//         switch-again step run, the rows are judged again as from what the
//         switch leaves (`LoadTiming::rewound`), and those verdicts stand
//         where they still let it run.  Where the judges cannot read the design,
//         none of the port's values is judged: each is refused and none meets
//         its setter beside a group put back (step 5), so the port keeps the
//         timing it held; so is each value mapped on a change (`onChangeOnly`),
//         and no switch-again step runs: the port keeps the legacy values that
//         map onto that timing, and the next load finds the file's changes;
//      b. the ApplyFirst keys (the trigger legacy mode) go through their
//         setters: a switch may reset values that both ports share (the
//         trigger input's debounce), which a port loaded before it would
//         otherwise lose.  Where the port holds the file's value already and
//         the file changes a value that the interface in force maps on a
//         change (`onChangeOnly`; a value its setter would refuse changes
//         nothing, a double is compared in the file's 12 digits), the row's
//         switch-again step (`switchAgain`) first brings the port to what the
//         switch leaves: from there the load takes the path of a port that
//         switches, whatever the port held before;
// Then per camera port, port 0 completely before port 1:
//   2. the values now held are kept, to put back what is refused, and so is
//      what the groups' setters leave beside their values (`sideState`), but
//      one whose restore step 1 could not finish (the port still owes it);
//   3. a. read pass: every Read/ReadApply key is stored in the value block
//      without a setter, so that the setters of the apply pass see the
//      file's values of all other parameters.  A Read value, and one of a
//      row given to its setter only on a change, is checked first against
//      its own parameter's description (limits or value table, and the step
//      of the latter), every value of a value table against its entries, and
//      a text against what the file format can carry (at most 1023
//      characters, no CR or LF); a refused value keeps its value, and so does
//      one that step 1a refused;
//      b. where step 1b's switch-again step ran, a value step 1a refused goes
//      back, and so does one that 3a refused whose value the switch's reset
//      changed (a width below its limits, its setter running); a legacy time
//      refused so or by 3a maps again as the object held it (its part of the
//      record with it), and a time a legacy time maps onto (`toItsMapping`)
//      refused so takes that legacy time's mapping as the port's values now
//      hold it, where that time stands in its place (else it keeps what the
//      switch left; a width where step 1a takes the rate before the exposure
//      maps, the width held), so that the setters of step 4 (the rate) meet
//      the times step 1a judged them beside;
//   4. apply pass: every other ApplyOnly/ReadApply key goes through its
//      setter, in table order, without raising (a text the format cannot
//      carry is refused without calling it, and so is a value that its
//      group's file values refuse, `besideFileGroup`);
//   5. the keys refused in step 4 (with their groups, or alone) are stored
//      and given to their setters again, in table order, once all other keys
//      of the port are in: a setter checks its value against others that the
//      file sets after it (a trigger rate against the widths the design
//      still holds); a closed group's row given again, whose rows the
//      interface in force drives one by one, brings the rows of its group
//      after it that are given again after it (`afterItsGroup`: the line
//      selects) along.  This repeats while a round takes more keys than the
//      one before; what is still refused then is put back for good.  Where a
//      group with a row step 1a judges (the rate) goes back to values other
//      than the file's, a time refused beside them is judged again against
//      the values put back, and one that now fits meets its setter (a width
//      the file's rate refused that the object's lets run);
//   6. where step 1b's switch-again step ran, the rows still refused that
//      did not go back with a group take the values held before that step,
//      their setters running with them (a row given to its setter only on a
//      change gets its value and its part of the record alone, the record as
//      the port's values showed it before that step): the port holds what it
//      held, hardware too; but a time a legacy time maps onto
//      (`toItsMapping`) takes what the switch left, for that legacy time's
//      mapping (step 7), as in a fresh object.  A row refused alone whose
//      setter stopped part way goes back last, once the values it met are
//      back: here, or at the end of step 5 where no switch-again step ran.
//      Where none ran, a closed row whose value the ports share (`shared`:
//      the trigger input's debounce of a legacy port, one design value that
//      the port loaded last writes) still refused goes back so too, its
//      setter running: the value holds what the port held, not what a port
//      loaded before it wrote;
//   7. rows that map their values onto rows the file sets itself
//      (`mapping`: the legacy values onto the new trigger values) and whose
//      mapping the port's values do not hold (nor, for a value the switch
//      left, what the switch left) go to their setters with the values they
//      hold: a file whose values of those rows disagree with its legacy
//      values loads as those map.  A value not set since the interface
//      switch gets back what the switch left instead (`backToSwitch`); a
//      signal counts as set where the trigger mode the port holds does,
//      which maps it anew.  A value put back comes first, as the object held
//      it.  Where the mapping is held, nothing is written.  Then the record
//      of what was set since the switch follows the port's values
//      (`followed`): how the object came to hold the file decides no load;
//   8. the keys applied last (`alwaysLast`: the digital output, whose levels
//      the trigger outputs' switch-on of a round may write) go through their
//      setters; a value refused there goes back and its setter runs with it,
//      so that its levels are written by every load;
//   9. the Finish rows (the shading apply) run.  Work that a setter would do
//      for the rows after it waits for this step while a load runs: the
//      Bayer pattern's setter leaves the shading apply to it;
//  10. the access of a parameter that a loaded value unlocks follows it.
// A value that its setter refuses is put back to what the field held after
// step 1 (where a switch-again step ran, before that step), so no getter
// reports a value the hardware never took.  PortLoad::putBack is the one
// put-back, its setter running where the hardware must follow; where a board
// call fails there or the setter leaves the field otherwise
// (PortLoad::replay; not one its setter refuses), it is noted in the load
// record (LoadRecord.h) and runs again in the next load's step 1.  A row the
// read pass stores holds the value put back whatever its setter does.
//
// Rows whose setters check or compute with each other's values (a region's
// size and offsets and the camera size it must fit in, a divider and its
// phase, ...) form a group (`takenWith`): because of the read pass, a setter
// sees the file's values of the rows after it, which a later refusal puts
// back.  So a group is taken together or not at all: where one row's setter
// refuses, every row goes back (with the values read for their setters) and
// their setters run again, last row first (one refused beside a value not
// put back yet again after the others), so the hardware and the limits hold
// what those values give; a grouped ApplyOnly row (the trigger mode and
// state) makes the change back by its setter.  A group is settled after its
// last row, or at the end of a round that does not reach it.  A `fitsFile`
// row outside the group that the round took goes back alone, first, where
// its own time no longer fits the values the group goes back to (a width
// the refused rate let in, or one past that period beside its generator's
// other time past it too).
//
// An ApplyFirst row can choose between two interfaces (the trigger legacy
// mode: the legacy or the new trigger parameters).  The rows of the interface
// it leaves out of force (`closedWhile`) are refused by their setters
// whatever their values, which puts each back, but is no refusal of its
// group: while closed, a row is no member of its group, so the group's rows
// that serve both interfaces (the trigger rate) go back alone there.  Where
// the interface in force works through the closed one (the legacy values
// are mapped onto the new ones), the closed rows name a driver
// (`drivenWhileClosed`): the load applies them through it as the mapping
// does, so the file's values of the hardware state come back; one its
// setter refuses is refused alone.  There a divider's setter checks the
// file's phase, which the read pass stores, and a phase is asked beside the
// file's divider (`besideFileGroup`): a phase at least that divider (but
// 0) is refused too, so both go back whatever divider the port holds.  The mapped
// rows (`appliedOnChange`) go to their setters only where the file changes
// their values (and in step 7): an unchanged value's mapping is in force
// already, in the file's values of the closed rows, and doing it again would
// undo what the switch reset.
//
// Values that the read pass stored for a setter that another row runs (the
// LUT processing values for the LUT type) are put back when that setter
// refuses.  The values a Finish row uses (the shading files, gain correction
// mode, normalisation value and dead-pixel threshold) stay as the file gave
// them even when the closing step fails: a file with a good gray image and a
// missing black one keeps both names, and the next apply takes them.
//
// While a load runs, the applet object says so
// (HandlerContext::loadingConfiguration): a setter whose check depends on
// the order in which values were set checks a loaded value against the bound
// that no order of sets can pass, so a state the setters took loads back,
// and a bound computed from another value is taken at the file's precision.
// The load holds the applet object's mode in which the trigger's timing
// checks take the times a set can leave (HandlerContext::timesAsLeft).
//
// Trigger outputs (README tells the levels).  A port the load brings to rest
// rests its outputs at the idle levels of the selects it keeps; a resting
// legacy port it takes to Sync Stop writes them from their selects, as the
// interface switch does.  A refused trigger group's put-back leaves every
// line as the load found it (`sideState`).  A port that rests in the file's
// mode before and after the load keeps its levels (a select stored while
// they rest reaches no line), and a line the digital output set last takes
// the file's level in step 8; where the load leaves no port in the legacy
// interface, a line it brings to rest takes its select's idle level, whatever
// digital output held it.
//
// The row flags.  Each is set by the builder named and read by the steps
// given.  One that only some rows may carry (named in the first column; the
// applied rows are the ReadApply and ApplyOnly ones, which steps 4 to 8 give
// to their setters) is checked when the tables are collected
// (EngineDefinition.cpp): a misplaced flag is a fault, named by the row's
// key, that stops the applet from starting
// (ConfigSuite.EveryConfigurationAndDefaultRowNamesAParameterOfTheApplet).
// Rows are those of frame/engine/area/AreaConfigKeys.cpp unless said; the
// tests named (tests/applets/, ConfigSuite unless said) fail when the flag's
// rule is broken.
//
// | builder (field) | what the load does (step) | rows | pinned by |
// |---|---|---|---|
// | `port0Only` | the key is only in port 0's section (0, save) | the image generator's | ASaveWritesTheKeyListsOfBothPorts |
// | `savedFromGetter` | saved as its getter answers (save) | rate, debounce, pulse times; sequoia's digital input | AStateReachedBySetsLoadsBackAsSaved, RoundTripSuite.EveryStateTheSettersAcceptedLoadsBackWhole |
// | `saveOnly` (SaveOnly) | saved from its getter, never read: a file without it loads (0) | sequoia's FG_DIGIO_INPUT | ASaveKeepsEveryKeyWhenTheDesignCannotBeRead (sequoia) |
// | `readFor` (`appliedBy`) | stored (3a), taken into effect by the consumer's setter, put back with it | LUT and shading values | ARefusedValueLeavesWhatItsGroupsEarlierValuesGive |
// | `takenWith` | a group (4, 5; the groups below) | region, generator, divider and phase, the trigger mode, state, rate, queue and selects | ARefusedRegionValueTakesTheWholeRegionBack, ARefusedTriggerGroupLeavesTheModeAndTimingTheObjectHeld |
// | `keepingSideState` (`sideState`), grouped rows only | kept (2), brought back with its group (4, 5), its restore owed to the next load (1) | FG_AREATRIGGERMODE: every trigger line | ALoadRestsEachTriggerOutputAtItsIdleLevel, ACleanLoadAfterAFailedWriteGivesTheFilesState |
// | `closedWhile` (`closedBy`, `closedAt`) | closed while the switch holds `closedAt` (1a, 4, 5; the interfaces below) | trigger rows of both interfaces | RefusedValuesGoBackToWhatTheLegacySwitchLeft, AnEditedFileLoadsAsItsValuesSetInTheFilesOrder |
// | `drivenWhileClosed` (`drive`), closed rows only | applied through the driver while closed, refused alone (4, 5) | new trigger rows | AnEditedLegacyFileLoadsAsItsLegacyValuesMap, ALegacyFileLoadsTheSameIntoAnObjectInAnyState |
// | `appliedOnChange` (`onChangeOnly`), applied ungrouped rows only | given to its setter on a change (1b, 3a, 4), put back alone (3b, 6) | legacy trigger rows but the digital output | ALegacyValueTheObjectHoldsIsNotMappedOverTheFilesValues, ALoadOfTheObjectsOwnFileChangesNothing |
// | `mappedWhereNotHeld` (`mapping`), `onChangeOnly` rows only | its part of the record put back with its value (3b, 6); mapped where the port does not hold its mapping (7) | the same | AnEditedLegacyFileLoadsAsItsLegacyValuesMap, TheLegacyInterfaceRunsTheShortestPeriodAlsoWithTheQueueOn |
// | `checkedAgainstFile` (`fitsFile`), applied rows only | judged against the file (1a), its refusal put back first (3b); beside a refused group (5; the groups below) | the legacy times, the pulse-form delays and widths, the rate | AFileWhoseRateAndTimeCannotStandTogetherRefusesTheTime |
// | `switchedAgainWhenHeld` (`switchAgain`), ApplyFirst rows only | the switch-again step (1b), what it changed put back (3b, 6) | FG_TRIGGER_LEGACY_MODE | ALegacyFileLoadsTheSameIntoAnObjectInAnyState, ARefusedLegacyValueKeepsWhatThePortHeld |
// | `refusedToItsMapping` (`toItsMapping`), closed driven ReadApply rows only | after a switch-again step, refused by the file or by 3a, it holds its legacy time's mapping while the setters run (3b); still refused, it takes what the switch left (6), for its legacy value's mapping (7) | the widths, the delays of generators 0 and 1 | AnEditedFileLoadsAsItsValuesSetInTheFilesOrder |
// | `sharedByThePorts` (`shared`), applied ungrouped rows only, neither `onChangeOnly` nor `alwaysLast` | closed and still refused, goes back with its setter running, also where no switch-again step ran (6): the design value the ports share holds what the port held | FG_TRIGGERIN_DEBOUNCE of the two-camera applets | EveryLoadOfAFileLeavesWhatTheFirstLeft |
// | `alwaysAppliedLast` (`alwaysLast`), applied ungrouped rows only | given to its setter after every other key (8) | FG_DIGIO_OUTPUT | ALoadRestsEachTriggerOutputAtItsIdleLevel, ARefusedLegacyValueKeepsWhatThePortHeld |
// | `checkedBesideFileGroup` (`besideFileGroup`), closed driven grouped rows only | asked before its setter runs, with the values the read pass stores for it and for its group's rows the round refused before it stored for a moment (a row taken holds the file's value, a later one the read pass's; its check reads no row after it); a value they refuse is refused, its setter not run (4, 5): a phase at least the file's divider goes back with that divider, however the divider the port holds would take it; refused alone for any cause (a phase that is no number), it takes back the row `takesBack` names, a row of its group before it, where the round took that, and that row refused alone after a switch-again step goes back at once (4, 5) | the phases of the pulse-form generators' and the trigger input's dividers | EveryLoadOfAFileLeavesWhatTheFirstLeft |
// | `givenAgainAfterItsGroup` (`afterItsGroup`), closed driven grouped rows only | taken in a round, given to its setter again where a later round gives a closed driven row of its group before it again (5): the file's order, so that a mode that a later round takes and that switched the lines off meets their selects after it | the trigger outputs' and camera-control lines' selects | AnEditedFileLoadsAsItsValuesSetInTheFilesOrder |
// | `unlocking` (`unlocks`, `unlockValue`) | the access of another parameter follows the loaded value (10) | FG_SHADING_GAIN_CORRECTION_MODE | TheNormalisationAccessFollowsTheLoadedMode |
// | `finishStep` (`finishValue`), no other flag | the closing step (9) | FG_SHADING_APPLY_SETTINGS | ShadingSuite.TheBayerPatternFollowsTheShadingApply, AFailedShadingApplyKeepsTheFilesShadingValues |
#ifndef QX_FRAME_ENGINE_CONFIG_LIST_H
#define QX_FRAME_ENGINE_CONFIG_LIST_H

#include <cstdint>

#include "frame/engine/FieldRef.h"
#include "params/Handler.h"

namespace qx {

class FgQeWrapperImpl;
class Fg_ConfigFileParser;
struct LoadTiming;

// Format of the value in the file.
enum class ConfigFormat : uint8_t {
  Integer,  // "%d", read as a 32-bit integer
  Double,   // 12 significant digits
  Text,     // quoted, at most 1023 characters
  None,     // not in the file (Finish rows)
};

// What the load does with a key.
enum class ConfigLoad : uint8_t {
  ReadApply,   // stored in the read pass, then given to its setter
  Read,        // stored in the read pass only; another row's setter uses it
  ApplyOnly,   // not stored; given to its setter, which runs the transition
               // from the value held before
  ApplyFirst,  // ApplyOnly, in step 1, before any other key of any port
  Finish,      // not a key: the setter runs with `finishValue` at the end of the port
  SaveOnly,    // saved (usually from its getter), never read: a file without it loads
};

// Opens (true) or closes again (false) the setters of a port's closed rows,
// as the interface in force does while it maps its own values onto them.
using ClosedRowDriver = void (*)(HandlerContext& applet, int port, bool open);

// Step 1b's switch-again step.
using SwitchAgainStep = void (*)(HandlerContext& applet, int port);

// Asks what a port's values say of one row (its parameter `id`).
using RowCheck = bool (*)(HandlerContext& applet, int port, int32_t id);

// Notes what the port's values now say of one row (its parameter `id`).
using RowNote = void (*)(HandlerContext& applet, int port, int32_t id);

// The hooks of a mapped row.
struct RowMapping {
  RowCheck held = nullptr;  // 7: the port's values hold the row's mapping
  // 3b, 7: back to what the switch left, answering whether it went there
  // (false: the setter maps the value); may throw a code, which the load
  // swallows.
  RowCheck backToSwitch = nullptr;
  RowNote followed = nullptr;       // 7: the record of what was set follows the port
  RowNote recordPutBack = nullptr;  // 3b, 6: the row's part of that record put back
};

// The timing checks of a row whose setter checks its value against others
// that the file sets before it, and the note they share (one per port).
struct TimingChecks {
  // 1a: whether a set of the value the port stores passes the setter's
  // check against the port's other values, as `keep` noted them.
  bool (*againstFile)(HandlerContext& applet, int port, int32_t id, const LoadTiming& kept) = nullptr;
  // 4, 5: whether the time the port stores fits the rate and dividers the
  // port stores, as a load's timing check takes it: a refused group's
  // put-back asks it with the group's values put back (null: a row of that
  // group, never asked).
  RowCheck withStored = nullptr;
  // 1a: run once per port, once the file's values are stored and before the
  // first row that names it is judged: notes what the rows judge against
  // (the rate and dividers the load keeps).  One per table
  // (EngineDefinition.cpp).  Must not throw; false where the design cannot
  // be read, and the rows judged after it are refused.
  bool (*keep)(HandlerContext& applet, int port, LoadTiming& kept) = nullptr;
};

// What a group's setters leave beside its rows' values (the trigger outputs
// switched on or off): `keep` notes it in step 2, `restore` brings it back
// with the group.  Both may throw a code, which the load swallows.  While a
// restore is owed (step 1), `watch` runs before a caller's set on the port
// and `follow` after it: what the set wrote of the side state is what the
// restore then brings back, so the restore brings back only what no set
// wrote since.
struct GroupSideState {
  void (*keep)(HandlerContext& applet, int port) = nullptr;
  void (*restore)(HandlerContext& applet, int port) = nullptr;
  void (*watch)(HandlerContext& applet, int port) = nullptr;
  void (*follow)(HandlerContext& applet, int port) = nullptr;
};

// A row of the list.  The fields after `load` are the row flags of the table
// above, each with the steps that read it; the builders below set them.
struct ConfigKey {
  const char* key = nullptr;  // the parameter's name, as written in the file
  int32_t id = 0;             // the parameter: its row in the parameter table
                              // names the field, setter and getter
  ConfigFormat format = ConfigFormat::Integer;
  ConfigLoad load = ConfigLoad::ReadApply;
  bool port0Only = false;       // 0, save
  bool saveFromGetter = false;  // save
  int32_t appliedBy = 0;        // 3a: the row whose setter uses the value (0: none)
  int32_t finishValue = 0;      // 9: the value given to the setter
  int32_t unlocks = 0;          // 10: the parameter unlocked (0: none)
  int32_t unlockValue = 0;      // 10: the value that unlocks it
  int32_t takenWith = 0;        // 4, 5: the group (one of its rows' identifiers; 0: none)
  int32_t closedBy = 0;         // 1a, 4, 5: the ApplyFirst row that closes it (0: none)
  int32_t closedAt = 0;         // 1a, 4, 5: the value of that row that closes it
  ClosedRowDriver drive = nullptr;        // 4, 5 (null: a closed row is refused)
  bool onChangeOnly = false;              // 1b, 3a, 3b, 4, 6
  SwitchAgainStep switchAgain = nullptr;  // 1b, 3b, 6
  // 3b, 6: gives the closed time its legacy time's mapping as the port's
  // values hold it (null: no legacy time maps onto it).
  RowNote toItsMapping = nullptr;
  bool alwaysLast = false;                // 8
  bool shared = false;                    // 6
  bool afterItsGroup = false;             // 5
  // 4, 5: whether the value fits its group's file values, asked with them
  // stored (null: nothing to ask); refused alone, it takes back the row of
  // its group `takesBack` names where the round took that.
  RowCheck besideFileGroup = nullptr;
  int32_t takesBack = 0;
  const TimingChecks* fitsFile = nullptr;  // 1a, 3b, 4, 5 (null: nothing to ask)
  const RowMapping* mapping = nullptr;        // 3b, 6, 7 (null: nothing to hold)
  const GroupSideState* sideState = nullptr;  // 1, 2, 4, 5
};

// --- row builders, one per row flag (the table above)
//   QX_CONFIG_KEY(FG_WIDTH, kInt)
//   QX_CONFIG_KEY(FG_TRIGGERSTATE, kInt, ConfigLoad::ApplyOnly)
constexpr ConfigKey configKey(const char* key, int32_t id, ConfigFormat format,
                              ConfigLoad load = ConfigLoad::ReadApply) {
  ConfigKey k;
  k.key = key;
  k.id = id;
  k.format = format;
  k.load = load;
  return k;
}
#define QX_CONFIG_KEY(id, ...) ::qx::configKey(#id, id, __VA_ARGS__)

constexpr ConfigKey port0Only(ConfigKey k) {
  k.port0Only = true;
  return k;
}
constexpr ConfigKey savedFromGetter(ConfigKey k) {
  k.saveFromGetter = true;
  return k;
}
// `consumerId`: the row whose setter takes the value into effect.
constexpr ConfigKey readFor(ConfigKey k, int32_t consumerId) {
  k.load = ConfigLoad::Read;
  k.appliedBy = consumerId;
  return k;
}
constexpr ConfigKey saveOnly(ConfigKey k) {
  k.load = ConfigLoad::SaveOnly;
  k.saveFromGetter = true;
  return k;
}
// Parameter `otherId` is writable after a load exactly while the row's value
// is `value` (nothing is written, no value changes).
constexpr ConfigKey unlocking(ConfigKey k, int32_t otherId, int32_t value) {
  k.unlocks = otherId;
  k.unlockValue = value;
  return k;
}
constexpr ConfigKey takenWith(ConfigKey k, int32_t group) {
  k.takenWith = group;
  return k;
}
// Closed while the ApplyFirst row `switchId` holds `value`.
constexpr ConfigKey closedWhile(ConfigKey k, int32_t switchId, int32_t value) {
  k.closedBy = switchId;
  k.closedAt = value;
  return k;
}
constexpr ConfigKey drivenWhileClosed(ConfigKey k, ClosedRowDriver driver) {
  k.drive = driver;
  return k;
}
constexpr ConfigKey appliedOnChange(ConfigKey k) {
  k.onChangeOnly = true;
  return k;
}
constexpr ConfigKey mappedWhereNotHeld(ConfigKey k, const RowMapping* mapping) {
  k.mapping = mapping;
  return k;
}
constexpr ConfigKey checkedAgainstFile(ConfigKey k, const TimingChecks* fits) {
  k.fitsFile = fits;
  return k;
}
constexpr ConfigKey keepingSideState(ConfigKey k, const GroupSideState* state) {
  k.sideState = state;
  return k;
}
constexpr ConfigKey switchedAgainWhenHeld(ConfigKey k, SwitchAgainStep step) {
  k.switchAgain = step;
  return k;
}
constexpr ConfigKey refusedToItsMapping(ConfigKey k, RowNote mapped) {
  k.toItsMapping = mapped;
  return k;
}
constexpr ConfigKey alwaysAppliedLast(ConfigKey k) {
  k.alwaysLast = true;
  return k;
}
// The ports share the row's design value: each port's setter writes it.
constexpr ConfigKey sharedByThePorts(ConfigKey k) {
  k.shared = true;
  return k;
}
constexpr ConfigKey givenAgainAfterItsGroup(ConfigKey k) {
  k.afterItsGroup = true;
  return k;
}
constexpr ConfigKey checkedBesideFileGroup(ConfigKey k, RowCheck fits, int32_t takesBack = 0) {
  k.besideFileGroup = fits;
  k.takesBack = takesBack;
  return k;
}
// The parameter's setter runs with `value` at the end of each port's load.
constexpr ConfigKey finishStep(int32_t id, int32_t value) {
  ConfigKey k;
  k.id = id;
  k.format = ConfigFormat::None;
  k.load = ConfigLoad::Finish;
  k.finishValue = value;
  return k;
}

// --- engine operations (the AppletDefinition hooks saveParameterValues and
// loadParameterValues)
void engineSaveParameterValues(FgQeWrapperImpl& applet, Fg_ConfigFileParser& parser);
bool engineLoadParameterValues(FgQeWrapperImpl& applet, Fg_ConfigFileParser& parser);

// Number of key lines the save list writes for a port.
int engineConfigKeyCount(const FgQeWrapperImpl& applet, int port);

}  // namespace qx

#endif
