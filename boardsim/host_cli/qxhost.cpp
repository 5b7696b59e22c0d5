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
//   xml PORT [LINES]         the GenICam XML of a port (first LINES lines)
//   info                     what the plug-in says about itself
//   # ...                    a comment
//
// Errors print the code and its meaning.  With --strict the exit status is 1
// when any command failed; otherwise only a plug-in that cannot be loaded or
// started fails the run.
#include <dlfcn.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <locale>
#include <map>
#include <sstream>
#include <string>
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
using LastError = int (*)(void**);
using Info = int (*)(int, uint32_t, uint32_t, void*, void*);

constexpr int kTypeInt = 2;
constexpr int kTypeDouble = 5;
constexpr int kTypeString = 6;
constexpr int kHelpTextId = 24114;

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

// Numbers are read strictly: the whole word must be the number ("2048px" is
// not 2048), it must fit the type (no wrap-around of "4294968320"), and the
// decimal separator is the point whatever the locale ("2,5" is refused).
// Integers are decimal, or hexadecimal after "0x".
bool readInteger(const std::string& text, int64_t low, int64_t high, int64_t* out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return false;
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    if (magnitude > (uint64_t{1} << 40)) return false;  // far beyond any 32-bit value
  }
  const int64_t value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  if (value < low || value > high) return false;
  *out = value;
  return true;
}

bool readDouble(const std::string& text, double* out) {
  if (text.empty()) return false;
  // Only the characters of a number in the C form: no comma, no locale.
  for (char c : text)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-')) return false;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double d = 0;
  in >> d;
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) {
    // nan and inf, which the stream does not read, are passed on as such.
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "nan") d = std::numeric_limits<double>::quiet_NaN();
    else if (lower == "inf" || lower == "+inf") d = std::numeric_limits<double>::infinity();
    else if (lower == "-inf") d = -std::numeric_limits<double>::infinity();
    else return false;
  }
  *out = d;
  return true;
}

template <typename F>
F symbol(void* lib, const char* name) {
  void* p = dlsym(lib, name);
  if (p == nullptr) {
    std::fprintf(stderr, "qxhost: the plug-in does not export %s\n", name);
    std::exit(2);
  }
  return reinterpret_cast<F>(p);
}

class Host {
 public:
  Host(void* lib, void* object, int ports) : cell_(object), ports_(ports) {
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
    for (int port = 0; port < ports_; ++port) collectKinds(getInfo_(&cell_, port));
  }
  ~Host() {
    if (cell_ != nullptr) freeGrabber_(&cell_);
  }

  bool run(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    if (!(in >> cmd) || cmd[0] == '#') return true;
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    std::cout << "> " << line << "\n";
    int port = 0, lines = -1;
    if (cmd == "list") return portArg(args, 0, &port) && list(port);
    if (cmd == "get" && !args.empty()) return portArg(args, 1, &port) && get(args[0], port);
    if (cmd == "set" && args.size() >= 2) return portArg(args, 2, &port) && set(args[0], args[1], port);
    if (cmd == "help" && !args.empty()) return portArg(args, 1, &port) && help(args[0], port);
    if (cmd == "save" && args.size() == 1) return report(save_(&cell_, args[0].c_str()), "saved " + args[0]);
    if (cmd == "load" && args.size() == 1) return report(load_(&cell_, args[0].c_str()), "loaded " + args[0]);
    if (cmd == "xml" && !args.empty()) {
      if (!countArg(args, 0, "port", &port)) return false;
      if (args.size() > 1 && !countArg(args, 1, "line count", &lines)) return false;
      return xml(port, lines);
    }
    if (cmd == "info") return info();
    std::cout << "unknown command or missing arguments: " << line << "\n";
    return false;
  }

 private:
  static bool refuse(const std::string& text, const char* what) {
    std::cout << "  refused: \"" << text << "\" is not " << what << "\n";
    return false;
  }
  // A count-like argument (port, number of lines): a non-negative int.
  static bool countArg(const std::vector<std::string>& args, size_t i, const char* what, int* out) {
    int64_t v = 0;
    if (!readInteger(args[i], 0, std::numeric_limits<int32_t>::max(), &v))
      return refuse(args[i], (std::string("a ") + what).c_str());
    *out = static_cast<int>(v);
    return true;
  }
  static bool portArg(const std::vector<std::string>& args, size_t i, int* port) {
    *port = 0;
    return args.size() <= i || countArg(args, i, "port", port);
  }

  void collectKinds(ParameterInfoNode* node) {
    for (; node != nullptr; node = node->nextRoot) walk(node);
  }
  void walk(ParameterInfoNode* node) {
    if (node->kind == PI_CATEGORY) {
      for (int i = 0; i < node->data.category.childCount; ++i) walk(node->data.category.children[i]);
      return;
    }
    kinds_[node->id] = node->kind;
  }

  int typeOf(int id) const {
    auto it = kinds_.find(id);
    if (it == kinds_.end()) return kTypeInt;
    if (it->second == PI_DOUBLE) return kTypeDouble;
    if (it->second == PI_STRING) return kTypeString;
    return kTypeInt;
  }

  bool report(int code, const std::string& ok) {
    if (code < 0) {
      std::cout << "  error " << code << ": " << meaning(code) << "\n";
      return false;
    }
    std::cout << "  " << ok << "\n";
    return true;
  }

  bool valueOf(int id, int port, std::string& text, int& code) {
    int type = typeOf(id);
    if (type == kTypeDouble) {
      double d = 0;
      code = get_(&cell_, id, &d, port, type);
      std::ostringstream s;
      s << d;
      text = s.str();
    } else if (type == kTypeString) {
      std::vector<char> buf(4096, 0);
      code = get_(&cell_, id, buf.data(), port, type);
      text = "\"" + std::string(buf.data()) + "\"";
    } else {
      int64_t v = 0;
      code = get_(&cell_, id, &v, port, type);
      text = std::to_string(static_cast<int32_t>(v));
    }
    return code >= 0;
  }

  bool list(int port) {
    int n = getNr_(&cell_);
    for (int i = 0; i < n; ++i) {
      const char* name = getName_(&cell_, i);
      if (name == nullptr) continue;
      int id = getIdByName_(&cell_, name);
      std::string text;
      int code = 0;
      if (id < 0 || (kinds_.count(id) && kinds_[id] >= PI_INT_ARRAY && kinds_[id] <= PI_DOUBLE_ARRAY)) {
        std::printf("  %-48s %8d  (table)\n", name, id);
      } else if (valueOf(id, port, text, code)) {
        std::printf("  %-48s %8d  %s\n", name, id, text.c_str());
      } else {
        std::printf("  %-48s %8d  (error %d)\n", name, id, code);
      }
    }
    return true;
  }

  bool get(const std::string& name, int port) {
    int id = getIdByName_(&cell_, name.c_str());
    if (id < 0) return report(id, "");
    std::string text;
    int code = 0;
    if (!valueOf(id, port, text, code)) return report(code, "");
    std::cout << "  " << name << " = " << text << "\n";
    return true;
  }

  bool set(const std::string& name, const std::string& value, int port) {
    int id = getIdByName_(&cell_, name.c_str());
    if (id < 0) return report(id, "");
    int type = typeOf(id);
    int code;
    if (type == kTypeDouble) {
      double d = 0;
      if (!readDouble(value, &d)) return refuse(value, "a number (with a decimal point)");
      code = set_(&cell_, id, &d, port, type);
    } else if (type == kTypeString) {
      code = set_(&cell_, id, value.c_str(), port, type);
    } else {
      // The range of the parameter's own type: unsigned nodes take 0 ..
      // 4294967295, signed ones and enumerations the signed 32-bit range, and
      // a parameter without a node either.
      int64_t low = std::numeric_limits<int32_t>::min(), high = std::numeric_limits<uint32_t>::max();
      const char* what = "a 32-bit integer";
      auto kind = kinds_.find(id);
      if (kind != kinds_.end() && kind->second == PI_INT) {
        low = 0;
        what = "an unsigned 32-bit integer";
      } else if (kind != kinds_.end() && (kind->second == PI_SIGNED_INT || kind->second == PI_ENUM)) {
        high = std::numeric_limits<int32_t>::max();
        what = "a signed 32-bit integer";
      }
      int64_t wide = 0;
      if (!readInteger(value, low, high, &wide)) return refuse(value, what);
      const uint32_t bits = static_cast<uint32_t>(wide);
      code = set_(&cell_, id, &bits, port, type);
    }
    return report(code, name + " set to " + value);
  }

  bool help(const std::string& name, int port) {
    std::vector<char> buf(1024, 0);
    std::strncpy(buf.data(), name.c_str(), buf.size() - 1);
    int code = get_(&cell_, kHelpTextId, buf.data(), port, kTypeString);
    return report(code, std::string(buf.data()));
  }

  bool xml(int port, int lines) {
    size_t length = 0;
    int code = getXml_(&cell_, port, nullptr, &length);
    if (code < 0) return report(code, "");
    std::vector<char> doc(length, 0);
    code = getXml_(&cell_, port, doc.data(), &length);
    if (code < 0) return report(code, "");
    std::istringstream in(doc.data());
    std::string line;
    int shown = 0;
    while (std::getline(in, line) && (lines < 0 || shown < lines)) {
      std::cout << "  " << line << "\n";
      ++shown;
    }
    std::cout << "  (" << length - 1 << " bytes)\n";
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
      int code = info_(t.query, 0, 0, nullptr, &text);
      if (code == 0 && text != nullptr) std::printf("  %-12s %s\n", t.what, text);
    }
    return true;
  }

  void* cell_;
  int ports_;
  std::map<int, int> kinds_;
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

int usage() {
  std::fprintf(stderr,
               "usage: qxhost [--plugin-dir DIR] [--slave] [--strict] APPLET [SCRIPT | -c COMMAND... | -]\n"
               "  APPLET is a plug-in name (alder) or a path to a .so file.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string pluginDir = QX_DEFAULT_PLUGIN_DIR;
  int slave = 0;
  bool strict = false;
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
    if (std::strcmp(argv[i], "--plugin-dir") == 0 && i + 1 < argc) {
      pluginDir = argv[++i];
    } else if (std::strcmp(argv[i], "--slave") == 0) {
      slave = 1;
    } else if (std::strcmp(argv[i], "--strict") == 0) {
      strict = true;
    } else {
      return usage();
    }
  }
  if (i >= argc) return usage();
  std::string applet = argv[i++];
  std::string path = applet.find('/') != std::string::npos ? applet : pluginDir + "/" + applet + ".so";

  void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    std::fprintf(stderr, "qxhost: cannot load %s: %s\n", path.c_str(), dlerror());
    return 2;
  }
  auto stdEntry = symbol<StdEntry>(lib, "Std_entry");
  auto info = symbol<Info>(lib, "Info");

  static int board;  // the simulated board is addressed by any unique handle
  int error = 0;
  void* object = stdEntry(&board, &error, slave);
  if (object == nullptr) {
    std::printf("Std_entry failed: error %d: %s\n", error, meaning(error));
    return 1;
  }
  int ports = 0;
  while (ports < 4 && info(4624, static_cast<uint32_t>(ports), 0, nullptr, nullptr) == 1) ++ports;
  if (ports == 0) ports = 1;
  std::printf("started %s (%d camera port%s)\n", applet.c_str(), ports, ports == 1 ? "" : "s");

  bool ok = true;
  {
    Host host(lib, object, ports);
    if (i < argc && std::strcmp(argv[i], "-c") == 0) {
      for (++i; i < argc; ++i) ok = host.run(argv[i]) && ok;
    } else if (i < argc && std::strcmp(argv[i], "-") != 0) {
      std::ifstream script(argv[i]);
      if (!script) {
        std::fprintf(stderr, "qxhost: cannot read %s\n", argv[i]);
        return 2;
      }
      for (std::string line; std::getline(script, line);) ok = host.run(line) && ok;
    } else {
      for (std::string line; std::getline(std::cin, line);) ok = host.run(line) && ok;
    }
  }
  dlclose(lib);
  return ok || !strict ? 0 : 1;
}
