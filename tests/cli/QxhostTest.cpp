// qxhost as scripts use it: its exit status, what goes to standard output and
// what to standard error, quoted words, ports the applet does not have, and
// values passed in the form of their parameter (32 or 64 bits, unsigned,
// doubles that read back the same, tables refused).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FrameTestSupport.h"

#ifdef QX_HAVE_LIBXML2
#include <libxml/parser.h>
#endif

namespace {

struct Outcome {
  int status = -1;  // exit status, or -1 when qxhost did not exit normally
  int signal = 0;   // the signal that ended it, if one did
  long peakKiB = 0;  // the most memory it held at once (resident, KiB)
  std::string out, err;
};

// Standard input and limits of a run.
struct Setting {
  std::string inFrom = "/dev/null";  // standard input
  int inFlags = O_RDONLY;            // how it is opened
  rlim_t fileSizeLimit = RLIM_INFINITY;
};

// A run that takes longer is ended, so that a qxhost that waits fails its
// test instead of holding it.
constexpr unsigned kWatchdogSeconds = 30;

// Runs qxhost with `args` in `dir` (a temporary folder when empty), with the
// extra environment `env`; its standard output goes to `outTo` when given
// (and is then not kept).
Outcome qxhost(const std::vector<std::string>& args, const std::string& dir = "",
           const std::vector<std::pair<std::string, std::string>>& env = {},
           const std::string& outTo = "", const Setting& setting = {}) {
  frametest::TempDir files;
  const std::string outPath = outTo.empty() ? files.file("out") : outTo;
  const std::string errPath = files.file("err");
  const std::string where = dir.empty() ? files.path() : dir;
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int in = open(setting.inFrom.c_str(), setting.inFlags);
    if (out < 0 || err < 0 || in < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || dup2(in, 0) < 0 ||
        chdir(where.c_str()) != 0)
      _exit(127);
    signal(SIGXFSZ, SIG_DFL);
    signal(SIGALRM, SIG_DFL);
    struct rlimit limit {};
    if (setting.fileSizeLimit != RLIM_INFINITY &&
        (getrlimit(RLIMIT_FSIZE, &limit) != 0 ||
         (limit.rlim_cur = setting.fileSizeLimit, setrlimit(RLIMIT_FSIZE, &limit) != 0)))
      _exit(127);
    alarm(kWatchdogSeconds);
    for (const auto& e : env) setenv(e.first.c_str(), e.second.c_str(), 1);
    std::vector<char*> argv;
    std::string program = QX_QXHOST;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  Outcome r;
  int status = 0;
  struct rusage usage {};
  if (child > 0 && wait4(child, &status, 0, &usage) == child) {
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    r.peakKiB = usage.ru_maxrss;
  }
  if (outTo.empty()) r.out = frametest::readFile(outPath);
  r.err = frametest::readFile(errPath);
  return r;
}

Outcome commands(const std::string& applet, std::initializer_list<std::string> lines,
             std::vector<std::string> options = {}) {
  std::vector<std::string> args = std::move(options);
  args.push_back(applet);
  args.push_back("-c");
  args.insert(args.end(), lines.begin(), lines.end());
  return qxhost(args);
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

bool has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// The exit status: 0 when every command succeeded, 1 when one failed (unless
// --keep-going) or the applet did not start, 2 for a wrong command line or an
// unreadable script.
TEST(Qxhost, ExitStatusTellsWhetherEveryCommandSucceeded) {
  // The applet is made to load its image from the working folder, which has
  // none: it does not start.
  const std::vector<std::pair<std::string, std::string>> noStart = {
      {"__KOVA_FORCE_EXTERNAL_HAP", "1"}};
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> lines;
    int status;
    std::vector<std::pair<std::string, std::string>> env = {};
  } cases[] = {
      {{}, {"get FG_WIDTH", "set FG_WIDTH 2048"}, 0},
      {{}, {"set FG_WIDTH 4100"}, 1},                        // answered -6000
      {{}, {"set FG_WIDTH 4100", "get FG_WIDTH"}, 1},        // a later success does not hide it
      {{}, {"set FG_WIDTH 2048px"}, 1},                      // refused by qxhost
      {{}, {"frobnicate"}, 1},                               // unknown command
      {{}, {"get"}, 1},                                      // missing argument
      {{}, {"get FG_WIDTH 0 0"}, 1},                         // one argument too many
      {{}, {"get NO_SUCH_PARAMETER"}, 1},
      {{}, {"load /nonexistent/a.qcf"}, 1},
      {{}, {"-set FG_WIDTH 4100", "get FG_WIDTH"}, 0},      // may fail
      {{"--keep-going"}, {"set FG_WIDTH 4100"}, 0},
      {{"--strict"}, {"get FG_WIDTH"}, 0},
      {{"--strict"}, {"set FG_WIDTH 4100"}, 1},
      {{"--no-such-option"}, {"get FG_WIDTH"}, 2},
      {{}, {"get FG_WIDTH"}, 1, noStart},                    // the applet did not start
      {{"--keep-going"}, {"get FG_WIDTH"}, 1, noStart},
      {{}, {}, 1, noStart},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.options;
    args.push_back("alder");
    args.push_back("-c");
    args.insert(args.end(), c.lines.begin(), c.lines.end());
    const Outcome r = qxhost(args, "", c.env);
    std::string what;
    for (const auto& a : args) what += a + " ";
    EXPECT_EQ(c.status, r.status) << what << "\n" << r.out << r.err;
    EXPECT_EQ(!c.env.empty(), has(r.err, "Std_entry failed")) << what << "\n" << r.err;
  }
  EXPECT_EQ(2, qxhost({"alder", "/nonexistent/script.qxs"}).status);
  EXPECT_EQ(2, qxhost({}).status);
}

// A script must be a regular file qxhost can read: a folder opens but holds
// no lines, and is refused before the applet starts; a file whose reading
// fails part-way is refused as well.
TEST(Qxhost, AScriptThatIsNotAReadableRegularFileIsRefused) {
  frametest::TempDir dir;
  const struct {
    std::string script;
    const char* told;
    bool started;
  } cases[] = {
      {dir.path(), "not a regular file", false},
      {"/dev/null", "not a regular file", false},
      {"/nonexistent/script.qxs", "No such file", false},
      {"/proc/self/mem", "reading failed", true},  // a regular file that cannot be read
  };
  for (const auto& c : cases) {
    const Outcome r = qxhost({"alder", c.script});
    EXPECT_EQ(2, r.status) << c.script << "\n" << r.err;
    EXPECT_TRUE(has(r.err, "cannot read " + c.script + ": ")) << r.err;
    EXPECT_TRUE(has(r.err, c.told)) << r.err;
    EXPECT_EQ(c.started, has(r.err, "started alder")) << r.err;
  }
  // A regular file runs.
  const std::string script = dir.file("a.qxs");
  frametest::writeFile(script, "get FG_WIDTH\n");
  const Outcome r = qxhost({"alder", script});
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("  FG_WIDTH = 1024\n", r.out);
}

// Standard input read as the script ("-" or no script named) is refused the
// same way when it cannot be read: a folder before the applet starts, a read
// that fails once it has.
TEST(Qxhost, StandardInputThatCannotBeReadIsRefused) {
  frametest::TempDir dir;
  const std::string script = dir.file("a.qxs");
  frametest::writeFile(script, "get FG_WIDTH\n");
  const struct {
    std::vector<std::string> args;
    std::string in;
    int flags;
    int status;
    const char* told;  // null: read and run
    bool started;
  } cases[] = {
      {{"alder", "-"}, dir.path(), O_RDONLY, 2, "Is a directory", false},
      {{"alder"}, dir.path(), O_RDONLY, 2, "Is a directory", false},
      {{"--keep-going", "alder", "-"}, dir.path(), O_RDONLY, 2, "Is a directory", false},
      {{"alder", "-"}, script, O_WRONLY, 2, "reading failed", true},  // opened for writing only
      {{"alder", "-"}, script, O_RDONLY, 0, nullptr, true},
      {{"alder"}, script, O_RDONLY, 0, nullptr, true},
  };
  for (const auto& c : cases) {
    std::string what;
    for (const auto& a : c.args) what += a + " ";
    what += "< " + c.in + (c.flags == O_WRONLY ? " (write only)" : "");
    const Outcome r = qxhost(c.args, "", {}, "", {c.in, c.flags});
    EXPECT_EQ(c.status, r.status) << what << "\n" << r.err;
    EXPECT_EQ(c.started, has(r.err, "started alder")) << what << "\n" << r.err;
    if (c.told != nullptr) {
      EXPECT_TRUE(has(r.err, std::string("cannot read standard input: ") + c.told))
          << what << "\n" << r.err;
      EXPECT_FALSE(has(r.err, "> ")) << what << ": a command ran\n" << r.err;
    } else {
      EXPECT_EQ("  FG_WIDTH = 1024\n", r.out) << what << "\n" << r.err;
    }
  }
}

// A configuration that is not a regular file is handed to the plug-in as it
// is, which refuses it at once: qxhost does not open a FIFO to learn its size
// (it would wait for a writer).
TEST(Qxhost, ALoadOfWhatIsNotARegularFileIsRefusedAtOnce) {
  const frametest::NonRegularFiles names(".qcf");
  ASSERT_TRUE(names.made());
  for (const std::string& path : names.paths()) {
    Outcome r;
    EXPECT_TRUE(names.returnsAtOnce([&] { r = qxhost({"alder", "-c", "load " + path}); }))
        << path << ": qxhost waited for a writer";
    EXPECT_EQ(1, r.status) << path << "\n" << r.err;
    EXPECT_TRUE(has(r.err, "error -")) << path << "\n" << r.err;
    EXPECT_FALSE(has(r.out, "loaded")) << path << "\n" << r.out;
  }
}

// Makes `path` a file of `size` bytes that takes no room on disk; false when
// the file system cannot hold one that large.
bool makeSparseFile(const std::string& path, off_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const bool made = ftruncate(fd, size) == 0;
  return close(fd) == 0 && made;
}

// The most memory a run of qxhost on alder may hold at once, whatever it is
// given to read.
constexpr long kMostPeakKiB = 256 * 1024;

// A configuration file that says it holds a terabyte (a sparse file) is
// refused by the plug-in; it does not size qxhost's room for the texts the
// plug-in answers, so the next text is read as usual.
TEST(Qxhost, AHugeSparseConfigurationDoesNotSizeTheTextAnswers) {
  frametest::TempDir dir;
  const std::string big = dir.file("big.qcf");
  if (!makeSparseFile(big, off_t{1} << 40)) GTEST_SKIP() << "no room for a sparse 1 TB file";
  const Outcome r = qxhost({"alder", "-c", "-load " + big, "get FG_LUT_CUSTOM_FILE",
                            "set FG_LUT_CUSTOM_FILE a.lut", "get FG_LUT_CUSTOM_FILE"});
  EXPECT_EQ(0, r.signal) << "qxhost ended by signal " << r.signal << "\n" << r.err;
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ("  FG_LUT_CUSTOM_FILE = \"\"\n  FG_LUT_CUSTOM_FILE set to a.lut\n"
            "  FG_LUT_CUSTOM_FILE = \"a.lut\"\n",
            r.out);
  EXPECT_LT(r.peakKiB, kMostPeakKiB);
}

// A line holds at most 65536 bytes before its line end.  A longer one ends
// the run with status 2 as soon as it is seen (the lines before it have run),
// so that standard input without line ends is not read without end; a -c
// command that long is refused before the applet starts.
TEST(Qxhost, ALineLongerThanTheBoundEndsTheRun) {
  frametest::TempDir dir;
  const std::string longest = "#" + std::string(65535, 'a');  // a comment of 65536 bytes
  const std::string longestSet = "-set FG_LUT_CUSTOM_FILE " + std::string(65536 - 24, 'b');
  const struct {
    const char* what;
    std::string script;             // the script file; empty: `args` alone
    std::vector<std::string> args;
    std::string in;                 // standard input
    int status;
    const char* told;               // in standard error
    bool started;                   // the applet started
    bool ran;                       // "get FG_WIDTH" ran
  } cases[] = {
      {"a line of 65536 bytes", longest + "\nget FG_WIDTH\n", {}, "/dev/null", 0, "", true, true},
      {"the same, last, without a line end", "get FG_WIDTH\n" + longest, {}, "/dev/null", 0, "",
       true, true},
      {"a line of 65537 bytes", longest + "a\nget FG_WIDTH\n", {}, "/dev/null", 2,
       "cannot read SCRIPT: line 1 is longer than 65536 bytes", true, false},
      {"a line of 65537 bytes after a command", "get FG_WIDTH\n" + longest + "a", {}, "/dev/null",
       2, "cannot read SCRIPT: line 2 is longer than 65536 bytes", true, true},
      {"standard input without line ends", "", {"alder", "-"}, "/dev/zero", 2,
       "cannot read standard input: line 1 is longer than 65536 bytes", true, false},
      {"a command of 65536 bytes", "", {"alder", "-c", longestSet, "get FG_WIDTH"}, "/dev/null",
       0, "error -6000", true, true},
      {"a command of 65537 bytes", "", {"alder", "-c", "get FG_WIDTH", longestSet + "b"},
       "/dev/null", 2, "qxhost: command 2 is longer than 65536 bytes", false, false},
  };
  ASSERT_EQ(65536u, longestSet.size());
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    const std::string script = dir.file("long.qxs");
    if (args.empty()) {
      frametest::writeFile(script, c.script);
      args = {"alder", script};
    }
    std::string told = c.told;
    if (told.find("SCRIPT") != std::string::npos) told.replace(told.find("SCRIPT"), 6, script);
    const Outcome r = qxhost(args, "", {}, "", {c.in, O_RDONLY});
    EXPECT_EQ(0, r.signal) << c.what << ": ended by signal " << r.signal;
    EXPECT_EQ(c.status, r.status) << c.what << "\n" << r.err.substr(0, 2000);
    EXPECT_TRUE(has(r.err, told)) << c.what << "\n" << r.err.substr(0, 2000);
    EXPECT_EQ(c.ran, has(r.out, "FG_WIDTH = 1024\n")) << c.what << "\n" << r.out;
    EXPECT_EQ(c.started, has(r.err, "started alder")) << c.what << "\n" << r.err.substr(0, 2000);
    EXPECT_LT(r.peakKiB, kMostPeakKiB) << c.what;
  }
}

// A command that runs out of memory is refused like any other failed command:
// qxhost is not ended, and the next line runs.  A text answer is read into
// room for the longest text (64 KiB), which cannot be had while every
// allocation of 32 KiB or more fails; a number needs no such room.
TEST(Qxhost, ACommandThatRunsOutOfMemoryIsRefused) {
#ifndef QX_BIG_ALLOCATIONS_FAIL
  GTEST_SKIP() << "a sanitizer's runtime cannot have an allocator preloaded before it";
#else
  const std::vector<std::pair<std::string, std::string>> env = {
      {"LD_PRELOAD", QX_BIG_ALLOCATIONS_FAIL}, {"QX_ALLOCATIONS_FAIL_FROM", "32768"}};
  for (const bool minus : {false, true}) {
    const std::string get = std::string(minus ? "-" : "") + "get FG_LUT_CUSTOM_FILE";
    const Outcome r = qxhost({"alder", "-c", get, "get FG_WIDTH"}, "", env);
    EXPECT_EQ(0, r.signal) << get << ": ended by signal " << r.signal << "\n" << r.err;
    EXPECT_EQ(minus ? 0 : 1, r.status) << get << "\n" << r.err;
    EXPECT_TRUE(has(r.err, "> " + get + "\n  refused: not enough memory")) << get << "\n" << r.err;
    EXPECT_EQ("  FG_WIDTH = 1024\n", r.out) << get;
  }
#endif
}

// A file handed to `load` does not size the room for the texts the plug-in
// answers afterwards: the texts a load leaves are no longer than any other
// (at most 1023 characters), whatever the file's size.  While every
// allocation of 1 MiB or more fails, the commands that read a text after a
// load of a 2 MiB file (which the plug-in cannot read then) answer as usual.
TEST(Qxhost, ALoadDoesNotSizeTheTextAnswers) {
#ifndef QX_BIG_ALLOCATIONS_FAIL
  GTEST_SKIP() << "a sanitizer's runtime cannot have an allocator preloaded before it";
#else
  frametest::TempDir dir;
  const std::string big = dir.file("big.qcf");
  ASSERT_TRUE(makeSparseFile(big, off_t{2} << 20));
  const std::vector<std::pair<std::string, std::string>> env = {
      {"LD_PRELOAD", QX_BIG_ALLOCATIONS_FAIL}, {"QX_ALLOCATIONS_FAIL_FROM", "1048576"}};
  const struct {
    const char* line;
    const char* answer;  // in standard output
  } cases[] = {
      {"get FG_LUT_CUSTOM_FILE", "  FG_LUT_CUSTOM_FILE = \"\"\n"},
      {"help FG_LUT_CUSTOM_FILE", "  Filename with custom lookup table values.\n"},
      {"list", "  FG_SHADING_BLACK_FILENAME "},
      {"set FG_LUT_CUSTOM_FILE a.lut", "  FG_LUT_CUSTOM_FILE set to a.lut\n"},
      {"get FG_LUT_CUSTOM_FILE", "  FG_LUT_CUSTOM_FILE = \"a.lut\"\n"},
  };
  std::vector<std::string> args = {"alder", "-c", "-load " + big};
  for (const auto& c : cases) args.push_back(c.line);
  const Outcome r = qxhost(args, "", env);
  EXPECT_EQ(0, r.signal) << "qxhost ended by signal " << r.signal << "\n" << r.err;
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_FALSE(has(r.err, "not enough memory")) << r.err;
  size_t at = 0;
  for (const auto& c : cases) {
    at = r.out.find(c.answer, at);
    EXPECT_NE(std::string::npos, at) << c.line << ": not answered in order\n" << r.out;
    if (at == std::string::npos) break;
    ++at;
  }
#endif
}

// A save that goes beyond the file-size limit fails like any other write: qxhost
// is not ended by the limit's signal, the command fails and no partial or
// temporary file is left.
TEST(Qxhost, ASaveBeyondTheFileSizeLimitFails) {
  frametest::TempDir dir;
  Setting limited;
  limited.fileSizeLimit = 512;
  const Outcome r = qxhost({"alder", "-c", "save a.qcf"}, dir.path(), {}, "", limited);
  EXPECT_EQ(0, r.signal) << "qxhost ended by signal " << r.signal << "\n" << r.err;
  EXPECT_EQ(1, r.status) << r.err;
  EXPECT_TRUE(has(r.err, "error -5001")) << r.err;
  EXPECT_FALSE(has(r.out, "saved")) << r.out;
  EXPECT_EQ(std::set<std::string>{}, frametest::filesIn(dir.path()));
  // Without the limit the same save is written.
  const Outcome whole = qxhost({"alder", "-c", "save a.qcf"}, dir.path());
  EXPECT_EQ(0, whole.status) << whole.err;
  EXPECT_GT(frametest::readFile(dir.file("a.qcf")).size(), 512u);
}

// What qxhost answers must reach standard output: when it cannot be written
// (a full disk) the run fails, whatever the commands did and whatever the
// options say; a run that answers nothing does not.
TEST(Qxhost, StandardOutputThatCannotBeWrittenFailsTheRun) {
  if (!frametest::fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"alder", "-c", "xml 0"}, 1},
      {{"alder", "-c", "get FG_WIDTH"}, 1},
      {{"alder", "-c", "list"}, 1},
      {{"alder", "-c", "-get FG_WIDTH"}, 1},  // allowed to fail, but its answer is lost
      {{"--keep-going", "alder", "-c", "info"}, 1},
      {{"--help"}, 1},
      {{"alder", "-c", "-set FG_WIDTH 4100"}, 0},  // answers nothing: only an error is told
  };
  for (const auto& c : cases) {
    std::string what;
    for (const auto& a : c.args) what += a + " ";
    const Outcome r = qxhost(c.args, "", {}, "/dev/full");
    EXPECT_EQ(c.status, r.status) << what << "\n" << r.err;
    EXPECT_EQ(c.status != 0, has(r.err, "standard output cannot be written")) << what << r.err;
    EXPECT_LE(count(r.err, "standard output cannot be written"), 1u) << r.err;
  }
}

// A line starting with "-" may fail in every way without failing the run, an
// unclosed quote and a word holding a NUL byte included; the same line
// without the "-" fails it.
TEST(Qxhost, ALineStartingWithAMinusMayFailInEveryWay) {
  const std::string failing[] = {
      "set FG_WIDTH 4100",                          // refused by the applet
      "set FG_WIDTH 2048px",                        // refused by qxhost
      "get FG_WIDTH 7",                             // a port alder lacks
      "frobnicate",                                 // unknown command
      "get",                                        // missing argument
      "set FG_SHADING_BLACK_FILENAME 'a b",         // a quote not closed
      "set \"FG_SHADING_BLACK_FILENAME a.tif",      // the same, double
      std::string("set FG_WIDTH\0junk 512", 22),    // a word holding a NUL byte
      "load /nonexistent/a.qcf",
  };
  frametest::TempDir dir;
  for (const std::string& line : failing) {
    for (const bool minus : {false, true}) {
      const std::string script = dir.file("s.qxs");
      frametest::writeFile(script, (minus ? "-" : "") + line + "\nget FG_WIDTH\n");
      const Outcome r = qxhost({"alder", script});
      std::string shown = line;
      for (char& ch : shown) ch = ch == '\0' ? '@' : ch;
      EXPECT_EQ(minus ? 0 : 1, r.status) << (minus ? "-" : "") << shown << "\n" << r.err;
      EXPECT_TRUE(has(r.out, "FG_WIDTH = 1024\n")) << shown << ": the next line did not run\n" << r.out;
    }
  }
  // A lone "-" is a command that may fail too.
  EXPECT_EQ(0, commands("alder", {"-", "- get FG_WIDTH"}).status);
}

// A word holding a NUL byte is refused whole: no part of it before the byte
// is taken for the word.
TEST(Qxhost, AWordHoldingANulByteIsRefused) {
  frametest::TempDir dir;
  const struct {
    std::string line;
    std::string unchanged;  // a get whose answer stays
  } cases[] = {
      {std::string("set FG_WIDTH\0junk 512", 22), "FG_WIDTH = 1024\n"},
      {std::string("set FG_WIDTH 512\0", 17), "FG_WIDTH = 1024\n"},
      {std::string("set FG_WIDTH 512 0\0", 19), "FG_WIDTH = 1024\n"},
      {std::string("set FG_SHADING_BLACK_FILENAME 'a\0b.tif'", 40),
       "FG_SHADING_BLACK_FILENAME = \"\"\n"},
  };
  for (const auto& c : cases) {
    const std::string script = dir.file("nul.qxs");
    frametest::writeFile(script, c.line + "\nget FG_WIDTH\nget FG_SHADING_BLACK_FILENAME\n");
    const Outcome r = qxhost({"alder", script});
    EXPECT_EQ(1, r.status) << r.err;
    EXPECT_TRUE(has(r.err, "refused: a word holds a NUL byte")) << r.err;
    EXPECT_TRUE(has(r.err, "\\0")) << "the byte is shown as \\0\n" << r.err;
    EXPECT_FALSE(has(r.err, std::string(1, '\0'))) << r.err;
    EXPECT_FALSE(has(r.out, "set to")) << r.out;
    EXPECT_TRUE(has(r.out, c.unchanged)) << r.out;
  }
}

// A number takes one sign, in front: a second sign is refused and nothing
// is stored; the sign of an exponent is the exponent's own.  An integer is
// decimal, or hexadecimal after "0x" or "0X" with its digits in either case.
// A signed parameter takes the whole range of its width and nothing beyond
// (the frame's test applet has one of 32 and one of 64 bits); an enumeration
// takes the signed 32-bit range, and the plug-in answers a value outside its
// table.  One run per applet: each set is followed by a get and a reset.
TEST(Qxhost, NumbersAreReadStrictly) {
  const char* const frametest = QX_FRAMETEST_PLUGIN;
  const struct {
    const char* name;
    const char* value;
    const char* stored;  // what the get answers afterwards; null: not stored
    const char* reset;
    const char* applet = "alder";
    bool pluginRefuses = false;  // qxhost passes the value on, the plug-in refuses it
  } cases[] = {
      {"FG_PROCESSING_GAMMA", "+-2.5", nullptr, "1"},
      {"FG_PROCESSING_GAMMA", "-+2.5", nullptr, "1"},
      {"FG_PROCESSING_GAMMA", "++2.5", nullptr, "1"},
      {"FG_PROCESSING_GAMMA", "--2.5", nullptr, "1"},
      {"FG_PROCESSING_GAMMA", "+-inf", nullptr, "1"},
      {"FG_PROCESSING_GAMMA", "+2.5", "2.5", "1"},
      {"FG_PROCESSING_GAMMA", "-2.5", "-2.5", "1"},
      {"FG_PROCESSING_GAMMA", "+1e+2", "100", "1"},
      {"FG_PROCESSING_GAMMA", "-1e-1", "-0.1", "1"},
      {"FG_WIDTH", "+-512", nullptr, "1024"},
      {"FG_WIDTH", "-+512", nullptr, "1024"},
      {"FG_WIDTH", "++512", nullptr, "1024"},
      {"FG_WIDTH", "+512", "512", "1024"},
      {"FG_TRIGGERIN_DOWNSCALE", "0x1f", "31", "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "0X1F", "31", "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "0x1F", "31", "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "0XabC", "2748", "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "0xAbC", "2748", "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "0xFFFFFFFF", "4294967295", "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "0x100000000", nullptr, "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "0x", nullptr, "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "1F", nullptr, "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "0x1G", nullptr, "1"},
      {"FG_TRIGGERIN_DOWNSCALE", "x1F", nullptr, "1"},
      {"FG_FORMAT", "-2147483648", nullptr, "2", "alder", true},
      {"FG_FORMAT", "-2147483649", nullptr, "2"},
      {"FG_FORMAT", "2147483647", nullptr, "2", "alder", true},
      {"FG_FORMAT", "2147483648", nullptr, "2"},
      {"TEST_SIGNED", "-2147483648", "-2147483648", "0", frametest},
      {"TEST_SIGNED", "-0x80000000", "-2147483648", "0", frametest},
      {"TEST_SIGNED", "-2147483649", nullptr, "0", frametest},
      {"TEST_SIGNED", "2147483647", "2147483647", "0", frametest},
      {"TEST_SIGNED", "2147483648", nullptr, "0", frametest},
      {"TEST_SIGNED64", "-9223372036854775808", "-9223372036854775808", "0", frametest},
      {"TEST_SIGNED64", "-9223372036854775809", nullptr, "0", frametest},
      {"TEST_SIGNED64", "9223372036854775807", "9223372036854775807", "0", frametest},
      {"TEST_SIGNED64", "9223372036854775808", nullptr, "0", frametest},
  };
  for (const std::string applet : {"alder", frametest}) {
    std::vector<std::string> args = {applet, "-c"};
    std::string expected;
    size_t refused = 0, answered = 0;
    for (const auto& c : cases) {
      if (applet != c.applet) continue;
      const std::string name = c.name;
      args.push_back("set " + name + " " + c.value);
      args.push_back("get " + name);
      args.push_back("set " + name + " " + c.reset);
      if (c.stored != nullptr) expected += "  " + name + " set to " + c.value + "\n";
      expected += "  " + name + " = " + (c.stored != nullptr ? c.stored : c.reset) + "\n";
      expected += "  " + name + " set to " + c.reset + "\n";
      if (c.stored == nullptr) ++(c.pluginRefuses ? answered : refused);
    }
    const Outcome r = qxhost(args);
    EXPECT_EQ(1, r.status) << applet << "\n" << r.err;
    EXPECT_EQ(expected, r.out) << applet;
    EXPECT_EQ(refused, count(r.err, "refused: ")) << applet << "\n" << r.err;
    EXPECT_EQ(answered, count(r.err, "error -6000")) << applet << "\n" << r.err;
  }
}

TEST(Qxhost, HelpPrintsTheUsageAndSucceeds) {
  for (const char* option : {"--help", "-h"}) {
    const Outcome r = qxhost({option});
    EXPECT_EQ(0, r.status) << option;
    EXPECT_EQ(0u, r.out.find("usage: qxhost")) << option << r.out;
    EXPECT_TRUE(has(r.out, "--keep-going")) << option;
    EXPECT_EQ("", r.err) << option;
  }
}

// A port the applet does not have is one error, whatever the command.
TEST(Qxhost, APortTheAppletLacksIsOneError) {
  const struct {
    const char* applet;
    const char* line;
  } cases[] = {
      {"alder", "list 7"},       {"alder", "list 2"},     {"alder", "get FG_WIDTH 2"},
      {"alder", "set FG_WIDTH 512 7"}, {"alder", "help FG_WIDTH 3"}, {"alder", "xml 2"},
      {"poplar", "list 1"},      {"poplar", "xml 1 5"},
  };
  for (const auto& c : cases) {
    const Outcome r = commands(c.applet, {c.line});
    EXPECT_EQ(1, r.status) << c.line;
    EXPECT_EQ("", r.out) << c.line;
    EXPECT_EQ(1u, count(r.err, "refused: ")) << c.line << "\n" << r.err;
    EXPECT_TRUE(has(r.err, "has no port")) << r.err;
  }
  const Outcome ok = commands("alder", {"list 1"});
  EXPECT_EQ(0, ok.status);
  EXPECT_TRUE(has(ok.out, "FG_WIDTH")) << ok.out;
}

// A quoted word is one word, blanks included; "" and '' are the empty text.
TEST(Qxhost, AQuotedValueIsOneValue) {
  const struct {
    const char* set;
    const char* get;
    const char* shown;
  } cases[] = {
      {"set FG_LUT_CUSTOM_FILE 'a b.lut'", "get FG_LUT_CUSTOM_FILE",
       "FG_LUT_CUSTOM_FILE = \"a b.lut\"\n"},
      {"set FG_SHADING_BLACK_FILENAME 'a b.tif'", "get FG_SHADING_BLACK_FILENAME",
       "FG_SHADING_BLACK_FILENAME = \"a b.tif\"\n"},
      {"set FG_SHADING_BLACK_FILENAME \"c  d.tif\" 1", "get FG_SHADING_BLACK_FILENAME 1",
       "FG_SHADING_BLACK_FILENAME = \"c  d.tif\"\n"},
      {"set FG_SHADING_BLACK_FILENAME '/a b/\"c\".tif'", "get FG_SHADING_BLACK_FILENAME",
       "FG_SHADING_BLACK_FILENAME = \"/a b/\"c\".tif\"\n"},
      {"set FG_SHADING_BLACK_FILENAME x'y z'.tif", "get FG_SHADING_BLACK_FILENAME",
       "FG_SHADING_BLACK_FILENAME = \"xy z.tif\"\n"},
      {"set FG_SHADING_BLACK_FILENAME x.tif", "get FG_SHADING_BLACK_FILENAME",
       "FG_SHADING_BLACK_FILENAME = \"x.tif\"\n"},
      {"set FG_SHADING_BLACK_FILENAME \"\"", "get FG_SHADING_BLACK_FILENAME",
       "FG_SHADING_BLACK_FILENAME = \"\"\n"},
      {"set FG_LUT_CUSTOM_FILE ''", "get FG_LUT_CUSTOM_FILE", "FG_LUT_CUSTOM_FILE = \"\"\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = commands("alder", {"set FG_SHADING_BLACK_FILENAME old.tif 0",
                                         "set FG_SHADING_BLACK_FILENAME old.tif 1",
                                         "set FG_LUT_CUSTOM_FILE old.lut", c.set, c.get});
    EXPECT_EQ(0, r.status) << c.set << "\n" << r.err;
    EXPECT_TRUE(has(r.out, c.shown)) << c.set << "\n" << r.out;
  }
  const Outcome open = commands("alder", {"set FG_SHADING_BLACK_FILENAME 'a b.tif"});
  EXPECT_EQ(1, open.status);
  EXPECT_TRUE(has(open.err, "quote is not closed")) << open.err;
}

// xml PORT without a line count writes the document alone to standard
// output; the start-up line and the command go to standard error.
TEST(Qxhost, XmlWithoutALineCountIsTheDocumentAlone) {
  for (const char* applet : {"alder", "hazel", "sequoia"}) {
    const Outcome r = commands(applet, {"xml 0"});
    ASSERT_EQ(0, r.status) << applet << r.err;
    EXPECT_EQ(0u, r.out.find("<?xml")) << applet << r.out.substr(0, 200);
    const size_t end = r.out.find_last_not_of(" \n");
    ASSERT_NE(std::string::npos, end);
    EXPECT_EQ("</RegisterDescription>", r.out.substr(end + 1 - 22, 22)) << applet;
    EXPECT_FALSE(has(r.out, "bytes)")) << applet;
    EXPECT_TRUE(has(r.err, "started " + std::string(applet))) << r.err;
    EXPECT_TRUE(has(r.err, "> xml 0")) << r.err;
#ifdef QX_HAVE_LIBXML2
    xmlDocPtr doc = xmlReadMemory(r.out.data(), static_cast<int>(r.out.size()), "qxhost.xml",
                                  nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR);
    EXPECT_NE(nullptr, doc) << applet << ": not a well-formed document";
    if (doc != nullptr) xmlFreeDoc(doc);
#endif
  }
  // With a line count: the first lines, indented, and the size.
  const Outcome part = commands("alder", {"xml 0 3"});
  EXPECT_EQ(0, part.status);
  EXPECT_EQ(4u, count(part.out, "\n")) << part.out;
  EXPECT_TRUE(has(part.out, "bytes)")) << part.out;
}

// Standard output holds what the commands answer, in order; refusals and
// errors go to standard error.
TEST(Qxhost, AnswersGoToStandardOutputAndMessagesToStandardError) {
  const Outcome r = commands("alder", {"get FG_WIDTH", "set FG_WIDTH 4100", "set FG_WIDTH 512",
                                   "get FG_WIDTH"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("  FG_WIDTH = 1024\n  FG_WIDTH set to 512\n  FG_WIDTH = 512\n", r.out);
  EXPECT_TRUE(has(r.err, "error -6000: value out of range")) << r.err;
  EXPECT_EQ(4u, count(r.err, "\n> ")) << r.err;
}

// Values go in the form of their parameter: unsigned 32-bit values print
// unsigned, doubles print so that they read back the same, 64-bit registers
// take and show 64 bits, and tables and table-entry records are refused.
TEST(Qxhost, ValuesPassInTheFormOfTheirParameter) {
  const struct {
    const char* applet;
    std::vector<std::string> lines;
    int status;
    std::string out;  // expected in standard output
    std::string err;  // expected in standard error
  } cases[] = {
      {"alder", {"set FG_TRIGGERIN_DOWNSCALE 3000000000", "get FG_TRIGGERIN_DOWNSCALE"}, 0,
       "FG_TRIGGERIN_DOWNSCALE = 3000000000\n", ""},
      {"alder", {"set FG_TRIGGERIN_DOWNSCALE 4294967295", "get FG_TRIGGERIN_DOWNSCALE"}, 0,
       "FG_TRIGGERIN_DOWNSCALE = 4294967295\n", ""},
      {"alder", {"set FG_TRIGGERIN_DOWNSCALE 4294967296"}, 1, "",
       "\"4294967296\" is not an unsigned 32-bit integer"},
      {"alder", {"set FG_PROCESSING_GAMMA 1.2345678901234567", "get FG_PROCESSING_GAMMA"}, 0,
       "FG_PROCESSING_GAMMA = 1.2345678901234567\n", ""},
      {"alder", {"set FG_PROCESSING_GAMMA 0.1", "get FG_PROCESSING_GAMMA"}, 0,
       "FG_PROCESSING_GAMMA = 0.1\n", ""},
      {"alder", {"set FG_LUT_VALUE_RED 5"}, 1, "", "FG_LUT_VALUE_RED is a table"},
      {"alder", {"get FG_LUT_VALUE_GREEN"}, 1, "", "FG_LUT_VALUE_GREEN is a table"},
      {"hazel", {"set FG_LUT_VALUE 0.5"}, 1, "", "FG_LUT_VALUE is a table"},
      {"hazel", {"get FG_LUT_VALUE"}, 1, "", "FG_LUT_VALUE is a table"},
      {"sequoia", {"set FG_LUT_VALUE 5"}, 1, "", "FG_LUT_VALUE is a table"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {c.applet, "-c"};
    args.insert(args.end(), c.lines.begin(), c.lines.end());
    const Outcome r = qxhost(args);
    EXPECT_EQ(c.status, r.status) << c.lines[0] << "\n" << r.out << r.err;
    EXPECT_TRUE(has(r.out, c.out)) << c.lines[0] << "\n" << r.out;
    EXPECT_TRUE(has(r.err, c.err)) << c.lines[0] << "\n" << r.err;
  }
  // list shows tables as such and the unsigned value unsigned.
  const Outcome list = commands("alder", {"set FG_TRIGGERIN_DOWNSCALE 3000000000", "list"});
  EXPECT_EQ(0, list.status) << list.err;
  EXPECT_TRUE(has(list.out, "3000000000\n")) << list.out;
  EXPECT_FALSE(has(list.out, "-1294967296")) << list.out;
  for (const char* table : {"FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE"}) {
    const size_t row = list.out.find(std::string("  ") + table + " ");
    ASSERT_NE(std::string::npos, row) << table;
    EXPECT_EQ(list.out.find("(table)", row), list.out.find('\n', row) - 7) << table;
  }
}

// A register wider than 32 bits takes and shows 64 bits (an external image of
// alder with one more register, direct register access on).
TEST(Qxhost, WideRegistersTakeSixtyFourBits) {
  frametest::TempDir dir;
  std::string source = frametest::readFile(QX_ALDER_HAPSRC);
  ASSERT_FALSE(source.empty());
  source += "\nregister \"Wide\" 0x7F000 64 rw 0\nregister \"Narrow\" 0x7F008 20 rw 0\n";
  frametest::writeFile(dir.file("alder.hapsrc"), source);
  const std::string gen = std::string(QX_HAPGEN) + " " + dir.file("alder.hapsrc") + " " +
                          dir.file("alder.hap") + " " + dir.file("alder.cpp");
  ASSERT_EQ(0, std::system(gen.c_str()));
  const std::vector<std::pair<std::string, std::string>> env = {
      {"__KOVA_FORCE_EXTERNAL_HAP", "1"}, {"KOVA_ENABLE_DRA", "1"}};
  const struct {
    std::vector<std::string> lines;
    int status;
    std::string out, err;
  } cases[] = {
      {{"set DRA_Wide 5", "get DRA_Wide"}, 0, "DRA_Wide = 5\n", ""},
      {{"set DRA_Wide 18446744073709551615", "get DRA_Wide"}, 0,
       "DRA_Wide = 18446744073709551615\n", ""},
      {{"set DRA_Wide 0x123456789abcdef0", "get DRA_Wide"}, 0, "DRA_Wide = 1311768467463790320\n",
       ""},
      {{"set DRA_Wide 18446744073709551616"}, 1, "", "is not an unsigned 64-bit integer"},
      {{"set DRA_Wide -1"}, 1, "", "is not an unsigned 64-bit integer"},
      {{"set DRA_Narrow 1048575", "get DRA_Narrow"}, 0, "DRA_Narrow = 1048575\n", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"alder", "-c"};
    args.insert(args.end(), c.lines.begin(), c.lines.end());
    const Outcome r = qxhost(args, dir.path(), env);
    EXPECT_EQ(c.status, r.status) << c.lines[0] << "\n" << r.out << r.err;
    EXPECT_TRUE(has(r.out, c.out)) << c.lines[0] << "\n" << r.out;
    EXPECT_TRUE(has(r.err, c.err)) << c.lines[0] << "\n" << r.err;
  }
}

// The plug-in's name look-up does not answer the direct design parameters
// (DQEA_ names, all offered with KOVA_ENABLE_DQEA); qxhost takes their
// identifiers from the port's description tree, and list, get and set answer
// for them like for any other parameter.  A get answers the design's value
// on the simulated board: the one the applet wrote there, or the one set.
TEST(Qxhost, DirectDesignParametersAreReachedThroughTheDescriptionTree) {
  const std::vector<std::pair<std::string, std::string>> dqea = {{"KOVA_ENABLE_DQEA", "1"}};
  const std::string xLength = "DQEA_Device1_Process0_Buffer_0_DRAM_A_0_XLength";  // FG_WIDTH
  const std::string divisor = "DQEA_Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor";
  const std::string red = "DQEA_Device1_Process0_Bayer_White_RedCoefficient";  // a double
  const std::string file = "DQEA_Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0";
  const std::string readOnly = "DQEA_Device1_Process0_Overflow_OverflowOccurred";
  // Every DQEA_ row of either port shows an identifier and a value.
  for (const std::string port : {"0", "1"}) {
    const Outcome r = qxhost({"alder", "-c", "list " + port}, "", dqea);
    EXPECT_EQ(0, r.status) << r.err;
    size_t rows = 0, without = 0;
    std::string first;  // the first row without an identifier or a value
    for (size_t at = r.out.find("  DQEA_"); at != std::string::npos;
         at = r.out.find("  DQEA_", at + 1), ++rows) {
      const std::string row = r.out.substr(at, r.out.find('\n', at) - at);
      if (!has(row, "(") && !has(row, " -2070 ")) continue;
      if (without++ == 0) first = row;
    }
    EXPECT_GT(rows, 100u) << "port " << port << "\n" << r.out;
    EXPECT_EQ(0u, without) << "port " << port << ", of " << rows << " rows, first:\n" << first;
    const size_t row = r.out.find("  " + xLength + " ");
    ASSERT_NE(std::string::npos, row) << r.out;
    EXPECT_EQ(r.out.find("  1024\n", row), r.out.find('\n', row) - 6) << "port " << port;
  }
  const struct {
    bool offered;  // KOVA_ENABLE_DQEA set
    std::vector<std::string> lines;
    int status;
    std::string out, err;
  } cases[] = {
      {true, {"get " + xLength}, 0, "  " + xLength + " = 1024\n", ""},
      {true, {"set FG_WIDTH 2048", "get " + xLength}, 0, "  " + xLength + " = 2048\n", ""},
      {true, {"set " + divisor + " 7", "get " + divisor}, 0,
       "  " + divisor + " set to 7\n  " + divisor + " = 7\n", ""},
      {true, {"set " + red + " 1.5", "get " + red}, 0,
       "  " + red + " set to 1.5\n  " + red + " = 1.5\n", ""},
      {true, {"get '" + file + "'"}, 0, "  " + file + " = \"\"\n", ""},
      {true, {"set " + readOnly + " 1"}, 1, "", "error -9004"},  // the board's read-only code
      {true, {"get DQEA_NoSuchParameter"}, 1, "", "error -2070"},
      {true, {"help " + xLength}, 1, "", "error -2070"},  // no help text, as before
      {false, {"get " + xLength}, 1, "", "error -2070"},  // not offered
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"alder", "-c"};
    args.insert(args.end(), c.lines.begin(), c.lines.end());
    const Outcome r = qxhost(args, "", c.offered ? dqea : decltype(dqea){});
    EXPECT_EQ(c.status, r.status) << c.lines.back() << "\n" << r.out << r.err;
    EXPECT_TRUE(has(r.out, c.out)) << c.lines.back() << "\n" << r.out;
    EXPECT_TRUE(has(r.err, c.err)) << c.lines.back() << "\n" << r.err;
    EXPECT_FALSE(has(r.err, "refused")) << c.lines.back() << "\n" << r.err;
  }
}

// The README's walk runs through and succeeds: its one failing command is
// written to be allowed to fail.
TEST(Qxhost, TheDemoScriptRunsAndSucceeds) {
  frametest::TempDir dir;
  const Outcome r = qxhost({"alder", QX_DEMO_SCRIPT}, dir.path());
  EXPECT_EQ(0, r.status) << r.out << r.err;
  EXPECT_TRUE(has(r.err, "started alder")) << r.err;
  EXPECT_TRUE(has(r.err, "error -6000: value out of range")) << r.err;
  EXPECT_TRUE(has(r.out, "FG_WIDTH = 2048")) << r.out;
  EXPECT_TRUE(has(r.out, "saved demo.qcf")) << r.out;
  EXPECT_TRUE(has(r.out, "<RegisterDescription")) << r.out;
  EXPECT_TRUE(frametest::fileExists(dir.file("demo.qcf")));
}

}  // namespace
