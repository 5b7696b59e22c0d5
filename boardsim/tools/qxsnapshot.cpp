// qxsnapshot: writes down everything an applet plug-in answers through its
// exported interface, so that two builds can be compared file by file after a
// change that is meant to keep behaviour:
//
//   qxsnapshot PLUGIN.so OUTDIR
//
// OUTDIR receives
//   startup.log        the simulated board's log of a master start-up
//   slave.log          the same for a slave start-up (or its refusal)
//   portN.list         every parameter: index, name, identifier, value, help text
//   portN.tree         the parameter-description tree, every field of every node
//   portN.xml          the GenICam XML document
//   config.qcf         a configuration file saved right after start-up
//   load.log           the board's log of loading that file again
//   info.txt           every Info query from 0 to 65535 that answers
//   events.txt         the event names of the 64 mask bits and their masks
//
// Pointer values (board and image handles) are written as "set" or "null";
// the icon and the image as their size and a checksum.
#include <dlfcn.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "boardsim.h"
#include "describe/ParameterInfoNode.h"

namespace {

using StdEntry = void* (*)(void*, int*, int);
using FreeGrabber = int (*)(void**);
using GetNr = int (*)(void**);
using GetName = const char* (*)(void**, int);
using GetId = int (*)(void**, int);
using GetIdByName = int (*)(void**, const char*);
using GetWithType = int (*)(void**, int, void*, int, int);
using GetInfo = ParameterInfoNode* (*)(void**, int);
using GetXml = int (*)(void**, int, char*, size_t*);
using Config = int (*)(void**, const char*);
using Info = int (*)(int, unsigned int, unsigned int, void*, const char**);
using EventName = const char* (*)(void**, uint64_t);
using EventMask = uint64_t (*)(void**, const char*);

constexpr int kHelpTextId = 24114;

// F must match the plug-in's real signature, since the cast checks nothing: a wrong parameter list
// here compiles and goes wrong only at the call.
template <typename F>
F symbol(void* lib, const char* name) {
  return reinterpret_cast<F>(dlsym(lib, name));
}

// Each byte is xored in before the multiply, so the result depends on byte order as well as
// content. The product wraps modulo 2^64, and an empty range returns the start value. Changing
// either constant makes new snapshots differ from stored ones.
uint64_t fnv(const unsigned char* p, size_t n) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Null is written without quotes and an empty string as two quotes, so the two stay
// distinguishable in a comparison.
std::string text(const char* s) { return s == nullptr ? "(null)" : "\"" + std::string(s) + "\""; }

std::string describe(const boardsim::Value& v) {
  using K = boardsim::Value::Kind;
  std::ostringstream s;
  switch (v.kind) {
    case K::None: s << "-"; break;
    case K::Integer: s << v.integer; break;
    // Seventeen significant digits are enough to tell any two different doubles apart, so even a
    // last-bit change shows up.
    case K::Double: { char b[64]; std::snprintf(b, sizeof b, "%.17g", v.real); s << b; break; }
    case K::String: s << '"' << v.text << '"'; break;
    // A table is reduced to its element type, its element count and one hash that runs over the
    // integer elements first and then the real ones.
    case K::Table: {
      s << "table(" << v.elementType << "," << v.elementCount() << ")#";
      uint64_t h = 1469598103934665603ull;
      for (uint64_t e : v.intElements) h = (h ^ e) * 1099511628211ull;
      // The bit pattern is hashed, not the number, so 0.0 and -0.0 count as different.
      for (double d : v.realElements) { uint64_t b; std::memcpy(&b, &d, 8); h = (h ^ b) * 1099511628211ull; }
      s << std::hex << h;
      break;
    }
    case K::Entry: s << "entry[" << v.index << "]=" << (v.elementType == 5 ? v.real : double(v.integer)); break;
  }
  return s.str();
}

// Writes whatever the simulator's log holds at the time of the call, one line per entry. The
// caller decides which calls appear by resetting or clearing the log beforehand. Path and id are
// left out when empty or zero.
void writeLog(const std::string& file) {
  std::ofstream out(file);
  for (const boardsim::LogEntry& e : boardsim::log()) {
    out << boardsim::opName(e.op) << ' ' << e.function;
    if (!e.path.empty()) out << " path=" << e.path;
    if (e.id != 0) out << " id=" << e.id;
    out << " dma=" << e.dma << " type=" << e.valueType << " value=" << describe(e.value);
    // Only register accesses carry an address and a register value. The switch back to decimal
    // matters because the result and the arguments follow on the same stream.
    if (e.op == boardsim::Op::RegisterWrite || e.op == boardsim::Op::RegisterRead)
      out << " reg=0x" << std::hex << e.address << " rv=0x" << e.registerValue << std::dec;
    out << " result=" << e.result;
    for (int64_t a : e.args) out << ' ' << a;
    out << '\n';
  }
}

// The function pointers have no initial value; main fills them before it hands the struct to run.
struct Plugin {
  void* lib = nullptr;
  StdEntry stdEntry;
  FreeGrabber freeGrabber;
  GetNr getNr;
  GetName getName;
  GetId getId;
  GetIdByName getIdByName;
  GetWithType get;
  GetInfo getInfo;
  GetXml getXml;
  Config save, load;
  Info info;
  EventName eventName;
  EventMask eventMask;
};

// Writes one node per line, two spaces deeper for each level, parents before children. On the way
// it records the kind of each node that is not a category in kinds, which run needs afterwards to
// read values with the right type.
void dumpNode(std::ostream& out, const ParameterInfoNode* n, int indent, std::map<int, int>& kinds) {
  std::string pad(static_cast<size_t>(indent) * 2, ' ');
  out << pad << "kind=" << n->kind << " childIndex=" << n->childIndex << " display=" << text(n->displayName)
      << " name=" << text(n->name) << " access=" << n->accessMode << " attr=" << n->attribute
      << " exported=" << n->exported << " id=" << n->id << " depth=" << n->depth
      << " parent=" << text(n->parentName) << " unit=" << text(n->unit) << " port=" << n->port;
  // The kind decides which member of data is read, so a new kind needs its own case; without one,
  // only the common fields are written.
  switch (n->kind) {
    case PI_CATEGORY:
      out << " children=" << n->data.category.childCount << " next=" << n->data.category.nextChildIndex << '\n';
      for (int i = 0; i < n->data.category.childCount; ++i)
        dumpNode(out, n->data.category.children[i], indent + 1, kinds);
      // A category has already ended its line before its children and returns here, so its id does
      // not enter kinds.
      return;
    case PI_INT:
      out << " min=" << n->data.u32.min << " max=" << n->data.u32.max << " inc=" << n->data.u32.inc
          << " value=" << n->data.u32.value;
      break;
    case PI_SIGNED_INT:
      out << " min=" << n->data.i32.min << " max=" << n->data.i32.max << " inc=" << n->data.i32.inc
          << " value=" << n->data.i32.value;
      break;
    case PI_INT64:
      out << " min=" << n->data.u64.min << " max=" << n->data.u64.max << " inc=" << n->data.u64.inc;
      break;
    case PI_SIGNED_INT64:
      out << " min=" << n->data.i64.min << " max=" << n->data.i64.max << " inc=" << n->data.i64.inc;
      break;
    case PI_DOUBLE: {
      // Four numbers of at most 24 characters plus the labels come to under 120 characters, so the
      // line fits.
      char b[200];
      std::snprintf(b, sizeof b, " min=%.17g max=%.17g inc=%.17g value=%.17g", n->data.dbl.min, n->data.dbl.max,
                    n->data.dbl.inc, n->data.dbl.value);
      out << b;
      break;
    }
    case PI_ENUM:
      out << " value=" << n->data.enumeration.value << " entries=" << n->data.enumeration.entryCount;
      // The array of constant names may be null as a whole; each entry then shows (null) in that
      // place.
      for (int i = 0; i < n->data.enumeration.entryCount; ++i)
        out << " [" << text(n->data.enumeration.entryNames[i]) << "=" << n->data.enumeration.entryValues[i] << " "
            << text(n->data.enumeration.entryConstNames ? n->data.enumeration.entryConstNames[i] : nullptr) << "]";
      break;
    case PI_STRING:
      out << " filter=" << text(n->data.string.fileFilter);
      break;
    case PI_INT_ARRAY:
    case PI_SIGNED_INT_ARRAY:
      out << " min=" << n->data.intArray.min << " max=" << n->data.intArray.max << " size=" << n->data.intArray.size
          << " zero=" << n->data.intArray.zero << " minAgain=" << n->data.intArray.minAgain;
      break;
    case PI_DOUBLE_ARRAY: {
      char b[200];
      std::snprintf(b, sizeof b, " min=%.17g max=%.17g size=%d zero=%d minAgain=%.17g", n->data.doubleArray.min,
                    n->data.doubleArray.max, n->data.doubleArray.size, n->data.doubleArray.zero,
                    n->data.doubleArray.minAgain);
      out << b;
      break;
    }
    default:
      break;
  }
  out << '\n';
  // If an id occurs more than once in a port's tree, the kind of the last node visited wins.
  kinds[n->id] = n->kind;
}

// Reads one parameter and returns it as text. Tables are not fetched, and a negative return code
// becomes the text, for example "(error -2070)", so a failed read is itself part of the
// comparison.
std::string valueOf(Plugin& p, void** cell, int id, int port, int kind) {
  if (kind == PI_INT_ARRAY || kind == PI_DOUBLE_ARRAY || kind == PI_SIGNED_INT_ARRAY) return "(table)";
  // The zero fill matters: eight bytes are read back for a number, so if the getter writes only
  // four, the rest is zero instead of leftovers. On a little-endian machine a four-byte -1 then
  // prints as 4294967295.
  std::vector<unsigned char> buf(8192, 0);
  // The type code passed to the getter also selects how the buffer is decoded below: 5 as a
  // double, 6 as a terminated string, 2 as an unsigned integer for the remaining kinds.
  int type = kind == PI_DOUBLE ? 5 : kind == PI_STRING ? 6 : 2;
  int rc = p.get(cell, id, buf.data(), port, type);
  if (rc < 0) return "(error " + std::to_string(rc) + ")";
  char b[128];
  if (type == 5) {
    double d;
    std::memcpy(&d, buf.data(), 8);
    std::snprintf(b, sizeof b, "%.17g", d);
    return b;
  }
  if (type == 6) return "\"" + std::string(reinterpret_cast<char*>(buf.data())) + "\"";
  uint64_t v;
  std::memcpy(&v, buf.data(), 8);
  std::snprintf(b, sizeof b, "%" PRIu64, v);
  return b;
}

// OUTDIR must exist already, because opening an output stream creates no directories. Returns 1
// when the master start-up is refused and 0 otherwise, even if the slave start-up is refused,
// which shows only in slave.rc.
int run(Plugin& p, const std::string& dir) {
  boardsim::reset();
  // Only the address is used, as the handle passed to both start-ups.
  static int board;
  int error = 0;
  void* object = p.stdEntry(&board, &error, 0);
  // Written before the result is checked, so a refused start-up leaves its log too.
  writeLog(dir + "/startup.log");
  if (object == nullptr) {
    std::ofstream(dir + "/startup.refused") << error << '\n';
    return 1;
  }
  // The exported calls take the address of a variable holding the applet object, not the object
  // itself, hence &cell throughout.
  void* cell = object;
  // Ports are counted by asking for index 0, 1, 2 and so on until an answer differs from 1, up to
  // four. If indexes 0 and 1 answer 1 and index 2 does not, ports is 2.
  int ports = 0;
  while (ports < 4 && p.info(4624, static_cast<unsigned>(ports), 0, nullptr, nullptr) == 1) ++ports;
  if (ports == 0) ports = 1;

  // Collected over all ports and looked up once at the end; the set drops duplicates and keeps the
  // output order stable.
  std::set<std::string> constantNames;
  for (int port = 0; port < ports; ++port) {
    // Filled by the tree dump and read by the list below, so the tree has to come first.
    std::map<int, int> kinds;
    {
      std::ofstream tree(dir + "/port" + std::to_string(port) + ".tree");
      for (ParameterInfoNode* n = p.getInfo(&cell, port); n != nullptr; n = n->nextRoot) {
        dumpNode(tree, n, 0, kinds);
        tree << "--\n";
      }
    }
    {
      std::ofstream list(dir + "/port" + std::to_string(port) + ".list");
      // Count, names and ids are asked without a port, so only values and help texts are read per
      // port.
      const int count = p.getNr(&cell);
      list << "count " << count << '\n';
      for (int i = 0; i < count; ++i) {
        const char* name = p.getName(&cell, i);
        const int id = p.getId(&cell, i);
        list << i << ' ' << text(name) << ' ' << id;
        if (name != nullptr) {
          constantNames.insert(name);
          const int byName = p.getIdByName(&cell, name);
          // The extra field appears only when looking the name up leads to another id, as when two
          // parameters share a name.
          if (byName != id) list << " byName=" << byName;
          auto k = kinds.find(id);
          list << " = " << valueOf(p, &cell, id, port, k == kinds.end() ? PI_INT : k->second);
          // The buffer works both ways: the parameter's name goes in and the help text comes back
          // in its place. Copying at most size minus one bytes keeps a terminator.
          std::vector<char> help(8192, 0);
          std::strncpy(help.data(), name, help.size() - 1);
          const int rc = p.get(&cell, kHelpTextId, help.data(), port, 6);
          list << " help(" << rc << ")=" << (rc >= 0 ? text(help.data()) : std::string("-"));
        }
        list << '\n';
      }
    }
    {
      std::ofstream xml(dir + "/port" + std::to_string(port) + ".xml");
      size_t length = 0;
      // The first call passes no buffer and only learns the length; the second fills the document.
      // The extra zero byte ends the text even if the length does not count a terminator.
      int rc = p.getXml(&cell, port, nullptr, &length);
      if (rc < 0) {
        xml << "(error " << rc << ")\n";
      } else {
        std::vector<char> doc(length + 1, 0);
        rc = p.getXml(&cell, port, doc.data(), &length);
        // The return code and length form a first line ahead of the XML, so an XML parser will not
        // take the file as it stands.
        xml << "(" << rc << ", " << length << ")\n" << doc.data();
        // Needs a capital followed by at least two capitals, digits or underscores: FG_WIDTH
        // matches whole, Width not at all. Words that are no constants are filtered out by the
        // lookup later.
        static const std::regex word("[A-Z][A-Z0-9_]{2,}");
        // The regex iterator keeps pointing into this string, so it has to be a named object that
        // outlives the loop.
        const std::string all(doc.data());
        for (std::sregex_iterator it(all.begin(), all.end(), word), end; it != end; ++it)
          constantNames.insert(it->str());
      }
    }
  }
  {
    std::ofstream events(dir + "/events.txt");
    for (int bit = 0; bit < 64; ++bit) {
      // The name found for a bit is turned back into a mask, so the file shows both directions: a
      // name that stands for bit 3 alone is listed with 8.
      const char* name = p.eventName(&cell, uint64_t{1} << bit);
      if (name == nullptr) continue;
      events << bit << ' ' << name << ' ' << p.eventMask(&cell, name) << '\n';
    }
  }
  {
    std::ofstream info(dir + "/info.txt");
    for (int q = 0; q < 65536; ++q) {
      for (unsigned index = 0; index < 5; ++index) {
        unsigned char value[64] = {0};
        const char* t = nullptr;
        const int rc = p.info(q, index, 0, value, &t);
        // This code ends the query at once, without trying the remaining indexes. Other negative
        // codes are written as answers.
        if (rc == -2130) break;
        uint64_t v;
        std::memcpy(&v, value, 8);
        info << q << ':' << index << " rc=" << rc << " value=";
        // Addresses change from run to run and would make equal builds differ, so values above
        // 2^40 are replaced by a fixed word.
        if (v > (uint64_t{1} << 40)) info << "(pointer)";
        else info << v;
        // With a pointer returned, a value from 1 to below 2^30 is taken as the byte count of the
        // data behind it, which is hashed. Zero, larger values and the six listed queries have the
        // pointer printed as text instead.
        if (t != nullptr) {
          // A text, or the icon and image pointers.
          if (v > 0 && v < (1u << 30) && q != 4096 && q != 4112 && q != 4128 && q != 4176 && q != 4192 && q != 4208)
            info << " data#" << std::hex << fnv(reinterpret_cast<const unsigned char*>(t), v) << std::dec;
          else
            info << " text=" << text(t);
        }
        info << '\n';
        if (index == 0 && rc == 0 && t == nullptr) {
          // A port-independent answer: the other indexes say the same.
        }
      }
    }
    // Constants by name: every upper-case word of the parameter names and
    // the XML documents.
    for (const std::string& name : constantNames) {
      // The lookup takes its name through the writable value pointer, hence the copy.
      char buf[256] = {0};
      std::strncpy(buf, name.c_str(), sizeof buf - 1);
      const int rc = p.info(4352, 0, 0, buf, nullptr);
      if (rc != -2070 && rc != -2130) info << "constant " << name << " = " << rc << '\n';
    }
  }
  {
    const std::string file = dir + "/config.qcf";
    const int rc = p.save(&cell, file.c_str());
    std::ofstream(dir + "/save.rc") << rc << '\n';
    // Without this, load.log would also contain the start-up, the reads and the save.
    boardsim::clearLog();
    const int lrc = p.load(&cell, file.c_str());
    std::ofstream(dir + "/load.rc") << lrc << '\n';
    writeLog(dir + "/load.log");
  }
  // The master is freed before the simulator is reset and the slave started, so the two applets do
  // not exist side by side.
  p.freeGrabber(&cell);

  boardsim::reset();
  error = 0;
  void* slave = p.stdEntry(&board, &error, 1);
  writeLog(dir + "/slave.log");
  std::ofstream(dir + "/slave.rc") << (slave == nullptr ? error : 0) << '\n';
  if (slave != nullptr) p.freeGrabber(&slave);
  return 0;
}

}  // namespace

// Exit code 2 means wrong usage or a plug-in that did not load; otherwise the code is that of run.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qxsnapshot PLUGIN.so OUTDIR\n");
    return 2;
  }
  Plugin p;
  // Immediate binding makes an unresolved function fail here with a message, not in the middle of
  // a snapshot.
  p.lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (p.lib == nullptr) {
    std::fprintf(stderr, "qxsnapshot: %s\n", dlerror());
    return 2;
  }
  p.stdEntry = symbol<StdEntry>(p.lib, "Std_entry");
  p.freeGrabber = symbol<FreeGrabber>(p.lib, "Fg_FreeGrabber");
  p.getNr = symbol<GetNr>(p.lib, "Fg_getNrOfParameter");
  p.getName = symbol<GetName>(p.lib, "Fg_getParameterName");
  p.getId = symbol<GetId>(p.lib, "Fg_getParameterId");
  p.getIdByName = symbol<GetIdByName>(p.lib, "Fg_getParameterIdByName");
  p.get = symbol<GetWithType>(p.lib, "Fg_getParameterWithType");
  p.getInfo = symbol<GetInfo>(p.lib, "Fg_getParameterInfo");
  p.getXml = symbol<GetXml>(p.lib, "Fg_getParameterInfoXML");
  p.save = symbol<Config>(p.lib, "Fg_saveConfig");
  p.load = symbol<Config>(p.lib, "Fg_loadConfig");
  p.info = symbol<Info>(p.lib, "Info");
  p.eventName = symbol<EventName>(p.lib, "Fg_getEventName");
  p.eventMask = symbol<EventMask>(p.lib, "Fg_getEventMask");
  return run(p, argv[2]);
}
