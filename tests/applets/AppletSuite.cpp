/*
 * Brings applet objects into a wanted state and compares what they hold afterwards. One path leads
 * through a file: an object is set up, saved, the file edited, and a fresh object loads it. The
 * other gives the lines of such a file one by one through the setters, repeating refused ones
 * while that helps. Either way the object's design values, register and host writes, node limits
 * and getter answers go into a Held, and two of these are turned into a text of differences that
 * is empty when they agree. The board simulation's log is shared, so it is cleared before a fresh
 * object is opened.
 */
#include "AppletSuite.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "frame/AppletDefinition.h"
#include "frame/engine/EngineDefinition.h"
#include "params/ParameterIds.h"

namespace applettest {

// As an example, with a period of 4 the image 4 is refused, although the description would allow
// values up to 255.
std::vector<ConformanceException> sharedConformanceExceptions() {
  return {
      {qx::FG_IMG_SELECT, Unlike::OfferedValues,
       "the selected image must lie below FG_IMG_SELECT_PERIOD, which the description's fixed "
       "maximum of 255 does not follow: values from the period up are refused with -6000"},
  };
}

// Gives one write per bank in rising order, so two banks and a field F give Buffer_0_DRAM_A_0_F
// and Buffer_0_DRAM_A_1_F. No banks give an empty list.
std::vector<DesignWrite> bankWrites(int banks, const std::string& field, uint64_t value) {
  std::vector<DesignWrite> out;
  for (int bank = 0; bank < banks; ++bank)
    out.push_back({"Buffer_0_DRAM_A_" + std::to_string(bank) + "_" + field, value});
  return out;
}

std::vector<DesignWrite> shadingWindowWrites(int buffers, const std::string& field, uint64_t value) {
  std::vector<DesignWrite> out;
  for (int buffer = 0; buffer < buffers; ++buffer) {
    // The buffer number is part of the name only where there are several buffers: one buffer gives
    // Shading_ShadingBuffer_ directly followed by the field, two give Shading_ShadingBuffer_0_ and
    // Shading_ShadingBuffer_1_.
    const std::string head =
        "Shading_ShadingBuffer_" + (buffers > 1 ? std::to_string(buffer) + "_" : std::string());
    out.push_back({head + field, value});
    // Follows the field of the same buffer, so with several buffers each field is directly
    // followed by its own update.
    out.push_back({head + "UpdateROI", 1});
  }
  return out;
}

std::vector<DesignWrite> bayerWrites(uint64_t code) {
  return {{"Bayer_White_BayerInit", code}, {"Bayer_Bayer_BayerInit", code}};
}

// Joins the lists in the order given and keeps repeated writes, so the sequence can stand for an
// expected trace.
std::vector<DesignWrite> joinWrites(std::initializer_list<std::vector<DesignWrite>> parts) {
  std::vector<DesignWrite> out;
  for (const std::vector<DesignWrite>& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

namespace {
// The shortest text that reads back as the same double.
std::string wholeNumber(double v) {
  // The shortest form of a double takes at most 24 characters, so 32 are enough. to_chars writes
  // no terminating zero, which is why the string is built from the returned end. A whole value
  // such as 2.0 becomes "2".
  char buffer[32];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, r.ptr);
}
}  // namespace

std::string sectionOf(int port) { return std::string("[Port ") + static_cast<char>('A' + port) + "]"; }

// Searches the text that the function holding builds, where each line repeats its section, as in
// "[Port A] FG_WIDTH=1024". One search therefore finds the right port. An empty answer means that
// the key is not listed or that its value is empty.
std::string Held::value(int port, const std::string& key) const {
  const std::string head = sectionOf(port) + " " + key + "=";
  const size_t at = file.find(head);
  if (at == std::string::npos) return "";
  const size_t from = at + head.size();
  // If no newline follows, the length becomes a very large number, and substr cuts it down to the
  // end of the text.
  return file.substr(from, file.find('\n', from) - from);
}

void editConfigFile(const std::string& path, int port, const KeyEdits& edits) {
  std::string text = frametest::readFile(path);
  for (const auto& [key, value] : edits) {
    bool found = false;
    text = editConfigKey(text, port, key, value, &found);
    // Leaves before the file is written, so one missing key means that none of the edits reach the
    // file. Callers have to check for the fatal failure themselves, as saveEditedState does.
    ASSERT_TRUE(found) << key << " in the section of port " << port;
  }
  frametest::writeFile(path, text);
}

std::map<std::string, boardsim::Value> linesByLevelWhereStopped(const Held& h) {
  constexpr uint64_t kInputBypass = 4, kConstantLevel = 5;
  const std::string select = "_Select_Select";
  // Works on a copy, so the Held passed in keeps the values as they were read.
  std::map<std::string, boardsim::Value> m = h.hardware;
  for (int port = 0; port < 4; ++port) {
    const std::string state = h.value(port, "FG_TRIGGERSTATE");
    // Ports whose state is "0" or is not held at all keep their exact line selections.
    if (state.empty() || state == "0") continue;
    // The underscore after the number closes it off, so the name of one camera cannot match the
    // start of a longer number.
    const std::string cam = "_Trigger_TriggerCam" + std::to_string(port) + "_";
    for (auto& [path, v] : m) {
      const bool line = path.find(cam) != std::string::npos &&
                        (path.find(cam + "CameraControl_Select") != std::string::npos ||
                         path.find(cam + "TriggerOutput_Select") != std::string::npos) &&
                        path.size() >= select.size() &&
                        path.compare(path.size() - select.size(), select.size(), select) == 0;
      if (!line || v.kind != boardsim::Value::Kind::Integer) continue;
      // The bypass selection stays as it is, and every other one becomes the same constant.
      // Selections 0 and 7 on a stopped port therefore compare as equal, while 4 against 7 still
      // counts as a difference.
      v = boardsim::Value::u(v.integer == kInputBypass ? kInputBypass : kConstantLevel);
    }
  }
  return m;
}

namespace {

// The design values without the trigger system's action pulses (clear and
// reset registers keep the last pulse written) and the generator settings
// that every start writes anew: a change of trigger mode or state made and
// made back leaves them as the last action wrote them.  The queue-full
// value and the queue switch of a camera whose port both objects hold in
// generator mode are left out too: there the queue is not used and nothing
// writes them, so they keep what the last change of the queue mode outside
// the generator mode wrote (nothing at start-up).
std::map<std::string, boardsim::Value> withoutPulses(std::map<std::string, boardsim::Value> m,
                                                     const std::vector<int>& generatorPorts) {
  for (auto it = m.begin(); it != m.end();) {
    const std::string& k = it->first;
    bool pulse = k.find("_Trigger_") != std::string::npos &&
                 (k.find("Clear") != std::string::npos || k.find("Reset") != std::string::npos ||
                  k.find("EnableQueue") != std::string::npos ||
                  k.find("PulseFormGenerators_Enable") != std::string::npos);
    // Looks at the queue names of the listed cameras only. On every other port a difference in the
    // queue is still reported.
    for (int port : generatorPorts) {
      const std::string queue = "_Trigger_TriggerCam" + std::to_string(port) + "_Generators_Queue_";
      if (k.find(queue + "QueueFullValue") != std::string::npos ||
          k.find(queue + "QueueEnabled") != std::string::npos)
        pulse = true;
    }
    // erase returns the entry after the removed one. Stepping on from an erased iterator would be
    // undefined, so the loop header does not advance it.
    it = pulse ? m.erase(it) : std::next(it);
  }
  return m;
}


}  // namespace

// The differences between two objects' holdings, one line each; with
// `byLevel`, the trigger lines of stopped ports by their levels
// (linesByLevelWhereStopped).
std::string heldDifferences(const Held& a, const Held& b, bool byLevel) {
  std::string out;
  if (a.loadResult != b.loadResult)
    out += "load " + std::to_string(a.loadResult) + " / " + std::to_string(b.loadResult) + "\n";
  if (a.file != b.file) {
    // Pairs the lines by their position, so both texts must list the same keys in the same order.
    // That is the case when both come from the same applet, since holding walks its key table.
    std::istringstream ia(a.file), ib(b.file);
    std::string la, lb;
    while (std::getline(ia, la) && std::getline(ib, lb))
      if (la != lb) out += "value " + la + " / " + lb + "\n";
  }
  // The first loop reports entries that differ or that only x has, the second those that only y
  // has, so nothing is reported twice. The formatter is passed in because the two kinds of map
  // hold different values.
  auto compare = [&out](const auto& x, const auto& y, const auto& shown) {
    for (const auto& [k, v] : x) {
      auto it = y.find(k);
      if (it == y.end()) out += k + ": " + shown(v) + " / (not written)\n";
      else if (it->second != v) out += k + ": " + shown(v) + " / " + shown(it->second) + "\n";
    }
    for (const auto& [k, v] : y)
      if (x.count(k) == 0) out += k + ": (not written) / " + shown(v) + "\n";
  };
  // A port counts only if both objects hold mode "1" for it. Ports the applet does not have answer
  // with an empty text and drop out.
  std::vector<int> generatorPorts;
  for (int port = 0; port < 4; ++port)
    if (a.value(port, "FG_AREATRIGGERMODE") == "1" && b.value(port, "FG_AREATRIGGERMODE") == "1")
      generatorPorts.push_back(port);
  // The line selections are brought to levels first and the pulses taken out afterwards. Both
  // steps are done in the same way for both sides, so neither can create a difference.
  compare(withoutPulses(byLevel ? linesByLevelWhereStopped(a) : a.hardware, generatorPorts),
          withoutPulses(byLevel ? linesByLevelWhereStopped(b) : b.hardware, generatorPorts),
          [](const boardsim::Value& v) { return describe(v); });
  compare(a.limits, b.limits, [](const std::string& v) { return v; });
  return out;
}

Held loadedFresh(const frametest::Exports& x, const AppletRecord& applet, const std::string& file) {
  // Cleared before the object is created, so holding sees the register and host writes of its
  // start-up as well as those of the load.
  boardsim::clearLog();
  int error = 0;
  void* object = x.Std_entry(board(), &error, 0);
  EXPECT_NE(nullptr, object) << error;
  // An empty Held is returned after the failed check, because an ASSERT is not possible in a
  // function with a result.
  if (object == nullptr) return Held{};
  // The exports take the address of the variable that holds the object, so the local pointer has
  // to stay in scope until the object is freed.
  void** cell = &object;
  const int loadResult = x.Fg_loadConfig(cell, file.c_str());
  Held h = holding(x, cell, applet);
  // Entered last, as holding builds a new Held and knows nothing of the load. The result is not
  // checked here, so a load that is meant to fail can be compared too.
  h.loadResult = loadResult;
  x.Fg_FreeGrabber(cell);
  return h;
}

std::string describe(const boardsim::Value& v) {
  std::ostringstream o;
  switch (v.kind) {
    case boardsim::Value::Kind::Integer: o << v.integer; break;
    case boardsim::Value::Kind::Double: o << wholeNumber(v.real); break;
    case boardsim::Value::Kind::String: o << "'" << v.text << "'"; break;
    case boardsim::Value::Kind::Entry:
      o << "[" << v.index << "]=" << v.integer << "/" << wholeNumber(v.real);
      break;
    case boardsim::Value::Kind::Table: {
      // Long tables by their size and a digest of their elements.
      uint64_t digest = 1469598103934665603ull;
      for (uint64_t e : v.intElements) digest = (digest ^ e) * 1099511628211ull;
      for (double e : v.realElements) {
        uint64_t bits = 0;
        // Takes the bits of the double instead of converting it, so fractions count and 0.0
        // differs from -0.0.
        std::memcpy(&bits, &e, sizeof bits);
        digest = (digest ^ bits) * 1099511628211ull;
      }
      // The element count is printed before the switch to hexadecimal, which stays on for the rest
      // of the stream.
      o << "table of " << v.elementCount() << " #" << std::hex << digest;
      break;
    }
    case boardsim::Value::Kind::None: o << "none"; break;
  }
  return o.str();
}

Held holding(const frametest::Exports& x, void** cell, const AppletRecord& applet) {
  Held h;
  // Every design value the applet resolves (what a read answers now).
  for (const qx::DesignPath& path : applet.designPaths()) {
    if (path.path == nullptr) continue;
    const std::optional<boardsim::Value> v = boardsim::currentValue(path.path);
    // Temporary coefficient file names differ from load to load.
    if (!v || v->kind == boardsim::Value::Kind::String) continue;
    h.hardware[path.path] = *v;
  }
  // Walks the log from the front, so for an address written several times the last write is the
  // one that stays.
  for (const boardsim::LogEntry& e : boardsim::log()) {
    switch (e.op) {
      case boardsim::Op::RegisterWrite: {
        const std::string name = "register " + std::to_string(e.address);
        // Keeps two facts per register, what it reads now and what was last written to it, since a
        // register need not give back what it was sent. Without a current value an empty one is
        // stored.
        const std::optional<uint64_t> now = boardsim::registerValue(board(), e.address);
        h.hardware[name] = now ? boardsim::Value::u(*now) : boardsim::Value{};
        h.hardware[name + " written"] = boardsim::Value::u(e.registerValue);
        break;
      }
      case boardsim::Op::HostSet:
        h.hardware["host " + std::to_string(e.id) + "@" + std::to_string(e.dma)] = e.value;
        break;
      default: break;
    }
  }
  for (int port = 0; port < applet.ports; ++port) {
    std::vector<const ParameterInfoNode*> categories, parameters;
    collectTreeNodes(x.Fg_getParameterInfo(cell, port), &categories, &parameters);
    for (const ParameterInfoNode* n : parameters) {
      std::ostringstream o;
      // An integer node gives a text such as "access 3 8..4096/4". Kinds without a range give
      // their access alone, so a changed access mode still shows.
      o << "access " << n->accessMode;
      switch (n->kind) {
        case PI_INT: o << " " << n->data.u32.min << ".." << n->data.u32.max << "/" << n->data.u32.inc; break;
        case PI_SIGNED_INT: o << " " << n->data.i32.min << ".." << n->data.i32.max; break;
        case PI_INT64: o << " " << n->data.u64.min << ".." << n->data.u64.max; break;
        case PI_DOUBLE: o << " " << n->data.dbl.min << ".." << n->data.dbl.max; break;
        default: break;
      }
      h.limits[std::to_string(port) + " " + (n->name != nullptr ? n->name : "?")] = o.str();
    }
  }
  // Every value of the file's keys as the getters answer it.
  for (const qx::ConfigKey& k : applet.configKeys()) {
    // Rows without a key have no line to stand for, and those marked Finish are left out as well.
    if (k.key == nullptr || k.load == qx::ConfigLoad::Finish) continue;
    const qx::ParameterDef* def = nullptr;
    for (const qx::ParameterDef& p : applet.parameters())
      if (p.id == k.id) def = &p;
    if (def == nullptr) continue;
    // Keys that belong to port 0 alone are asked for once, so they appear only under "[Port A]".
    for (int port = 0; port < (k.port0Only ? 1 : applet.ports); ++port) {
      char text[1100] = {};
      std::string value;
      int rc = 0;
      if (def->form == qx::ValueForm::Pointer) {
        // The last argument tells the export what kind of buffer it is given, so it has to match
        // the variable: 6 goes with the text, 2 with the double and 1 with the 32-bit integer.
        rc = x.Fg_getParameterWithType(cell, k.id, text, port, 6);
        value = text;
      } else if (def->form == qx::ValueForm::Double) {
        double d = 0;
        rc = x.Fg_getParameterWithType(cell, k.id, &d, port, 2);
        value = wholeNumber(d);
      } else {
        int32_t i = 0;
        rc = x.Fg_getParameterWithType(cell, k.id, &i, port, 1);
        value = std::to_string(i);
      }
      // A failed read puts its code in place of the value. Two objects that fail alike then
      // compare as equal, while a failure against a value shows as a difference.
      h.file += sectionOf(port) + " " + k.key + "=" + (rc == 0 ? value : "error " + std::to_string(rc)) + "\n";
    }
  }
  return h;
}

// GoogleTest finds this function through the argument's namespace and prints the name in its
// messages, where it would otherwise print a bare pointer.
void PrintTo(const AppletRecord* record, std::ostream* os) { *os << record->name; }

// The result becomes part of the test's name, so record names have to be unique and consist of
// letters, digits and underscores.
std::string recordName(const ::testing::TestParamInfo<const AppletRecord*>& info) {
  return info.param->name;
}

const qx::AppletTables& AppletRecord::tables() const { return *qx::thisApplet().tables; }

// Gives a null pointer for an identifier that the applet does not have. setNumber, getNumber and
// asStored then treat the parameter as an integer.
const qx::ParameterDef* AppletSuite::row(int id) const {
  for (const qx::ParameterDef& def : applet().parameters())
    if (def.id == id) return &def;
  return nullptr;
}

void AppletSuite::reachState(void** cell, const std::vector<IdValue>& sets, int port) {
  // The order matters, as one value may only be allowed after another has been set. The first
  // refusal ends the helper, and the caller has to pass the fatal failure on.
  for (const IdValue& s : sets)
    ASSERT_EQ(0, setNumber(cell, s.id, s.value, port)) << row(s.id)->name << " " << s.value;
}

void AppletSuite::saveEditedState(const std::vector<IdValue>& sets, int port, const std::string& path,
                                  const KeyEdits& edits) {
  void** saving = open();
  ASSERT_NE(nullptr, *saving);
  ASSERT_NO_FATAL_FAILURE(reachState(saving, sets, port));
  ASSERT_EQ(0, x().Fg_saveConfig(saving, path.c_str()));
  // The object is given up before the file is edited, and its cell is set to null so that the
  // freed object cannot be reached through it again.
  x().Fg_FreeGrabber(saving);
  *saving = nullptr;
  ASSERT_NO_FATAL_FAILURE(editConfigFile(path, port, edits));
}

std::vector<std::pair<std::string, std::string>> sectionLines(const std::string& text, int port) {
  std::vector<std::pair<std::string, std::string>> out;
  std::istringstream in(text);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') {
      inside = line == sectionOf(port);
      continue;
    }
    const size_t eq = line.find('=');
    if (!inside || eq == std::string::npos) continue;
    std::string value = line.substr(eq + 1);
    // Takes off the one semicolon that closes a line, so "FG_WIDTH=1024;" gives FG_WIDTH and 1024.
    // Quotes around a text value stay.
    if (!value.empty() && value.back() == ';') value.pop_back();
    out.emplace_back(line.substr(0, eq), value);
  }
  return out;
}

void AppletSuite::setInFileOrder(void** cell, const std::string& path, int port, const FileOrder& how) {
  struct Line {
    const qx::ConfigKey* key;
    std::string value;
    bool always;  // also where the object holds the value
  };
  auto named = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // The rows by key, once per applet.
  static std::map<const AppletRecord*, std::map<std::string, const qx::ConfigKey*>> byKeyOfApplet;
  // The map outlives this call and keeps pointers to the rows, so the applet's key table has to
  // stay where it is as long as the tests run.
  std::map<std::string, const qx::ConfigKey*>& byKey = byKeyOfApplet[&applet()];
  if (byKey.empty())
    for (const qx::ConfigKey& k : applet().configKeys())
      if (k.key != nullptr) byKey.emplace(k.key, &k);
  std::vector<Line> lines;
  for (const auto& [name, value] : sectionLines(frametest::readFile(path), port)) {
    const auto found = byKey.find(name);
    // Lines whose key has no row in the applet's table are passed over without an answer or a
    // refusal.
    if (found == byKey.end()) continue;
    const qx::ConfigKey& k = *found->second;
    if (k.format == qx::ConfigFormat::Text || k.load == qx::ConfigLoad::SaveOnly || named(how.leaveOut, name))
      continue;
    const bool first = k.load == qx::ConfigLoad::ApplyFirst;
    if ((how.part == FileOrder::Part::ApplyFirst && !first) || (how.part == FileOrder::Part::AfterApplyFirst && first))
      continue;
    const auto given = how.given.find(name);
    // A value from how.given takes the place of the one in the file. With everyValue, values
    // already held are set again too, except for rows that are marked as set on change only.
    const Line l{&k, given != how.given.end() ? given->second : value,
                 named(how.always, name) || (how.everyValue && !k.onChangeOnly)};
    // Rows to be applied first go to the very front, so if there are several, the last one in the
    // file is given first.
    if (first) lines.insert(lines.begin(), l);
    else lines.push_back(l);
  }
  // Each name is moved to the end in turn, so the tail of the list follows the order of how.last
  // and not that of the file.
  for (const std::string& name : how.last)
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].key->key == name) {
        // Copied before the erase, which shifts the later elements and would leave a reference
        // pointing at another line.
        const Line l = lines[i];
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        lines.push_back(l);
        break;
      }
  // The refused sets are given again, in the same order, while a round
  // takes more of them (a rate refused against the widths the object held
  // before the file's).
  std::vector<const Line*> round, tail;
  // From here on pointers into lines are kept, so the vector may no longer grow or be reordered.
  for (const Line& l : lines)
    (how.lastGiven != FileOrder::Last::InTheFirstRound && named(how.last, l.key->key) ? tail : round).push_back(&l);
  // For Alone the two lists change places and the rest is dropped, so only the names in how.last
  // are given. For Held they are dropped themselves, and only the others are given.
  if (how.lastGiven == FileOrder::Last::Alone) round.swap(tail);
  if (how.lastGiven == FileOrder::Last::Alone || how.lastGiven == FileOrder::Last::Held) tail.clear();
  const auto giveInRounds = [&](std::vector<const Line*>& pending) {
    // Starting one above the size lets the first round run. With 5 lines of which 2 are refused,
    // the second round runs since 2 is less than 5; if both are refused again, the loop ends.
    // Every further round needs a shorter list, so the loop cannot run forever, and what is left
    // in pending was refused to the end.
    for (size_t before = pending.size() + 1; !pending.empty() && pending.size() < before;) {
      before = pending.size();
      std::vector<const Line*> refused;
      for (const Line* l : pending) {
        const bool isDouble = l->key->format == qx::ConfigFormat::Double;
        char* end = nullptr;
        const double v = isDouble ? std::strtod(l->value.c_str(), &end)
                                  : static_cast<double>(std::strtoll(l->value.c_str(), &end, 10));
        // No number, or an integer its type cannot carry: nothing a set can give.
        if (l->value.empty() || *end != '\0' || (!isDouble && (v < INT32_MIN || v > INT32_MAX))) {
          // Such a line is noted as an answer but not as refused, so it is not tried again in the
          // next round.
          if (how.answers != nullptr) how.answers->push_back({l->key->key, SetAnswer::kNoNumber});
          continue;
        }
        int rc = 0;
        const double held = getNumber(cell, l->key->id, port, &rc);
        char a[64], b[64];
        // Both numbers are compared as texts of 12 significant digits, so a difference from
        // rounding beyond those does not cause a set.
        std::snprintf(a, sizeof a, "%.12g", held);
        std::snprintf(b, sizeof b, "%.12g", v);
        // A value the object already holds is skipped and gives no answer. If the getter fails,
        // nothing is known about the held value and the set is tried.
        if (rc == 0 && std::string(a) == b && !l->always) continue;
        const int code = setNumber(cell, l->key->id, v, port);
        // Noted at every attempt, so a line refused in two rounds appears twice.
        if (how.answers != nullptr) how.answers->push_back({l->key->key, code});
        if (code != 0) refused.push_back(l);
      }
      pending.swap(refused);
    }
  };
  giveInRounds(round);
  if (!tail.empty()) {
    // The lines held back go before those still refused, and both are given together: a value from
    // the tail may be what makes an earlier refusal go through.
    round.insert(round.begin(), tail.begin(), tail.end());
    giveInRounds(round);
  }
  if (how.refused != nullptr)
    for (const Line* l : round) how.refused->push_back(l->key->key);
}

int AppletSuite::setNumber(void** cell, int id, double v, int port) {
  const qx::ParameterDef* def = row(id);
  if (def != nullptr && def->form == qx::ValueForm::Double) return setDouble(cell, id, v, port);
  // The step through 64 bits keeps the low 32 bits of large values, so 4294967295 is passed as -1.
  // Casting such a double straight to 32 bits would be undefined.
  return setInt(cell, id, static_cast<int32_t>(static_cast<int64_t>(v)), port);
}

double AppletSuite::getNumber(void** cell, int id, int port, int* rc) {
  const qx::ParameterDef* def = row(id);
  if (def != nullptr && def->form == qx::ValueForm::Double) {
    // Starts as NaN, which equals no number, so a getter that fails without writing cannot be
    // taken for one with a matching value. The caller has to look at rc before using the result.
    double v = NAN;
    *rc = getDouble(cell, id, &v, port);
    return v;
  }
  int32_t v = -12345;
  *rc = getInt(cell, id, &v, port);
  return v;
}

// Applies the same conversion as setNumber, so the result can be compared with what getNumber
// returns: for an integer parameter 2.7 becomes 2 and 4294967295 becomes -1, while a double
// parameter keeps its value.
double AppletSuite::asStored(int id, double v) const {
  const qx::ParameterDef* def = row(id);
  if (def != nullptr && def->form == qx::ValueForm::Double) return v;
  return static_cast<double>(static_cast<int32_t>(static_cast<int64_t>(v)));
}

}  // namespace applettest
