// The cases of the parameters every applet has in the same form: the shared
// trigger, image generator, selector, processing and shading parameters.
#include <set>

#include "AppletSuite.h"
#include "params/ParameterIds.h"

namespace applettest {

using namespace qx;

// Builds the list in three steps: collect the common rows, drop those that do not apply, then
// append the applet's own rows. With shading false the four shading rows go. A common row also
// goes when own holds a row of the same id, so an own FG_WIDTH row displaces the 512/4100 one
// here.
std::vector<NumericCase> withCommonCases(const std::vector<NumericCase>& own, bool shading) {
  // Shared by the rows of the legacy interface. The table overload below reads this list too, and
  // drops these rows where the mode itself cannot be set.
  const std::vector<Pre> legacy = {{FG_TRIGGER_LEGACY_MODE, 1}};
  // The last member of a row lists the settings its values depend on: image select 2 comes with a
  // period of 4, and input phase 2 with a downscale of 4.
  std::vector<NumericCase> c = {
      {FG_TIMEOUT, 500, 1, -6000, {}},
      {FG_TURBO_DMA_MODE, 1, 2, -6000, {}},
      {FG_USEDVAL, 0, 2, -6000, {}},
      {FG_WIDTH, 512, 4100, -6000, {}},
      {FG_HEIGHT, 480, 1, -6000, {}},
      {FG_YOFFSET, 7, 4096, -6000, {}},
      {FG_BITALIGNMENT, 0, 2, -6000, {}},
      {FG_GEN_ENABLE, 1, 2, -6000, {}},
      {FG_GEN_START, 0, 2, -6000, {}},
      {FG_GEN_WIDTH, 640, 65536, -6000, {}},
      {FG_GEN_HEIGHT, 480, 65536, -6000, {}},
      {FG_GEN_LINE_GAP, 8, 65536, -6000, {}},
      {FG_GEN_FREQ, 50.0, 200.0, -6000, {}},
      {FG_GEN_ACCURACY, 10, 0, -6000, {}},
      {FG_GEN_TAP1, 0, 2, -6000, {}},
      {FG_GEN_TAP2, 0, 2, -6000, {}},
      {FG_GEN_TAP3, 0, 2, -6000, {}},
      {FG_GEN_TAP4, 0, 2, -6000, {}},
      {FG_GEN_ROLL, 3, 256, -6000, {}},
      {FG_IMG_SELECT_PERIOD, 4, 0, -6000, {}},
      {FG_IMG_SELECT, 2, 4, -6000, {{FG_IMG_SELECT_PERIOD, 4}}},
      {FG_LUT_TYPE, 0, 1, -6000, {}},
      {FG_PROCESSING_OFFSET, 0.25, 1.5, -6000, {}},
      {FG_PROCESSING_GAMMA, 2.2, 1001.0, -6000, {}},
      {FG_PROCESSING_INVERT, 1, 2, -6000, {}},
      {FG_SHADING_OFFSET_ENABLE, 1, 2, -6000, {}},
      {FG_SHADING_GAIN_ENABLE, 1, 2, -6000, {}},
      {FG_SHADING_GAIN_CORRECTION_MODE, 3, 4, -6000, {}},
      {FG_SHADING_APPLY_SETTINGS, 1, 0, -6000, {}},
      {FG_AREATRIGGERMODE, 2, 5, -6000, {}},
      {FG_TRIGGERSTATE, 0, 3, -6000, {}},
      {FG_TRIGGER_FRAMESPERSECOND, 10.0, 0.0, -6000, {}},
      {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, 1, 0, -6000, {}},
      {FG_TRIGGERIN_DEBOUNCE, 0.48, 5.0, -6000, {}},
      {FG_TRIGGERIN_SRC, 3, 8, -6000, {}},
      {FG_TRIGGERIN_POLARITY, 1, 2, -6000, {}},
      {FG_TRIGGERIN_DOWNSCALE, 4, 0, -6000, {}},
      {FG_TRIGGERIN_DOWNSCALE_PHASE, 2, -1, -6000, {{FG_TRIGGERIN_DOWNSCALE, 4}}},
      {FG_TRIGGERIN_BYPASS_SRC, 5, 8, -6000, {}},
      {FG_SENDSOFTWARETRIGGER, 1, 2, -6000, {{FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}}},
      {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1, 0, -6000, {}},
      {FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, 0, -6000, {}},
      {FG_TRIGGER_MULTIPLY_PULSES, 3, 0, -6000, {}},
      {FG_TRIGGERQUEUE_MODE, 1, 2, -6000, {}},
      {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, 1000, 1, -6000, {}},
      {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, 10, 2048, -6000, {}},
      {FG_TRIGGEROUT_STATS_SOURCE, 2, 4, -6000, {}},
      {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, 1, 0, -6000, {}},
      {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, 1, 0, -6000, {}},
      {FG_TRIGGER_OUTPUT_EVENT_SELECT, 3, 4, -6000, {}},
      {FG_TRIGGER_LEGACY_MODE, 1, 2, -6000, {}},
      {FG_TRIGGERMODE, 1, 3, -6000, legacy},
      {FG_EXSYNCON, 1, 2, -6000, legacy},
      {FG_FLASHON, 1, 2, -6000, legacy},
      {FG_EXPOSURE, 1000, 1005, -7080, legacy},
      {FG_EXSYNCDELAY, 20.0, 20000.0, -6000, legacy},
      {FG_EXSYNCPOLARITY, 1, 2, -6000, legacy},
      {FG_STROBEPULSEDELAY, 20.0, 20000.0, -6000, legacy},
      {FG_FLASH_POLARITY, 1, 2, -6000, legacy},
      {FG_PRESCALER, 1.0, 2000.0, -6000, legacy},
      {FG_CCSEL0, 6, 1, -6000, legacy},
      {FG_CCSEL1, 6, 1, -6000, legacy},
      {FG_CCSEL2, 6, 1, -6000, legacy},
      {FG_CCSEL3, 6, 1, -6000, legacy},
      {FG_DIGIO_OUTPUT, 2, 4, -6000, legacy},
  };
  // Relies on the ids of a generator being four consecutive numbers and on generators following
  // each other without a gap: g = 2 starts at the first downscale id + 8.
  for (int g = 0; g < 4; ++g) {
    const int base = FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * g;
    c.push_back({base, 3, 8, -6000, {}});
    // This id depends on the one before it, so the row carries base = 3 as its precondition.
    c.push_back({base + 1, 2, 7, -6000, {{base, 3}}});
    c.push_back({base + 2, 10.0, -1.0, -6000, {}});
    c.push_back({base + 3, 8.0, 0.5, -6000, {}});
  }
  // Both select families must have consecutive ids for outputs 0 to 3.
  for (int i = 0; i < 4; ++i) {
    c.push_back({FG_TRIGGERCC_SELECT0 + i, 10, 12, -6000, {}});
    c.push_back({FG_TRIGGEROUT_SELECT0 + i, 10, 12, -6000, {}});
  }
  std::vector<NumericCase> out;
  for (const NumericCase& common : c) {
    // Only common rows are tested here; a shading row in own is kept even with shading false.
    if (!shading && (common.id == FG_SHADING_OFFSET_ENABLE || common.id == FG_SHADING_GAIN_ENABLE ||
                     common.id == FG_SHADING_GAIN_CORRECTION_MODE ||
                     common.id == FG_SHADING_APPLY_SETTINGS))
      continue;
    bool replaced = false;
    // The id alone decides, not the values. Several own rows of one id displace the common row
    // once and all stay.
    for (const NumericCase& o : own) replaced = replaced || o.id == common.id;
    if (!replaced) out.push_back(common);
  }
  out.insert(out.end(), own.begin(), own.end());
  return out;
}

// Getters that answer what the design holds rather than the stored value:
// the debounce time and each pulse generator's delay and width.
std::vector<int> triggerReadBackIds() {
  // Gives nine ids: the debounce time plus two for each of four generators. The width id is taken
  // as the delay id + 1, with the same step of 4 between generators as above.
  std::vector<int> ids = {FG_TRIGGERIN_DEBOUNCE};
  for (int g = 0; g < 4; ++g) {
    const int delay = FG_TRIGGER_PULSEFORMGEN0_DELAY + 4 * g;
    ids.push_back(delay);
    ids.push_back(delay + 1);
  }
  return ids;
}

// Chooses the common rows by the applet's parameter table instead of a shading flag: a row stays
// if its id has a setter, own does not name it, and its preconditions can be set as well.
std::vector<NumericCase> withCommonCases(const std::vector<NumericCase>& own,
                                         qx::TableRef<qx::ParameterDef> table) {
  std::set<int> settable, named;
  // An id that is absent from the table and one without a setter are treated alike.
  for (const qx::ParameterDef& def : table)
    if (def.set != nullptr) settable.insert(def.id);
  for (const NumericCase& c : own) named.insert(c.id);
  std::vector<NumericCase> cases;
  // The empty list means nothing is replaced in this call; own is compared through named instead.
  for (const NumericCase& c : withCommonCases({})) {
    bool preOffered = true;
    // A legacy row such as FG_EXPOSURE is dropped if FG_TRIGGER_LEGACY_MODE has no setter, even
    // where the exposure has one. An empty list passes.
    for (const Pre& pre : c.pre) preOffered = preOffered && settable.count(pre.id) != 0;
    if (settable.count(c.id) != 0 && named.count(c.id) == 0 && preOffered) cases.push_back(c);
  }
  // Own rows are not checked against the table, so one whose id has no setter there still ends up
  // in the result.
  cases.insert(cases.end(), own.begin(), own.end());
  return cases;
}

}  // namespace applettest
