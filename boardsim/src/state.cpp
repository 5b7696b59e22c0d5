// The shared state of the simulated board and everything done on it.
#include <cfloat>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <unordered_map>

#include "boardsim.h"
#include "hapimage.h"
#include "internal.h"
#include "pictio.h"
#include "pictio_internal.h"
#include "kova_hw.h"

namespace boardsim {

// ------------------------------------------------------------------ Value

Value Value::u(uint64_t v) {
  Value r;
  r.kind = Kind::Integer;
  r.integer = v;
  return r;
}
Value Value::d(double v) {
  Value r;
  r.kind = Kind::Double;
  r.real = v;
  return r;
}
Value Value::s(std::string v) {
  Value r;
  r.kind = Kind::String;
  r.text = std::move(v);
  return r;
}
// The elements are held as 64-bit integers although the element type is 32-bit, so integer scalars
// and table elements use the same width. Only intElements is filled; realElements stays empty.
Value Value::table32(std::vector<uint64_t> v) {
  Value r;
  r.kind = Kind::Table;
  r.elementType = hap::kTypeU32;
  r.intElements = std::move(v);
  return r;
}
Value Value::tableD(std::vector<double> v) {
  Value r;
  r.kind = Kind::Table;
  r.elementType = hap::kTypeDouble;
  r.realElements = std::move(v);
  return r;
}
// A single table entry counts as no table, so it answers 0 just like a scalar.
size_t Value::elementCount() const {
  if (kind != Kind::Table) return 0;
  return elementType == int(hap::kTypeDouble) ? realElements.size() : intElements.size();
}
// Kinds must match first: an Integer 1 never equals a Double 1.0. For an Entry only the member
// that fits the element type counts, because designGet fills both integer and real while designSet
// fills one; a written entry thus equals the same entry read back.
bool Value::operator==(const Value& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case Kind::None: return true;
    case Kind::Integer: return integer == o.integer;
    case Kind::Double: return real == o.real;
    case Kind::String: return text == o.text;
    case Kind::Table:
      return elementType == o.elementType && intElements == o.intElements && realElements == o.realElements;
    case Kind::Entry:
      return elementType == o.elementType && index == o.index &&
             (elementType == int(hap::kTypeDouble) ? real == o.real : integer == o.integer);
  }
  return false;
}

const char* opName(Op op) {
  // There is no default case, so a compiler can warn when an Op is added without a name here. The
  // "?" below serves values outside the enumeration.
  switch (op) {
    case Op::HapLoad: return "HapLoad";
    case Op::HapRelease: return "HapRelease";
    case Op::Init: return "Init";
    case Op::Free: return "Free";
    case Op::DesignSet: return "DesignSet";
    case Op::DesignGet: return "DesignGet";
    case Op::HostSet: return "HostSet";
    case Op::HostGet: return "HostGet";
    case Op::RegisterWrite: return "RegisterWrite";
    case Op::RegisterRead: return "RegisterRead";
    case Op::IdLookup: return "IdLookup";
    case Op::ParameterInfo: return "ParameterInfo";
    case Op::LastError: return "LastError";
    case Op::AppletId: return "AppletId";
    case Op::Status: return "Status";
    case Op::Acquire: return "Acquire";
    case Op::StopAcquire: return "StopAcquire";
    case Op::LastPicNumber: return "LastPicNumber";
    case Op::CoefficientLoad: return "CoefficientLoad";
    case Op::BoundOnly: return "BoundOnly";
  }
  return "?";
}

namespace {

using hap::kTypeDouble;
using hap::kTypeString;
using hap::kTypeTable;
using hap::kTypeU32;
using hap::kTypeU64;

// 256 MiB, checked in hapLoadFile before the buffer for the whole file is allocated.
constexpr size_t kMaxHapFileBytes = size_t(256) << 20;

// ------------------------------------------------------------------ design

struct Design {
  // Must not change once the design is indexed: the maps below hold positions in its vectors, and
  // event and register names are handed out as pointers into its strings.
  hap::DesignDef def;
  // The key of this design in State::designs, computed from the raw image bytes.
  uint64_t fingerprint = 0;
  // Position in def.params. The public id of a parameter is kDesignIdBase + 1 + this index, so the
  // first parameter has id kDesignIdBase + 1.
  std::unordered_map<std::string, int> indexByPath;
  std::unordered_map<std::string, size_t> regByName;
  // The position found here indexes both def.registers and the regs of a Board bound to this
  // design.
  std::unordered_map<uint32_t, size_t> regByAddr;
  std::vector<int> coefLoadOf;  // per parameter: the load it triggers, or -1
  std::vector<std::pair<int, int>> coefFiles;  // per load: parameter indexes of both files
  // Host parameters the design declares itself. An id listed here is known, can be written, and
  // overrides the built-in default of the same id.
  std::unordered_map<int32_t, int64_t> hostDefaults;

  // The host's description, built on first request, owned here.
  bool infoBuilt = false;
  // Points into nodes. The nodes, texts and child arrays are separate heap blocks, so their
  // addresses stay put while the vectors owning them grow.
  ParameterInfoNode* infoRoot = nullptr;
  std::vector<std::unique_ptr<ParameterInfoNode>> nodes;
  std::vector<std::unique_ptr<char[]>> texts;
  std::vector<std::unique_ptr<ParameterInfoNode*[]>> childArrays;

  // Copies the text with its terminator and answers a pointer that lives as long as the design.
  // Growing texts moves only the owning pointers, not the characters.
  char* keep(const std::string& s) {
    std::unique_ptr<char[]> p(new char[s.size() + 1]);
    std::memcpy(p.get(), s.c_str(), s.size() + 1);
    texts.push_back(std::move(p));
    return texts.back().get();
  }
};

Value initialValue(const hap::ParamDef& p) {
  switch (p.type) {
    case kTypeU32:
    case kTypeU64: return Value::u(p.initInt);
    case kTypeDouble: return Value::d(p.initReal);
    case kTypeString: return Value::s(p.initText);
    default:
      // Tables start at full length with each element at the same initial value. The entry writes
      // in designSet rely on that length, since they index the vector without resizing it.
      if (p.elementType == kTypeDouble) return Value::tableD(std::vector<double>(p.length, p.initReal));
      return Value::table32(std::vector<uint64_t>(p.length, p.initInt));
  }
}

// Xors in each byte and multiplies, as FNV-1a does, with the length mixed into the start value.
// Unsigned overflow wraps and is part of the hash. designFromImage treats equal results as the
// same image.
uint64_t fingerprint(const void* data, size_t n) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  uint64_t h = 1469598103934665603ull ^ n;
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Runs once, before the design is shared. For a repeated path, register name or address emplace
// keeps the first entry, whereas the last host default for an id wins.
void buildIndexes(Design& d) {
  const auto& def = d.def;
  d.coefLoadOf.assign(def.params.size(), -1);
  for (size_t i = 0; i < def.params.size(); ++i) d.indexByPath.emplace(def.params[i].path, int(i));
  for (size_t i = 0; i < def.registers.size(); ++i) {
    d.regByName.emplace(def.registers[i].name, i);
    d.regByAddr.emplace(def.registers[i].address, i);
  }
  for (size_t i = 0; i < def.coefLoads.size(); ++i) {
    const auto& c = def.coefLoads[i];
    // at() throws when the trigger is not a parameter path, so a decoded design must name existing
    // parameters in its coefficient loads.
    d.coefLoadOf[size_t(d.indexByPath.at(c.trigger))] = int(i);
    // An empty second file name becomes -1, which runCoefficientLoad reads as a load of one file.
    // The pair's position equals the load's number stored in coefLoadOf.
    d.coefFiles.emplace_back(d.indexByPath.at(c.file0),
                             c.file1.empty() ? -1 : d.indexByPath.at(c.file1));
  }
  for (const auto& h : def.hostParams) d.hostDefaults[h.id] = h.value;
}

// Categories: the first two path components make a root category
// ("Device1_Process0"), the next one a category below it ("Shading"); the
// parameter node carries the rest as its display name and the whole path as
// its name.  Roots follow in order of first appearance, chained by nextRoot.
void buildInfo(Design& d) {
  // hostParameterInfo tests this flag with the state lock held, so the tree is built at most once
  // per design and its pointers stay the same for all grabbers using it.
  d.infoBuilt = true;
  // Children are gathered in a vector first because their number is known only after the last
  // parameter; the fixed arrays are made from it at the end.
  struct Cat {
    ParameterInfoNode* node;
    std::vector<ParameterInfoNode*> children;
  };
  // Holds owning pointers so that the Cat addresses kept in catByName and roots survive the growth
  // of this vector.
  std::vector<std::unique_ptr<Cat>> cats;
  std::unordered_map<std::string, Cat*> catByName;
  std::vector<Cat*> roots;
  // Finds or creates a category. The key is the full path prefix, not the display name, so
  // "Device1_Process0_Shading" and "Device1_Process1_Shading" stay two categories although both
  // show "Shading". A null parent makes a root.
  auto category = [&](const std::string& fullName, const std::string& display, Cat* parent) -> Cat* {
    auto it = catByName.find(fullName);
    if (it != catByName.end()) return it->second;
    auto n = std::make_unique<ParameterInfoNode>();
    // Leaves every link null and every number 0 unless it is set below. This needs the node to
    // remain a plain C struct.
    std::memset(n.get(), 0, sizeof(ParameterInfoNode));
    n->kind = PI_CATEGORY;
    n->displayName = d.keep(display);
    n->name = d.keep(fullName);
    n->accessMode = 1;
    n->attribute = 1;
    n->exported = 1;
    n->port = 0;
    auto c = std::make_unique<Cat>();
    c->node = n.get();
    d.nodes.push_back(std::move(n));
    if (parent) {
      c->node->depth = parent->node->depth + 1;
      c->node->parentName = d.keep(parent->node->displayName);
      // The index is taken before the child is appended, so it counts from 0.
      c->node->childIndex = int32_t(parent->children.size());
      parent->children.push_back(c->node);
    } else {
      c->node->childIndex = int32_t(roots.size());
      roots.push_back(c.get());
    }
    Cat* raw = c.get();
    cats.push_back(std::move(c));
    catByName.emplace(fullName, raw);
    return raw;
  };
  // Gives the nodes the same ids that hostIdByName answers for their paths.
  const int designBase = kDesignIdBase + 1;
  for (size_t i = 0; i < d.def.params.size(); ++i) {
    const hap::ParamDef& p = d.def.params[i];
    const std::string& path = p.path;
    Cat* parent = nullptr;
    std::string display = path;
    // Example: in "Device1_Process0_Shading_Gain" the underscores are at 7, 16 and 24. The root is
    // the first 16 characters, the category below it the 7 characters from 17, "Shading", and the
    // display name is "Gain". "Device1_Process0_Gain" has no third underscore, so "Gain" hangs
    // directly under the root.
    const size_t u1 = path.find('_');
    const size_t u2 = u1 == std::string::npos ? std::string::npos : path.find('_', u1 + 1);
    // An underscore that ends the path does not split it, since the display name would then be
    // empty.
    if (u2 != std::string::npos && u2 + 1 < path.size()) {
      parent = category(path.substr(0, u2), path.substr(0, u2), nullptr);
      display = path.substr(u2 + 1);
      const size_t u3 = path.find('_', u2 + 1);
      if (u3 != std::string::npos && u3 + 1 < path.size()) {
        parent = category(path.substr(0, u3), path.substr(u2 + 1, u3 - u2 - 1), parent);
        display = path.substr(u3 + 1);
      }
    } else {
      // Paths with fewer than two separating underscores are gathered under one root named after
      // the design, so each parameter has a parent.
      parent = category(d.def.name, d.def.name, nullptr);
    }
    auto n = std::make_unique<ParameterInfoNode>();
    std::memset(n.get(), 0, sizeof(ParameterInfoNode));
    n->displayName = d.keep(display);
    n->name = d.keep(path);
    n->accessMode = p.writable ? 7 : 1;
    n->attribute = p.status ? 2 : 1;
    n->exported = 1;
    n->id = designBase + int(i);
    n->port = 0;
    // The limits given are those of the value type, not of the single parameter; designSet does
    // not check values against them.
    switch (p.type) {
      case kTypeU32:
        n->kind = PI_INT;
        n->data.u32 = {0u, 0xFFFFFFFFu, 1u, 0u};
        break;
      case kTypeU64:
        n->kind = PI_INT64;
        n->data.u64 = {0u, UINT64_MAX, 1u};
        break;
      case kTypeDouble:
        n->kind = PI_DOUBLE;
        n->data.dbl = {-DBL_MAX, DBL_MAX, 0.0, 0.0};
        break;
      case kTypeString:
        n->kind = PI_STRING;
        break;
      default:
        if (p.elementType == kTypeDouble) {
          n->kind = PI_DOUBLE_ARRAY;
          n->data.doubleArray.min = -DBL_MAX;
          n->data.doubleArray.max = DBL_MAX;
          n->data.doubleArray.size = int32_t(p.length);
          n->data.doubleArray.minAgain = -DBL_MAX;
        } else {
          n->kind = PI_INT_ARRAY;
          n->data.intArray.min = 0;
          n->data.intArray.max = INT32_MAX;
          n->data.intArray.size = int32_t(p.length);
        }
        break;
    }
    n->childIndex = int32_t(parent->children.size());
    parent->children.push_back(n.get());
    d.nodes.push_back(std::move(n));
  }
  // Must follow the loop over the parameters, when the child lists are final. The node gets the
  // raw pointer before the array is moved into childArrays, which moves ownership but not the
  // array.
  for (auto& c : cats) {
    const size_t k = c->children.size();
    c->node->data.category.childCount = int32_t(k);
    c->node->data.category.nextChildIndex = int32_t(k);
    if (k) {
      std::unique_ptr<ParameterInfoNode*[]> arr(new ParameterInfoNode*[k]);
      for (size_t i = 0; i < k; ++i) arr[i] = c->children[i];
      c->node->data.category.children = arr.get();
      d.childArrays.push_back(std::move(arr));
    }
  }
  // Links the roots both ways; the first has no predecessor and the last no successor.
  for (size_t i = 0; i < roots.size(); ++i) {
    roots[i]->node->nextRoot = i + 1 < roots.size() ? roots[i + 1]->node : nullptr;
    roots[i]->node->prevRoot = i > 0 ? roots[i - 1]->node : nullptr;
  }
  // A design without parameters has no root, so hostParameterInfo then answers null while
  // reporting success.
  d.infoRoot = roots.empty() ? nullptr : roots.front()->node;
}

// ------------------------------------------------------------------ objects

struct Hap {
  // Also keeps the strings alive that events[].name points to.
  std::shared_ptr<Design> design;
  // Indexed by event number. Slots without an event hold their number and a null name, so present
  // must be consulted to tell them apart.
  FabEventInfo events[64];
  bool present[64];
};

// Simulated registers of one board, keyed in State by the board pointer, which is never
// dereferenced. hostInit creates the entry, and it outlives the grabbers; only reset() removes it.
struct Board {
  std::shared_ptr<Design> design;
  std::vector<uint64_t> regs;  // by register index of the design
};

// The address of this object is the handle given to the caller. It holds the design itself, so
// releasing the applet handle leaves a running grabber intact.
struct Grabber {
  std::shared_ptr<Design> design;
  void* board = nullptr;
  void* hap = nullptr;
  int slave = 0;
  // Rises with each grabber created; currentValue uses it to find the newest one.
  uint64_t serial = 0;
  int lastError = 0;
  // One value per design parameter, in the order of def.params. A table keeps its element kind and
  // length for the grabber's whole life.
  std::vector<Value> values;
  // Only what was written; hostParamGet falls back to hostDefault for a missing pair. A write for
  // channel 0 is not seen on channel 1.
  std::map<std::pair<int, int>, int64_t> host;  // (id, dma) -> value
  std::map<int, bool> acquiring;
};

// key holds the path or the function name, address the register; target tells which one counts.
struct Rule {
  enum class Target { Path, Register, Function } target;
  std::string key;
  uint32_t address = 0;
  Access access = Access::Any;
  int code = 0;
  // Calls left to fail. A negative number never runs out, and addRule drops 0 before it gets here.
  int remaining = -1;
};

// Scripted answers for one path. They change what reads answer, never the grabber's stored value.
struct Script {
  std::deque<Value> queue;
  bool hasAny = false;
  Value any;
  std::map<int, Value> perDma;
};

// One object shared by all the board libraries. Each entry point takes mu first and the helpers
// expect it to be held; the mutex is not recursive, so a helper that locked again would deadlock.
struct State {
  std::mutex mu;
  // Keeps each decoded design until reset(), which is why a register name remains valid after its
  // handle is released.
  std::map<uint64_t, std::shared_ptr<Design>> designs;  // by image fingerprint
  // Set by each successful load; designIdOf answers from it.
  std::shared_ptr<Design> lastDesign;
  std::unordered_map<void*, std::unique_ptr<Hap>> haps;
  std::unordered_map<void*, Board> boards;
  std::unordered_map<void*, std::unique_ptr<Grabber>> grabbers;
  uint64_t grabberSerial = 0;
  // Errors of calls that have no live grabber to keep them, such as a failed init or an unknown
  // handle.
  int processLastError = 0;

  bool logging = true;
  // 1,048,576 entries; the oldest are dropped first.
  size_t logLimit = size_t(1) << 20;
  std::deque<LogEntry> log;

  // The last values written to a path, by any grabber. After a write of one table entry this holds
  // that entry, not the whole table.
  struct LastValues {
    Value any;
    std::map<int, Value> perDma;
  };
  std::unordered_map<std::string, LastValues> lastByPath;
  std::unordered_map<std::string, Script> scripts;
  // Keyed by id and channel; channel -1 applies to all channels without a script of their own.
  std::map<std::pair<int, int>, int64_t> hostScripts;
  std::map<int, int64_t> statusScripts;
  bool picScripted = false;
  int64_t picScript = 0;
  // The highest picture number asked for through the blocking call. It is shared by all grabbers
  // and channels.
  int64_t lastPicRequested = 0;

  std::vector<Rule> rules;
  uint64_t nthCall = 0;  // 0: none armed
  int nthCode = 0;

  Counters counters;
  std::deque<std::shared_ptr<CoefficientLoad>> coefLoads;
  size_t coefLimit = 8;
  // A load that left the history while nobody else held it: the next load
  // reads its images into these buffers instead of allocating new ones.
  std::shared_ptr<CoefficientLoad> spareLoad;

  // Drops the oldest loads beyond the limit, keeping one as the spare.
  void trimCoefficientLoads() {
    // With the limit at 8, the ninth load pushes out the first. A use count of 1 means only this
    // list holds it, so its buffers may be overwritten; a load still held by a caller of
    // coefficientLoads() must stay as it is and is merely let go.
    while (coefLoads.size() > coefLimit) {
      if (coefLoads.front().use_count() == 1) spareLoad = std::move(coefLoads.front());
      coefLoads.pop_front();
    }
  }

  // Does nothing while logging is off, so callers may pass entries without checking; where they
  // check themselves, they spare the cost of copying values.
  void record(LogEntry&& e) {
    if (!logging) return;
    log.push_back(std::move(e));
    while (log.size() > logLimit) log.pop_front();
  }

  // Failure injection: the code a call must answer instead of working, or 0.
  int injected(const char* function, const std::string* path, const uint32_t* address, bool write) {
    // Counts down on each call that reaches this function, whatever its target: with 3 armed, two
    // calls pass and the third fails, after which the counter is 0 and disarmed. That failing call
    // returns before the rules, so it uses up none of their counts.
    if (nthCall) {
      if (--nthCall == 0) return nthCode;
    }
    if (rules.empty()) return 0;
    for (size_t i = 0; i < rules.size(); ++i) {
      // Rules are tried in the order they were armed and the first hit decides; later ones keep
      // their counts.
      Rule& r = rules[i];
      bool hit = false;
      if (r.target == Rule::Target::Function) {
        hit = r.key == function;
      } else if (r.access == Access::Any || (r.access == Access::Write) == write) {
        // A rule not set to Any hits only when its direction equals the call's. Calls without a
        // path or address pass null and so can be hit by function rules only.
        if (r.target == Rule::Target::Path)
          hit = path && *path == r.key;
        else
          hit = address && *address == r.address;
      }
      if (!hit) continue;
      // Copied first because the erase below destroys the rule that r refers to. With 2 calls
      // remaining, the first hit leaves 1 and the second reaches 0 and removes the rule.
      const int code = r.code;
      if (r.remaining > 0 && --r.remaining == 0) rules.erase(rules.begin() + long(i));
      return code;
    }
    return 0;
  }

  // The handle is only compared with the live ones and never dereferenced, so a null, foreign or
  // already freed handle gives null.
  Grabber* grabber(void* fg) {
    if (!fg) return nullptr;
    auto it = grabbers.find(fg);
    return it == grabbers.end() ? nullptr : it->second.get();
  }
  Hap* hapOf(void* h) {
    if (!h) return nullptr;
    auto it = haps.find(h);
    return it == haps.end() ? nullptr : it->second.get();
  }
};

State& st() {
  static State* s = new State;  // never destroyed: plug-ins may call in during exit
  return *s;
}

// Keeps the code where hostLastError will look for it: in the grabber when there is one, else
// process-wide.
int fail(State& s, Grabber* g, int code) {
  if (g)
    g->lastError = code;
  else
    s.processLastError = code;
  return code;
}

// Writable ids among the built-in host parameters; hostParamSet also accepts those the design
// declares.
bool hostWritable(int id) { return id == 600 || id == 601 || id == 3051; }

// Ids listed here without a case in hostDefault read as 0 there. An id missing here is unknown
// even if hostDefault has a value for it.
bool hostKnown(const Design& d, int id) {
  switch (id) {
    case 600: case 601: case 2050: case 3050: case 3051: case 3060: case 3070:
    case 3080: case 3090: case 5210: case 24092:
      return true;
    default:
      return d.hostDefaults.count(id) != 0;
  }
}

// The design's own value goes first. Otherwise some answers depend on the channel: id 3080 read
// for channel 1 answers 1.
int64_t hostDefault(const Design& d, int id, int dma) {
  auto it = d.hostDefaults.find(id);
  if (it != d.hostDefaults.end()) return it->second;
  switch (id) {
    case 600: return 1000000;   // acquisition timeout
    case 601: return 10;        // stop timeout
    case 2050: return 0x7;      // pixel clock, LVAL and FVAL present
    case 3050: return 2;        // DMA channels
    case 3060: return 2;        // camera ports
    case 3070: return 3;        // processes
    case 3080: return dma;      // DMA port of the channel
    case 3090: return dma;      // camera port of the channel
    default: return 0;          // turbo DMA off, transfer length, DMA status
  }
}

// The log entry of a call an exported function makes on a grabber.
LogEntry callEntry(Op op, const char* function, void* fg) {
  LogEntry e;
  e.op = op;
  e.function = function;
  e.grabber = fg;
  return e;
}

// A read or write of a parameter by id; the lock is held.  Opens the call's
// log entry, runs the checks every such call makes first, and ends it with
// the code it answers: the entry is recorded and the code kept as the last
// error.
struct ParameterCall {
  State& s;
  const char* fn;
  int id;
  // Null when the handle is unknown. The open functions report that, and done then keeps the code
  // process-wide.
  Grabber* g;
  LogEntry e;
  int idx = -1;                          // design calls: the parameter's index
  const hap::ParamDef* param = nullptr;  // design calls: the parameter

  ParameterCall(State& state, Op op, const char* function, void* fg, int id_, int dma)
      : s(state), fn(function), id(id_), g(state.grabber(fg)), e(callEntry(op, function, fg)) {
    e.id = id;
    e.dma = dma;
    if (g) e.board = g->board;
  }

  // The design parameter the id names, with its path logged and any failure
  // injected for it; 0 when the call may go on, else the code to end with.
  int openDesign(const void* value, bool write) {
    // The order of the checks decides which error wins: handle, id, injected failure, null value.
    // A call with a bad handle or id does not count toward an injected failure.
    if (!g) return QXSIM_ERR_INVALID_HANDLE;
    const auto& params = g->design->def.params;
    // Computed in 64 bits so that a very negative id cannot overflow. Id kDesignIdBase + 1 gives
    // 0; host ids come out negative and are rejected.
    const int64_t idx64 = int64_t(id) - kDesignIdBase - 1;
    if (idx64 < 0 || idx64 >= int64_t(params.size())) return QXSIM_ERR_UNKNOWN_PARAMETER;
    idx = int(idx64);
    param = &params[size_t(idx)];
    if (s.logging) e.path = param->path;
    if (const int inj = s.injected(fn, &param->path, nullptr, write)) return inj;
    if (!value) return QXSIM_ERR_NULL_VALUE;
    return 0;
  }

  // The same for a host parameter.
  int openHost(const void* value, bool write) {
    if (!g) return QXSIM_ERR_INVALID_HANDLE;
    // Unlike openDesign, injection comes before the id is checked, so a function rule also hits
    // calls with an unknown id.
    if (const int inj = s.injected(fn, nullptr, nullptr, write)) return inj;
    if (!hostKnown(*g->design, id)) return QXSIM_ERR_UNKNOWN_PARAMETER;
    if (!value) return QXSIM_ERR_NULL_VALUE;
    return 0;
  }

  // Every path of a parameter call must end here, once: the entry is moved into the log and must
  // not be used afterwards. Success clears the grabber's last error.
  int done(int code) {
    if (s.logging) {
      e.result = code;
      s.record(std::move(e));
    }
    if (code) return fail(s, g, code);
    if (g) g->lastError = 0;
    return 0;
  }
};

// ------------------------------------------------------------------ values

uint64_t asInteger(const Value& v) {
  // Converts toward zero, so 2.9 gives 2. Negative numbers and NaN fail the comparison and give 0,
  // which avoids an undefined conversion.
  if (v.kind == Value::Kind::Double) return v.real > 0 ? uint64_t(v.real) : 0;
  return v.integer;
}
double asReal(const Value& v) {
  if (v.kind == Value::Kind::Integer) return double(v.integer);
  return v.real;
}

// The value a read answers: queued, then per-DMA, then any-DMA scripts, then
// the grabber's own.
const Value& readValue(State& s, Grabber& g, int idx, int dma, Value& scratch) {
  // Answers a reference into the script, the grabber or scratch, good only while the lock is held
  // and these stay unchanged.
  if (!s.scripts.empty()) {
    auto it = s.scripts.find(g.design->def.params[size_t(idx)].path);
    if (it != s.scripts.end()) {
      Script& sc = it->second;
      if (!sc.queue.empty()) {
        // A queued value leaves the queue, so it is moved to the caller's scratch to outlive the
        // pop. It is used up by one read on whichever channel comes first, even if designGet then
        // rejects the type.
        scratch = std::move(sc.queue.front());
        sc.queue.pop_front();
        return scratch;
      }
      auto d = sc.perDma.find(dma);
      if (d != sc.perDma.end()) return d->second;
      if (sc.hasAny) return sc.any;
    }
  }
  return g.values[size_t(idx)];
}

// The result is compared with the FG_VT codes in designSet and designGet.
int naturalType(const hap::ParamDef& p) { return int(p.type); }

// A scalar as it stands in a caller's buffer, which need not be aligned.
template <typename T>
T loadScalar(const void* from) {
  T x;
  std::memcpy(&x, from, sizeof x);
  return x;
}
template <typename T>
void storeScalar(void* to, T x) {
  std::memcpy(to, &x, sizeof x);
}

// The value type an untyped access of design parameter `id` (above
// kDesignIdBase) carries: the parameter's own, or 0 when the grabber has none.
int untypedType(State& s, void* fg, int id) {
  // Answering 0 for a bad handle or id does no harm: openDesign reports that error before the type
  // is looked at. The caller has made sure that the index is not negative.
  Grabber* g = s.grabber(fg);
  const int64_t idx = int64_t(id) - kDesignIdBase - 1;
  return g && idx < int64_t(g->design->def.params.size()) ? naturalType(g->design->def.params[size_t(idx)]) : 0;
}

// Runs the coefficient load that a write of parameter idx triggers.
int runCoefficientLoad(State& s, Grabber& g, int idx, int dma, void* fg) {
  Design& d = *g.design;
  const int load = d.coefLoadOf[size_t(idx)];
  // Takes the spare out of the state, leaving it empty. All descriptive fields of the reused load
  // are overwritten below; only its buffers matter.
  std::shared_ptr<CoefficientLoad> result = std::move(s.spareLoad);
  if (!result) result = std::make_shared<CoefficientLoad>();
  result->triggerPath = d.def.params[size_t(idx)].path;
  result->dma = dma;
  result->grabber = fg;
  const int files[2] = {d.coefFiles[size_t(load)].first, d.coefFiles[size_t(load)].second};
  const int fileCount = files[1] < 0 ? 1 : 2;
  result->fileCount = fileCount;
  // One entry per load: the file that failed, or both files once loaded.
  const auto logLoad = [&](Value value, int code) {
    LogEntry e = callEntry(Op::CoefficientLoad, "Fg_setParameterWithType", fg);
    e.board = g.board;
    e.path = d.def.params[size_t(idx)].path;
    e.dma = dma;
    e.value = std::move(value);
    e.result = code;
    s.record(std::move(e));
  };
  for (int k = 0; k < fileCount; ++k) {
    CoefficientImage& img = result->files[k];
    // The file names are the grabber's own current values, so they must be written before the
    // trigger. Scripted reads do not affect them.
    img.path = g.values[size_t(files[k])].text;
    int w = 0, h = 0, bits = 0, ch = 0;
    // The samples land in the image's own buffer, which keeps its capacity
    // from the load it last held; what the buffer grows by is not zeroed
    // first, the read overwrites all of it.
    const auto intoBytes = [](void* context, size_t bytes) -> void* {
      auto* target = static_cast<CoefficientBytes*>(context);
      try {
        target->resize(bytes);
      } catch (...) {  // nothing may unwind through the image library
        return nullptr;
      }
      return target->data();
    };
    // An empty name fails without trying to open a file. If the second file fails the whole load
    // fails, although the first was read.
    if (img.path.empty() ||
        !loadImageFileInto(img.path.c_str(), intoBytes, &img.bytes, &w, &h, &bits, &ch)) {
      // A failed load never enters the history. It returns to being the spare, so its buffers
      // serve the next attempt; any partial samples in it are not shown to anyone.
      s.spareLoad = std::move(result);
      logLoad(Value::s(g.values[size_t(files[k])].text), QXSIM_ERR_COEFFICIENT_FILE);
      return QXSIM_ERR_COEFFICIENT_FILE;
    }
    img.width = w;
    img.height = h;
    img.bitsPerSample = bits;
    img.channels = ch;
  }
  // A reused load may still hold the second image of an earlier two-file load, which would
  // otherwise look like part of this one.
  if (fileCount == 1) result->files[1] = CoefficientImage();
  // Must come before the load is moved into the history, since the paths are taken from it. Two
  // paths are joined by a newline.
  logLoad(Value::s(fileCount == 1 ? result->files[0].path
                                  : result->files[0].path + "\n" + result->files[1].path),
          0);
  s.coefLoads.push_back(std::move(result));
  // With a limit of 0 the new load leaves the history at once and becomes the spare; the counter
  // below still counts it.
  s.trimCoefficientLoads();
  ++s.counters.coefficientLoads;
  return 0;
}

// Typed write of a design parameter; the lock is held.
int designSet(State& s, void* fg, const char* fn, int id, const void* value, int dma, int type) {
  // Checks everything first and changes the grabber last, so a refused write leaves the stored
  // value, the last-written record and the table elements as they were.
  ParameterCall c(s, Op::DesignSet, fn, fg, id, dma);
  c.e.valueType = type;
  if (const int rc = c.openDesign(value, true)) return c.done(rc);
  Grabber& g = *c.g;
  const int idx = c.idx;
  const hap::ParamDef& p = *c.param;
  // Checked before the type, so a read-only parameter answers this code whatever type was passed.
  if (!p.writable) return c.done(QXSIM_ERR_READ_ONLY);
  Value v;
  bool entry = false;
  switch (p.type) {
    case kTypeU32:
      if (type != FG_VT_UINT32) return c.done(QXSIM_ERR_WRONG_TYPE);
      v = Value::u(loadScalar<uint32_t>(value));
      break;
    case kTypeU64:
      if (type != FG_VT_UINT64) return c.done(QXSIM_ERR_WRONG_TYPE);
      v = Value::u(loadScalar<uint64_t>(value));
      break;
    case kTypeDouble:
      if (type != FG_VT_DOUBLE) return c.done(QXSIM_ERR_WRONG_TYPE);
      v = Value::d(loadScalar<double>(value));
      break;
    case kTypeString:
      if (type != FG_VT_STRING) return c.done(QXSIM_ERR_WRONG_TYPE);
      // Copies up to the terminator, so the caller may reuse its buffer after the call.
      v = Value::s(static_cast<const char*>(value));
      break;
    default: {
      if (type == FG_VT_FIELD) {
        FieldAccessRecord rec;
        std::memcpy(&rec, value, sizeof rec);
        // Whole tables only: a record for 100 elements of a 256-element table is refused, not
        // applied in part.
        if (rec.elementType != int64_t(p.elementType) || rec.count != p.length)
          return c.done(QXSIM_ERR_TABLE_MISMATCH);
        if (!rec.data) return c.done(QXSIM_ERR_NULL_VALUE);
        if (p.elementType == kTypeDouble) {
          const double* src = static_cast<const double*>(rec.data);
          v = Value::tableD(std::vector<double>(src, src + rec.count));
        } else {
          // Widens each 32-bit element to the 64 bits that Value keeps.
          const uint32_t* src = static_cast<const uint32_t*>(rec.data);
          v = Value::table32(std::vector<uint64_t>(src, src + rec.count));
        }
      } else if (type == FG_VT_FIELD_ENTRY && p.elementType == kTypeU32) {
        FieldEntryRecord rec;
        std::memcpy(&rec, value, sizeof rec);
        // Indexes count from 0: in a table of 256 elements 255 is the last one accepted. The write
        // below indexes the vector unchecked and depends on this test.
        if (rec.index >= p.length) return c.done(QXSIM_ERR_INDEX_RANGE);
        v.kind = Value::Kind::Entry;
        v.elementType = int(kTypeU32);
        v.integer = rec.value;
        v.index = rec.index;
        entry = true;
      } else if (type == FG_VT_KNEE_POINT && p.elementType == kTypeDouble) {
        KneeLutPoint rec;
        std::memcpy(&rec, value, sizeof rec);
        // The same bound for floating-point tables, which take single elements only as knee
        // points.
        if (rec.index >= p.length) return c.done(QXSIM_ERR_INDEX_RANGE);
        v.kind = Value::Kind::Entry;
        v.elementType = int(kTypeDouble);
        v.real = rec.value;
        v.index = rec.index;
        entry = true;
      } else {
        return c.done(QXSIM_ERR_WRONG_TYPE);
      }
      break;
    }
  }
  // Runs before the value is stored, so a failing load leaves the trigger unchanged. Writing the
  // same value again still loads the files again.
  if (g.design->coefLoadOf[size_t(idx)] >= 0) {
    if (const int rc = runCoefficientLoad(s, g, idx, dma, fg)) return c.done(rc);
  }
  Value& cur = g.values[size_t(idx)];
  // An entry replaces one element and leaves the rest: index 3 with value 7 changes the fourth
  // element only. Storing v itself here would turn the table into a single entry.
  if (entry) {
    if (v.elementType == int(kTypeDouble))
      cur.realElements[v.index] = v.real;
    else
      cur.intElements[v.index] = v.integer;
  } else {
    // Copied, not moved, because v is still needed for the last-written record and the log.
    cur = v;
  }
  // Kept by path, not by grabber, so the record survives Fg_FreeGrabber and a write through
  // another grabber replaces it.
  auto last = s.lastByPath.find(p.path);
  if (last == s.lastByPath.end()) last = s.lastByPath.emplace(p.path, State::LastValues()).first;
  last->second.any = v;
  last->second.perDma[dma] = v;
  if (s.logging) c.e.value = std::move(v);
  return c.done(0);
}

// Typed read of a design parameter; the lock is held.
int designGet(State& s, void* fg, const char* fn, int id, void* value, int dma, int type) {
  ParameterCall c(s, Op::DesignGet, fn, fg, id, dma);
  c.e.valueType = type;
  if (const int rc = c.openDesign(value, false)) return c.done(rc);
  const hap::ParamDef& p = *c.param;
  LogEntry& e = c.e;
  Value scratch;
  // Fetched before the type check, so even a read refused for its type uses up a queued value.
  const Value& v = readValue(s, *c.g, c.idx, dma, scratch);
  switch (p.type) {
    case kTypeU32:
      if (type != FG_VT_UINT32) return c.done(QXSIM_ERR_WRONG_TYPE);
      // A script may hold another kind than the parameter, so it is converted: a scripted 2.9
      // reads as 2. Integers keep their low 32 bits.
      storeScalar(value, uint32_t(asInteger(v)));
      if (s.logging) e.value = Value::u(uint32_t(asInteger(v)));
      break;
    case kTypeU64:
      if (type != FG_VT_UINT64) return c.done(QXSIM_ERR_WRONG_TYPE);
      storeScalar(value, asInteger(v));
      if (s.logging) e.value = Value::u(asInteger(v));
      break;
    case kTypeDouble:
      if (type != FG_VT_DOUBLE) return c.done(QXSIM_ERR_WRONG_TYPE);
      storeScalar(value, asReal(v));
      if (s.logging) e.value = Value::d(asReal(v));
      break;
    case kTypeString:
      if (type != FG_VT_STRING) return c.done(QXSIM_ERR_WRONG_TYPE);
      // No buffer size is passed, so the caller must provide room for the text and its terminator.
      std::memcpy(value, v.text.c_str(), v.text.size() + 1);
      if (s.logging) e.value = Value::s(v.text);
      break;
    default: {
      const bool dbl = p.elementType == kTypeDouble;
      // Gives element i in both forms, whatever kind the value has. A scripted table {5, 6} on a
      // four-element parameter reads 5, 6, 0, 0, while a scripted scalar 5 reads 5 in every
      // element.
      auto element = [&](uint32_t i, uint64_t& iv, double& dv) {
        iv = 0;
        dv = 0;
        if (v.kind == Value::Kind::Table) {
          if (i < v.intElements.size()) iv = v.intElements[i], dv = double(iv);
          if (i < v.realElements.size()) dv = v.realElements[i], iv = dv > 0 ? uint64_t(dv) : 0;
        } else {
          iv = asInteger(v);
          dv = asReal(v);
        }
      };
      if (type == FG_VT_FIELD) {
        FieldAccessRecord rec;
        std::memcpy(&rec, value, sizeof rec);
        // The record must describe the whole table, as for a write; nothing has been written to
        // the caller's memory before this check.
        if (rec.elementType != int64_t(p.elementType) || rec.count != p.length)
          return c.done(QXSIM_ERR_TABLE_MISMATCH);
        if (!rec.data) return c.done(QXSIM_ERR_NULL_VALUE);
        Value logged;
        for (uint32_t i = 0; i < rec.count; ++i) {
          uint64_t iv;
          double dv;
          element(i, iv, dv);
          if (dbl)
            static_cast<double*>(rec.data)[i] = dv;
          else
            static_cast<uint32_t*>(rec.data)[i] = uint32_t(iv);
          if (s.logging) {
            if (dbl)
              logged.realElements.push_back(dv);
            else
              logged.intElements.push_back(uint32_t(iv));
          }
        }
        logged.kind = Value::Kind::Table;
        logged.elementType = int(p.elementType);
        if (s.logging) e.value = std::move(logged);
      } else if ((type == FG_VT_FIELD_ENTRY && !dbl) || (type == FG_VT_KNEE_POINT && dbl)) {
        // The record is input and output: the value comes first and the index after it, at byte 4
        // behind a 32-bit value and byte 8 behind a double. The answer overwrites the value only,
        // so the index stays for the caller.
        uint32_t index;
        std::memcpy(&index, static_cast<const char*>(value) + (dbl ? 8 : 4), sizeof index);
        if (index >= p.length) return c.done(QXSIM_ERR_INDEX_RANGE);
        uint64_t iv;
        double dv;
        element(index, iv, dv);
        if (dbl)
          std::memcpy(value, &dv, sizeof dv);
        else {
          const uint32_t x = uint32_t(iv);
          std::memcpy(value, &x, sizeof x);
        }
        if (s.logging) {
          e.value.kind = Value::Kind::Entry;
          e.value.elementType = int(p.elementType);
          e.value.integer = uint32_t(iv);
          e.value.real = dv;
          e.value.index = index;
        }
      } else {
        return c.done(QXSIM_ERR_WRONG_TYPE);
      }
      break;
    }
  }
  return c.done(0);
}

int hostParamSet(State& s, void* fg, int id, const void* value, int dma) {
  ParameterCall c(s, Op::HostSet, "Fg_setParameter", fg, id, dma);
  if (const int rc = c.openHost(value, true)) return c.done(rc);
  Grabber& g = *c.g;
  // The id is known by now; this separates the fixed ids that can only be read from those the
  // design declares, which may all be written.
  if (!hostWritable(id) && !g.design->hostDefaults.count(id)) return c.done(QXSIM_ERR_READ_ONLY);
  // Host parameters are always passed as 32-bit signed integers, from a buffer that need not be
  // aligned.
  int32_t x;
  std::memcpy(&x, value, sizeof x);
  g.host[std::make_pair(id, dma)] = x;
  // Sign-extended to 64 bits, so -1 is logged as 0xFFFFFFFFFFFFFFFF. hostParamGet logs the same
  // way, which keeps both comparable.
  if (s.logging) c.e.value = Value::u(uint64_t(int64_t(x)));
  return c.done(0);
}

int hostParamGet(State& s, void* fg, int id, void* value, int dma) {
  ParameterCall c(s, Op::HostGet, "Fg_getParameter", fg, id, dma);
  if (const int rc = c.openHost(value, false)) return c.done(rc);
  Grabber& g = *c.g;
  int64_t v;
  // The order is: script for this channel, script for all channels, value written for this
  // channel, default.
  auto sc = s.hostScripts.find(std::make_pair(id, dma));
  if (sc == s.hostScripts.end()) sc = s.hostScripts.find(std::make_pair(id, -1));
  if (sc != s.hostScripts.end()) {
    v = sc->second;
  } else {
    auto it = g.host.find(std::make_pair(id, dma));
    v = it != g.host.end() ? it->second : hostDefault(*g.design, id, dma);
  }
  const int32_t x = int32_t(v);
  std::memcpy(value, &x, sizeof x);
  if (s.logging) c.e.value = Value::u(uint64_t(int64_t(x)));
  return c.done(0);
}

std::shared_ptr<Design> designFromImage(State& s, const void* image, size_t size) {
  // The same bytes give the same Design object. hostInit relies on this when it compares design
  // pointers to decide whether a board keeps its registers.
  const uint64_t fp = fingerprint(image, size);
  auto it = s.designs.find(fp);
  if (it != s.designs.end()) return it->second;
  auto d = std::make_shared<Design>();
  // A broken image is not remembered, so it is decoded again at the next attempt.
  if (!hap::decode(image, size, d->def)) return nullptr;
  d->fingerprint = fp;
  buildIndexes(*d);
  // Added only after the indexes are complete, so a design found in the map is ready for use.
  s.designs.emplace(fp, d);
  return d;
}

void* newHap(State& s, std::shared_ptr<Design> d) {
  auto h = std::make_unique<Hap>();
  h->design = std::move(d);
  for (int i = 0; i < 64; ++i) {
    h->present[i] = false;
    h->events[i] = FabEventInfo{uint64_t(i), nullptr, 0, 0};
  }
  for (const auto& ev : h->design->def.events) {
    // The number indexes arrays of 64, so the decoded events must be numbered 0 to 63.
    h->present[ev.number] = true;
    h->events[ev.number].name = ev.name.c_str();
    h->events[ev.number].kind = ev.kind;
  }
  // Read before the move below, which leaves h empty.
  void* key = h.get();
  s.haps.emplace(key, std::move(h));
  s.lastDesign = s.haps[key]->design;
  ++s.counters.hapsLoaded;
  ++s.counters.liveHaps;
  return key;
}

}  // namespace

// ==================================================================== detail

namespace detail {

void* hapLoadMemory(const void* image, size_t size, int flags) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  LogEntry e;
  e.op = Op::HapLoad;
  e.function = "loadHapFromMemory";
  e.args = {int64_t(size), flags};
  void* h = nullptr;
  // The injection is asked first, so the call counts even with a null image. The loader can only
  // answer null, so the injected code itself is not passed on.
  if (!s.injected("loadHapFromMemory", nullptr, nullptr, false) && image) {
    if (auto d = designFromImage(s, image, size)) h = newHap(s, std::move(d));
  }
  e.result = h ? 1 : 0;
  s.record(std::move(e));
  return h;
}

void* hapLoadFile(const char* fileName, int boardCode, int flags) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  LogEntry e;
  e.op = Op::HapLoad;
  e.function = "loadHapFromFile";
  e.path = fileName ? fileName : "";
  e.args = {boardCode, flags};
  void* h = nullptr;
  if (!s.injected("loadHapFromFile", nullptr, nullptr, false) && fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (in) {
      in.seekg(0, std::ios::end);
      const std::streamoff n = in.tellg();
      in.seekg(0, std::ios::beg);
      // Rejects an empty file and the -1 that tellg answers on failure, before the size is
      // converted to an unsigned type.
      if (n > 0 && uint64_t(n) <= kMaxHapFileBytes) {
        std::vector<char> buf(static_cast<size_t>(n));
        // A file that yields fewer bytes than measured fails here and is not decoded.
        if (in.read(buf.data(), n)) {
          if (auto d = designFromImage(s, buf.data(), buf.size())) h = newHap(s, std::move(d));
        }
      }
    }
  }
  e.result = h ? 1 : 0;
  s.record(std::move(e));
  return h;
}

void hapRelease(void* hap) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  LogEntry e;
  e.op = Op::HapRelease;
  e.function = "releaseHap";
  auto it = s.haps.find(hap);
  if (it != s.haps.end()) {
    // Destroys the handle's object with its event table. Grabbers created from it hold the design
    // on their own and go on working.
    s.haps.erase(it);
    ++s.counters.hapsReleased;
    --s.counters.liveHaps;
  } else {
    // A null, unknown or already released handle changes nothing and shows up only in the log.
    e.result = -1;
  }
  s.record(std::move(e));
}

int hapRegisterCount(void* hap) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Hap* h = s.hapOf(hap);
  return h ? int(h->design->def.registers.size()) : 0;
}

const char* hapRegisterName(void* hap, int number) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Hap* h = s.hapOf(hap);
  // Numbers count from 1: with 5 registers, 1 to 5 are valid and 0 and 6 answer null.
  if (!h || number < 1 || size_t(number) > h->design->def.registers.size()) return nullptr;
  return h->design->def.registers[size_t(number) - 1].name.c_str();
}

uint32_t hapRegisterAddress(void* hap, const char* name) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Hap* h = s.hapOf(hap);
  // 0 stands for a bad handle, a null name and an unknown register alike.
  if (!h || !name) return 0;
  auto it = h->design->regByName.find(name);
  return it == h->design->regByName.end() ? 0 : h->design->def.registers[it->second].address;
}

namespace {
// The register of an image's design at an address, or null; the lock is held.
const hap::RegisterDef* registerAt(State& s, void* hap, uint32_t address) {
  Hap* h = s.hapOf(hap);
  if (!h) return nullptr;
  auto it = h->design->regByAddr.find(address);
  return it == h->design->regByAddr.end() ? nullptr : &h->design->def.registers[it->second];
}
}  // namespace

int hapRegisterWidth(void* hap, uint32_t address) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  const hap::RegisterDef* r = registerAt(s, hap, address);
  return r ? int(r->width) : 0;
}

int hapRegisterWritable(void* hap, uint32_t address) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  const hap::RegisterDef* r = registerAt(s, hap, address);
  return r && r->writable ? 1 : 0;
}

const FabEventInfo* hapEventInfo(void* hap, int number) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Hap* h = s.hapOf(hap);
  // The range test must come before present is indexed.
  if (!h || number < 0 || number > 63 || !h->present[number]) return nullptr;
  return &h->events[number];
}

int boardWrite(void* board, uint32_t address, uint64_t value) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  LogEntry e;
  e.op = Op::RegisterWrite;
  e.function = "writeRegister";
  e.board = board;
  e.address = address;
  // The log keeps the value as the caller passed it, before it is cut to the register's width.
  e.registerValue = value;
  int rc = s.injected("writeRegister", nullptr, &address, true);
  if (!rc) {
    auto b = s.boards.find(board);
    // A board is known only after hostInit has bound it to a design; loading an image is not
    // enough.
    if (b == s.boards.end() || !b->second.design) {
      rc = KOVA_ERR_UNKNOWN_BOARD;
    } else {
      const Design& d = *b->second.design;
      auto r = d.regByAddr.find(address);
      if (r == d.regByAddr.end()) {
        rc = KOVA_ERR_UNKNOWN_REGISTER;
      } else if (!d.def.registers[r->second].writable) {
        rc = KOVA_ERR_READ_ONLY_REGISTER;
      } else {
        const uint32_t w = d.def.registers[r->second].width;
        // Keeps the bits that fit: with width 12 the mask is 0xFFF, so 0x1234 is stored as 0x234.
        // Width 64 goes separately because shifting a 64-bit number by 64 is undefined.
        b->second.regs[r->second] = w >= 64 ? value : (value & ((uint64_t(1) << w) - 1));
      }
    }
  }
  e.result = rc;
  s.record(std::move(e));
  return rc;
}

int boardRead(void* board, uint32_t address, uint64_t* value) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  LogEntry e;
  e.op = Op::RegisterRead;
  e.function = "readRegister";
  e.board = board;
  e.address = address;
  int rc = s.injected("readRegister", nullptr, &address, false);
  if (!rc) {
    auto b = s.boards.find(board);
    // Tested after the injection, so an injected code wins over the null check. On every failure
    // the caller's value is left untouched.
    if (!value) {
      rc = KOVA_ERR_NULL_VALUE;
    } else if (b == s.boards.end() || !b->second.design) {
      rc = KOVA_ERR_UNKNOWN_BOARD;
    } else {
      const Design& d = *b->second.design;
      auto r = d.regByAddr.find(address);
      if (r == d.regByAddr.end()) {
        rc = KOVA_ERR_UNKNOWN_REGISTER;
      } else {
        *value = b->second.regs[r->second];
        e.registerValue = *value;
      }
    }
  }
  e.result = rc;
  s.record(std::move(e));
  return rc;
}

namespace {
// The log entry of a grabber initialisation.
LogEntry initEntry(const char* function, const char* hapFile, void* board, int slave) {
  LogEntry e = callEntry(Op::Init, function, nullptr);
  e.board = board;
  e.path = hapFile ? hapFile : "";
  e.args = {slave};
  return e;
}
}  // namespace

void* hostInit(const char* function, const char* hapFile, void* board, void* hap, int slave) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  LogEntry e = initEntry(function, hapFile, board, slave);
  int rc = s.injected(function, nullptr, nullptr, false);
  // Skips the lookup when a failure was injected, so that the injected code is not replaced by
  // QXSIM_ERR_BAD_HAP.
  Hap* h = rc ? nullptr : s.hapOf(hap);
  if (!rc && !h) rc = QXSIM_ERR_BAD_HAP;
  if (rc) {
    // No grabber exists yet, so the caller finds the reason by asking for the last error with a
    // null handle.
    s.processLastError = rc;
    e.result = rc;
    s.record(std::move(e));
    return nullptr;
  }
  auto g = std::make_unique<Grabber>();
  g->design = h->design;
  g->board = board;
  g->hap = hap;
  g->slave = slave;
  g->serial = ++s.grabberSerial;
  g->values.reserve(h->design->def.params.size());
  // Must follow the order of def.params, because parameter indexes are used directly on this
  // vector.
  for (const auto& p : h->design->def.params) g->values.push_back(initialValue(p));
  Board& b = s.boards[board];
  // A second grabber with the same design finds the registers as they were left; a different
  // design resets them all to their initial values.
  if (b.design != h->design) {
    b.design = h->design;
    b.regs.clear();
    for (const auto& r : h->design->def.registers) b.regs.push_back(r.initial);
  }
  // Read before g is moved into the map. The address is the handle the caller gets.
  void* key = g.get();
  s.grabbers.emplace(key, std::move(g));
  ++s.counters.grabbersCreated;
  ++s.counters.liveGrabbers;
  e.grabber = key;
  s.record(std::move(e));
  return key;
}

void* hostRefuseInit(const char* function, const char* hapFile, void* board, void*, int slave, int code) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  LogEntry e = initEntry(function, hapFile, board, slave);
  e.result = code;
  s.processLastError = code;
  s.record(std::move(e));
  return nullptr;
}

int hostLastError(void* fg) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Grabber* g = s.grabber(fg);
  // After Fg_FreeGrabber the handle is unknown, so asking with it answers the process-wide code.
  // Asking does not clear the code.
  const int v = g ? g->lastError : s.processLastError;
  LogEntry e = callEntry(Op::LastError, "Fg_getLastErrorNumber", fg);
  e.result = v;
  s.record(std::move(e));
  return v;
}

int hostIdByName(void* fg, const char* name) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Grabber* g = s.grabber(fg);
  int id = 0;
  // No path is passed, so failPath rules do not hit name lookups; failFunction and failNthCall do.
  int rc = s.injected("Fg_getParameterIdByName", nullptr, nullptr, false);
  if (!rc && !g) rc = QXSIM_ERR_INVALID_HANDLE;
  if (!rc && name) {
    auto it = g->design->indexByPath.find(name);
    if (it != g->design->indexByPath.end()) id = kDesignIdBase + 1 + it->second;
  }
  // Also covers a null name, which leaves id at 0.
  if (!rc && !id) rc = QXSIM_ERR_UNKNOWN_PARAMETER;
  if (rc)
    fail(s, g, rc);
  else
    g->lastError = 0;
  if (s.logging) {
    LogEntry e = callEntry(Op::IdLookup, "Fg_getParameterIdByName", fg);
    e.path = name ? name : "";
    e.id = id;
    // The log holds the answered id here, 0 on failure; the error code is only in the last error.
    e.result = id;
    s.record(std::move(e));
  }
  return id;
}

int hostSetTyped(void* fg, int id, const void* value, int dma, int type) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  return designSet(s, fg, "Fg_setParameterWithType", id, value, dma, type);
}

int hostGetTyped(void* fg, int id, void* value, int dma, int type) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  return designGet(s, fg, "Fg_getParameterWithType", id, value, dma, type);
}

int hostSet(void* fg, int id, const void* value, int dma) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  // Type lookup and write happen under one lock, so the grabber cannot be freed between them.
  if (id > kDesignIdBase) {
    return designSet(s, fg, "Fg_setParameter", id, value, dma, untypedType(s, fg, id));
  }
  return hostParamSet(s, fg, id, value, dma);
}

int hostGet(void* fg, int id, void* value, int dma) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  if (id > kDesignIdBase) {
    return designGet(s, fg, "Fg_getParameter", id, value, dma, untypedType(s, fg, id));
  }
  return hostParamGet(s, fg, id, value, dma);
}

ParameterInfoNode* hostParameterInfo(void* fg, int port) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Grabber* g = s.grabber(fg);
  LogEntry e = callEntry(Op::ParameterInfo, "Fg_getParameterInfo", fg);
  e.dma = port;
  ParameterInfoNode* root = nullptr;
  int rc = s.injected("Fg_getParameterInfo", nullptr, nullptr, false);
  if (!rc && !g) rc = QXSIM_ERR_INVALID_HANDLE;
  if (!rc) {
    // Built on first request, for all grabbers of this design. The caller may read the tree after
    // the lock is gone because nothing changes it afterwards.
    if (!g->design->infoBuilt) buildInfo(*g->design);
    root = g->design->infoRoot;
    g->lastError = 0;
  } else {
    fail(s, g, rc);
  }
  e.result = rc;
  s.record(std::move(e));
  return root;
}

namespace {
// Shared frame of the acquisition and status calls.
template <typename R, typename F>
R acquisitionCall(Op op, const char* fn, void* fg, std::vector<int64_t> args, int dma, F body) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Grabber* g = s.grabber(fg);
  LogEntry e = callEntry(op, fn, fg);
  e.dma = dma;
  e.args = std::move(args);
  R r;
  if (const int inj = s.injected(fn, nullptr, nullptr, false)) {
    // The body does not run for an injected failure, so the call has no effect beyond the log
    // entry and the last error.
    r = R(inj);
    fail(s, g, inj);
  } else if (!g) {
    r = R(QXSIM_ERR_INVALID_HANDLE);
    fail(s, g, QXSIM_ERR_INVALID_HANDLE);
  } else {
    e.board = g->board;
    r = body(s, *g);
    // Only negative results are errors. A positive one, such as an applet id or a picture number,
    // clears the last error.
    g->lastError = r < 0 ? int(r) : 0;
  }
  e.result = int64_t(r);
  s.record(std::move(e));
  return r;
}
}  // namespace

int hostAppletId(void* fg, void* arg) {
  return acquisitionCall<int>(Op::AppletId, "Fg_getAppletId", fg, {int64_t(reinterpret_cast<intptr_t>(arg))}, 0,
                              [](State&, Grabber& g) { return int(g.design->def.appletId); });
}

int64_t hostStatusEx(void* fg, int param, intptr_t data, int dma, void* mem) {
  return acquisitionCall<int64_t>(Op::Status, "Fg_getStatusEx", fg,
                                  {param, int64_t(data), dma, int64_t(reinterpret_cast<intptr_t>(mem))}, dma,
                                  [param](State& s, Grabber&) -> int64_t {
                                    // An unscripted status reads 0, which counts as success.
                                    auto it = s.statusScripts.find(param);
                                    return it == s.statusScripts.end() ? 0 : it->second;
                                  });
}

int hostAcquireEx(void* fg, int dma, int64_t count, int flags, void* mem) {
  return acquisitionCall<int>(Op::Acquire, "Fg_AcquireEx", fg,
                              {dma, count, flags, int64_t(reinterpret_cast<intptr_t>(mem))}, dma,
                              [dma](State&, Grabber& g) {
                                g.acquiring[dma] = true;
                                return 0;
                              });
}

int hostStopAcquireEx(void* fg, int dma, void* mem, int flags) {
  return acquisitionCall<int>(Op::StopAcquire, "Fg_stopAcquireEx", fg,
                              {dma, int64_t(reinterpret_cast<intptr_t>(mem)), flags}, dma,
                              [dma](State&, Grabber& g) {
                                g.acquiring[dma] = false;
                                return 0;
                              });
}

int64_t hostLastPicNumberEx(void* fg, int dma, void* mem) {
  return acquisitionCall<int64_t>(Op::LastPicNumber, "Fg_getLastPicNumberEx", fg,
                                  {dma, int64_t(reinterpret_cast<intptr_t>(mem))}, dma,
                                  [](State& s, Grabber&) { return s.picScripted ? s.picScript : s.lastPicRequested; });
}

int64_t hostLastPicNumberBlockingEx(void* fg, int64_t pic, int dma, int timeout, void* mem) {
  return acquisitionCall<int64_t>(Op::LastPicNumber, "Fg_getLastPicNumberBlockingEx", fg,
                                  {pic, dma, timeout, int64_t(reinterpret_cast<intptr_t>(mem))}, dma,
                                  [pic](State& s, Grabber&) -> int64_t {
                                    // A script overrides the number asked for and leaves
                                    // lastPicRequested as it was.
                                    if (s.picScripted) return s.picScript;
                                    // Answers the number asked for, as if the picture had already
                                    // arrived. Asking for 5 and then 3 answers 5 and 3, while
                                    // Fg_getLastPicNumberEx still reports 5.
                                    if (pic > s.lastPicRequested) s.lastPicRequested = pic;
                                    return pic;
                                  });
}

int hostFree(void* fg) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  LogEntry e = callEntry(Op::Free, "Fg_FreeGrabber", fg);
  int rc = s.injected("Fg_FreeGrabber", nullptr, nullptr, false);
  if (!rc) {
    auto it = s.grabbers.find(fg);
    if (it == s.grabbers.end() || !fg) {
      rc = QXSIM_ERR_INVALID_HANDLE;
      // The grabber is unknown or gone, so the error can only be kept process-wide.
      s.processLastError = rc;
    } else {
      // Must be read before the erase, which destroys the grabber.
      e.board = it->second->board;
      s.grabbers.erase(it);
      ++s.counters.grabbersFreed;
      --s.counters.liveGrabbers;
    }
  } else {
    // An injected failure leaves the grabber alive, with the code in its own last error, and it
    // can be freed later.
    fail(s, s.grabber(fg), rc);
  }
  e.result = rc;
  s.record(std::move(e));
  return rc;
}

// Does not check the handle, ask for injected failures or touch the last error; such calls do not
// advance the failNthCall counter either.
int hostBoundOnly(const char* function, void* fg) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  LogEntry e = callEntry(Op::BoundOnly, function, fg);
  s.record(std::move(e));
  return 0;
}

}  // namespace detail

// ==================================================================== control

void reset() {
  // Brings every field back to the value State starts with, so a new field or a changed default
  // must be repeated here. All handles become unknown, and names and info trees handed out earlier
  // must no longer be used once their designs are gone.
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  s.grabbers.clear();
  s.haps.clear();
  s.boards.clear();
  s.designs.clear();
  s.lastDesign.reset();
  s.grabberSerial = 0;
  s.processLastError = 0;
  s.logging = true;
  s.logLimit = size_t(1) << 20;
  s.log.clear();
  s.lastByPath.clear();
  s.scripts.clear();
  s.hostScripts.clear();
  s.statusScripts.clear();
  s.picScripted = false;
  s.picScript = 0;
  s.lastPicRequested = 0;
  s.rules.clear();
  s.nthCall = 0;
  s.nthCode = 0;
  s.counters = Counters();
  s.coefLoads.clear();
  s.spareLoad.reset();
  s.coefLimit = 8;
}

// Answers a copy, so the caller can walk through it while other threads go on logging.
std::vector<LogEntry> log() {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  return std::vector<LogEntry>(s.log.begin(), s.log.end());
}

std::vector<LogEntry> log(Op op) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  std::vector<LogEntry> r;
  for (const auto& e : s.log)
    if (e.op == op) r.push_back(e);
  return r;
}

size_t logSize() {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  return s.log.size();
}

void clearLog() {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  s.log.clear();
}

// Switching off keeps the entries already recorded.
void setLogging(bool on) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  s.logging = on;
}

void setLogLimit(size_t entries) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  // Applies the new limit to the present entries at once; 0 empties the log and keeps it empty.
  s.logLimit = entries;
  while (s.log.size() > s.logLimit) s.log.pop_front();
}

std::optional<Value> lastValue(const std::string& path) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  auto it = s.lastByPath.find(path);
  if (it == s.lastByPath.end()) return std::nullopt;
  return it->second.any;
}

std::optional<Value> lastValue(const std::string& path, int dma) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  auto it = s.lastByPath.find(path);
  if (it == s.lastByPath.end()) return std::nullopt;
  // Answers nothing for a channel that was not written, even if the path was written on another
  // one.
  auto d = it->second.perDma.find(dma);
  if (d == it->second.perDma.end()) return std::nullopt;
  return d->second;
}

// Answers what the newest live grabber stores, whatever reads are scripted to answer. The map has
// no useful order, so the highest serial is searched; once that grabber is freed, the next older
// one answers.
std::optional<Value> currentValue(const std::string& path) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Grabber* best = nullptr;
  for (auto& kv : s.grabbers)
    if (!best || kv.second->serial > best->serial) best = kv.second.get();
  if (!best) return std::nullopt;
  auto it = best->design->indexByPath.find(path);
  if (it == best->design->indexByPath.end()) return std::nullopt;
  return best->values[size_t(it->second)];
}

void scriptValue(const std::string& path, const Value& v, int dma) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Script& sc = s.scripts[path];
  // A negative channel sets the answer for all channels. A script for a single channel still goes
  // before it, whichever was set first.
  if (dma < 0) {
    sc.hasAny = true;
    sc.any = v;
  } else {
    sc.perDma[dma] = v;
  }
}

void queueValues(const std::string& path, const std::vector<Value>& values) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  Script& sc = s.scripts[path];
  // Adds behind values still waiting; the queue goes before every other script of the path.
  sc.queue.insert(sc.queue.end(), values.begin(), values.end());
}

void clearScript(const std::string& path) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  // Removes the queue along with both kinds of fixed answers, so reads see the grabber's value
  // again.
  s.scripts.erase(path);
}

void scriptHostParameter(int id, int64_t value, int dma) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  // Every negative channel becomes -1, the key that hostParamGet tries after the exact channel.
  s.hostScripts[std::make_pair(id, dma < 0 ? -1 : dma)] = value;
}

void scriptStatus(int param, int64_t value) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  s.statusScripts[param] = value;
}

void scriptLastPicNumber(int64_t value) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  // Separate from the number because 0 is a valid script. Only reset() switches it off.
  s.picScripted = true;
  s.picScript = value;
}

std::optional<uint64_t> registerValue(void* board, uint32_t address) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  auto b = s.boards.find(board);
  if (b == s.boards.end() || !b->second.design) return std::nullopt;
  auto r = b->second.design->regByAddr.find(address);
  if (r == b->second.design->regByAddr.end()) return std::nullopt;
  return b->second.regs[r->second];
}

bool setRegisterValue(void* board, uint32_t address, uint64_t value) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  auto b = s.boards.find(board);
  if (b == s.boards.end() || !b->second.design) return false;
  auto r = b->second.design->regByAddr.find(address);
  if (r == b->second.design->regByAddr.end()) return false;
  // Stores the value as given, without the writable check and the masking of boardWrite, and
  // leaves no log entry.
  b->second.regs[r->second] = value;
  return true;
}

namespace {
// Arms a failure rule for `times` calls (negative: for good; 0: not at all).
void addRule(Rule r, int code, int times) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  // Has to be dropped here: a stored rule with 0 remaining would never be counted down and so
  // would fail forever.
  if (times == 0) return;
  r.code = code;
  r.remaining = times;
  s.rules.push_back(std::move(r));
}
}  // namespace

void failPath(const std::string& path, int code, int times, Access access) {
  Rule r;
  r.target = Rule::Target::Path;
  r.key = path;
  r.access = access;
  addRule(std::move(r), code, times);
}

void failRegister(uint32_t address, int code, int times, Access access) {
  Rule r;
  r.target = Rule::Target::Register;
  r.address = address;
  r.access = access;
  addRule(std::move(r), code, times);
}

void failFunction(const std::string& function, int code, int times) {
  Rule r;
  r.target = Rule::Target::Function;
  r.key = function;
  addRule(std::move(r), code, times);
}

void failNthCall(uint64_t n, int code) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  // Replaces any count still running; 0 disarms it. With 1 the very next counted call fails.
  s.nthCall = n;
  s.nthCode = code;
}

void clearFailures() {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  s.rules.clear();
  s.nthCall = 0;
  s.nthCode = 0;
}

Counters counters() {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  return s.counters;
}

std::vector<std::shared_ptr<const CoefficientLoad>> coefficientLoads() {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  // Shares the loads instead of copying the images. While the caller holds one,
  // trimCoefficientLoads will not reuse its buffers.
  return std::vector<std::shared_ptr<const CoefficientLoad>>(s.coefLoads.begin(), s.coefLoads.end());
}

void* allocateSampleBlock(size_t bytes) { return pictioAllocateBlock(bytes); }

void freeSampleBlock(void* block) noexcept { pictioFreeBlock(block); }

void setCoefficientHistoryLimit(size_t loads) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  s.coefLimit = loads;
  // Trims at once, so a lower limit takes effect without waiting for the next load.
  s.trimCoefficientLoads();
}

int designIdOf(const std::string& path) {
  State& s = st();
  std::lock_guard<std::mutex> lock(s.mu);
  // Uses the design loaded last, even if its handle has been released; a grabber running another
  // design may have a different id for the same path.
  if (!s.lastDesign) return 0;
  auto it = s.lastDesign->indexByPath.find(path);
  return it == s.lastDesign->indexByPath.end() ? 0 : kDesignIdBase + 1 + it->second;
}

}  // namespace boardsim
