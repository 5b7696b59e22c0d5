// The edited-file sweep's contract, as README states it, and the legacy
// mapping worked out from it.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ConfigSweepSuite.h"

namespace applettest {
namespace sweep {

// ================================================================ the contract, as README states it

namespace {

// The contract of an applet, by the trigger keys of its section and
// README's groups.
Contract contractOf(const AppletRecord& applet) {
  Contract c;
  const auto gen = [](int g, const char* field) { return "FG_TRIGGER_PULSEFORMGEN" + std::to_string(g) + "_" + field; };
  c.mappings = {{"FG_TRIGGERMODE", {"FG_TRIGGERSTATE", "FG_AREATRIGGERMODE", "FG_TRIGGERQUEUE_MODE"},
                 {"FG_AREATRIGGERMODE", "FG_TRIGGERQUEUE_MODE"}},
                {"FG_EXSYNCON", {"FG_TRIGGEROUT_SELECT1"}, {}},
                {"FG_FLASHON", {"FG_TRIGGEROUT_SELECT0"}, {}}};
  for (const LegacyTime& t : kLegacyTimes) {
    Contract::Mapping m{t.key, {}, {}, &t};
    for (int g = t.firstGenerator; g < t.firstGenerator + t.generators; ++g) m.onto.push_back(gen(g, t.width ? "WIDTH" : "DELAY"));
    c.mappings.push_back(m);
  }
  for (int line = 0; line < 4; ++line)
    c.mappings.push_back({"FG_CCSEL" + std::to_string(line), {"FG_TRIGGERCC_SELECT" + std::to_string(line)}, {}});
  c.switchLeaves = {{"FG_TRIGGERMODE", "0", "FG_TRIGGERSTATE", "2"},
                    {"FG_EXSYNCON", "0", "FG_TRIGGEROUT_SELECT1", "7"},
                    {"FG_FLASHON", "0", "FG_TRIGGEROUT_SELECT0", "6"},
                    {"FG_CCSEL0", "0", "FG_TRIGGERCC_SELECT0", "6"}};
  for (int line = 1; line < 4; ++line)
    c.switchLeaves.push_back({"FG_CCSEL" + std::to_string(line), "5", "FG_TRIGGERCC_SELECT" + std::to_string(line), "5"});
  c.legacyValues = {"FG_TRIGGERMODE", "FG_EXSYNCON",  "FG_FLASHON",        "FG_EXPOSURE", "FG_EXSYNCDELAY",
                    "FG_EXSYNCPOLARITY", "FG_STROBEPULSEDELAY", "FG_FLASH_POLARITY", "FG_PRESCALER",
                    "FG_CCSEL0", "FG_CCSEL1", "FG_CCSEL2", "FG_CCSEL3", "FG_DIGIO_OUTPUT"};
  // "the rate", and the trigger input's source and polarity, which no list
  // of the values a legacy port drives names.
  c.servingBoth = {"FG_TRIGGER_FRAMESPERSECOND", "FG_TRIGGERIN_SRC", "FG_TRIGGERIN_POLARITY"};
  for (const ConfigKey* k : triggerKeys(applet))
    if (!c.legacyValue(k->key) && std::string(k->key) != "FG_TRIGGER_LEGACY_MODE") c.newTriggerKeys.insert(k->key);
  // An applet without the area trigger keys (sequoia) has no legacy
  // interface: its exsync and flash keys are its own.
  if (triggerKeys(applet).empty()) c.legacyValues.clear();
  // The values that go back together: "the region (width, height and
  // offsets, with the camera size where that bounds it; on elm and hazel
  // also the camera type and the image generator's switch, which the other
  // triple-tap applets take together on their own), the image generator's
  // width with its line gap and its frequency with its accuracy, the image
  // selector's period with its selection, ... and the trigger input's
  // divider with its phase; on sequoia also the image trigger mode and its
  // height with the region, the LUT switch with the LUT type, the line
  // trigger mode with its period and exposure, the shaft encoder switch with
  // its mode and the output format with its bit alignment and shift"; in the
  // new interface the trigger values "taken together with the rate ...
  // (mode, state, queue, dividers and phases, line selects)".  The LUT type
  // takes its processing values and custom file through its own setter.
  const std::string& a = applet.name;
  const auto put = [&](const char* group, std::initializer_list<const char*> keys) {
    for (const char* k : keys) c.groups[k] = group;
  };
  put("region", {"FG_WIDTH", "FG_HEIGHT", "FG_XOFFSET", "FG_YOFFSET"});
  if (a == "dogwood" || a == "fir" || a == "juniper" || a == "rowan") put("region", {"FG_CAMERA_WIDTH", "FG_CAMERA_HEIGHT"});
  if (a == "elm" || a == "hazel" || a == "sequoia") put("region", {"FG_CAMERA_LINK_CAMTYPE", "FG_GEN_ENABLE"});
  if (a == "spruce" || a == "maple" || a == "cedar") put("triple-tap camera", {"FG_CAMERA_LINK_CAMTYPE", "FG_GEN_ENABLE"});
  put("generator width", {"FG_GEN_WIDTH", "FG_GEN_LINE_GAP"});
  put("generator frequency", {"FG_GEN_FREQ", "FG_GEN_ACCURACY"});
  put("image selector", {"FG_IMG_SELECT_PERIOD", "FG_IMG_SELECT"});
  put("trigger input divider", {"FG_TRIGGERIN_DOWNSCALE", "FG_TRIGGERIN_DOWNSCALE_PHASE"});
  if (a == "sequoia") {
    put("region", {"FG_IMGTRIGGERMODE", "FG_IMGTRIGGER_ASYNC_HEIGHT"});
    put("LUT switch", {"FG_LUT_ENABLE", "FG_LUT_TYPE"});
    put("line trigger", {"FG_LINETRIGGERMODE", "FG_LINEPERIODE", "FG_LINEEXPOSURE"});
    put("shaft encoder", {"FG_SHAFTENCODERON", "FG_SHAFTENCODERMODE"});
    put("output format", {"FG_FORMAT", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT"});
  }
  put("trigger", {"FG_AREATRIGGERMODE", "FG_TRIGGERSTATE", "FG_TRIGGER_FRAMESPERSECOND", "FG_TRIGGERQUEUE_MODE"});
  for (const std::string& k : c.newTriggerKeys)
    if (k.rfind("FG_TRIGGERCC_SELECT", 0) == 0 || k.rfind("FG_TRIGGEROUT_SELECT", 0) == 0 ||
        (k.rfind("FG_TRIGGER_PULSEFORMGEN", 0) == 0 && k.find("_DOWNSCALE") != std::string::npos))
      c.groups[k] = "trigger";
  return c;
}

}  // namespace

const Contract& contractFor(const AppletRecord& applet) {
  static std::map<std::string, Contract> contracts;
  auto it = contracts.find(applet.name);
  if (it == contracts.end()) it = contracts.emplace(applet.name, contractOf(applet)).first;
  return it->second;
}

// ================================================================ the legacy mapping, worked out here

// A whole number of a file's section (false: none, or not a whole number).
bool wholeNumber(const Section& file, const std::string& key, int64_t* out) {
  auto it = file.find(key);
  if (it == file.end() || it->second.empty()) return false;
  char* end = nullptr;
  *out = std::strtoll(it->second.c_str(), &end, 10);
  return *end == '\0';
}

namespace {

int32_t signalCode(int64_t on, int64_t polarity, int32_t generator) {
  if (on == 1) return polarity == 1 ? generator : generator + 6;
  return polarity == 1 ? 4 : 5;
}
int32_t inverted(int32_t code) {
  switch (code) {
    case 0: return 6; case 6: return 0; case 1: return 7; case 7: return 1; case 4: return 5; case 5: return 4;
    default: return code;
  }
}

}  // namespace

// The legacy keys of a file whose mapping its new trigger values hold.
std::vector<std::string> mappingsHeld(const Section& f) {
  std::vector<std::string> held;
  int64_t t, atm, queue, state, on, pol, flashOn, flashPol, e;
  // Free run maps the state alone; the other modes the area trigger mode and
  // the queue too.
  if (wholeNumber(f, "FG_TRIGGERMODE", &t) && wholeNumber(f, "FG_TRIGGERSTATE", &state) &&
      ((t == 0 && state == 1) ||
       ((t == 1 || t == 2 || t == 4) && wholeNumber(f, "FG_AREATRIGGERMODE", &atm) &&
        wholeNumber(f, "FG_TRIGGERQUEUE_MODE", &queue) && atm == (t == 1 ? 1 : t) && queue == 0 && state == 0)))
    held.push_back("FG_TRIGGERMODE");
  int64_t out1 = -1, out0 = -1;
  wholeNumber(f, "FG_TRIGGEROUT_SELECT1", &out1);
  wholeNumber(f, "FG_TRIGGEROUT_SELECT0", &out0);
  const bool exsync = wholeNumber(f, "FG_EXSYNCON", &on) && wholeNumber(f, "FG_EXSYNCPOLARITY", &pol) &&
                      (on == 0 || on == 1) && (pol == 0 || pol == 1);
  const bool flash = wholeNumber(f, "FG_FLASHON", &flashOn) && wholeNumber(f, "FG_FLASH_POLARITY", &flashPol) &&
                     (flashOn == 0 || flashOn == 1) && (flashPol == 0 || flashPol == 1);
  if (exsync && out1 == signalCode(on, pol, 0)) held.push_back("FG_EXSYNCON");
  if (flash && out0 == signalCode(flashOn, flashPol, 1)) held.push_back("FG_FLASHON");
  for (int line = 0; line < 4; ++line) {
    int64_t choice, select;
    const std::string n = std::to_string(line);
    if (!wholeNumber(f, "FG_CCSEL" + n, &choice) || !wholeNumber(f, "FG_TRIGGERCC_SELECT" + n, &select)) continue;
    int32_t code = -1;
    if ((choice == 0 || choice == 6) && exsync) code = signalCode(on, pol, 0);
    if ((choice == 2 || choice == 8) && flash) code = signalCode(flashOn, flashPol, 1);
    if (choice == 6 || choice == 8) code = code < 0 ? -1 : inverted(code);
    if (choice == 4 || choice == 5) code = static_cast<int32_t>(choice);
    if (code >= 0 && select == code) held.push_back("FG_CCSEL" + n);
  }
  // A legacy time whose setter takes its value, on every time it maps onto
  // in ticks; a delay maps as the switch leaves it (setSinceTheSwitch).
  for (const LegacyTime& lt : kLegacyTimes) {
    if (!lt.recorded || !wholeNumber(f, lt.key, &e) || e < lt.least || e > lt.most ||
        e % static_cast<int64_t>(lt.step) != 0)
      continue;
    bool all = true;
    for (int g = lt.firstGenerator; g < lt.firstGenerator + lt.generators; ++g) {
      const double w = numberOf(f, generatorKey(g, lt.width ? "WIDTH" : "DELAY"), -1);
      all = all && ticksOf(w) == ticksOf(static_cast<double>(e));
    }
    if (all) held.push_back(lt.key);
  }
  return held;
}

}  // namespace sweep
}  // namespace applettest
