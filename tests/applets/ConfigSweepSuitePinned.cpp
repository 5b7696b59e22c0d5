// The edited-file sweep's pinned cases (EachNamedRuleExplainsItsPinnedCases).
#include <iterator>
#include <vector>

#include "ConfigSweepSuite.h"

namespace applettest {
namespace sweep {

// ================================================================ the pinned cases

namespace {

// Each named rule pinned: for every rule, cases of alder that it alone
// explains (a rule made narrower loses them) and one just outside its
// condition, to which it must not apply (a rule made wider takes it), each
// run through the judge; and cases that the plain sets or "refused alone"
// explain.

const char* const kMapping = "a mapping the file holds counts as set";
const char* const kToTheSwitch = "the port brought to what the switch leaves first";
const char* const kRecord = "the record of what was set follows the file's values";
const char* const kGroup = "a refused value takes its group back";
const char* const kLegacyDivider = "a legacy time is judged at the divider the load keeps";
const char* const kPhase = "a refused phase takes its divider back";
const char* const kSetCanLeave = "the timing a set can leave loads";
const char* const kGivesWay = "a time gives way to the file's rate";
const char* const kRests = "a load that brings a port to rest rests its outputs at their selects' idle levels";
const char* const kNormalisation = "a refused normalisation value keeps the object's";
const char* const kOutsideType = "a number outside its type refuses the file";
const char* const kOtherOrder = "a state sets reach in another order loads";
const char* const kRateKept = "the rate the load keeps runs beside the times it leaves";
const char* const kDelayAtPeriod = "a legacy delay at the period of the file's rate loads";
const char* const kLegacyRateKept = "a legacy time is judged against the rate the load keeps";

const char* const kMappingRewind =
    "a mapping the file holds counts as set + the port brought to what the switch leaves first";
const char* const kObjectsRate =
    "the rate the load keeps is the object's beside a legacy time that does not fit the file's";
const char* const kMappingRewindObjectsRate =
    "a mapping the file holds counts as set + the port brought to what the switch leaves first + the rate the load "
    "keeps is the object's beside a legacy time that does not fit the file's";
const char* const kMappingRecord =
    "a mapping the file holds counts as set + "
    "the record of what was set follows the file's values";

const PinnedCase kPinnedList[] = {
    {"", "the defaults", 0, {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "200"}}, Into::Fresh},
    {"a mapping the file holds counts as set + a legacy delay at the period of the file's rate loads", "33000 Hz, exposure 30 and an exsync delay of 30.3", 0,
     {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_EXSYNCDELAY", "1000"}}, Into::Saving},
    {"a mapping the file holds counts as set + a legacy delay at the period of the file's rate loads", "33000 Hz, exposure 30 and an exsync delay of 30.3", 1,
     {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_EXSYNCDELAY", "1000"}}, Into::Saving},
    {"a mapping the file holds counts as set + a legacy delay at the period of the file's rate loads", "33000 Hz, exposure 30 and an exsync delay of 30.3", 0,
     {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_STROBEPULSEDELAY", "1000"}}, Into::Saving},
    {kMappingRewind, "33000 Hz, exposure 30 and an exsync delay of 30.3", 0,
     {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_EXSYNCDELAY", "999.99"}}, Into::Saving, kDelayAtPeriod},
    {kMapping, "the switch alone", 0, {{"FG_TRIGGER_FRAMESPERSECOND", "250.00025"}}, Into::Fresh},
    {"refused alone + a mapping the file holds counts as set + the port brought to what the switch leaves first",
     "the switch alone", 0,
     {{"FG_EXSYNCON", "99"}}, Into::OtherTiming},
    {kMapping, "the switch alone", 0, {{"FG_TRIGGER_FRAMESPERSECOND", "250.00025"}}, Into::OtherTiming},
    {kMappingRewind,
     "grabber control, exsync and a delay", 0, {{"FG_EXSYNCON", "0"}, {"FG_TRIGGEROUT_SELECT1", "7"}},
     Into::Saving},
    {"a refused value takes its group back + the timing a set can leave loads", "the defaults", 0,
     {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "1"}, {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "1000"}}, Into::Other},
    // The refused phase puts 33000 Hz back, under which the file's width of
    // 100 us goes back to the object's 30.304 us at the tick bound; the
    // file's delay of 25 us stays beside it, as sets reach it by lowering
    // that width first.
    {"a refused value takes its group back + the timing a set can leave loads",
     "a generator at 1000 Hz", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "1"}, {"FG_TRIGGER_PULSEFORMGEN0_DELAY", "25"}}, Into::Other,
     nullptr, "widths and a delay at the tick bound at 33000 Hz"},
    // The refused select puts 33000 Hz back, under which the file's delay of
    // 62500 us goes back to the object's 30.304 us at the tick bound; the
    // file's width of 30.304 us, which fits that period alone, goes back
    // too: a set of it is refused beside that delay.
    {kGroup, "the defaults", 1,
     {{"FG_TRIGGER_PULSEFORMGEN1_DELAY", "62500"}, {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "30.304"},
      {"FG_TRIGGEROUT_SELECT2", "12"}},
     Into::Other, nullptr, "widths and a delay at the tick bound at 33000 Hz"},
    {kMappingRewind, "legacy mode 4 with flash", 1, {{"FG_PRESCALER", "12.5"}}, Into::Saving},
    {kMappingRewind, "async trigger at 100 Hz, exsync active high", 0, {{"FG_CCSEL2", "8"}}, Into::LoadedUnedited},
    {"", "the defaults", 1, {{"FG_PRESCALER", "12.5"}}, Into::Fresh, kMapping},
    {kMappingRewindObjectsRate, "the switch alone", 0, {{"FG_TRIGGER_FRAMESPERSECOND", "250.00025"}}, Into::Other},
    {kMappingRewind, "the switch alone", 0, {{"FG_AREATRIGGERMODE", ""}}, Into::OtherTiming},
    {kMappingRewind, "async trigger at 100 Hz, exsync active high", 0, {{"FG_STROBEPULSEDELAY", "10000.002"}},
     Into::OtherTiming},
    {kMappingRewind, "grabber control, exsync and a delay", 1, {{"FG_TRIGGER_PULSEFORMGEN3_DELAY", "99"}},
     Into::Unfitting},
    // A free-run file's queue switched on beside an area trigger mode outside
    // its table: the mode goes back to the object's external trigger, which
    // the queue then feeds.
    {kMappingRewind,
     "the switch alone", 0, {{"FG_AREATRIGGERMODE", "5"}, {"FG_TRIGGERQUEUE_MODE", "1"}}, Into::Other,
     nullptr, "async trigger at 100 Hz, exsync active high"},
    // A free-run file's rate and exsync delay at its period, into an object
    // at 33000 Hz: after the switch's reset, the file's exposure gives way to
    // the object's 30 us, set back before the delay, which would refuse it.
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a time gives way to the file's rate + a legacy delay at the period of the file's rate loads",
     "the switch alone", 0, {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_EXSYNCDELAY", "1000"}}, Into::Other, nullptr,
     "33000 Hz, exposure 30 and an exsync delay of 30.3"},

    {kMapping, "the switch alone", 0, {{"FG_AREATRIGGERMODE", ""}}, Into::Saving, kToTheSwitch},
    // Free run set back after grabber control rests the port in Async Stop;
    // the file edited to Sync Stop with flash's output at what the switch
    // leaves shows neither set.
    {kMappingRecord,
     "free run after grabber control", 0, {{"FG_TRIGGERSTATE", "2"}, {"FG_TRIGGEROUT_SELECT0", "6"}},
     Into::Saving},
    {kMappingRecord,
     "free run after grabber control", 1, {{"FG_TRIGGERSTATE", "2"}, {"FG_TRIGGEROUT_SELECT0", "6"}},
     Into::OtherTiming},
    {kMappingRecord,
     "free run after grabber control", 0, {{"FG_TRIGGERSTATE", "2"}, {"FG_TRIGGEROUT_SELECT0", "6"}},
     Into::LoadedUnedited},
    {kMappingRecord,
     "free run after grabber control", 0,
     {{"FG_TRIGGERSTATE", "2"}, {"FG_TRIGGEROUT_SELECT0", "6"}, {"FG_CCSEL0", "1"}}, Into::Saving},
    {kMappingRecord,
     "free run after grabber control", 0, {{"FG_TRIGGERSTATE", "2"}}, Into::Saving},
    {kMapping, "free run after grabber control", 0, {{"FG_TRIGGERSTATE", "2"}, {"FG_TRIGGEROUT_SELECT0", "6"}},
     Into::Resting, kRecord},
    {kGroup, "the defaults", 0, {{"FG_TRIGGER_FRAMESPERSECOND", "1e9"}}, Into::Other},
    {kGroup, "a generator at 1000 Hz", 0,
     {{"FG_TRIGGERQUEUE_MODE", "1"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "1000000"}}, Into::OtherTiming},
    {kGroup, "external trigger, running", 0, {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "8"}}, Into::Fresh},
    {kGroup, "the queue on in generator mode", 0, {{"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "99"}}, Into::Resting},
    {"", "external trigger, running", 0, {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "2"}}, Into::Fresh, kGroup},
    // The rate refused beside the file's width of 4000 us takes its group
    // back (Active, 1000 Hz, divider 1); the file's delay of 1000 us, taken
    // at the file's divider of 2, lies at the bound of the period put back,
    // where a set leaves it, though the file's widths of 4 us lie at the
    // bound of the file's 250000 Hz.
    {"a refused value takes its group back + the timing a set can leave loads", "Sync Stop through Async Stop", 1,
     {{"FG_TRIGGER_FRAMESPERSECOND", "250000"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"},
      {"FG_TRIGGER_PULSEFORMGEN0_DELAY", "1000"}},
     Into::Other, nullptr, "a generator at 1000 Hz"},
    {"a mapping the file holds counts as set + a legacy time is judged at the divider the load keeps",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 1,
     {{"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "2"}}, Into::Fresh},
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy time is judged at the divider the load keeps",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "0"}}, Into::OtherTiming},
    {"a mapping the file holds counts as set + a legacy time is judged at the divider the load keeps",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 1,
     {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "8"}}, Into::Resting},
    {"a mapping the file holds counts as set + a legacy time is judged at the divider the load keeps",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 0,
     {{"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "99"}}, Into::Fresh},
    {"a mapping the file holds counts as set + a legacy time is judged at the divider the load keeps",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 1,
     {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "0"}}, Into::Fresh},
    {"a mapping the file holds counts as set + a legacy time is judged at the divider the load keeps",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 1,
     {{"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", "2"}}, Into::Fresh},
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy time is judged at the divider the load keeps",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 1,
     {{"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "0"}}, Into::OtherTiming},
    {"a mapping the file holds counts as set + a legacy time is judged at the divider the load keeps",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 1,
     {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "0"}}, Into::Resting},
    {"a mapping the file holds counts as set + the timing a set can leave loads",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 1, {{"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "1"}},
     Into::Fresh, kLegacyDivider},
    {"a mapping the file holds counts as set + a refused phase takes its divider back", "the switch alone", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "3"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "5"}}, Into::Fresh},
    {"a mapping the file holds counts as set + a refused phase takes its divider back",
     "the switch alone", 0, {{"FG_TRIGGERIN_DOWNSCALE", "3"}, {"FG_TRIGGERIN_DOWNSCALE_PHASE", "5"}},
     Into::Fresh},
    {"a mapping the file holds counts as set + a refused phase takes its divider back", "legacy mode 4 with flash", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "-1"},
      {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "-1"}},
     Into::Fresh},
    // A file switched into the legacy interface whose phase is refused, into
    // an object of the new interface with generator 1 at divider 3: the
    // divider taken back is the switch's 1, as are the lines the file's other
    // unmapped values give beside it.
    {"a mapping the file holds counts as set + a refused phase takes its divider back",
     "the queue on in generator mode", 0,
     {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "1"}, {"FG_TRIGGER_LEGACY_MODE", "1"}}, Into::Other, nullptr,
     "generator 1 at divider 3, 2500 us, 1000 Hz"},
    {kMapping, "the switch alone", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "3"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "2"}}, Into::Fresh,
     kPhase},
    {kGroup, "the defaults", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "3"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "5"}}, Into::Fresh,
     kPhase},
    {kSetCanLeave, "a generator at 1000 Hz", 0, {{"FG_TRIGGER_PULSEFORMGEN1_DELAY", "1000.002"}}, Into::Saving},
    {kSetCanLeave,
     "generator 1 at divider 3, 1000 Hz, width 2500 and delay 1500, running", 0,
     {{"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "3000.002"}}, Into::Saving},
    {kSetCanLeave, "Sync Stop", 0, {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "125000.002"}}, Into::Resting},
    {kSetCanLeave,
     "widths and a delay at the tick bound at 33000 Hz", 1,
     {{"FG_TRIGGER_PULSEFORMGEN0_WIDTH", ""}}, Into::Unfitting},
    // The file's rate edited to the object's 40000 Hz beside a delay of 25 us
    // (1563 ticks, half a tick past the period): the rate in the file's 12
    // digits is also that of 39999.99999998 Hz, where a set leaves it.
    {kSetCanLeave, "a generator at 1000 Hz", 0,
     {{"FG_TRIGGER_FRAMESPERSECOND", "40000"}, {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "25"}}, Into::Unfitting},
    // The external mode refused at 33000 Hz beside the object's width at the
    // tick bound is taken again once the rate is 1000 Hz, before the delay at
    // that period, which would refuse it.
    {kSetCanLeave, "the queue on in external mode", 0,
     {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_TRIGGER_PULSEFORMGEN0_DELAY", "1000"}}, Into::Other, nullptr,
     "widths and a delay at the tick bound at 33000 Hz"},
    {"",
     "generator 1 at divider 3, 1000 Hz, width 2500 and delay 1500, running", 0,
     {{"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "3000.01"}}, Into::Saving, kSetCanLeave},
    {"a mapping the file holds counts as set + the timing a set can leave loads",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 0, {{"FG_TRIGGERIN_DEBOUNCE", "0.095999"}}, Into::Fresh},
    {kSetCanLeave, "a generator at 1000 Hz", 0, {{"FG_TRIGGER_PULSEFORMGEN1_DELAY", "999.996"}}, Into::Fresh},
    {"a mapping the file holds counts as set + the timing a set can leave loads", "33000 Hz, exposure 30 and an exsync delay of 30.3", 1, {{"FG_TRIGGERSTATE", "99"}}, Into::Fresh},
    {kSetCanLeave,
     "generator 1 at divider 3, 1000 Hz, width 2500 and delay 1500, running", 0,
     {{"FG_TRIGGER_FRAMESPERSECOND", "1200.0000012"}}, Into::Other},
    {"", "a generator at 1000 Hz", 0, {{"FG_TRIGGER_PULSEFORMGEN1_DELAY", "999.99"}}, Into::Fresh, kSetCanLeave},
    {kGivesWay, "generator 1 at divider 3, 2500 us, 1000 Hz", 0, {{"FG_TRIGGER_PULSEFORMGEN3_WIDTH", "1000.02"}},
     Into::Fresh},
    {kGivesWay,
     "generator 1 at divider 3, 1000 Hz, width 2500 and delay 1500, running", 0,
     {{"FG_TRIGGER_PULSEFORMGEN1_DELAY", "3000.02"}}, Into::Resting},
    {kGivesWay,
     "generator 1 at divider 3, 1000 Hz, width 2500 and delay 1500, running", 1,
     {{"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "3125"}}, Into::OtherTiming},
    {kGivesWay, "a generator at 1000 Hz", 0, {{"FG_TRIGGER_PULSEFORMGEN1_DELAY", "1000.01"}}, Into::Fresh},
    // The refused phase takes generator 0's divider back to the object's 1,
    // at which the exsync delay of 4000.02 us does not fit 250 Hz: the delay
    // gives way to the object's 5 us and the rate loads, not the file's
    // divider of 2 beside that delay.
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a refused phase "
     "takes its divider back + a time gives way to the file's rate",
     "grabber control at 250 Hz, exposure 100", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", "-1"},
      {"FG_EXSYNCDELAY", "4000.02"}},
     Into::Other, kLegacyDivider, "grabber control, exsync and a delay"},
    {"", "generator 1 at divider 3, 2500 us, 1000 Hz", 0, {{"FG_TRIGGER_PULSEFORMGEN3_WIDTH", "999.9"}}, Into::Fresh,
     kGivesWay},
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a load that brings a port to rest rests its outputs at their selects' idle levels",
     "free run after grabber control", 0, {{"FG_AREATRIGGERMODE", ""}}, Into::Other},

    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a load that "
     "brings a port to rest rests its outputs at their selects' idle levels",
     "free run after grabber control", 0, {{"FG_EXSYNCPOLARITY", "1"}}, Into::Unfitting},
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a load that brings a port to rest rests its outputs at their selects' idle levels",
     "free run after grabber control", 1, {{"FG_DIGIO_OUTPUT", "-1"}}, Into::Other},

    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + the rate the load keeps is the object's beside a legacy time that does not fit the file's + a load that brings a port to rest rests its outputs at their selects' idle levels",
     "free run after grabber control", 1, {{"FG_TRIGGER_FRAMESPERSECOND", "6250000.00625"}}, Into::Other},

    {kRests, "resting in Async Stop", 0, {{"FG_TRIGGER_PULSEFORMGEN3_DELAY", "1"}}, Into::Fresh},
    {kRests, "resting in Async Stop", 0, {{"FG_TRIGGEROUT_SELECT3", "11"}}, Into::Fresh},
    {kRests, "resting in Async Stop", 0, {{"FG_TRIGGERMODE", "abc"}}, Into::Fresh},
    {"a mapping the file holds counts as set + a load that brings a port to rest rests its outputs at their "
     "selects' idle levels",
     "free run after grabber control", 0, {{"FG_AREATRIGGERMODE", "2"}}, Into::LoadedUnedited},
    {"a mapping the file holds counts as set + a load that brings a port to rest rests its outputs at their "
     "selects' idle levels",
     "free run after grabber control", 0, {{"FG_TRIGGER_MULTIPLY_PULSES", "65535"}}, Into::Saving},
    {"", "resting in Async Stop", 0, {{"FG_TRIGGEROUT_SELECT3", "11"}}, Into::Resting, kRests},
    {"a mapping the file holds counts as set + a time gives way to the file's rate",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DELAY", "34000000"}}, Into::Fresh},
    {"a mapping the file holds counts as set + a time gives way to the file's rate", "a period of 39.995 us, exposure 10",
     0, {{"FG_EXSYNCDELAY", "40.0149999999581"}}, Into::Fresh},
    {"a mapping the file holds counts as set + a time gives way to the file's rate", "a period of 39.995 us, exposure 10", 1, {{"FG_STROBEPULSEDELAY", "10230"}}, Into::Fresh},
    {"a mapping the file holds counts as set + a time gives way to the file's rate",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 1,
     {{"FG_TRIGGER_PULSEFORMGEN0_DELAY", "99"}}, Into::Resting},
    {"a mapping the file holds counts as set + the rate the load keeps runs beside the times it leaves",
     "a period of 39.995 us, exposure 10", 0, {{"FG_EXSYNCDELAY", "39.9969999999581"}}, Into::Fresh, kGivesWay},
    {"a mapping the file holds counts as set + the rate the load keeps runs beside the times it leaves",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DELAY", "abc"}}, Into::Fresh},
    {"a mapping the file holds counts as set + the rate the load keeps runs beside the times it leaves", "a period of 39.995 us, exposure 10", 1, {{"FG_STROBEPULSEDELAY", "39.9969999999581"}}, Into::Fresh},
    {"a mapping the file holds counts as set + the rate the load keeps runs beside the times it leaves",
     "33000 Hz, exposure 30 and an exsync delay of 30.3", 0, {{"FG_TRIGGER_PULSEFORMGEN0_DELAY", ""}}, Into::Resting},
    {"a mapping the file holds counts as set + a time gives way to the file's rate", "a period of 39.995 us, exposure 10",
     0, {{"FG_EXSYNCDELAY", "40.0149999999581"}}, Into::Fresh, kRateKept},
    {kNormalisation, "the defaults", 0, {{"FG_SHADING_GAIN_NORMALIZATION_VALUE", "318.75"}}, Into::Fresh},
    {kNormalisation, "the defaults", 0, {{"FG_SHADING_GAIN_NORMALIZATION_VALUE", "-1e-06"}}, Into::Fresh},
    {kNormalisation, "the defaults", 1, {{"FG_SHADING_GAIN_NORMALIZATION_VALUE", "318.75"}}, Into::Unfitting},
    {"a mapping the file holds counts as set + a refused normalisation value keeps the object's",
     "the switch alone", 1, {{"FG_SHADING_GAIN_NORMALIZATION_VALUE", "318.75"}}, Into::Fresh},
    {"", "the defaults", 0, {{"FG_SHADING_GAIN_NORMALIZATION_VALUE", "255"}}, Into::Fresh, kNormalisation},
    {kOutsideType, "the defaults", 0, {{"FG_TRIGGERIN_DOWNSCALE", "4294967296"}}, Into::Fresh},
    {kOutsideType, "the switch alone", 1, {{"FG_TRIGGERIN_DOWNSCALE", "4294967296"}, {"FG_EXSYNCON", "1"}},
     Into::Saving},
    {kOutsideType, "the defaults", 0, {{"FG_TRIGGERIN_DOWNSCALE", "2147483648"}}, Into::Fresh},
    {kOutsideType, "the switch alone", 1, {{"FG_TRIGGERIN_DOWNSCALE", "-2147483649"}}, Into::Saving},
    {"", "the defaults", 0, {{"FG_TRIGGERIN_DOWNSCALE", "2147483647"}}, Into::Fresh, kOutsideType},
    {kMapping, "the switch alone", 1, {{"FG_TRIGGERIN_DOWNSCALE", "-2147483648"}}, Into::Saving, kOutsideType},
    {kOtherOrder, "the image generator on", 0, {{"FG_GEN_FREQ", "2.999999"}}, Into::Fresh},
    {kOtherOrder, "the image generator on", 0, {{"FG_GEN_FREQ", "2.9"}}, Into::Fresh},
    {kOtherOrder, "the defaults", 0, {{"FG_GEN_FREQ", "2.999999"}}, Into::Resting},
    {"a mapping the file holds counts as set + a state sets reach in another order loads", "the switch alone", 0, {{"FG_GEN_FREQ", "2.999999"}}, Into::Saving},
    {"", "the image generator on", 0, {{"FG_GEN_FREQ", "3"}}, Into::Fresh, kOtherOrder},
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy time is judged against the rate the load keeps",
     "the switch alone", 0, {{"FG_TRIGGER_FRAMESPERSECOND", "abc"}},
     Into::Other, nullptr, "33000 Hz, exposure 30 and an exsync delay of 30.3"},

    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy time is judged against the rate the load keeps",
     "the switch alone", 1, {{"FG_TRIGGER_FRAMESPERSECOND", "abc"}},
     Into::Other, nullptr, "33000 Hz, exposure 30 and an exsync delay of 30.3"},

    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy time is judged against the rate the load keeps",
     "the switch alone", 0, {{"FG_TRIGGER_FRAMESPERSECOND", ""}},
     Into::Other, nullptr, "a period of 39.995 us, exposure 10"},
    // The switch's exposure of 4000 us in the file does not fit its rate, nor
    // the object's: the rate the load keeps is the object's.
    {kMappingRewindObjectsRate, "the switch alone", 0, {{"FG_TRIGGER_FRAMESPERSECOND", "250.00025"}}, Into::Other,
     kLegacyRateKept},
    // The file's exsync delay past its rate's period gives way to the
    // object's, which lets that rate run: the rate the load keeps is the
    // file's.
    {kSetCanLeave, "33000 Hz, exposure 30 and an exsync delay of 30.3", 0, {{"FG_EXSYNCDELAY", "31"}}, Into::Other,
     kObjectsRate, "grabber control, exsync and a delay"},
    // The object's legacy times do not fit the file's 100 Hz: a legacy time
    // of the file past its period, or one its limits refuse (back to the
    // object's), leaves the object's rate, against which the file's legacy
    // times are judged.
    {kMappingRewindObjectsRate, "async trigger at 100 Hz, exsync active high", 1, {{"FG_STROBEPULSEDELAY", "10000.02"}},
     Into::LongTimes},
    {kMappingRewindObjectsRate, "async trigger at 100 Hz, exsync active high", 1, {{"FG_EXPOSURE", "10000"}},
     Into::LongTimes},
    {kMappingRewindObjectsRate, "async trigger at 100 Hz, exsync active high", 0, {{"FG_EXSYNCDELAY", "-1e-06"}},
     Into::LongTimes},
    {kMappingRewindObjectsRate, "async trigger at 100 Hz, exsync active high", 0, {{"FG_EXSYNCDELAY", "10000.002"}},
     Into::LongTimes},
    // A divider its limits refuse: the delay on its generator is judged at
    // the object's divider.
    {kMappingRewindObjectsRate, "async trigger at 100 Hz, exsync active high", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "8"}, {"FG_EXSYNCDELAY", "10000.02"}}, Into::LongTimes},
    {kMappingRewindObjectsRate, "async trigger at 100 Hz, exsync active high", 1,
     {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "8"}, {"FG_STROBEPULSEDELAY", "-1"}}, Into::LongTimes},
    // A divider its limits refuse beside its generator's delay or width
    // edited past the file's period, or below its limits: while the setters
    // run, that time holds its legacy time's mapping, beside which the
    // file's rate was judged, not the object's long time; the file's rate
    // and exposure load.
    {kMappingRewind, "grabber control at 250 Hz, exposure 100", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "8"}, {"FG_TRIGGER_PULSEFORMGEN0_DELAY", "4000.02"}}, Into::LongTimes},
    {kMappingRewind, "grabber control at 250 Hz, exposure 100", 1,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "8"}, {"FG_TRIGGER_PULSEFORMGEN0_DELAY", "-1"}}, Into::LongTimes},
    {kMappingRewind, "software trigger at 1000 Hz, exposure 100, flash", 0,
     {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "8"}, {"FG_TRIGGER_PULSEFORMGEN0_DELAY", "1000.02"}}, Into::LongTimes},
    {kMappingRewind, "async trigger at 100 Hz, exsync active high", 0,
     {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "8"}, {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", "10000.02"},
      {"FG_STROBEPULSEDELAY", "1000"}},
     Into::LongTimes},
    // Both ports: the port resting in the file, brought to rest by the load
    // (from a fresh object's Sync Stop, or from another area trigger mode),
    // rests its output 3 at the level of the other port's digital output,
    // its other outputs at their selects' idle levels; resting in the
    // file's mode before the load, it keeps them.
    {kRests, "two ports: this one legacy at digital output 1 beside one resting at Vcc", 0,
     {{"FG_TRIGGER_LEGACY_MODE", "2"}}, Into::Fresh},
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + " 
     "a load that brings a port to rest rests its outputs at their selects' idle levels",
     "two ports: this one legacy at digital output 1 beside one resting at Vcc", 0, {{"FG_EXSYNCON", "1"}},
     Into::RestingPortExternal},
    {kRests, "two ports: this one resting at Vcc beside one legacy at digital output 1", 1,
     {{"FG_TRIGGEROUT_SELECT3", "0"}}, Into::RestingPortSoftware},
    {kRests, "two ports: this one resting at Vcc beside one legacy at digital output 1", 1,
     {{"FG_TRIGGEROUT_SELECT2", "6"}}, Into::Fresh},
    // Port 0 out of the legacy interface: no port is legacy after the load,
    // and port 1's rest from Sync Stop rests camera 1's output 3 at Vcc, not
    // at the level the object's digital output set.
    {kRests, "two ports: this one legacy at digital output 1 beside one resting at Vcc", 0,
     {{"FG_TRIGGER_LEGACY_MODE", "0"}}, Into::Other, nullptr, "running, digital output 1"},
    // The exposure as the switch left it stands on generator 0 alone, at the
    // file's divider of 2: the file's rate runs beside it.
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy time is "
     "judged at the divider the load keeps",
     "two ports: this one legacy at digital output 1 beside one resting at Vcc", 0,
     {{"FG_TRIGGER_FRAMESPERSECOND", "250"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"}}, Into::LongTimes},
    // Generator 0's width edited beside them past the file's period, or
    // below its limits: the load does not take it, it goes back to what the
    // switch left, and the exposure stands on generator 0 alone again, both
    // loads at the file's rate.
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy time is "
     "judged at the divider the load keeps",
     "the switch alone", 1,
     {{"FG_TRIGGER_FRAMESPERSECOND", "250"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"},
      {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "125000.02"}},
     Into::LongTimes},
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy time is "
     "judged at the divider the load keeps",
     "the switch alone", 0,
     {{"FG_TRIGGER_FRAMESPERSECOND", "250"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"},
      {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "-1"}},
     Into::LongTimes},
    // A width the load takes, in a file whose legacy delays the object holds
    // otherwise: the port is first brought to what the switch leaves, where
    // the width goes back to the switch's 4000 us beside the exposure not
    // set since the switch, and the file's rate runs beside those times.
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy time is "
     "judged at the divider the load keeps",
     "async trigger at 100 Hz, exsync active high", 1,
     {{"FG_TRIGGER_FRAMESPERSECOND", "250"}, {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "2"},
      {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", "5000"}},
     Into::LongTimes},
    // The legacy port 1 loaded after port 0 writes the debounce they share
    // as its file gives it.
    {kRests, "two ports: this one resting at Vcc beside one legacy at digital output 1", 0,
     {{"FG_TRIGGERIN_DEBOUNCE", "1.26"}}, Into::Fresh},
    // The refused phase takes generator 2's divider back, at which the
    // file's delay does not fit: it goes back too.
    {"a mapping the file holds counts as set + a refused phase takes its divider back + a load that brings a port "
     "to rest rests its outputs at their selects' idle levels",
     "two ports: this one legacy at digital output 1 beside one resting at Vcc", 1,
     {{"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", "2"}, {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", "-1"},
      {"FG_TRIGGER_PULSEFORMGEN2_DELAY", "125000.02"}},
     Into::Fresh},
    {kMapping, "two ports: this one legacy at digital output 1 beside one resting at Vcc", 0,
     {{"FG_DIGIO_OUTPUT", "2"}}, Into::Saving, kRests},
    {"", "two ports: this one resting at Vcc beside one legacy at digital output 1", 0,
     {{"FG_TRIGGEROUT_SELECT3", "0"}}, Into::Saving, kRests},
    {kMappingRewind,
     "the switch alone", 0, {{"FG_TRIGGEROUT_SELECT1", "12"}}, Into::Other, nullptr,
     "flash, exposure 3000 and a strobe delay"},
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a load that brings a port to rest rests its outputs at their selects' idle levels",
     "the switch alone", 0, {{"FG_TRIGGERSTATE", "3"}}, Into::Other, nullptr,
     "free run after grabber control"},

    // Beside the rewind two rules more: a mode edited to free run rests in
    // Sync Stop, exsync off's mapping in the file counts as set, and the
    // file's exposure is judged against the rate the load keeps.
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a legacy "
     "time is judged against the rate the load keeps",
     "legacy mode 4 with flash", 1,
     {{"FG_TRIGGER_FRAMESPERSECOND", "0"}, {"FG_TRIGGERCC_SELECT1", "6"}, {"FG_TRIGGERMODE", "0"}}, Into::Other,
     nullptr, "33000 Hz, exposure 30 and an exsync delay of 30.3"},

    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a time gives "
     "way to the file's rate",
     "legacy mode 4 with flash", 1,
     {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_TRIGGERCC_SELECT1", "12"}, {"FG_TRIGGERMODE", "0"}}, Into::Other,
     nullptr, "33000 Hz, exposure 30 and an exsync delay of 30.3"},
    // The rewound port's exposure of 4000 us refuses the file's rate on the
    // way; the exposure refused goes back to the object's, beside which the
    // file's rate loads.
    {"a mapping the file holds counts as set + the port brought to what the switch leaves first + a time gives way to the file's rate",
     "the switch alone", 1,
     {{"FG_TRIGGER_FRAMESPERSECOND", "1000"}, {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", "1"},
      {"FG_EXPOSURE", "125010"}},
     Into::Other, nullptr, "a period of 39.995 us, exposure 10"},

};

}  // namespace

const TableRef<PinnedCase> kPinnedCases{kPinnedList, std::size(kPinnedList)};

}  // namespace sweep
}  // namespace applettest
