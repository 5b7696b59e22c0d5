// The description trees against the setters, for every applet and camera
// port, read only from the plug-in's own answers: its trees
// (Fg_getParameterInfo), its set and get exports and the board's log.  The
// record adds only the bank count and the exceptions, each with its reason.
//
// Every writable numeric node answers a value inside its limits; its
// minimum, its maximum and that value are taken, while the minimum less one,
// the maximum plus the increment and a value off the increment are refused
// with the range (-6000) and step (-7080) codes and change nothing.  Doubles
// refuse values beyond their limits, NaN and the infinities.  Every entry of
// a writable enumeration is taken; the value after the largest entry and the
// first value missing between the entries are refused.  An array takes its
// limits at its first and last element and refuses values beyond them and
// the element after the last ({value, index} records; doubles as knee-LUT
// points).  Limits that move while a value is taken (a partner's maximum)
// are kept by the setters: the value beyond a moved limit is refused.
//
// The walk is one applet object per port, every value put back before the
// next, so the limits read just before a probe are the ones in force:
//   - Nodes are probed in tree order in the start-up state.
//   - Each enumeration entry taken in that state is a state of its own: a
//     node it makes writable that was read-only at start-up is probed there,
//     once (the legacy trigger parameters, the gain normalisation, ...).
//   - A node the walk never finds writable is read-only by nature and
//     refuses a set.  A node whose access a state switches is only described
//     so: the flags tell the caller what to offer, and setters do not read
//     them.
//   - A node offering a single value (an enumeration of one entry, a minimum
//     equal to its maximum) is a command: its value runs an action (apply,
//     clear, send a pulse) that may be refused for the state it meets, so it
//     is only required to pass the range check; the values beside it are
//     refused.
//   - A value the tree offers may be refused for a conflict with another
//     parameter's value (-2070, -2075, -2078, -2079), never with the range or
//     step code.
//   - NaN and the infinities are refused with whatever code the parameter
//     documents for them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AppletSuite.h"
#include "capcore5.h"
#include "params/ParameterIds.h"

namespace applettest {
namespace {

constexpr int kRange = -6000;
constexpr int kStep = -7080;

bool isConflictCode(int rc) { return rc == -2070 || rc == -2075 || rc == -2078 || rc == -2079; }

bool isInteger(int kind) {
  return kind == PI_INT || kind == PI_INT64 || kind == PI_SIGNED_INT || kind == PI_SIGNED_INT64;
}
bool isWritable(const ParameterInfoNode& n) { return (n.accessMode & 2) != 0; }

// Integer limits widened past every kind, so that the value beyond a limit
// never wraps.
using Wide = __int128;

std::string text(Wide v) {
  if (v == 0) return "0";
  const bool negative = v < 0;
  std::string s;
  for (; v != 0; v /= 10) {
    const int digit = static_cast<int>(v % 10);
    s.insert(s.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
  }
  return negative ? "-" + s : s;
}
std::string text(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

// The limits of an integer node; `lo` .. `hi` is what the kind's value
// carries (kinds 1 and 9 unsigned, 11 and 12 signed).
struct IntLimits {
  Wide min, max, inc, lo, hi;
};
IntLimits intLimits(const ParameterInfoNode& n) {
  switch (n.kind) {
    case PI_INT: return {n.data.u32.min, n.data.u32.max, n.data.u32.inc, 0, UINT32_MAX};
    case PI_SIGNED_INT:
      return {n.data.i32.min, n.data.i32.max, n.data.i32.inc, INT32_MIN, INT32_MAX};
    case PI_INT64: return {n.data.u64.min, n.data.u64.max, n.data.u64.inc, 0, UINT64_MAX};
    default: return {n.data.i64.min, n.data.i64.max, n.data.i64.inc, INT64_MIN, INT64_MAX};
  }
}
size_t widthOf(int kind) {
  return kind == PI_INT || kind == PI_SIGNED_INT || kind == PI_ENUM ? 4u : 8u;
}

// A value as the set and get exports pass it: the kind's bytes, the rest 0.
struct Raw {
  unsigned char bytes[16] = {};
  bool operator==(const Raw& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
};
Raw rawInt(Wide v) {
  Raw r;
  const uint64_t low = static_cast<uint64_t>(v);
  std::memcpy(r.bytes, &low, sizeof low);
  return r;
}
Raw rawDouble(double v) {
  Raw r;
  std::memcpy(r.bytes, &v, sizeof v);
  return r;
}
double asDouble(const Raw& r) {
  double v = 0;
  std::memcpy(&v, r.bytes, sizeof v);
  return v;
}
Wide asInt(const Raw& r, int kind) {
  switch (kind) {
    case PI_INT: {
      uint32_t v = 0;
      std::memcpy(&v, r.bytes, sizeof v);
      return v;
    }
    case PI_INT64: {
      uint64_t v = 0;
      std::memcpy(&v, r.bytes, sizeof v);
      return v;
    }
    case PI_SIGNED_INT64: {
      int64_t v = 0;
      std::memcpy(&v, r.bytes, sizeof v);
      return v;
    }
    default: {  // kinds 3 and 11
      int32_t v = 0;
      std::memcpy(&v, r.bytes, sizeof v);
      return v;
    }
  }
}

// The limits of a numeric node as they stand, to see which ones a set moved.
struct Limits {
  Wide min = 0, max = 0;
  double dmin = 0, dmax = 0;
  bool operator==(const Limits& o) const {
    return min == o.min && max == o.max && dmin == o.dmin && dmax == o.dmax;
  }
};
Limits limitsOf(const ParameterInfoNode& n) {
  Limits l;
  if (n.kind == PI_DOUBLE) {
    l.dmin = n.data.dbl.min;
    l.dmax = n.data.dbl.max;
  } else if (isInteger(n.kind)) {
    const IntLimits i = intLimits(n);
    l.min = i.min;
    l.max = i.max;
  }
  return l;
}

// The walk over one port's tree (see the top of the file).
class Walk {
 public:
  Walk(const frametest::Exports& x, void** cell, const AppletRecord& record, int port)
      : x_(x), cell_(cell), record_(record), port_(port) {
    collectTreeNodes(x_.Fg_getParameterInfo(cell_, port_), nullptr, &nodes_);
    for (const ParameterInfoNode* n : nodes_)
      if (isWritable(*n)) writableAtStart_.insert(n->id);
    for (const ConformanceException& e : record_.conformanceExceptions) {
      if (e.unlike == Unlike::OfferedValues) exceptions_.insert(e.id);
      if (e.unlike == Unlike::Limits) loose_.insert(e.id);
    }
  }

  void run() {
    for (const ParameterInfoNode* n : nodes_)
      if (isWritable(*n)) probe(*n, "the start-up state", true);
    for (const ParameterInfoNode* n : nodes_)
      if (everWritable_.count(n->id) == 0 && !isWritable(*n)) refusesASet(*n);
  }

  size_t probed() const { return probed_.size(); }

 private:
  int set(const ParameterInfoNode& n, const Raw& v) {
    return x_.Fg_setParameterWithType(cell_, n.id, v.bytes, port_, n.kind == PI_DOUBLE ? 2 : 1);
  }
  Raw get(const ParameterInfoNode& n, int* rc) {
    Raw r;
    *rc = x_.Fg_getParameterWithType(cell_, n.id, r.bytes, port_, n.kind == PI_DOUBLE ? 2 : 1);
    std::memset(r.bytes + widthOf(n.kind), 0, sizeof r.bytes - widthOf(n.kind));
    return r;
  }

  // `topLevel`: a probe in the start-up state, whose enumeration entries
  // open states of their own.
  void probe(const ParameterInfoNode& n, const std::string& state, bool topLevel) {
    if (!probed_.insert(n.id).second) return;
    everWritable_.insert(n.id);
    SCOPED_TRACE(record_.name + " port " + std::to_string(port_) + " " + n.name + " in " + state);
    boardsim::clearLog();
    int rc = 0;
    const Raw before = get(n, &rc);
    if (n.kind == PI_ENUM || n.kind == PI_DOUBLE || isInteger(n.kind)) {
      ASSERT_EQ(0, rc) << "the get";
    }
    if (n.kind == PI_INT_ARRAY || n.kind == PI_SIGNED_INT_ARRAY || n.kind == PI_DOUBLE_ARRAY) {
      probeArray(n);
    } else if (n.kind == PI_ENUM) {
      probeEnum(n, before, topLevel);
    } else if (n.kind == PI_DOUBLE) {
      probeDouble(n, before);
    } else if (isInteger(n.kind)) {
      probeInt(n, before);
    }
  }

  // A value the tree offers: taken and read back, or refused only for a
  // conflict with another parameter; a command's value passes the range
  // check.  A value taken is put back after `whileTaken` ran.  Answers the
  // code.
  template <typename Same, typename While>
  int offer(const ParameterInfoNode& n, const Raw& v, const Raw& before, bool command,
            const std::string& what, Same&& same, While&& whileTaken) {
    std::vector<Limits> limits;
    for (const ParameterInfoNode* o : nodes_) limits.push_back(limitsOf(*o));
    const int rc = set(n, v);
    if (command) {
      EXPECT_TRUE(rc != kRange && rc != kStep) << what << " answers " << rc;
    } else {
      const bool exception = exceptions_.count(n.id) != 0;
      EXPECT_TRUE(rc == 0 || isConflictCode(rc) || (exception && rc == kRange))
          << what << " answers " << rc;
    }
    if (rc != 0) return rc;
    int grc = 0;
    const Raw now = get(n, &grc);
    EXPECT_EQ(0, grc) << what;
    if (!command) {
      EXPECT_TRUE(same(now)) << what << " was taken but does not read back";
    }
    for (size_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i] != &n && !(limitsOf(*nodes_[i]) == limits[i])) keepsMovedLimits(*nodes_[i], what);
    whileTaken();
    EXPECT_EQ(0, set(n, before)) << "putting the value back after " << what;
    EXPECT_TRUE(get(n, &grc) == before) << "putting the value back after " << what;
    return rc;
  }
  template <typename Same>
  int offer(const ParameterInfoNode& n, const Raw& v, const Raw& before, bool command,
            const std::string& what, Same&& same) {
    return offer(n, v, before, command, what, same, [] {});
  }

  // A value the tree does not offer: refused with `code` (0: any code),
  // nothing changed.
  void refused(const ParameterInfoNode& n, const Raw& v, int code, const Raw& before,
               const std::string& what) {
    const int rc = set(n, v);
    if (code != 0) {
      EXPECT_EQ(code, rc) << what;
    } else {
      EXPECT_NE(0, rc) << what;
    }
    int grc = 0;
    EXPECT_TRUE(get(n, &grc) == before) << what << ": a refused value changed the parameter";
  }

  void probeInt(const ParameterInfoNode& n, const Raw& before) {
    const Wide current = asInt(before, n.kind);
    IntLimits l = intLimits(n);
    EXPECT_TRUE(l.min <= current && current <= l.max)
        << "answers " << text(current) << " outside " << text(l.min) << " .. " << text(l.max);
    const bool command = l.min == l.max;
    auto take = [&](Wide v, const std::string& what) {
      offer(n, rawInt(v), before, command, what + " " + text(v),
            [&](const Raw& now) { return asInt(now, n.kind) == v; });
    };
    take(intLimits(n).min, "the minimum");
    take(intLimits(n).max, "the maximum");
    take(current, "the value it answers");
    beyond(n, before, "");
    l = intLimits(n);
    if (l.inc > 1) {
      for (Wide v = l.min + 1; v < l.max; ++v) {
        if (v % l.inc == 0) continue;
        refused(n, rawInt(v), kStep, before, "a value off the increment " + text(v));
        break;
      }
    }
  }

  // The values just beyond the node's limits as they stand are refused.
  void beyond(const ParameterInfoNode& n, const Raw& before, const std::string& after) {
    if (n.kind == PI_DOUBLE) {
      const double min = n.data.dbl.min, max = n.data.dbl.max, inc = n.data.dbl.inc;
      double below = min - inc, above = max + inc;
      if (!(below < min)) below = std::nextafter(min, -HUGE_VAL);
      if (!(above > max)) above = std::nextafter(max, HUGE_VAL);
      refused(n, rawDouble(below), kRange, before, "below the minimum " + text(below) + after);
      refused(n, rawDouble(above), kRange, before, "above the maximum " + text(above) + after);
      return;
    }
    const IntLimits l = intLimits(n);
    if (l.min - 1 >= l.lo)
      refused(n, rawInt(l.min - 1), kRange, before, "the minimum less one " + text(l.min - 1) + after);
    const Wide above = l.max + (l.inc > 0 ? l.inc : 1);
    if (above <= l.hi)
      refused(n, rawInt(above), kRange, before, "the maximum plus the increment " + text(above) + after);
  }

  // A node whose limits moved while another value was taken refuses the
  // values beyond its new limits.
  void keepsMovedLimits(const ParameterInfoNode& n, const std::string& what) {
    if (!isWritable(n) || (n.kind != PI_DOUBLE && !isInteger(n.kind))) return;
    SCOPED_TRACE(std::string(n.name) + ", whose limits moved");
    int rc = 0;
    const Raw before = get(n, &rc);
    ASSERT_EQ(0, rc);
    beyond(n, before, " after " + what);
  }

  void probeDouble(const ParameterInfoNode& n, const Raw& before) {
    const double current = asDouble(before);
    const double inc = n.data.dbl.inc;
    EXPECT_TRUE(n.data.dbl.min <= current && current <= n.data.dbl.max)
        << "answers " << text(current) << " outside " << text(n.data.dbl.min) << " .. "
        << text(n.data.dbl.max);
    const bool command = n.data.dbl.min == n.data.dbl.max;
    auto take = [&](double v, const std::string& what) {
      // A getter may answer the value the hardware took, within one increment.
      const double tolerance = std::max(inc, 1e-9 * std::max(1.0, std::fabs(v)));
      offer(n, rawDouble(v), before, command, what + " " + text(v),
            [&](const Raw& now) { return std::fabs(asDouble(now) - v) <= tolerance; });
    };
    take(n.data.dbl.min, "the minimum");
    take(n.data.dbl.max, "the maximum");
    take(current, "the value it answers");
    beyond(n, before, "");
    refused(n, rawDouble(std::nan("")), 0, before, "NaN");
    refused(n, rawDouble(HUGE_VAL), 0, before, "infinity");
    refused(n, rawDouble(-HUGE_VAL), 0, before, "minus infinity");
  }

  void probeEnum(const ParameterInfoNode& n, const Raw& before, bool topLevel) {
    const ParameterInfoEnumData& e = n.data.enumeration;
    ASSERT_GT(e.entryCount, 0);
    const std::set<int32_t> entries(e.entryValues, e.entryValues + e.entryCount);
    const Wide current = asInt(before, PI_ENUM);
    EXPECT_EQ(1u, entries.count(static_cast<int32_t>(current))) << "answers " << text(current) << ", no entry";
    const bool command = e.entryCount == 1;
    for (int32_t i = 0; i < e.entryCount; ++i) {
      const int32_t v = e.entryValues[i];
      const std::string what = std::string(n.name) + " = " +
                               (e.entryNames[i] != nullptr ? e.entryNames[i] : "?") + " (" +
                               std::to_string(v) + ")";
      offer(n, rawInt(v), before, command, "the entry " + what,
            [&](const Raw& now) { return asInt(now, PI_ENUM) == v; },
            [&] {
              if (topLevel) unlocked(what);
            });
    }
    const int32_t last = *entries.rbegin();
    if (last < INT32_MAX) refused(n, rawInt(last + 1), kRange, before, "after the entries " + std::to_string(last + 1));
    for (int32_t v = *entries.begin(); v < last; ++v) {
      if (entries.count(v) != 0) continue;
      refused(n, rawInt(v), kRange, before, "missing between the entries " + std::to_string(v));
      break;
    }
  }

  // One element of an array: {uint32 value, uint32 index} (signed for kind
  // 13), or a knee-LUT point {double value, uint32 index}.
  struct Element {
    unsigned char bytes[16] = {};
  };
  Element element(const ParameterInfoNode& n, double value, uint32_t index) const {
    Element e;
    if (n.kind == PI_DOUBLE_ARRAY) {
      KneeLutPoint p{value, index, 0};
      std::memcpy(e.bytes, &p, sizeof p);
    } else {
      FieldEntryRecord r{static_cast<uint32_t>(static_cast<int64_t>(value)), index};
      std::memcpy(e.bytes, &r, sizeof r);
    }
    return e;
  }
  static double valueOf(const ParameterInfoNode& n, const Element& e) {
    if (n.kind == PI_DOUBLE_ARRAY) {
      KneeLutPoint p{};
      std::memcpy(&p, e.bytes, sizeof p);
      return p.value;
    }
    FieldEntryRecord r{};
    std::memcpy(&r, e.bytes, sizeof r);
    return n.kind == PI_SIGNED_INT_ARRAY ? static_cast<double>(static_cast<int32_t>(r.value)) : r.value;
  }
  int setElement(const ParameterInfoNode& n, const Element& e) {
    return x_.Fg_setParameterWithType(cell_, n.id, e.bytes, port_, n.kind == PI_DOUBLE_ARRAY ? 0x1005 : 0x1002);
  }
  Element getElement(const ParameterInfoNode& n, uint32_t index, int* rc) {
    Element e = element(n, 0, index);
    *rc = x_.Fg_getParameterWithType(cell_, n.id, e.bytes, port_, n.kind == PI_DOUBLE_ARRAY ? 0x1005 : 0x1002);
    return e;
  }

  void probeArray(const ParameterInfoNode& n) {
    int32_t size = 0;
    double min = 0, max = 0;
    if (n.kind == PI_DOUBLE_ARRAY) {
      size = n.data.doubleArray.size;
      min = n.data.doubleArray.min;
      max = n.data.doubleArray.max;
    } else {
      size = n.data.intArray.size;
      min = n.data.intArray.min;
      max = n.data.intArray.max;
      if (n.kind == PI_INT_ARRAY) {  // unsigned limits
        min = static_cast<uint32_t>(n.data.intArray.min);
        max = static_cast<uint32_t>(n.data.intArray.max);
      }
    }
    ASSERT_GT(size, 0) << "an array without elements";
    const bool loose = loose_.count(n.id) != 0;
    const double step = loose ? std::max(1.0, max - min)
                              : n.kind == PI_DOUBLE_ARRAY ? std::max(1e-9, (max - min) * 1e-9) : 1.0;
    const double lo = n.kind == PI_INT_ARRAY ? 0.0 : n.kind == PI_SIGNED_INT_ARRAY ? INT32_MIN : -HUGE_VAL;
    const double hi = n.kind == PI_INT_ARRAY ? UINT32_MAX : n.kind == PI_SIGNED_INT_ARRAY ? INT32_MAX : HUGE_VAL;
    const uint32_t last = static_cast<uint32_t>(size - 1);
    for (const uint32_t index : {0u, last}) {
      const std::string at = " at element " + std::to_string(index);
      int rc = 0;
      const Element before = getElement(n, index, &rc);
      ASSERT_EQ(0, rc) << "the get" << at;
      double current = valueOf(n, before);
      const bool inside = min <= current && current <= max;
      EXPECT_TRUE(inside || loose)
          << "answers " << text(current) << at << " outside " << text(min) << " .. " << text(max);
      for (const double v : {min, max}) {
        const std::string what = "the value " + text(v) + at;
        EXPECT_EQ(0, setElement(n, element(n, v, index))) << what;
        EXPECT_EQ(v, valueOf(n, getElement(n, index, &rc))) << what << " does not read back";
      }
      const int back = setElement(n, before);
      EXPECT_TRUE(back == 0 || (!inside && back == kRange)) << "putting the element back" << at << " answers " << back;
      current = valueOf(n, getElement(n, index, &rc));
      auto refusedElement = [&](double v, uint32_t i, const std::string& what) {
        EXPECT_EQ(kRange, setElement(n, element(n, v, i))) << what;
        EXPECT_EQ(current, valueOf(n, getElement(n, index, &rc))) << what << ": changed the element";
      };
      if (min - step >= lo) refusedElement(min - step, index, "below the minimum " + text(min - step) + at);
      if (max + step <= hi) refusedElement(max + step, index, "above the maximum " + text(max + step) + at);
      if (n.kind == PI_DOUBLE_ARRAY) refusedElement(std::nan(""), index, "NaN" + at);
    }
    int rc = 0;
    const Element first = getElement(n, 0, &rc);
    EXPECT_EQ(kRange, setElement(n, element(n, min, static_cast<uint32_t>(size))))
        << "the element after the last, " << size;
    EXPECT_EQ(valueOf(n, first), valueOf(n, getElement(n, 0, &rc)));
  }

  // Probes the nodes that the state just entered made writable.
  void unlocked(const std::string& state) {
    for (const ParameterInfoNode* n : nodes_)
      if (writableAtStart_.count(n->id) == 0 && isWritable(*n)) probe(*n, state, false);
  }

  void refusesASet(const ParameterInfoNode& n) {
    SCOPED_TRACE(record_.name + " port " + std::to_string(port_) + " " + n.name + ", read-only");
    boardsim::clearLog();
    if (n.kind == PI_STRING) {
      std::vector<char> value(4096, '\0');
      if (x_.Fg_getParameterWithType(cell_, n.id, value.data(), port_, 6) != 0) value[0] = '\0';
      EXPECT_NE(0, x_.Fg_setParameterWithType(cell_, n.id, value.data(), port_, 6)) << "a set was taken";
    } else if (n.kind == PI_ENUM || n.kind == PI_DOUBLE || isInteger(n.kind)) {
      int rc = 0;
      const Raw before = get(n, &rc);
      EXPECT_NE(0, set(n, before)) << "a set was taken";
      if (rc == 0) {
        EXPECT_TRUE(get(n, &rc) == before) << "a refused set changed the parameter";
      }
    } else {
      return;  // arrays: their entries are set as records of their own
    }
    EXPECT_TRUE(boardsim::log(boardsim::Op::DesignSet).empty()) << "a refused set wrote the design";
    EXPECT_TRUE(boardsim::log(boardsim::Op::RegisterWrite).empty()) << "a refused set wrote a register";
  }

  const frametest::Exports& x_;
  void** cell_;
  const AppletRecord& record_;
  int port_;
  std::vector<const ParameterInfoNode*> nodes_;
  std::set<int> writableAtStart_, probed_, everWritable_, exceptions_, loose_;
};

TEST_P(ConformanceSuite, EveryValueTheTreeOffersIsTakenAndEveryOtherRefused) {
  for (int port = 0; port < applet().ports; ++port) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    Walk walk(x(), cell, applet(), port);
    walk.run();
    EXPECT_GT(walk.probed(), 0u) << "port " << port << " has no writable node";
  }
}

// The region's nodes and the frame-buffer banks ("Buffer_0_DRAM_A_<bank>_...").
const int kRegionIds[] = {qx::FG_WIDTH, qx::FG_HEIGHT, qx::FG_XOFFSET, qx::FG_YOFFSET};

// Each region node's minimum and maximum reach every bank of the record, each
// bank with the same fields and values, and no bank beyond; every design
// write of the set goes through the port's process and DMA index.
TEST_P(ConformanceSuite, EveryRegionNodeReachesEveryBank) {
  const int banks = applet().frameBufferBanks;
  ASSERT_GE(banks, 0) << "the record states no frame-buffer bank count";
  for (int port = 0; port < applet().ports; ++port) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    const ParameterInfoNode* roots = x().Fg_getParameterInfo(cell, port);
    int nodes = 0;
    for (int id : kRegionIds) {
      const ParameterInfoNode* n = findTreeNode(roots, id);
      if (n == nullptr || !isWritable(*n) || !isInteger(n->kind)) continue;
      ++nodes;
      bool noBank = false;
      for (const ConformanceException& e : applet().conformanceExceptions)
        noBank = noBank || (e.id == id && e.unlike == Unlike::Banks);
      int32_t before = 0;
      ASSERT_EQ(0, getInt(cell, id, &before, port));
      for (const bool maximum : {false, true}) {
        const IntLimits l = intLimits(*n);
        const int32_t v = static_cast<int32_t>(maximum ? l.max : l.min);
        SCOPED_TRACE(std::string(n->name) + " = " + std::to_string(v) + " on port " + std::to_string(port));
        boardsim::clearLog();
        ASSERT_EQ(0, setInt(cell, id, v, port));
        std::map<int, std::vector<std::pair<std::string, uint64_t>>> byBank;
        const std::string head = pn(port, "Buffer_0_DRAM_A_");
        for (const boardsim::LogEntry& e : boardsim::log(boardsim::Op::DesignSet)) {
          EXPECT_EQ(0u, e.path.rfind(pn(port, ""), 0)) << e.path << " is not the port's";
          EXPECT_EQ(port, e.dma) << e.path;
          if (e.path.rfind(head, 0) != 0) continue;
          const size_t bank = head.size();
          ASSERT_LT(bank + 1, e.path.size());
          byBank[e.path[bank] - '0'].emplace_back(e.path.substr(bank + 1), e.value.integer);
        }
        const int expected = noBank ? 0 : banks;
        ASSERT_EQ(static_cast<size_t>(expected), byBank.size()) << "banks written";
        for (int b = 0; b < expected; ++b) {
          ASSERT_EQ(1u, byBank.count(b)) << "bank " << b << " is not written";
          EXPECT_EQ(byBank.begin()->second, byBank[b]) << "bank " << b << " differs from bank 0";
        }
        ASSERT_EQ(0, setInt(cell, id, before, port));
      }
    }
    EXPECT_EQ(banks > 0 ? 4 : nodes, nodes) << "region nodes on port " << port;
  }
}

}  // namespace
}  // namespace applettest
