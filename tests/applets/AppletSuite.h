// The checks every applet passes, written once and run for each applet: a
// value-parameterised fixture over an AppletRecord, the record of what one
// applet offers (its tables, as the applet's own definition collects them:
// the test binary links the applet's objects) and what a test may expect of
// it (counts, identifiers, values, texts).
//
// Each applet's test binary defines its record and instantiates the suites
// with QX_INSTANTIATE_APPLET_SUITES.
#ifndef QX_TESTS_APPLETS_APPLET_SUITE_H
#define QX_TESTS_APPLETS_APPLET_SUITE_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppletTestSupport.h"
#include "FrameTestSupport.h"
#include "design/Design.h"
#include "frame/AppletDefinition.h"
#include "frame/engine/AppletTables.h"
#include "frame/engine/ConfigList.h"
#include "frame/engine/Defaults.h"
#include "frame/engine/DescriptionTable.h"
#include "frame/engine/Info.h"
#include "frame/engine/ParameterTable.h"

namespace applettest {

// A value to set first (state a case needs).
struct Pre {
  int id;
  double value;
};

// One settable numeric parameter: a value it takes, a value it refuses with
// the code given.
struct NumericCase {
  int id;
  double good;
  double bad;
  int badCode;
  std::vector<Pre> pre;
};

struct IdValue {
  int id;
  double value;
};

struct NamedId {
  const char* name;
  int id;  // or the code the look-up answers
};

struct IndexedName {
  int index;
  const char* name;
};

// A help-text query and its answer ("<code>" when refused).
struct HelpCase {
  const char* name;
  int port;
  const char* text;
};

struct InfoQuery {
  int query;
  uint32_t index, sub;
  int result;
};

struct InfoText {
  int query;
  const char* text;
};

// A value set on one port, saved, loaded into a fresh object and read back
// from `readPort`.
struct Setting {
  int id;
  int port;
  double value;
  bool isDouble;
  int readPort;
};

// A design value expected after a load: the last write of a path through a
// port, a scalar (element < 0) or one element of an array.
struct DesignValue {
  std::string path;
  int dma;
  int element;
  double value;
  bool real;
};

// Gray shading with one byte plane per shading buffer: offsets through
// buffer 0 (255 marks a dead pixel), gains with six fraction bits through
// buffer 1.
struct BytePlaneShading {
  int planeSize = 0;        // planes of planeSize x planeSize; 0: not this form
  int offsetLevelBits = 8;  // offsets are levels of this many bits
  double normalisationMax = 255;
  uint32_t thresholdMax = 255;  // largest dead-pixel threshold
};

// A node the conformance checks take as it is, for a reason its description
// cannot carry.
enum class Unlike {
  // Values inside its limits may be refused with the range code (values
  // beyond them must still be refused).
  OfferedValues,
  // A set of it writes none of the frame-buffer banks.
  Banks,
  // Its setter's range differs a little from its limits: the values it
  // answers may lie outside them and values just beyond them may be taken;
  // values a whole range beyond them must still be refused.
  Limits,
};
struct ConformanceException {
  int id;
  Unlike unlike;
  const char* why;
};
// The exceptions every applet with the node shares.
std::vector<ConformanceException> sharedConformanceExceptions();

// One set of a region sequence and the code it answers (0: taken).
struct RegionStep {
  int id;
  int32_t value;
  int code;
};
// A parameter's description maximum on the port the sequence ran on.
struct NodeMaximum {
  int id;
  int64_t max;
};
// Sets on a fresh applet object, on each camera port in turn (or on `port`
// only): a value taken reads back, a refused one leaves the old value;
// afterwards the port's description shows `maxima`, and the other ports keep
// their limits.
struct RegionSequence {
  std::string what;
  std::vector<RegionStep> steps;
  std::vector<NodeMaximum> maxima = {};
  int port = -1;
};

// A design write: the path below the port's process
// ("Buffer_0_DRAM_A_0_XLength" for "Device1_Process<port>_Buffer_0_...") and
// the integer value.
struct DesignWrite {
  std::string path;
  uint64_t value;
};
// A set on a fresh applet object after `pre`, on each camera port: the code
// it answers, every design write it makes, in order, each a 32-bit value
// through the port's DMA index (none when refused), and the description
// maxima afterwards.  Each write of a set that is taken then fails in turn:
// the set answers the board's code, the value and the description stay, and
// no later write is made but the Bayer pattern's own restore.
struct WriteCase {
  std::vector<Pre> pre;
  int id;
  int32_t value;
  int code;
  std::vector<DesignWrite> writes;
  std::vector<NodeMaximum> maxima = {};
};
// A design write (path below the port's process) that fails during a set of
// `value`, on each camera port: the set answers the board's code, the value,
// the description's limits and access flags stay.
struct FailingWrite {
  std::string path;
  int id;
  int32_t value;
};
// The writes of one window field ("XLength", "YOffset", ...) to frame-buffer
// banks 0 to banks - 1, in that order.
std::vector<DesignWrite> bankWrites(int banks, const std::string& field, uint64_t value);
// The shading window field of every shading buffer, each confirmed with its
// UpdateROI ("Shading_ShadingBuffer_<n>_<field>"; "Shading_ShadingBuffer_<field>"
// for a single buffer).
std::vector<DesignWrite> shadingWindowWrites(int buffers, const std::string& field, uint64_t value);
// The Bayer pattern code written to both Bayer stages.
std::vector<DesignWrite> bayerWrites(uint64_t code);
// The writes of several steps, one after the other.
std::vector<DesignWrite> joinWrites(std::initializer_list<std::vector<DesignWrite>> parts);

struct AppletRecord {
  std::string name;        // "alder": names the plug-in, its image and its files
  std::string pluginPath;  // the plug-in file
  int ports = 2;           // camera ports; a port past the last is refused
  bool shading = true;     // the applet has shading correction
  BytePlaneShading bytePlanes;  // its form when it keeps byte planes

  // The applet's own tables, collected for its profile.
  const qx::AppletTables& tables() const;
  qx::TableRef<qx::ParameterDef> parameters() const { return tables().parameters; }
  qx::TableRef<qx::HelpTextDef> helpTexts() const { return tables().helpTexts; }
  qx::TableRef<qx::DesignPath> designPaths() const { return tables().designPaths; }
  qx::TableRef<qx::DefaultStep> defaults() const { return tables().defaults; }
  qx::TableRef<qx::DescriptionRow> description() const { return tables().description; }
  qx::TableRef<qx::ConfigKey> configKeys() const { return tables().configKeys; }
  const qx::InfoTable& info() const { return *tables().info; }

  // Parameter dispatch.
  std::vector<NumericCase> numericCases;  // one per settable numeric parameter
  std::vector<int> pointerIds;            // settable parameters taking a pointer
  int registryCount;                      // Fg_getNrOfParameter
  int settableCount;
  int readOnlyCount;                      // with the help-text query
  int hostCount;                          // parameters the host answers
  std::vector<IndexedName> namesAt;
  std::vector<NamedId> idsByName;
  std::vector<int> foreignIds;  // identifiers of other applets
  int pixelDepth;

  // Help texts.
  std::vector<HelpCase> helpCases;
  int emptyHelpTexts, ownNameHelpTexts, writtenHelpTexts;
  std::vector<std::string> writtenWithoutFullStop;

  // LUT entries {value, index}: one identifier and design table per channel.
  std::vector<int> lutIds;
  std::vector<std::string> lutTables;
  uint32_t lutEntries;
  uint32_t lutMaxValue = 0;  // largest entry value (0: lutEntries - 1)

  // Start-up.
  size_t designPathCount;
  // Design look-ups the start-up makes after the table's paths (names its own
  // start-up steps resolve when they run).
  size_t designLookupsAfterPaths = 0;
  std::vector<IndexedName> designPathsAsked;  // look-up order of selected paths
  uint64_t stateGain;  // the default gain the parameter states write first,
  int stateGainType;   // as a value of this type
  std::vector<IdValue> startValues;
  double startNormalisation;
  std::vector<int> startReadOnly;  // described read-only after start-up
  std::vector<int> slaveReadOnly;  // described read-only in a slave
  IdValue slaveValue;              // answered by a slave from its constructor
  std::vector<int> readBackFromDesign;  // getters that answer the design's value
  std::vector<IdValue> defaultTolerance;  // where the design quantises a default

  // Info.
  std::vector<InfoQuery> infoQueries;
  std::vector<InfoText> infoTexts;
  std::vector<NamedId> constants;
  size_t constantCount;

  // Configuration files.
  size_t portAKeys, portBKeys;
  std::vector<IndexedName> keysAt;
  std::vector<std::string> savedLines;
  std::vector<Setting> settings;
  std::vector<DesignValue> loadedDesign;

  // Description trees.
  std::vector<std::string> roots;
  size_t categoryCount;
  size_t nodeCount;
  std::vector<int> withoutNode;  // registry parameters that the tree leaves out

  // The description trees against the setters (ConformanceSuite) and the
  // region's golden values (RegionSuite).
  // Frame-buffer banks every region value is written to: the profile's
  // frameBufferBanks, or 0 where a region stage before the frame buffer cuts
  // the region (-1: not stated, a fault of the record).
  int frameBufferBanks = -1;
  std::vector<ConformanceException> conformanceExceptions = sharedConformanceExceptions();
  std::vector<RegionSequence> regionSequences;
  std::vector<WriteCase> writeCases;
  std::vector<FailingWrite> failingWrites;

  // Configuration loads with one failing board call (ConfigAfterFailureSuite):
  // of the calls the load makes to the port's trigger system, every how
  // many-th is failed in turn.  The code is the applets' shared runtime, so
  // every call is failed on one applet of each shape (two cameras; one
  // camera with eight outputs) and a share of them on the others.
  int failingCallStride = 5;

  // GenICam documents.
  std::vector<std::string> features;
  int64_t widthMin, widthInc;
  std::vector<NamedId> featureMaxima;  // integer features and their maximum
};

// Cases of the parameters every applet has in the same form, followed by
// `own`, the cases of the parameters in a form of the applet's own.  A case of
// `own` replaces the common case of the same parameter (other limits); the
// shading cases are left out for an applet without shading.
std::vector<NumericCase> withCommonCases(const std::vector<NumericCase>& own,
                                         bool shading = true);
// The same, keeping of the common cases only those of parameters the table
// offers settable and `own` does not name (an applet's own form wins).
std::vector<NumericCase> withCommonCases(const std::vector<NumericCase>& own,
                                         qx::TableRef<qx::ParameterDef> table);
// The trigger getters that answer what the design holds: the debounce time
// and each pulse generator's delay and width.
std::vector<int> triggerReadBackIds();

// The record's tables as the engine collects them: each configuration and
// default row with its parameter row, and the faults (empty when all resolve).
inline const qx::AppletTables& collectedTables(const AppletRecord& record) { return record.tables(); }

// The section line of a port in a configuration file ("[Port A]").
std::string sectionOf(int port);
// The key lines of one port's section of a saved file, in the file's order:
// key and value (its ';' taken off).
std::vector<std::pair<std::string, std::string>> sectionLines(const std::string& text, int port);

// Key lines of a port's section and the values an edit gives them.
using KeyEdits = std::vector<std::pair<const char*, const char*>>;
// Replaces the key lines `edits` of a port's section of the file at `path`;
// a key that is not there fails the test.
void editConfigFile(const std::string& path, int port, const KeyEdits& edits);

// What an applet object holds: every value of the configuration file's keys,
// the last value of every design path, register and host parameter written,
// and the limits and access of every description node.
struct Held {
  int loadResult = 0;  // what the load that led there answered (0 without one)
  // "[Port A] FG_WIDTH=1024" lines: every value of the file's keys as the
  // getters answer it (a double in the shortest text that reads back as the
  // same value), or "error <code>" for a getter that fails.
  std::string file;
  // By design path, "register <address>" (the value the register holds),
  // "register <address> written" (the value last written to it) and
  // "host <id>@<dma>".
  std::map<std::string, boardsim::Value> hardware;
  // By "<port> <node name>": access, limits and step.
  std::map<std::string, std::string> limits;

  // The value of a key in a port's section ("" when missing).
  std::string value(int port, const std::string& key) const;
};

// A board value for a message (tables by their size and a digest of their
// elements).
std::string describe(const boardsim::Value& v);

// What the object in `cell` holds now.  Every design path the applet resolves
// is read as it stands (coefficient file names, which differ from upload to
// upload, are left out); the registers and host parameters are those the
// board logged since its log was last cleared.
Held holding(const frametest::Exports& x, void** cell, const AppletRecord& applet);

// The design values of `h`, with each trigger line (camera-control line or
// trigger output) of a stopped port (trigger state not Active) told by its
// level rather than by its source register: its invert flag stays, and its
// source reads 4 where it is the input bypass (which passes the trigger
// input on while stopped) and 5 for any other (a pulse-form generator idles
// low while stopped, like the constant level).  The source register of such a
// line depends on whether its select was set before the stop (the switch-off
// wrote the constant level) or after it (the select's own source); the level
// does not.
std::map<std::string, boardsim::Value> linesByLevelWhereStopped(const Held& h);

// What a fresh object of the applet holds after loading `file` (the board's
// log cleared before it starts), with the load's answer.
Held loadedFresh(const frametest::Exports& x, const AppletRecord& applet, const std::string& file);

// The differences between two objects' holdings (load results, the file's
// values, design values, registers and host parameters, limits and access),
// one line each, leaving out the trigger system's action pulses; with
// `byLevel`, the trigger lines of stopped ports by their levels
// (linesByLevelWhereStopped).
std::string heldDifferences(const Held& a, const Held& b, bool byLevel = false);

// One set that AppletSuite::setInFileOrder made, and what it answered
// (kNoNumber: a value no set can give, which it left out).
struct SetAnswer {
  static constexpr int kNoNumber = 1;
  std::string key;
  int code;
};

// How AppletSuite::setInFileOrder gives a file's values, for the edited-file
// tests.
struct FileOrder {
  std::vector<std::string> leaveOut;  // keys not set
  std::vector<std::string> always;    // keys set also where the object holds the file's value
  // Every key set also where the object holds its value, but those a load
  // gives to their setters only on a change (ConfigKey::onChangeOnly).
  bool everyValue = false;
  // Which of the section's keys: all, the ApplyFirst keys alone (a load gives
  // those of every port before any other key), or all but those.
  enum class Part { Whole, ApplyFirst, AfterApplyFirst } part = Part::Whole;
  // Keys given another value than the file's (a time as a set can give it).
  std::map<std::string, std::string> given;
  std::vector<std::string> last;  // keys set after all others, in this order
  // Where the `last` keys are given: at the end of the first round; once the
  // others' rounds take no more of them; not here (the caller gives them
  // later); or alone, the others not given.
  enum class Last { InTheFirstRound, AfterTheRounds, Held, Alone } lastGiven = Last::InTheFirstRound;
  std::vector<std::string>* refused = nullptr;  // receives the keys refused to the end
  std::vector<SetAnswer>* answers = nullptr;    // receives every set and its answer, in order
};

// The plug-in of the record under test (see AppletTest).
class AppletSuite : public AppletTest, public ::testing::WithParamInterface<const AppletRecord*> {
 protected:
  const char* pluginPath() const override { return GetParam()->pluginPath.c_str(); }
  const AppletRecord& applet() const { return *GetParam(); }
  // The applet's last camera port: the other port in two-camera applets,
  // port 0 again in single-camera ones.
  int lastPort() const { return GetParam()->ports - 1; }

  // Sets or gets the value of a numeric parameter in the form its row takes.
  int setNumber(void** cell, int id, double v, int port);
  double getNumber(void** cell, int id, int port, int* rc);
  // The value a parameter answers after taking `v`.
  double asStored(int id, double v) const;
  // A parameter's row in the applet's table, or null.
  const qx::ParameterDef* row(int id) const;
  // Sets `sets` on a port in turn; each must answer 0.
  void reachState(void** cell, const std::vector<IdValue>& sets, int port);
  // Saves the state `sets` reach in a fresh object to `path`, the key lines
  // `edits` of the port's section replaced (editConfigFile).
  void saveEditedState(const std::vector<IdValue>& sets, int port, const std::string& path,
                       const KeyEdits& edits);
  // Sets, in the file's order, the values of a port's section of the file at
  // `path` that differ from what the object answers (a double as the file
  // writes it), the trigger legacy mode first, as a load applies it; the sets
  // refused are given again, in that order, while a round takes more of them,
  // as a load gives them again.  What no set can give (a value that is no
  // number, a text, a key the load does not read) is left out.  `how` varies
  // this for the edited-file tests (FileOrder).
  void setInFileOrder(void** cell, const std::string& path, int port, const FileOrder& how);
  void setInFileOrder(void** cell, const std::string& path, int port) {
    setInFileOrder(cell, path, port, FileOrder{});
  }
};

// The suites, one per area.
class ParameterSuite : public AppletSuite {};
class StartupSuite : public AppletSuite {};
class InfoSuite : public AppletSuite {};
class ConfigSuite : public AppletSuite {};
class DescriptionSuite : public AppletSuite {};
class GenICamSuite : public AppletSuite {};
class ShadingSuite : public AppletSuite {};
class ConformanceSuite : public AppletSuite {};
class RegionSuite : public AppletSuite {};
// Random states saved and loaded back (RoundTripSuite.cpp).
class RoundTripSuite : public AppletSuite {};
// Every trigger key of a saved file edited by hand (ConfigSweepSuite.cpp);
// SweepStart, there, reaches the applet for its tests.
struct SweepStart;
class EditedFileSweepSuite : public AppletSuite {
  friend struct SweepStart;
};
// Byte-plane shading (the record's bytePlanes); skipped for other forms.
class BytePlaneShadingSuite : public AppletSuite {
 protected:
  void SetUp() override;
  // Sets the reference paths, applies and keeps the two planes the board
  // loaded (offsets through buffer 0, then gains through buffer 1).
  int apply(void** cell, const std::string& black, const std::string& gray);
  // Takes the last two coefficient loads when they are the two buffers'.
  void takeLoads();
  bool loaded() const { return offsets_ != nullptr && gains_ != nullptr; }
  int offset(int x, int y) const { return at(offsets_, x, y); }
  int gain(int x, int y) const { return at(gains_, x, y); }
  static int at(const std::shared_ptr<const boardsim::CoefficientLoad>& l, int x, int y);

  frametest::TempDir dir_;
  std::shared_ptr<const boardsim::CoefficientLoad> offsets_, gains_;
};

// A carrier's record starts from its relative's and overrides what differs:
// each of `own`'s rows replaces the relative's row of the same key in place
// (a parameter's case or value, an Info query, a setting on one port) and
// rows without one are appended.
inline bool sameRow(const NumericCase& a, const NumericCase& b) { return a.id == b.id; }
inline bool sameRow(const IdValue& a, const IdValue& b) { return a.id == b.id; }
inline bool sameRow(const Setting& a, const Setting& b) {
  return a.id == b.id && a.port == b.port;
}
inline bool sameRow(const InfoQuery& a, const InfoQuery& b) {
  return a.query == b.query && a.index == b.index && a.sub == b.sub;
}
inline bool sameRow(const InfoText& a, const InfoText& b) { return a.query == b.query; }
template <class Row>
void overrideRows(std::vector<Row>& rows, const std::vector<Row>& own) {
  for (const Row& o : own) {
    bool found = false;
    for (Row& r : rows)
      if (sameRow(r, o)) {
        r = o;
        found = true;
        break;
      }
    if (!found) rows.push_back(o);
  }
}
// Puts `row` in the place of the first row of parameter `id`, where a carrier
// has another parameter than its relative (appended when there is none).
template <class Row>
void replaceRow(std::vector<Row>& rows, int id, const Row& row) {
  for (Row& r : rows)
    if (r.id == id) {
      r = row;
      return;
    }
  rows.push_back(row);
}
// Moves `row` (in place of any row of its key) to just after the first row of
// parameter `after` (or to the end when there is none).
template <class Row>
void placeRowAfter(std::vector<Row>& rows, int after, const Row& row) {
  for (std::size_t i = 0; i < rows.size();)
    if (sameRow(rows[i], row))
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  std::size_t at = rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id == after) {
      at = i + 1;
      break;
    }
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), row);
}

// Test names and messages name the applet.
void PrintTo(const AppletRecord* record, std::ostream* os);
std::string recordName(const ::testing::TestParamInfo<const AppletRecord*>& info);

}  // namespace applettest

#define QX_INSTANTIATE_APPLET_SUITE_(suite, record)         \
  INSTANTIATE_TEST_SUITE_P(Applet, suite, ::testing::Values(&(record)), applettest::recordName)

// Runs every suite for one applet's record.
#define QX_INSTANTIATE_APPLET_SUITES(record)                \
  QX_INSTANTIATE_APPLET_SUITE_(ParameterSuite, record);     \
  QX_INSTANTIATE_APPLET_SUITE_(StartupSuite, record);       \
  QX_INSTANTIATE_APPLET_SUITE_(InfoSuite, record);          \
  QX_INSTANTIATE_APPLET_SUITE_(ConfigSuite, record);        \
  QX_INSTANTIATE_APPLET_SUITE_(DescriptionSuite, record);   \
  QX_INSTANTIATE_APPLET_SUITE_(GenICamSuite, record);      \
  QX_INSTANTIATE_APPLET_SUITE_(ShadingSuite, record);       \
  QX_INSTANTIATE_APPLET_SUITE_(ConformanceSuite, record);   \
  QX_INSTANTIATE_APPLET_SUITE_(RegionSuite, record);        \
  QX_INSTANTIATE_APPLET_SUITE_(RoundTripSuite, record);     \
  QX_INSTANTIATE_APPLET_SUITE_(EditedFileSweepSuite, record); \
  QX_INSTANTIATE_APPLET_SUITE_(BytePlaneShadingSuite, record)

#endif
