// qxhost: a small command-line stand-in for the board's host library.  It
// loads one applet plug-in against the simulated board, starts it with
// Std_entry and then runs commands from a script file, the command line or
// standard input:
//
//   list [port]              every parameter with its identifier and value
//   get NAME [port]          one parameter's value
//   set NAME VALUE [port]    set a parameter (integer, floating point or text)
//   help NAME [port]         the parameter's help text
//   save FILE                save a configuration file (.qcf)
//   load FILE                load a configuration file
//   xml PORT [LINES]         the GenICam XML of a port (the document alone, or
//                            its first LINES lines and its size)
//   info                     what the plug-in says about itself
//   # ...                    a comment
//
// Words are separated by blanks; a word in single or double quotes is one
// word, blanks included ('a b.lut'; "" is the empty text); a word holding a
// NUL byte is refused.  A line starting with "-" (-set FG_WIDTH 4000) may fail
// in every way, an unknown command or an unclosed quote included, without
// failing the run.  A line (a -c command too) holds at most kMaxLineLength
// bytes before its end: no command is longer, and a longer one ends the run
// (standard input without line ends is not read without end).
//
// Standard output carries what the commands answer; standard error carries
// what qxhost says about the run: the start-up line, each command as it runs
// ("> ...") and every refusal or error.  The exit status is 0 when every
// command succeeded, 1 when one failed (unless --keep-going), the applet did
// not start or standard output could not be written, 2 for a wrong command
// line, a plug-in that cannot be loaded, a script that is not a readable
// regular file, standard input that cannot be read or a line that is too
// long.  A command that runs out of memory is refused like any other failed
// command.
//
// Values go to the plug-in in the form its description gives the parameter:
// 32 or 64 bits, signed or unsigned, a double or a text.  Tables and the
// records of table entries (FG_LUT_VALUE*) are refused, as is a parameter
// whose form qxhost cannot know.
//
// The plug-in's name look-up does not answer the direct design parameters
// (DQEA_ names); their identifiers are in its description tree, so qxhost
// takes a DQEA_ name's identifier from the node of that name in the port's
// tree, as a GenApi consumer would.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "describe/ParameterInfoNode.h"

namespace {

using StdEntry = void* (*)(void*, int*, int);
using FreeGrabber = int (*)(void**);
using GetNr = int (*)(void**);
using GetName = const char* (*)(void**, int);
using GetIdByName = int (*)(void**, const char*);
using SetWithType = int (*)(void**, int, const void*, int, int);
using GetWithType = int (*)(void**, int, void*, int, int);
using GetInfo = ParameterInfoNode* (*)(void**, int);
using GetXml = int (*)(void**, int, char*, size_t*);
using Config = int (*)(void**, const char*);
using Info = int (*)(int, uint32_t, uint32_t, void*, const char**);

// Value types handed to the typed calls.
constexpr int kTypeInt32 = 2;
constexpr int kTypeInt64 = 3;
constexpr int kTypeUInt64 = 4;
constexpr int kTypeDouble = 5;
constexpr int kTypeString = 6;
constexpr int kHelpTextId = 24114;

// The longest line qxhost takes, without its line end: far more than any
// command needs (the plug-ins hold texts of at most 1023 characters).
constexpr size_t kMaxLineLength = size_t{1} << 16;

// The room a text answer is read into, the same for every answer.  The
// plug-in copies a text into the caller's buffer without being told its
// size, and has no way to tell that a text did not fit.  A parameter's text
// is at most 1023 characters and its terminating zero, however it was set or
// loaded (a configuration file gives no longer one, whatever its size); the
// texts a plug-in copies whole are its own (help texts) or the design's (at
// most 65536 bytes, the longest text of a hardware-applet image), and a text
// qxhost hands over is shorter than a line.  The room takes them all, so it
// never grows.
constexpr size_t kTextRoom = (size_t{1} << 16) + 1;
static_assert(kMaxLineLength < kTextRoom, "the room takes every text qxhost hands over");

// ---- output

// What qxhost says about the run (after everything answered so far, so that
// the two streams stay in order where they meet).
void tell(const std::string& text) {
  std::fflush(stdout);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// Set once an answer could not be written whole: the run then fails, whatever
// its commands did, as what it answered is lost.
bool outputLost = false;

// Notes a failed write of standard output (told once), with errno as the
// write left it.
void checkOutput(bool written) {
  if (written || outputLost) return;
  outputLost = true;
  const int error = errno;
  tell(std::string("qxhost: standard output cannot be written: ") +
       (error != 0 ? std::strerror(error) : "write error") + "\n");
}

// What the commands answer.
void answer(const std::string& text) {
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  checkOutput(written && std::fflush(stdout) == 0 && !std::ferror(stdout));
}

const char* meaning(int code) {
  static const std::map<int, const char*> texts = {
      {0, "success"},
      {-1, "coefficient image cannot be written"},
      {-12, "host function missing, or parameter not settable"},
      {-100, "hardware applet not loadable, or grabber initialisation failed"},
      {-500, "buffer too small"},
      {-2001, "invalid handle"},
      {-2020, "buffer allocation failure"},
      {-2031, "host library not loadable"},
      {-2070, "invalid parameter, index, port or state"},
      {-2075, "value not supported"},
      {-2076, "file not found or of the wrong kind"},
      {-2078, "pulse-form downscale conflicts with the trigger period"},
      {-2079, "trigger timing violated"},
      {-2130, "not implemented by this applet"},
      {-2140, "software trigger outside software trigger mode"},
      {-2141, "software trigger while the trigger is not active"},
      {-5000, "invalid configuration file"},
      {-5001, "file cannot be read or written"},
      {-6000, "value out of range or not in the value table"},
      {-7080, "value not a multiple of the required step"},
      {-60, "software trigger still busy"},
  };
  auto it = texts.find(code);
  return it == texts.end() ? "error reported by the board" : it->second;
}

// ---- words and numbers

// Splits a command line into words: blanks separate them, quotes (single or
// double) group blanks into a word and may make an empty one.  False for a
// quote that is not closed.
bool splitWords(const std::string& line, std::vector<std::string>* words) {
  words->clear();
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (char c : line) {
    if (quote != 0) {
      if (c == quote)
        quote = 0;
      else
        word += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inWord) words->push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quote != 0) return false;
  if (inWord) words->push_back(word);
  return true;
}

// Numbers are read strictly: the whole word must be the number ("2048px" is
// not 2048), it must fit the type (no wrap-around of "4294968320"), and the
// decimal separator is the point whatever the locale ("2,5" is refused).
// Integers are decimal, or hexadecimal after "0x" or "0X" (digits in either
// case).
bool parseInteger(const std::string& text, bool* negative, uint64_t* magnitude) {
  size_t i = 0;
  *negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) *negative = text[i++] == '-';
  int base = 10;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  uint64_t m = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    unsigned digit;
    if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
    else return false;
    if (m > (std::numeric_limits<uint64_t>::max() - digit) / static_cast<unsigned>(base)) return false;
    m = m * static_cast<unsigned>(base) + digit;
  }
  *magnitude = m;
  return true;
}

// The integer as the two's-complement bits of a value between -lowest and
// highest (magnitudes).
bool readInteger(const std::string& text, uint64_t lowest, uint64_t highest, uint64_t* bits) {
  bool negative = false;
  uint64_t m = 0;
  if (!parseInteger(text, &negative, &m)) return false;
  if (negative ? m > lowest : m > highest) return false;
  *bits = negative ? 0 - m : m;
  return true;
}

bool readDouble(const std::string& text, double* out) {
  if (text.empty()) return false;
  // Only the characters of a number in the C form: no comma, no locale.
  for (char c : text) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!(alnum || c == '.' || c == '+' || c == '-')) return false;
  }
  std::string lower;
  for (char c : text) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  // nan and inf are passed on as such.
  if (lower == "nan" || lower == "+nan" || lower == "-nan") {
    *out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (lower == "inf" || lower == "+inf" || lower == "-inf") {
    *out = lower[0] == '-' ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
    return true;
  }
  // One sign only: from_chars would read the "-2.5" of "+-2.5" once the "+"
  // is skipped.
  if (text[0] == '+' && text.size() > 1 && (text[1] == '-' || text[1] == '+')) return false;
  const char* begin = text.c_str() + (text[0] == '+' ? 1 : 0);
  const char* end = text.c_str() + text.size();
  double d = 0;
  const auto r = std::from_chars(begin, end, d);
  if (r.ec != std::errc() || r.ptr != end) return false;
  *out = d;
  return true;
}

// The shortest text that reads back as the same double.
std::string doubleText(double d) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, d);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("?");
}

// What reading the next line gave.
enum class LineRead { Line, End, TooLong };

// Reads the next line, without its line end, into `line`: End at the end of
// the lines or when reading fails (the stream tells which), TooLong as soon
// as the line holds more than kMaxLineLength bytes, so that a stream without
// line ends is not read on and on.  A last line without a line end is a line.
LineRead readLine(std::istream& in, std::string* line) {
  line->clear();
  char c = 0;
  while (in.get(c)) {
    if (c == '\n') return LineRead::Line;
    if (line->size() == kMaxLineLength) return LineRead::TooLong;
    *line += c;
  }
  return line->empty() || in.bad() ? LineRead::End : LineRead::Line;
}

template <typename F>
F symbol(void* lib, const char* name) {
  void* p = dlsym(lib, name);
  if (p == nullptr) {
    tell(std::string("qxhost: the plug-in does not export ") + name + "\n");
    std::exit(2);
  }
  return reinterpret_cast<F>(p);
}

// How a parameter's value is passed, from its description.
enum class Form { Int32, UInt32, AnyInt32, Int64, UInt64, Double, Text, Table, Unknown };

class Host {
 public:
  Host(void* lib, void* object, int ports, std::string applet)
      : cell_(object), ports_(ports), applet_(std::move(applet)) {
    freeGrabber_ = symbol<FreeGrabber>(lib, "Fg_FreeGrabber");
    getNr_ = symbol<GetNr>(lib, "Fg_getNrOfParameter");
    getName_ = symbol<GetName>(lib, "Fg_getParameterName");
    getIdByName_ = symbol<GetIdByName>(lib, "Fg_getParameterIdByName");
    set_ = symbol<SetWithType>(lib, "Fg_setParameterWithType");
    get_ = symbol<GetWithType>(lib, "Fg_getParameterWithType");
    getInfo_ = symbol<GetInfo>(lib, "Fg_getParameterInfo");
    getXml_ = symbol<GetXml>(lib, "Fg_getParameterInfoXML");
    save_ = symbol<Config>(lib, "Fg_saveConfig");
    load_ = symbol<Config>(lib, "Fg_loadConfig");
    info_ = symbol<Info>(lib, "Info");
    treeIds_.resize(static_cast<size_t>(ports_));
    for (int port = 0; port < ports_; ++port) collectKinds(getInfo_(&cell_, port), port);
  }
  ~Host() {
    if (cell_ != nullptr) freeGrabber_(&cell_);
  }
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Runs one line; false when its command failed (a line starting with "-"
  // never fails the run, however it fails).  A command that runs out of
  // memory is refused; the run goes on with the next line.
  bool run(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') return true;  // blank or a comment
    const bool mayFail = line[first] == '-';
    try {
      return runCommand(line, first) || mayFail;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    // Told without building a text: there may be no memory for one.
    std::fflush(stdout);
    std::fputs("  refused: not enough memory for the command\n", stderr);
    std::fflush(stderr);
    return mayFail;
  }

 private:
  // run() for a line that holds a command, whose first character other than
  // a blank is at `first`.  False when the command failed.
  bool runCommand(const std::string& line, size_t first) {
    std::vector<std::string> args;
    const bool split = splitWords(line, &args);
    if (split && args.empty()) return true;
    const std::string shown = visible(line);
    tell("> " + shown + "\n");
    if (!split) return fail("a quote is not closed: " + shown);
    for (const std::string& word : args)
      if (word.find('\0') != std::string::npos)
        return fail("refused: a word holds a NUL byte: " + shown);
    std::string cmd = args[0];
    args.erase(args.begin());
    if (line[first] == '-') cmd.erase(0, 1);  // the line's "-" starts the first word
    return command(cmd, args, line);
  }

  bool command(const std::string& cmd, const std::vector<std::string>& args,
               const std::string& line) {
    int port = 0, lines = -1;
    if (cmd == "list" && args.size() <= 1) return portArg(args, 0, &port) && list(port);
    if (cmd == "get" && (args.size() == 1 || args.size() == 2))
      return portArg(args, 1, &port) && get(args[0], port);
    if (cmd == "set" && (args.size() == 2 || args.size() == 3))
      return portArg(args, 2, &port) && set(args[0], args[1], port);
    if (cmd == "help" && (args.size() == 1 || args.size() == 2))
      return portArg(args, 1, &port) && help(args[0], port);
    if (cmd == "save" && args.size() == 1)
      return report(save_(&cell_, args[0].c_str()), "saved " + args[0]);
    if (cmd == "load" && args.size() == 1) return load(args[0]);
    if (cmd == "xml" && (args.size() == 1 || args.size() == 2)) {
      if (!portArg(args, 0, &port)) return false;
      if (args.size() > 1 && !countArg(args[1], "a line count", &lines)) return false;
      return xml(port, lines);
    }
    if (cmd == "info" && args.empty()) return info();
    return fail("unknown command or wrong arguments: " + line);
  }

  // The line as it can be shown: a NUL byte as \0.
  static std::string visible(const std::string& line) {
    std::string out;
    for (char c : line) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
  }
  static bool fail(const std::string& text) {
    tell("  " + text + "\n");
    return false;
  }
  static bool refuse(const std::string& text, const std::string& what) {
    return fail("refused: \"" + text + "\" is not " + what);
  }
  // A count-like argument (port, number of lines): a non-negative int.
  static bool countArg(const std::string& text, const char* what, int* out) {
    uint64_t v = 0;
    if (!readInteger(text, 0, static_cast<uint64_t>(std::numeric_limits<int32_t>::max()), &v))
      return refuse(text, what);
    *out = static_cast<int>(v);
    return true;
  }
  bool portArg(const std::vector<std::string>& args, size_t i, int* port) const {
    *port = 0;
    if (args.size() <= i) return true;
    if (!countArg(args[i], "a port", port)) return false;
    if (*port < ports_)
      return true;
    return fail("refused: " + applet_ + " has no port " + args[i] + " (its camera ports are 0" +
                (ports_ > 1 ? " to " + std::to_string(ports_ - 1) : std::string()) + ")");
  }

  void collectKinds(ParameterInfoNode* node, int port) {
    for (; node != nullptr; node = node->nextRoot) walk(node, port);
  }
  void walk(ParameterInfoNode* node, int port) {
    if (node->kind == PI_CATEGORY) {
      for (int i = 0; i < node->data.category.childCount; ++i)
        walk(node->data.category.children[i], port);
      return;
    }
    kinds_[node->id] = node->kind;
    // The first node of a name is the one a look-up by name finds.
    if (node->name != nullptr && isDirectDesign(node->name))
      treeIds_[static_cast<size_t>(port)].emplace(node->name, node->id);
  }

  static bool isDirectDesign(const std::string& name) { return name.compare(0, 5, "DQEA_") == 0; }

  // The identifier of a parameter on `port`: the plug-in's name look-up, and
  // for a DQEA_ name it does not answer, the port's description tree.  A
  // name neither knows answers the look-up's code.
  int idOf(const std::string& name, int port) {
    const int id = getIdByName_(&cell_, name.c_str());
    if (id >= 0 || !isDirectDesign(name)) return id;
    const auto& ids = treeIds_[static_cast<size_t>(port)];
    auto it = ids.find(name);
    return it == ids.end() ? id : it->second;
  }

  Form formOf(const std::string& name, int id) const {
    // Table entries pass as {value, index} records, whatever the description.
    if (name.compare(0, 12, "FG_LUT_VALUE") == 0) return Form::Table;
    auto it = kinds_.find(id);
    if (it == kinds_.end()) {
      // Direct design parameters are described unless they are tables.
      if (isDirectDesign(name)) return Form::Unknown;
      return Form::AnyInt32;
    }
    switch (it->second) {
      case PI_INT: return Form::UInt32;
      case PI_ENUM:
      case PI_SIGNED_INT: return Form::Int32;
      case PI_INT64: return Form::UInt64;
      case PI_SIGNED_INT64: return Form::Int64;
      case PI_DOUBLE: return Form::Double;
      case PI_STRING: return Form::Text;
      case PI_INT_ARRAY:
      case PI_DOUBLE_ARRAY:
      case PI_SIGNED_INT_ARRAY: return Form::Table;
      default: return Form::Unknown;
    }
  }

  static bool refuseForm(const std::string& name, Form form) {
    if (form == Form::Table)
      return fail("refused: " + name + " is a table; qxhost passes single values only");
    return fail("refused: " + name + " has no description of its value; qxhost does not pass it");
  }

  bool report(int code, const std::string& ok) {
    if (code < 0) return fail("error " + std::to_string(code) + ": " + meaning(code));
    if (!ok.empty()) answer("  " + ok + "\n");
    return true;
  }

  bool valueOf(int id, Form form, int port, std::string& text, int& code) {
    switch (form) {
      case Form::Double: {
        double d = 0;
        code = get_(&cell_, id, &d, port, kTypeDouble);
        text = doubleText(d);
        break;
      }
      case Form::Text: {
        std::vector<char> buf(kTextRoom, 0);
        code = get_(&cell_, id, buf.data(), port, kTypeString);
        text = "\"" + std::string(buf.data(), strnlen(buf.data(), buf.size())) + "\"";
        break;
      }
      case Form::Int64:
      case Form::UInt64: {
        uint64_t v = 0;
        code = get_(&cell_, id, &v, port, form == Form::Int64 ? kTypeInt64 : kTypeUInt64);
        text = form == Form::Int64 ? std::to_string(static_cast<int64_t>(v)) : std::to_string(v);
        break;
      }
      default: {
        uint32_t v = 0;
        code = get_(&cell_, id, &v, port, kTypeInt32);
        text = form == Form::UInt32 ? std::to_string(v) : std::to_string(static_cast<int32_t>(v));
        break;
      }
    }
    return code >= 0;
  }

  bool list(int port) {
    int n = getNr_(&cell_);
    for (int i = 0; i < n; ++i) {
      const char* name = getName_(&cell_, i);
      if (name == nullptr) continue;
      const int id = idOf(name, port);
      const Form form = formOf(name, id);
      std::string text;
      int code = 0;
      char row[128];
      if (id < 0) {
        text = "(no identifier)";
      } else if (form == Form::Table) {
        text = "(table)";
      } else if (form == Form::Unknown) {
        text = "(no description)";
      } else if (!valueOf(id, form, port, text, code)) {
        text = "(error " + std::to_string(code) + ")";
      }
      std::snprintf(row, sizeof row, "  %-48s %8d  ", name, id);
      answer(row + text + "\n");
    }
    return true;
  }

  bool get(const std::string& name, int port) {
    const int id = idOf(name, port);
    if (id < 0) return report(id, "");
    const Form form = formOf(name, id);
    if (form == Form::Table || form == Form::Unknown) return refuseForm(name, form);
    std::string text;
    int code = 0;
    if (!valueOf(id, form, port, text, code)) return report(code, "");
    answer("  " + name + " = " + text + "\n");
    return true;
  }

  bool set(const std::string& name, const std::string& value, int port) {
    const int id = idOf(name, port);
    if (id < 0) return report(id, "");
    const Form form = formOf(name, id);
    int code = 0;
    constexpr uint64_t kI32 = uint64_t{1} << 31, kU32 = 0xFFFFFFFFu, kI64 = uint64_t{1} << 63;
    uint64_t bits = 0;
    switch (form) {
      case Form::Table:
      case Form::Unknown:
        return refuseForm(name, form);
      case Form::Double: {
        double d = 0;
        if (!readDouble(value, &d)) return refuse(value, "a number (with a decimal point)");
        code = set_(&cell_, id, &d, port, kTypeDouble);
        break;
      }
      case Form::Text:
        code = set_(&cell_, id, value.c_str(), port, kTypeString);
        break;
      case Form::Int64:
      case Form::UInt64: {
        const bool isSigned = form == Form::Int64;
        if (!readInteger(value, isSigned ? kI64 : 0, isSigned ? kI64 - 1 : UINT64_MAX, &bits))
          return refuse(value, isSigned ? "a signed 64-bit integer" : "an unsigned 64-bit integer");
        code = set_(&cell_, id, &bits, port, isSigned ? kTypeInt64 : kTypeUInt64);
        break;
      }
      default: {
        // The range of the parameter's own type: unsigned nodes take 0 ..
        // 4294967295, signed ones and enumerations the signed 32-bit range,
        // and a parameter without a node either.
        uint64_t lowest = kI32, highest = kU32;
        const char* what = "a 32-bit integer";
        if (form == Form::UInt32) {
          lowest = 0;
          what = "an unsigned 32-bit integer";
        } else if (form == Form::Int32) {
          highest = kI32 - 1;
          what = "a signed 32-bit integer";
        }
        if (!readInteger(value, lowest, highest, &bits)) return refuse(value, what);
        const uint32_t narrow = static_cast<uint32_t>(bits);
        code = set_(&cell_, id, &narrow, port, kTypeInt32);
        break;
      }
    }
    return report(code, name + " set to " + value);
  }

  bool help(const std::string& name, int port) {
    // The name, shorter than a line, leaves its terminating zero in the room.
    std::vector<char> buf(kTextRoom, 0);
    std::memcpy(buf.data(), name.data(), name.size());
    const int code = get_(&cell_, kHelpTextId, buf.data(), port, kTypeString);
    return report(code, std::string(buf.data(), strnlen(buf.data(), buf.size())));
  }

  // The plug-in opens the file itself, and refuses at once what is not a
  // regular file.
  bool load(const std::string& path) {
    return report(load_(&cell_, path.c_str()), "loaded " + path);
  }

  bool xml(int port, int lines) {
    size_t length = 0;
    int code = getXml_(&cell_, port, nullptr, &length);
    if (code < 0) return report(code, "");
    std::vector<char> doc(length + 1, 0);
    code = getXml_(&cell_, port, doc.data(), &length);
    if (code < 0) return report(code, "");
    const std::string text(doc.data(), strnlen(doc.data(), doc.size()));
    if (lines < 0) {
      answer(text);  // the document alone
      return true;
    }
    std::string shown;
    size_t start = 0;
    for (int n = 0; n < lines && start < text.size(); ++n) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      shown += "  " + text.substr(start, end - start) + "\n";
      start = end + 1;
    }
    answer(shown + "  (" + std::to_string(text.size()) + " bytes)\n");
    return true;
  }

  bool info() {
    static const struct {
      int query;
      const char* what;
    } texts[] = {{4176, "applet"}, {4192, "version"}, {4208, "build"}, {4112, "category"},
                 {4128, "properties"}, {4096, "description"}};
    for (const auto& t : texts) {
      const char* text = nullptr;
      const int code = info_(t.query, 0, 0, nullptr, &text);
      if (code == 0 && text != nullptr) {
        char head[32];
        std::snprintf(head, sizeof head, "  %-12s ", t.what);
        answer(head + std::string(text) + "\n");
      }
    }
    return true;
  }

  void* cell_;
  int ports_;
  std::string applet_;
  std::map<int, int> kinds_;
  std::vector<std::map<std::string, int>> treeIds_;  // per port: DQEA_ name to identifier
  FreeGrabber freeGrabber_;
  GetNr getNr_;
  GetName getName_;
  GetIdByName getIdByName_;
  SetWithType set_;
  GetWithType get_;
  GetInfo getInfo_;
  GetXml getXml_;
  Config save_;
  Config load_;
  Info info_;
};

const char kUsage[] =
    "usage: qxhost [OPTION...] APPLET [SCRIPT | -c COMMAND... | -]\n"
    "  APPLET is a plug-in name (alder) or a path to a .so file.  Commands come\n"
    "  from the SCRIPT file, from the -c arguments (one command each), or from\n"
    "  standard input (- or nothing).\n"
    "options:\n"
    "  --plugin-dir DIR  find plug-ins by name in DIR\n"
    "  --slave           start the applet with the slave flag\n"
    "  --keep-going      exit 0 even when a command failed\n"
    "  --strict          exit 1 when a command failed (the default)\n"
    "  -h, --help        show this text\n"
    "commands:\n"
    "  list [PORT]  get NAME [PORT]  set NAME VALUE [PORT]  help NAME [PORT]\n"
    "  save FILE  load FILE  xml PORT [LINES]  info  # comment\n"
    "  A word in quotes ('a b' or \"a b\") is one word; \"\" is the empty text.\n"
    "  A line starting with - may fail in any way without failing the run.\n"
    "output:\n"
    "  Standard output: what the commands answer (xml PORT: the document alone).\n"
    "  Standard error: the start-up line, each command as it runs, errors.\n"
    "exit status:\n"
    "  0 every command succeeded; 1 a command failed, the applet did not start\n"
    "  or standard output could not be written; 2 a wrong command line, a\n"
    "  plug-in that cannot be loaded, a script that is not a readable\n"
    "  regular file, standard input that cannot be read, or a line (a\n"
    "  -c command too) longer than 65536 bytes.\n";

static_assert(kMaxLineLength == 65536, "the usage text names the longest line");

int usage() {
  tell(kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // A write beyond the file-size limit fails with EFBIG instead of ending the
  // process: a save then answers its error and removes what it began.
  std::signal(SIGXFSZ, SIG_IGN);
  std::string pluginDir = QX_DEFAULT_PLUGIN_DIR;
  int slave = 0;
  bool keepGoing = false;
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] != '\0'; ++i) {
    if (std::strcmp(argv[i], "--plugin-dir") == 0 && i + 1 < argc) {
      pluginDir = argv[++i];
    } else if (std::strcmp(argv[i], "--slave") == 0) {
      slave = 1;
    } else if (std::strcmp(argv[i], "--keep-going") == 0) {
      keepGoing = true;
    } else if (std::strcmp(argv[i], "--strict") == 0) {
      keepGoing = false;
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      answer(kUsage);
      return outputLost ? 1 : 0;
    } else {
      return usage();
    }
  }
  if (i >= argc) return usage();
  std::string applet = argv[i++];
  std::string path = applet.find('/') != std::string::npos ? applet : pluginDir + "/" + applet + ".so";

  // The script is opened before the plug-in starts: a script that cannot be
  // read changes nothing.  It must be a regular file (a folder opens, but
  // holds no lines).
  std::ifstream script;
  std::string scriptName;
  const bool fromArgs = i < argc && std::strcmp(argv[i], "-c") == 0;
  const bool fromScript = i < argc && !fromArgs && std::strcmp(argv[i], "-") != 0;
  if (fromArgs) {
    for (int n = i + 1; n < argc; ++n) {
      if (std::strlen(argv[n]) > kMaxLineLength) {
        tell("qxhost: command " + std::to_string(n - i) + " is longer than " +
             std::to_string(kMaxLineLength) + " bytes\n");
        return 2;
      }
    }
  } else if (fromScript) {
    if (i + 1 < argc) return usage();
    scriptName = argv[i];
    struct stat st {};
    const char* why = nullptr;
    if (stat(argv[i], &st) != 0) {
      why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
      why = "not a regular file";
    } else {
      errno = 0;
      script.open(argv[i]);
      if (!script) why = errno != 0 ? std::strerror(errno) : "cannot be opened";
    }
    if (why != nullptr) {
      tell("qxhost: cannot read " + scriptName + ": " + why + "\n");
      return 2;
    }
  } else if (!fromArgs) {
    if (i + 1 < argc) return usage();
    // Standard input too must be something to read lines from.
    scriptName = "standard input";
    struct stat st {};
    const char* why = nullptr;
    if (fstat(STDIN_FILENO, &st) != 0)
      why = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
      why = std::strerror(EISDIR);
    if (why != nullptr) {
      tell("qxhost: cannot read standard input: " + std::string(why) + "\n");
      return 2;
    }
  }

  void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    tell("qxhost: cannot load " + path + ": " + dlerror() + "\n");
    return 2;
  }
  auto stdEntry = symbol<StdEntry>(lib, "Std_entry");
  auto info = symbol<Info>(lib, "Info");

  static int board;  // the simulated board is addressed by any unique handle
  int error = 0;
  void* object = stdEntry(&board, &error, slave);
  if (object == nullptr) {
    tell("Std_entry failed: error " + std::to_string(error) + ": " + meaning(error) + "\n");
    return 1;
  }
  int ports = 0;
  while (ports < 4 && info(4624, static_cast<uint32_t>(ports), 0, nullptr, nullptr) == 1) ++ports;
  if (ports == 0) ports = 1;
  tell("started " + applet + " (" + std::to_string(ports) + " camera port" + (ports == 1 ? "" : "s") +
       ")\n");

  bool ok = true;
  bool readFailed = false;
  size_t tooLong = 0;  // the number of a line that is too long
  {
    Host host(lib, object, ports, applet);
    if (fromArgs) {
      for (++i; i < argc; ++i) ok = host.run(argv[i]) && ok;
    } else {
      std::istream& in = fromScript ? static_cast<std::istream&>(script) : std::cin;
      std::string line;
      for (size_t number = 1;; ++number) {
        const LineRead read = readLine(in, &line);
        if (read == LineRead::TooLong) tooLong = number;
        if (read != LineRead::Line) break;
        ok = host.run(line) && ok;
      }
      // The end of the lines, or a read that failed (standard input tells
      // its errors through the C stream it shares).
      readFailed = in.bad() || (!fromScript && std::ferror(stdin) != 0);
    }
  }
  dlclose(lib);
  errno = 0;
  checkOutput(std::fflush(stdout) == 0 && !std::ferror(stdout));
  if (tooLong != 0) {
    tell("qxhost: cannot read " + scriptName + ": line " + std::to_string(tooLong) +
         " is longer than " + std::to_string(kMaxLineLength) + " bytes\n");
    return 2;
  }
  if (readFailed) {
    tell("qxhost: cannot read " + scriptName + ": reading failed\n");
    return 2;
  }
  if (outputLost) return 1;
  return ok || keepGoing ? 0 : 1;
}
