// What the robustness tests learn about a plug-in through its exports alone,
// so that every applet of the family gets the same cases without a line of
// applet-specific test code: its parameters (from the name and identifier
// lookups and the description tree), a value each writable parameter accepts,
// and the board writes its setter makes (from the simulated board's log).
#ifndef QX_TESTS_ROBUST_SUPPORT_H
#define QX_TESTS_ROBUST_SUPPORT_H

#include <cstdint>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "boardsim.h"

namespace robust {

// The board handle every test passes to Std_entry (and a second one).
void* boardA();
void* boardB();

// A value as a set reads it: 32-bit integer or double (the forms the exports
// move without a caller-owned buffer).
struct Value {
  bool isDouble = false;
  int64_t i = 0;
  double d = 0.0;
  bool operator==(const Value& o) const {
    return isDouble == o.isDouble && (isDouble ? d == o.d : i == o.i);
  }
  bool operator!=(const Value& o) const { return !(*this == o); }
  std::string text() const;
};

// One board write a set made, as the failure injection can name it.
struct Target {
  boardsim::Op op = boardsim::Op::DesignSet;  // DesignSet, RegisterWrite or HostSet
  std::string path;                           // DesignSet
  uint32_t address = 0;                       // RegisterWrite
  int hostId = 0;                             // HostSet
  bool operator==(const Target& o) const {
    return op == o.op && path == o.path && address == o.address && hostId == o.hostId;
  }
  std::string text() const;
  // Makes the next write of this target answer `code` (once).
  void inject(int code) const;
};

// A writable parameter of one port with a value that differs from its
// default and that a fresh object accepts, and the writes that set makes.
struct SettableParameter {
  std::string name;
  int id = 0;
  int port = 0;
  Value before;  // the default a fresh object answers
  Value after;   // accepted by the set
  Value afterRead;  // what the getter answers after it (the hardware's resolution)
  std::vector<Target> writes;  // distinct targets, first write order
  std::string savedBefore;     // configuration saved by the fresh object
  std::string savedAfter;      // ... and after the accepted set
};

// Starts an object of the plug-in (board A unless given).  Null on failure.
void** startObject(const frametest::Exports& x, void* board = nullptr, int slave = 0,
                   int* error = nullptr);
void freeObject(const frametest::Exports& x, void** cell);

// Reads a parameter in the given form; false when the get fails.
bool getValue(const frametest::Exports& x, void** cell, int id, int port, bool asDouble,
              Value* out);
int setValue(const frametest::Exports& x, void** cell, int id, int port, const Value& v);

// Walks the parameters of the plug-in: every standard parameter of every
// port that its description tree lists as an integer, enumeration or double
// node with read-and-write access.  For each, a fresh object is started and
// candidate values are tried (other enumeration entries, neighbours, limits)
// until one is accepted; its board writes are recorded.  Parameters that
// accept no candidate in a fresh object, or whose accepted set writes
// nothing, are left out.
// `onlyPort` >= 0 limits the walk to that port; a non-empty `onlyNames` to
// those parameters; the walk ends after `maxCount` parameters were found.
// Without `requireWrites`, parameters whose set writes nothing are kept too.
std::vector<SettableParameter> discoverSettableParameters(
    const frametest::Exports& x, int onlyPort = -1,
    const std::vector<std::string>& onlyNames = {}, size_t maxCount = SIZE_MAX,
    bool requireWrites = true);

// The plug-in's base file name ("alder" for ".../alder.so").
std::string pluginName(const std::string& path);

// A copy of a plug-in file whose library run path is emptied, so that the
// plug-in finds only what the process's library path and the already loaded
// libraries give it.  Answers false when the file is not an ELF shared object
// of this machine or has no run path to empty.
bool copyWithoutRunPath(const std::string& from, const std::string& to, std::string* error);

// Text of a configuration file with one parameter's lines (in every section).
std::vector<std::string> configLines(const std::string& text, const std::string& name);

// Lines of `text` (by position) that equal neither the line at the same
// position of `a` nor that of `b`; a different line count is reported as such.
std::vector<std::string> linesOutside(const std::string& text, const std::string& a,
                                      const std::string& b);

// Saves the object's configuration to a file in `dir` and answers its text
// ("" when the save fails).
std::string saveConfigText(const frametest::Exports& x, void** cell, const std::string& path);

}  // namespace robust

#endif
