// Configuration files: the text written, the values read back, locale
// independence, write failures and the reader's edge cases.
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "TempPath.h"
#include "describe/Fg_ConfigFileParser.h"
#include "describe/TextNumbers.h"
#include "../support/RequiredLocale.h"

namespace {

using qx::Fg_ConfigFileParser;
using qxtest::readFile;
using qxtest::tempPath;
using qxtest::writeFile;

// Writes the header and two port sections with every key form.
void writeSample(Fg_ConfigFileParser& p) {
  EXPECT_EQ(p.writeConfigFileHeader(), 0);
  EXPECT_EQ(p.writeConfigFile("Hersteller", "Korvane Works GmbH"), 0);
  EXPECT_EQ(p.writeConfigFile("Typ", "alder"), 0);
  EXPECT_EQ(p.writeConfigFile("Version", "1.2"), 0);
  EXPECT_EQ(p.writeConfigFileIntKey("LoadAppletId", 0), 0);
  EXPECT_EQ(p.writeConfigFileIntKey("AktivePort", 0), 0);
  for (int port = 0; port < 2; ++port) {
    EXPECT_EQ(p.writePortSection(port), 0);
    EXPECT_EQ(p.writeConfigFileIntKey("FG_WIDTH", port ? -7 : 1024), 0);
    EXPECT_EQ(p.writeConfigFileUInt64Key("FG_BIG", port ? 0 : UINT64_MAX), 0);
    EXPECT_EQ(p.wrtiteConfigFileDoubleKey("FG_PROCESSING_GAMMA", port ? 0.1 : 1.0), 0);
    EXPECT_EQ(p.wrtiteConfigFileDoubleKey("FG_GAIN", port ? 0.00001 : 1.0 / 3.0), 0);
    EXPECT_EQ(p.wrtiteConfigFileDoubleKey("FG_LARGE", port ? -2.5e300 : 123456789012345.0), 0);
    EXPECT_EQ(p.writeConfigFile("FG_LUT_CUSTOM_FILE", port ? "C:\\luts\\a b.lut" : ""), 0);
  }
}

const char kGolden[] =
    "[Kamerasektion]\n"
    "\n"
    "ConfigFileVersion=2.0;\n"
    "Hersteller='Korvane Works GmbH';\n"
    "Typ='alder';\n"
    "Version='1.2';\n"
    "LoadAppletId=0;\n"
    "AktivePort=0;\n"
    "\n"
    "[Port A]\n"
    "FG_WIDTH=1024;\n"
    "FG_BIG=18446744073709551615;\n"
    "FG_PROCESSING_GAMMA=1;\n"
    "FG_GAIN=0.333333333333;\n"
    "FG_LARGE=1.23456789012e+14;\n"
    "FG_LUT_CUSTOM_FILE='';\n"
    "\n"
    "[Port B]\n"
    "FG_WIDTH=-7;\n"
    "FG_BIG=0;\n"
    "FG_PROCESSING_GAMMA=0.1;\n"
    "FG_GAIN=1e-05;\n"
    "FG_LARGE=-2.5e+300;\n"
    "FG_LUT_CUSTOM_FILE='C:\\luts\\a b.lut';\n";

std::string writeSampleFile() {
  const std::string path = tempPath(".qcf");
  Fg_ConfigFileParser p(nullptr, nullptr, false);
  EXPECT_TRUE(p.setSaveFile(path.c_str()));
  writeSample(p);
  EXPECT_FALSE(p.failed());
  EXPECT_EQ(p.close(), 0);
  return path;
}

void checkSampleValues(const std::string& path) {
  Fg_ConfigFileParser p(nullptr, path.c_str(), true);
  ASSERT_TRUE(p.isOpen());
  char text[Fg_ConfigFileParser::kValueBufferSize];
  EXPECT_EQ(p.parseKeyFromLine("Hersteller", text), 0);
  EXPECT_STREQ(text, "Korvane Works GmbH");
  EXPECT_EQ(p.parseKeyFromLine("Typ", text), 0);
  EXPECT_STREQ(text, "alder");
  int32_t active = -1;
  EXPECT_EQ(p.parseIntKeyFromHeader("AktivePort", &active), 0);
  EXPECT_EQ(active, 0);

  struct PortValues {
    int32_t width;
    uint64_t big;
    double gamma, gain, large;
    const char* file;
  } expected[2] = {{1024, UINT64_MAX, 1.0, 0.333333333333, 123456789012000.0, ""},
                   {-7, 0, 0.1, 0.00001, -2.5e300, "C:\\luts\\a b.lut"}};
  for (int port = 0; port < 2; ++port) {
    SCOPED_TRACE(port);
    int32_t width = 0;
    uint64_t big = 1;
    double gamma = 0, gain = 0, large = 0;
    EXPECT_EQ(p.parsePortIntKey(port, "FG_WIDTH", &width), 0);
    EXPECT_EQ(p.parsePortUInt64Key(port, "FG_BIG", &big), 0);
    EXPECT_EQ(p.parsePortDoubleKey(port, "FG_PROCESSING_GAMMA", &gamma), 0);
    EXPECT_EQ(p.parsePortDoubleKey(port, "FG_GAIN", &gain), 0);
    EXPECT_EQ(p.parsePortDoubleKey(port, "FG_LARGE", &large), 0);
    EXPECT_EQ(p.parsePortKey(port, "FG_LUT_CUSTOM_FILE", text), 0);
    EXPECT_EQ(width, expected[port].width);
    EXPECT_EQ(big, expected[port].big);
    EXPECT_EQ(gamma, expected[port].gamma);
    EXPECT_EQ(gain, expected[port].gain);
    EXPECT_EQ(large, expected[port].large);
    EXPECT_STREQ(text, expected[port].file);
  }
}

TEST(ConfigFile, GoldenFileAndReadBack) {
  const std::string path = writeSampleFile();
  EXPECT_EQ(readFile(path), kGolden);
  checkSampleValues(path);
}

TEST(ConfigFile, SameTextAndValuesUnderACommaDecimalLocale) {
  qxtest::GermanLocale german;
  if (!german.active()) QX_WITHOUT_LOCALE("de_DE.UTF-8");
  const std::string path = writeSampleFile();
  EXPECT_EQ(readFile(path), kGolden);
  checkSampleValues(path);
}

TEST(ConfigFile, CrLfLineEndsReadTheSame) {
  std::string crlf;
  for (const char* c = kGolden; *c; ++c) {
    if (*c == '\n') crlf += '\r';
    crlf += *c;
  }
  const std::string path = tempPath(".qcf");
  writeFile(path, crlf);
  checkSampleValues(path);
}

TEST(ConfigFile, WriteFailuresAreReported) {
  // A full disk: the flush after the line fails.
  const std::string full = tempPath("_full.qcf");
  ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
  {
    Fg_ConfigFileParser p(nullptr, nullptr, false);
    ASSERT_TRUE(p.setSaveFile(full.c_str()));
    EXPECT_FALSE(p.failed());
    EXPECT_EQ(p.writeConfigFileHeader(), -5001);
    EXPECT_TRUE(p.failed());
    EXPECT_EQ(p.writeConfigFileIntKey("FG_WIDTH", 1), -5001);
    EXPECT_EQ(p.writeConfigFile("Typ", "alder"), -5001);
    EXPECT_EQ(p.wrtiteConfigFileDoubleKey("FG_GAIN", 1.5), -5001);
    EXPECT_EQ(p.writePortSection(0), -5001);
    EXPECT_EQ(p.close(), -5001);
  }
  // No file open at all.
  Fg_ConfigFileParser none(nullptr, nullptr, false);
  EXPECT_EQ(none.writeConfigFileHeader(), -5001);
  EXPECT_EQ(none.writeConfigFileUInt64Key("FG_BIG", 1), -5001);
  EXPECT_TRUE(none.failed());
}

TEST(ConfigFile, FailureStaysUntilANewFileIsOpened) {
  const std::string path = tempPath(".qcf");
  Fg_ConfigFileParser p(nullptr, nullptr, false);
  ASSERT_TRUE(p.setSaveFile(path.c_str()));
  EXPECT_EQ(p.writeConfigFile("FG_A", "two\nlines"), -5001);
  EXPECT_EQ(p.writeConfigFileIntKey("FG_B", 2), 0);
  EXPECT_TRUE(p.failed());  // the earlier refusal is kept
  ASSERT_TRUE(p.setSaveFile(path.c_str()));
  EXPECT_FALSE(p.failed());
}

TEST(ConfigFile, LineBreaksCannotForgeSections) {
  const std::string path = tempPath(".qcf");
  {
    Fg_ConfigFileParser p(nullptr, nullptr, false);
    ASSERT_TRUE(p.setSaveFile(path.c_str()));
    EXPECT_EQ(p.writeConfigFileHeader(), 0);
    EXPECT_EQ(p.writePortSection(0), 0);
    const char* forged[] = {"x';\n\n[Port B]\nFG_WIDTH=1;\nFG_Y='", "a\rb", "\n"};
    for (const char* text : forged) EXPECT_EQ(p.writeConfigFile("FG_FILE", text), -5001) << text;
    EXPECT_EQ(p.writeConfigFileValue("FG_X\n[Port B]\nFG_WIDTH", "1"), -5001);
    EXPECT_EQ(p.writeConfigFile("FG_FILE", nullptr), -5001);
    EXPECT_EQ(p.writeConfigFile(nullptr, "x"), -5001);
    EXPECT_EQ(p.writePortSection(-1), -5001);
    EXPECT_EQ(p.writePortSection(26), -5001);
    EXPECT_EQ(p.close(), -5001);
  }
  // The refused save never reaches the file, and nothing is left beside it.
  EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(path.c_str()));
}

TEST(ConfigFile, SaveFileChecksAndLogs) {
  struct Sink : qx::ConfigLogSink {
    std::vector<std::string> errors;
    void logError(const char* text) override { errors.push_back(text); }
  } sink;
  Fg_ConfigFileParser p(&sink, nullptr, false);
  EXPECT_FALSE(p.setSaveFile(tempPath(".QCF").c_str()));
  EXPECT_FALSE(p.setSaveFile(nullptr));
  EXPECT_FALSE(p.setSaveFile((tempPath("_nodir") + "/x.qcf").c_str()));
  ASSERT_EQ(sink.errors.size(), 3u);
  EXPECT_EQ(sink.errors[0], "Config File is Invalid");
  EXPECT_EQ(sink.errors[1], "Config File is Invalid");
  EXPECT_EQ(sink.errors[2], "Config File: fopen failed");
  EXPECT_TRUE(p.setSaveFile(tempPath(".qcf.bak").c_str()));
}

TEST(ConfigFile, FileTypeAndExistence) {
  struct Case {
    const char* path;
    bool accepted;
  } cases[] = {{"a.qcf", true},    {"a.QCF", false},     {"a.qcf.bak", true},
               {"dir.qcf/x", true}, {"a.qc", false},      {"", false},
               {nullptr, false},   {"/x/.qcfile", true}};
  for (const Case& c : cases) EXPECT_EQ(Fg_ConfigFileParser::checkFileType(c.path), c.accepted);
  const std::string path = writeSampleFile();
  EXPECT_TRUE(Fg_ConfigFileParser::checkFileExist(path.c_str()));
  EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist((path + ".missing").c_str()));
  EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(nullptr));
  // A missing file or a wrong type opens nothing and reads nothing.
  Fg_ConfigFileParser missing(nullptr, (path + ".missing").c_str(), true);
  EXPECT_FALSE(missing.isOpen());
  char text[Fg_ConfigFileParser::kValueBufferSize];
  EXPECT_EQ(missing.parseKeyFromLine("Typ", text), -8000);
  EXPECT_STREQ(text, "Error");
  const std::string wrongType = tempPath(".txt");
  writeFile(wrongType, kGolden);
  EXPECT_FALSE(Fg_ConfigFileParser(nullptr, wrongType.c_str(), true).isOpen());
}

// A FIFO or a directory named like a configuration file is not opened, in
// either mode, and the check never waits for a FIFO's writer; the parser
// tells such a name, which exists, from one that cannot be opened.
TEST(ConfigFile, OnlyRegularFilesAreOpened) {
  const frametest::NonRegularFiles odd(".qcf");
  ASSERT_TRUE(odd.made());
  for (const std::string& path : odd.paths()) {
    SCOPED_TRACE(path);
    bool exists = true, readOnly = true, update = true, noRegularFile = false;
    EXPECT_TRUE(odd.returnsAtOnce([&] {
      exists = Fg_ConfigFileParser::checkFileExist(path.c_str());
      const Fg_ConfigFileParser reader(nullptr, path.c_str(), true);
      readOnly = reader.isOpen();
      noRegularFile = reader.namesNoRegularFile();
      update = Fg_ConfigFileParser(nullptr, path.c_str(), false).isOpen();
    }));
    EXPECT_FALSE(exists);
    EXPECT_FALSE(readOnly);
    EXPECT_TRUE(noRegularFile);
    EXPECT_FALSE(update);
  }
  const std::string regular = odd.file("regular.qcf");
  writeFile(regular, kGolden);
  const std::string socket = odd.file("socket.qcf");
  ASSERT_TRUE(frametest::makeSocketFile(socket));
  for (const std::string& path : {regular, socket, odd.file("missing.qcf")}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Fg_ConfigFileParser(nullptr, path.c_str(), true).namesNoRegularFile());
  }
}

TEST(ConfigFile, ReaderEdgeCases) {
  // A long line is one line: text in it never counts as a key of its own.
  const std::string longLine = "FG_PAD=" + std::string(248, 'x') + "FG_AFTER=5;\n";
  const std::string path = tempPath(".qcf");
  writeFile(path,
            "[Kamerasektion]\n\nConfigFileVersion=2.0;\nHersteller='Korvane';\nTyp\n"
            "AktivePort=0;\n\n[Port A]\n"
            "FG_EMPTY=;\n"
            "FG_WIDTHX=99;\n"
            "FG_WIDTH=640;\n"
            " FG_INDENT=1;\n"
            "FG_TEXT='a;b';\n"
            "FG_NOSEMI=12\n"
            "FG_SIGNS=  -12abc;\n"
            "FG_LETTERS=abc;\n"
            "FG_NAN=nan;\n"
            "FG_INF=-inf;\n"
            "FG_HUGE=1e999;\n"
            "FG_TINY=1e-999;\n"
            "FG_INTBIG=2147483648;\n"
            "FG_INTMIN=-2147483648;\n"
            "FG_U64BIG=18446744073709551616;\n"
            "FG_U64NEG=-1;\n"
            "FG_DECIMAL=1,5;\n" +
                longLine +
                "\n[Port B]\n"
                "FG_ONLY_B=77;\n"
                "FG_WIDTH=320;\n");
  Fg_ConfigFileParser p(nullptr, path.c_str(), true);
  ASSERT_TRUE(p.isOpen());
  char text[Fg_ConfigFileParser::kValueBufferSize];

  struct TextCase {
    int port;
    const char* key;
    int result;
    const char* value;
  } texts[] = {
      {0, "FG_EMPTY", 0, ""},          {0, "FG_WIDTH", 0, "640"},
      {0, "FG_TEXT", 0, "a;b"},        {0, "FG_NOSEMI", 0, "12\n"},
      {0, "FG_INDENT", -8000, "Error"}, {0, "FG_ONLY_B", 0, "77"},
      {1, "FG_WIDTH", 0, "320"},       {1, "FG_EMPTY", -8000, "Error"},
      {0, "FG_AFTER", -8000, "Error"}, {0, "FG_MISSING", -8000, "Error"},
      {2, "FG_WIDTH", -8000, "Error"},
  };
  for (const TextCase& c : texts) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(p.parsePortKey(c.port, c.key, text), c.result);
    EXPECT_STREQ(text, c.value);
  }
  EXPECT_EQ(p.parsePortKey(0, "FG_PAD", text), 0);
  EXPECT_EQ(std::string(248, 'x') + "FG_AFTER", text);
  EXPECT_EQ(p.parsePortKey(0, nullptr, text), -1);
  EXPECT_EQ(p.parsePortKey(-1, "FG_WIDTH", text), -1);
  EXPECT_EQ(p.parseKeyFromLine("Typ", text), 0);  // key without value
  EXPECT_STREQ(text, "");
  EXPECT_EQ(p.parseKeyFromLine("Hersteller", text), 0);
  EXPECT_STREQ(text, "Korvane");
  EXPECT_EQ(p.parseKeyFromLine("Nowhere", text), -8000);
  EXPECT_STREQ(text, "Error");

  struct IntCase {
    const char* key;
    int result;
    int32_t value;  // expected value (the start value 4242 when unchanged)
  } ints[] = {
      {"FG_EMPTY", 0, 0},          {"FG_WIDTH", 0, 640},           {"FG_SIGNS", 0, -12},
      {"FG_LETTERS", 0, 0},        {"FG_NOSEMI", 0, 12},           {"FG_INTBIG", -1, 4242},
      {"FG_INTMIN", 0, INT32_MIN}, {"FG_MISSING", -1, 4242},       {"FG_DECIMAL", 0, 1},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.key);
    int32_t v = 4242;
    EXPECT_EQ(p.parsePortIntKey(0, c.key, &v), c.result);
    EXPECT_EQ(v, c.value);
  }
  int32_t untouched = 5;
  EXPECT_EQ(p.parsePortIntKey(0, nullptr, &untouched), -1);
  EXPECT_EQ(untouched, 5);

  struct DoubleCase {
    const char* key;
    int result;
    double value;
  } doubles[] = {
      {"FG_EMPTY", 0, 0.0},  {"FG_LETTERS", 0, 0.0}, {"FG_NAN", -1, 42.0},
      {"FG_INF", -1, 42.0},  {"FG_HUGE", -1, 42.0},  {"FG_TINY", 0, 0.0},
      {"FG_DECIMAL", 0, 1.0}, {"FG_SIGNS", 0, -12.0},
  };
  for (const DoubleCase& c : doubles) {
    SCOPED_TRACE(c.key);
    double v = 42.0;
    EXPECT_EQ(p.parsePortDoubleKey(0, c.key, &v), c.result);
    EXPECT_EQ(v, c.value);
  }

  struct U64Case {
    const char* key;
    int result;
    uint64_t value;
  } u64s[] = {{"FG_WIDTH", 0, 640},   {"FG_U64BIG", -1, 9}, {"FG_U64NEG", 0, 9},
              {"FG_LETTERS", 0, 9},   {"FG_MISSING", -1, 9}};
  for (const U64Case& c : u64s) {
    SCOPED_TRACE(c.key);
    uint64_t v = 9;
    EXPECT_EQ(p.parsePortUInt64Key(0, c.key, &v), c.result);
    EXPECT_EQ(v, c.value);
  }
}

TEST(ConfigFile, HeaderSectionNeedsItsLineEnd) {
  const std::string path = tempPath(".qcf");
  writeFile(path, "[Kamerasektion] trailing\nAktivePort=0;\n");
  Fg_ConfigFileParser p(nullptr, path.c_str(), true);
  int32_t v = 3;
  EXPECT_EQ(p.parseIntKeyFromHeader("AktivePort", &v), -1);
  EXPECT_EQ(v, 3);
}

// A save replaces its target only when every line was written: a failed
// save leaves the previous file as it was and nothing beside it.
TEST(ConfigFile, ASaveReplacesTheTargetOnlyWhenComplete) {
  const std::string dir = tempPath("_dir");
  ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  const std::string path = dir + "/a.qcf";
  writeFile(path, "previous");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  {
    Fg_ConfigFileParser p(nullptr, nullptr, false);
    ASSERT_TRUE(p.setSaveFile(path.c_str()));
    EXPECT_EQ(p.writeConfigFileHeader(), 0);
    EXPECT_EQ(readFile(path), "previous");  // written beside it
    EXPECT_EQ(p.writeConfigFile("FG_FILE", "a\nb"), -5001);
    EXPECT_EQ(p.close(), -5001);
  }
  EXPECT_EQ(readFile(path), "previous");
  {
    Fg_ConfigFileParser p(nullptr, nullptr, false);
    ASSERT_TRUE(p.setSaveFile(path.c_str()));
    EXPECT_EQ(p.writeConfigFileHeader(), 0);
    // destroyed without close: not known to be complete
  }
  EXPECT_EQ(readFile(path), "previous");
  {
    Fg_ConfigFileParser p(nullptr, nullptr, false);
    ASSERT_TRUE(p.setSaveFile(path.c_str()));
    writeSample(p);
    EXPECT_EQ(p.close(), 0);
  }
  EXPECT_EQ(readFile(path), kGolden);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the target's permissions are kept
  // Through a link the linked file is replaced and the link stays.
  const std::string link = dir + "/link.qcf";
  ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
  {
    Fg_ConfigFileParser p(nullptr, nullptr, false);
    ASSERT_TRUE(p.setSaveFile(link.c_str()));
    EXPECT_EQ(p.writeConfigFileHeader(), 0);
    EXPECT_EQ(p.close(), 0);
  }
  struct stat lst {};
  ASSERT_EQ(::lstat(link.c_str(), &lst), 0);
  EXPECT_TRUE(S_ISLNK(lst.st_mode));
  EXPECT_EQ(readFile(path), "[Kamerasektion]\n\nConfigFileVersion=2.0;\n");
  // Only the two files are left in the directory.
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') names.push_back(e->d_name);
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ((std::vector<std::string>{"a.qcf", "link.qcf"}), names);
}

// Sections and keys count only at the start of a line of their own; a key
// resolves to its first line after its section's header (in a later section
// when its own lacks it); a byte-order mark before the first line is skipped.
TEST(ConfigFile, SectionsAndKeysOnlyAtTheStartOfTheirOwnLine) {
  const std::string path = tempPath(".qcf");
  writeFile(path,
            "\xEF\xBB\xBF[Kamerasektion]\nAktivePort=1;\n\n"
            "[Port A]\n"
            "FG_FILE='x[Port B]y';\n"
            "FG_NAME='FG_WIDTH=5';\n"
            "FG_WIDTH=10;\n"
            "FG_WIDTH=11;\n"
            " [Port B]\n"
            "[Port B] \r\n"
            "FG_WIDTH=20;\n"
            "FG_HEIGHT=30;\n");
  Fg_ConfigFileParser p(nullptr, path.c_str(), true);
  int32_t active = 0;
  EXPECT_EQ(p.parseIntKeyFromHeader("AktivePort", &active), 0);
  EXPECT_EQ(active, 1);
  struct Case {
    int port;
    const char* key;
    int32_t value;  // -1: missing
  } cases[] = {{0, "FG_WIDTH", 10}, {1, "FG_WIDTH", 20}, {0, "FG_HEIGHT", 30},
               {1, "FG_FILE", -1},  {1, "FG_NAME", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " port " + std::to_string(c.port));
    int32_t v = -1;
    EXPECT_EQ(p.parsePortIntKey(c.port, c.key, &v), c.value == -1 ? -1 : 0);
    EXPECT_EQ(v, c.value);
  }
  std::string text;
  EXPECT_EQ(p.parsePortText(0, "FG_FILE", &text), 0);
  EXPECT_EQ(text, "x[Port B]y");
  // Texts as long as the writer writes them come back whole.
  const std::string path2 = tempPath(".qcf");
  const std::string longText(1023, 'p');
  {
    Fg_ConfigFileParser w(nullptr, nullptr, false);
    ASSERT_TRUE(w.setSaveFile(path2.c_str()));
    w.writePortSection(0);
    w.writeConfigFile("FG_FILE", longText.c_str());
    w.writeConfigFileIntKey("FG_AFTER", 7);
    ASSERT_EQ(w.close(), 0);
  }
  Fg_ConfigFileParser r(nullptr, path2.c_str(), true);
  char buffer[Fg_ConfigFileParser::kValueBufferSize];
  EXPECT_EQ(r.parsePortKey(0, "FG_FILE", buffer), 0);
  EXPECT_EQ(longText, buffer);
  int32_t after = 0;
  EXPECT_EQ(r.parsePortIntKey(0, "FG_AFTER", &after), 0);
  EXPECT_EQ(after, 7);
}

// Quoted texts run to the "';" that ends their line: a text holding ';', '='
// or apostrophes (a LUT file under "O'Brien/") loads back as written, in the
// port sections and in the header alike, and the lines after it read as
// before.
TEST(ConfigFile, QuotedTextsLoadBackWhole) {
  const std::string texts[] = {
      "/luts/O'Brien/a.lut", "/luts/a=b/c.lut", "a;b", "x';y", "'", "''", "';", "'x'", "end'",
      ";",                   "=",               "a';b';c", "=';'=", "",  "C:\\a b\\c.lut",
      "abc';  ",             "FG_WIDTH=5;",     "[Port B]"};
  const std::string vendor = "O'Neil=Works; GmbH";
  const std::string path = tempPath(".qcf");
  {
    Fg_ConfigFileParser w(nullptr, nullptr, false);
    ASSERT_TRUE(w.setSaveFile(path.c_str()));
    w.writeConfigFileHeader();
    w.writeConfigFile("Hersteller", vendor.c_str());
    w.writeConfigFile("Typ", "a'b");
    w.writeConfigFileIntKey("AktivePort", 0);
    w.writePortSection(0);
    for (size_t i = 0; i < std::size(texts); ++i) {
      w.writeConfigFile(("FG_T" + std::to_string(i)).c_str(), texts[i].c_str());
      w.writeConfigFileIntKey(("FG_N" + std::to_string(i)).c_str(), static_cast<int32_t>(i));
    }
    w.writePortSection(1);
    w.writeConfigFileIntKey("FG_WIDTH", 7);
    ASSERT_EQ(w.close(), 0);
  }
  Fg_ConfigFileParser p(nullptr, path.c_str(), true);
  ASSERT_TRUE(p.isOpen());
  char text[Fg_ConfigFileParser::kValueBufferSize];
  ASSERT_EQ(p.parseKeyFromLine("Hersteller", text), 0);
  EXPECT_EQ(vendor, text);
  ASSERT_EQ(p.parseKeyFromLine("Typ", text), 0);
  EXPECT_STREQ("a'b", text);
  for (size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(texts[i]);
    const std::string key = "FG_T" + std::to_string(i);
    ASSERT_EQ(p.parsePortKey(0, key.c_str(), text), 0);
    EXPECT_EQ(texts[i], text);
    std::string whole;
    ASSERT_EQ(p.parsePortText(0, key.c_str(), &whole), 0);
    EXPECT_EQ(texts[i], whole);
    std::string_view inSection;
    ASSERT_EQ(p.portValueInSection(0, key.c_str(), &inSection), 0);
    EXPECT_EQ(texts[i], inSection);
    int32_t n = -1;
    EXPECT_EQ(p.parsePortIntKey(0, ("FG_N" + std::to_string(i)).c_str(), &n), 0);
    EXPECT_EQ(static_cast<int32_t>(i), n);
  }
  int32_t width = 0;
  EXPECT_EQ(p.parsePortIntKey(1, "FG_WIDTH", &width), 0);
  EXPECT_EQ(7, width);
}

// The value as the reader of earlier versions took it: leading ';', '=' and
// apostrophes skipped, up to the next of them.  Files written then held no
// such character inside a text (the setters refused them).
std::string earlierValue(const std::string& line, size_t keyLen) {
  auto delimiter = [](char c) { return c == ';' || c == '=' || c == '\''; };
  size_t p = keyLen + 1;
  while (p < line.size() && delimiter(line[p])) ++p;
  size_t q = p;
  while (q < line.size() && !delimiter(line[q])) ++q;
  return line.substr(p, q - p);
}

// Files written the earlier way read as before: every key of the golden
// file, the saved file of the fuzz corpus and lines of other forms give what
// the earlier reader gave.
TEST(ConfigFile, FilesWrittenEarlierReadAsBefore) {
  const std::string forms =
      "FG_A='abc';\nFG_B='';\nFG_C=12;\nFG_D='C:\\x y.lut';\nFG_E='abc'\nFG_F=';\n"
      "FG_G=='v';\nFG_H=abc'def';\nFG_I='abc';x\nFG_J='abc';  \nFG_K= 'abc';\n";
  for (const std::string& body : {std::string(kGolden), readFile(QX_CONFIG_CORPUS "/alder.qcf"),
                                  "[Kamerasektion]\n[Port A]\n" + forms}) {
    ASSERT_FALSE(body.empty());
    const std::string path = tempPath(".qcf");
    writeFile(path, body);
    Fg_ConfigFileParser p(nullptr, path.c_str(), true);
    ASSERT_TRUE(p.isOpen());
    std::istringstream lines(body);
    std::string line;
    int port = -1, checked = 0;
    while (std::getline(lines, line)) {
      if (line.rfind("[Port ", 0) == 0) port = line[6] - 'A';
      const size_t eq = line.find('=');
      if (port < 0 || eq == std::string::npos) continue;
      const std::string key = line.substr(0, eq);
      SCOPED_TRACE(line);
      char text[Fg_ConfigFileParser::kValueBufferSize];
      ASSERT_EQ(p.parsePortKey(port, key.c_str(), text), 0);
      EXPECT_EQ(earlierValue(line, key.size()), text);
      ++checked;
    }
    EXPECT_GT(checked, 10);
    char text[Fg_ConfigFileParser::kValueBufferSize];
    if (p.parseKeyFromLine("Hersteller", text) == 0) {
      EXPECT_STREQ("Korvane Works GmbH", text);
    }
  }
}

// The index keeps of each key only its first line after each header line;
// every look-up still finds the first line after its section's first header.
TEST(ConfigFile, LookUpsFindTheFirstLineAfterTheirHeader) {
  const std::string path = tempPath(".qcf");
  writeFile(path,
            "FG_PRE=1;\n"
            "[Kamerasektion]\nAktivePort=0;\n"
            "[Port A]\nFG_A=1;\nFG_A=2;\n"
            "[Port A]=9;\n"  // a header of its own, and a key line of "[Port A]"
            "FG_B=3;\n"
            "[Port B]\nFG_A=4;\nFG_C=5;\nFG_A=44;\n"
            "[Port A]\n"  // the section's second header starts nothing
            "FG_C=6;\nFG_D=7;\n"
            "[S]=1;\n[S]=2;\n[S]=3;\n");
  Fg_ConfigFileParser p(nullptr, path.c_str(), true);
  struct Case {
    const char* section;
    const char* key;
    const char* value;  // null: missing
  } cases[] = {
      {"[Port A]", "FG_A", "1"},          {"[Port B]", "FG_A", "4"},
      {"[Port A]", "FG_B", "3"},          {"[Port A]", "FG_C", "5"},
      {"[Port B]", "FG_C", "5"},          {"[Port A]", "FG_D", "7"},
      {"[Port A]", "[Port A]", "9"},      {"[Port A]=9;", "FG_A", "4"},
      {"[S]=1;", "[S]", "2"},             {"[S]=2;", "[S]", "3"},
      {"[S]=3;", "[S]", nullptr},          {"[Kamerasektion]\n", "FG_PRE", nullptr},
      {"[Kamerasektion]\n", "AktivePort", "0"}, {"[Port C]", "FG_A", nullptr},
  };
  char text[Fg_ConfigFileParser::kValueBufferSize];
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + c.key);
    EXPECT_EQ(p.parseKey(c.section, c.key, text), c.value ? 0 : -8000);
    EXPECT_STREQ(c.value ? c.value : "Error", text);
  }
  // Within the port's own section only: up to the next header line.
  struct InSection {
    int port;
    const char* key;
    const char* value;
  } own[] = {{0, "FG_A", "1"}, {0, "FG_B", nullptr}, {0, "FG_C", nullptr},
             {1, "FG_A", "4"}, {1, "FG_C", "5"},    {1, "FG_D", nullptr}};
  for (const InSection& c : own) {
    SCOPED_TRACE(std::to_string(c.port) + " " + c.key);
    std::string_view value;
    EXPECT_EQ(p.portValueInSection(c.port, c.key, &value), c.value ? 0 : -8000);
    if (c.value) {
      EXPECT_EQ(c.value, value);
    }
  }
}

// Where the stream of an open file of `path` stands, from the process's own
// view of its descriptors; -1 when the file is not open.
long long openFilePosition(const std::string& path) {
  long long position = -1;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (dirent* e = ::readdir(d)) {
      char target[4096];
      const std::string link = std::string("/proc/self/fd/") + e->d_name;
      const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
      if (n <= 0 || std::string(target, static_cast<size_t>(n)) != path) continue;
      std::istringstream info(readFile(std::string("/proc/self/fdinfo/") + e->d_name));
      std::string word;
      while (info >> word)
        if (word == "pos:") info >> position;
    }
    ::closedir(d);
  }
  return position;
}

// A file of the largest size is read; one byte more is refused from its size
// without a byte of it being read (the files are sparse: they cost no disk).
TEST(ConfigFile, AFileAboveTheLimitIsNotRead) {
  const std::string header = "[Kamerasektion]\nAktivePort=3;\n";
  for (const size_t size : {Fg_ConfigFileParser::kMaxFileSize, Fg_ConfigFileParser::kMaxFileSize + 1}) {
    SCOPED_TRACE(size);
    const std::string path = tempPath(".qcf");
    writeFile(path, header);
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(size)), 0);
    Fg_ConfigFileParser p(nullptr, path.c_str(), true);
    ASSERT_TRUE(p.isOpen());
    int32_t active = -1;
    const bool taken = size <= Fg_ConfigFileParser::kMaxFileSize;
    EXPECT_EQ(p.parseIntKeyFromHeader("AktivePort", &active), taken ? 0 : -1);
    EXPECT_EQ(active, taken ? 3 : -1);
    const long long position = openFilePosition(path);
    if (taken) {
      EXPECT_GT(position, 0);
    } else {
      EXPECT_EQ(position, 0);
    }
    ::unlink(path.c_str());
  }
}

TEST(ConfigFile, ReadingNeverChangesTheFile) {
  const std::string path = writeSampleFile();
  {
    Fg_ConfigFileParser p(nullptr, path.c_str(), false);  // "r+"
    ASSERT_TRUE(p.isOpen());
    char text[Fg_ConfigFileParser::kValueBufferSize];
    EXPECT_EQ(p.parsePortKey(1, "FG_WIDTH", text), 0);
  }
  EXPECT_EQ(readFile(path), kGolden);
}

}  // namespace

namespace {

namespace textnum = qx::textnum;

// Whole-value numbers: white space around the number only.
TEST(ConfigFile, WholeNumbersTakeNothingElse) {
  using textnum::ParseResult;
  struct IntCase {
    const char* text;
    ParseResult result;
    int32_t value;
  } ints[] = {
      {"2048", ParseResult::ok, 2048},         {" 2048 ", ParseResult::ok, 2048},
      {"2048\n", ParseResult::ok, 2048},       {"+7", ParseResult::ok, 7},
      {"-2147483648", ParseResult::ok, INT32_MIN}, {"2048px", ParseResult::none, 0},
      {"2,5", ParseResult::none, 0},           {"2 5", ParseResult::none, 0},
      {"0x10", ParseResult::none, 0},          {"1e3", ParseResult::none, 0},
      {"", ParseResult::none, 0},              {"  ", ParseResult::none, 0},
      {"-", ParseResult::none, 0},             {"--5", ParseResult::none, 0},
      {"2147483648", ParseResult::outOfRange, 0}, {"99999999999px", ParseResult::outOfRange, 0},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.text);
    int32_t v = 0;
    EXPECT_EQ(c.result, textnum::parseWholeInt32(c.text, &v));
    if (c.result == ParseResult::ok) {
      EXPECT_EQ(c.value, v);
    }
  }
  struct DoubleCase {
    const char* text;
    ParseResult result;
    double value;
  } doubles[] = {
      {"2.5", ParseResult::ok, 2.5},     {" 2.5 ", ParseResult::ok, 2.5},  {"-.5", ParseResult::ok, -0.5},
      {"1e3", ParseResult::ok, 1000.0},  {"5.", ParseResult::ok, 5.0},     {"1e-999", ParseResult::ok, 0.0},
      {"2,5", ParseResult::none, 0},     {"2.5x", ParseResult::none, 0},   {"1e", ParseResult::none, 0},
      {"", ParseResult::none, 0},        {"abc", ParseResult::none, 0},    {"nan", ParseResult::outOfRange, 0},
      {"-inf", ParseResult::outOfRange, 0}, {"1e999", ParseResult::outOfRange, 0},
      {"1e999x", ParseResult::outOfRange, 0},
  };
  for (const DoubleCase& c : doubles) {
    SCOPED_TRACE(c.text);
    double v = 42.0;
    EXPECT_EQ(c.result, textnum::parseWholeDouble(c.text, &v));
    if (c.result == ParseResult::ok) {
      EXPECT_EQ(c.value, v);
    }
  }
  // A view ends where it ends: the text after it is no part of the number.
  const std::string line = "2048;px";
  int32_t v = 0;
  EXPECT_EQ(ParseResult::ok, textnum::parseWholeInt32(std::string_view(line).substr(0, 4), &v));
  EXPECT_EQ(2048, v);
}

// The value of a port's own key, found once: keys of a later section are not
// the port's; NUL bytes end a line's content; keys repeat; many lines index
// in one pass.
TEST(ConfigFile, PortValuesComeFromTheirOwnSection) {
  std::string text = "[Kamerasektion]\nAktivePort=0;\n\n[Port A]\r\n";
  for (int i = 0; i < 20000; ++i) text += "P" + std::to_string(i % 64) + "=" + std::to_string(i) + ";\n";
  text += "FG_WIDTH=640;\nFG_CUT=12";
  text += '\0';
  text += "34;\nFG_TEXT='a b';\nFG_WIDTH=641;\n\n[Port B]\nFG_ONLY_B=77;\nFG_WIDTH=320;\n";
  const std::string path = tempPath(".qcf");
  writeFile(path, text);
  Fg_ConfigFileParser p(nullptr, path.c_str(), true);
  ASSERT_TRUE(p.isOpen());
  struct Case {
    int port;
    const char* key;
    int result;
    const char* value;
  } cases[] = {
      {0, "FG_WIDTH", 0, "640"},  {1, "FG_WIDTH", 0, "320"},      {0, "FG_CUT", 0, "12"},
      {0, "FG_TEXT", 0, "a b"},   {0, "FG_ONLY_B", -8000, ""},    {1, "FG_TEXT", -8000, ""},
      {0, "P5", 0, "5"},          {1, "P5", -8000, ""},           {2, "FG_WIDTH", -8000, ""},
      {26, "FG_WIDTH", -1, ""},   {0, "FG_MISSING", -8000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " port " + std::to_string(c.port));
    std::string_view value;
    EXPECT_EQ(c.result, p.portValueInSection(c.port, c.key, &value));
    if (c.result == 0) {
      EXPECT_EQ(c.value, value);
    }
  }
  EXPECT_EQ(-1, p.portValueInSection(0, nullptr, nullptr));
}

}  // namespace

namespace {

// While it lives, the index orders names as if every name had one hash, so
// only their length and bytes tell them apart.
class OneHashForEveryName {
 public:
  OneHashForEveryName() {
    Fg_ConfigFileParser::setNameHashForTesting([](std::string_view) { return uint64_t{0x5eed}; });
  }
  ~OneHashForEveryName() { Fg_ConfigFileParser::setNameHashForTesting(nullptr); }
  OneHashForEveryName(const OneHashForEveryName&) = delete;
  OneHashForEveryName& operator=(const OneHashForEveryName&) = delete;
};

// A file as its lines (no line ends, CRs or NULs in them), looked up by
// walking the lines as a reader without an index would.
class LineModel {
 public:
  explicit LineModel(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // The value parseKey finds, or null when it finds none.
  const std::string* find(const std::string& section, const std::string& key) {
    const size_t header = sectionLine(section);
    if (header == npos) return nullptr;
    return valueAfter(header, key, lines_.size());
  }
  // The value portValueInSection finds: before the next header line.
  const std::string* findInSection(int port, const std::string& key) {
    const size_t header = sectionLine(std::string("[Port ") + char('A' + port) + "]");
    if (header == npos) return nullptr;
    size_t end = header + 1;
    while (end < lines_.size() && !isHeader(lines_[end])) ++end;
    return valueAfter(header, key, end);
  }

 private:
  static constexpr size_t npos = std::string::npos;
  static bool isHeader(const std::string& line) { return !line.empty() && line[0] == '['; }
  static std::string trimmed(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
  }
  size_t sectionLine(const std::string& name) const {
    for (size_t i = 0; i < lines_.size(); ++i)
      if (isHeader(lines_[i]) && trimmed(lines_[i]) == name) return i;
    return npos;
  }
  // The value of the first line after `header` and before `end` that starts
  // with the key and '=': from after that '=', leading ';', '=' and
  // apostrophes skipped, up to the next of them.
  const std::string* valueAfter(size_t header, const std::string& key, size_t end) {
    for (size_t i = header + 1; i < end; ++i) {
      const std::string& line = lines_[i];
      if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 || line[key.size()] != '=')
        continue;
      auto delimiter = [](char c) { return c == ';' || c == '=' || c == '\''; };
      size_t p = key.size() + 1;
      while (p < line.size() && delimiter(line[p])) ++p;
      size_t q = p;
      while (q < line.size() && !delimiter(line[q])) ++q;
      value_ = line.substr(p, q - p);
      return &value_;
    }
    return nullptr;
  }

  std::vector<std::string> lines_;
  std::string value_;
};

// The index answers every look-up as a walk over the lines does: files of
// repeated, distinct and odd headers and keys, read with every key indexed
// and with only some said first, with the names' own hash and with one hash
// for all of them.
TEST(ConfigFile, LookUpsAnswerAsAWalkOverTheLines) {
  const std::vector<std::string> headers = {
      "[Port A]", "[Port B]", "[Port C]", "[Port A] ", "[Port A]=9;", "[Port a]", "[Kamerasektion]",
      "[S]",      "[=",       "[",        "[X]\t",     "[Port B]=;",  "[Port Z]"};
  const std::vector<std::string> names = {"FG_A", "FG_B", "FG_AB", "FG_BA", "K", "a",  "[",
                                          "x=y",  "",     " FG_A", "P07",   "FG_WIDTH", "[Port A]"};
  const std::vector<std::string> sections = {"[Port A]", "[Port B]", "[Port C]", "[Port D]",
                                             "[Port a]", "[Kamerasektion]", "[S]", "[=", "[",
                                             "[X]", "[Port A]=9;", "[Port B]=;", "[Port Z]"};
  std::vector<std::string> keys = names;
  keys.insert(keys.end(), {"x", "FG_MISSING", "FG_A="});
  std::mt19937 random(20261219);
  for (int file = 0; file < 300; ++file) {
    std::vector<std::string> lines;
    const int count = 1 + static_cast<int>(random() % 60);
    for (int i = 0; i < count; ++i) {
      const unsigned r = random() % 10;
      if (r < 3) {
        lines.push_back(headers[random() % headers.size()]);
      } else if (r < 9) {
        lines.push_back(names[random() % names.size()] + "=" + std::to_string(i) + ";");
      } else {
        lines.push_back(r % 2 ? "" : "no key here");
      }
    }
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += lines[i] + (i + 1 < lines.size() || random() % 2 ? "\n" : "");
    const std::string path = tempPath(".qcf");
    writeFile(path, text);
    LineModel model(lines);
    for (int variant = 0; variant < 4; ++variant) {
      SCOPED_TRACE("file " + std::to_string(file) + " variant " + std::to_string(variant) + ":\n" + text);
      std::unique_ptr<OneHashForEveryName> oneHash;
      if (variant & 2) oneHash = std::make_unique<OneHashForEveryName>();
      Fg_ConfigFileParser p(nullptr, path.c_str(), true);
      ASSERT_TRUE(p.isOpen());
      if (variant & 1) {
        std::vector<std::string_view> said;
        for (const std::string& k : keys)
          if (random() % 2) said.push_back(k);
        p.expectPortKeys(said);
      }
      for (int port = 0; port < 4; ++port) {
        for (const std::string& key : keys) {
          std::string_view value;
          const std::string* expected = model.findInSection(port, key);
          ASSERT_EQ(expected ? 0 : -8000, p.portValueInSection(port, key.c_str(), &value))
              << "port " << port << " key '" << key << "'";
          if (expected) {
            ASSERT_EQ(*expected, value) << "port " << port << " key '" << key << "'";
          }
        }
      }
      char out[Fg_ConfigFileParser::kValueBufferSize];
      for (const std::string& section : sections) {
        for (const std::string& key : keys) {
          const std::string* expected = model.find(section, key);
          ASSERT_EQ(expected ? 0 : -8000, p.parseKey(section.c_str(), key.c_str(), out))
              << section << " key '" << key << "'";
          if (expected) {
            ASSERT_EQ(*expected, out) << section << " key '" << key << "'";
          }
        }
      }
    }
    ::unlink(path.c_str());
  }
}

// Names of one hash and one length are told apart by their bytes, names of
// one hash by their length: keys and sections, with every key indexed and
// with the keys said first.
TEST(ConfigFile, NamesOfOneHashAreToldApartByTheirLengthAndBytes) {
  const std::string path = tempPath(".qcf");
  writeFile(path,
            "[Kamerasektion]\nAktivePort=1;\n"
            "[Port A]\nFG_AB=1;\nFG_BA=2;\nFG_AA=3;\nFG_A=4;\nFG_ABC=5;\n"
            "[Port B]\nFG_BA=6;\nFG_AB=7;\nFG_B=8;\n"
            "[Port C]\nFG_AA=9;\n");
  const std::vector<std::string_view> said = {"FG_AB", "FG_BA", "FG_AA", "FG_A", "FG_B", "FG_ABC", "FG_AC"};
  OneHashForEveryName oneHash;
  for (const bool saidFirst : {false, true}) {
    SCOPED_TRACE(saidFirst ? "keys said first" : "every key indexed");
    Fg_ConfigFileParser p(nullptr, path.c_str(), true);
    ASSERT_TRUE(p.isOpen());
    if (saidFirst) p.expectPortKeys(said);
    struct Case {
      int port;
      const char* key;
      const char* value;  // null: missing
    } cases[] = {{0, "FG_AB", "1"}, {0, "FG_BA", "2"},    {0, "FG_AA", "3"},    {0, "FG_A", "4"},
                 {0, "FG_ABC", "5"}, {0, "FG_B", nullptr}, {0, "FG_AC", nullptr}, {1, "FG_BA", "6"},
                 {1, "FG_AB", "7"}, {1, "FG_B", "8"},     {1, "FG_AA", nullptr}, {1, "FG_A", nullptr},
                 {2, "FG_AA", "9"}, {2, "FG_AB", nullptr}};
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.port) + " " + c.key);
      std::string_view value;
      EXPECT_EQ(c.value ? 0 : -8000, p.portValueInSection(c.port, c.key, &value));
      if (c.value) {
        EXPECT_EQ(c.value, value);
      }
    }
    char out[Fg_ConfigFileParser::kValueBufferSize];
    EXPECT_EQ(0, p.parseKey("[Port B]", "FG_AA", out));  // after the header, in a later section
    EXPECT_STREQ("9", out);
    int32_t active = 0;
    EXPECT_EQ(0, p.parseIntKeyFromHeader("AktivePort", &active));
    EXPECT_EQ(1, active);
  }
}

// What a file repeats adds nothing to the index: header lines that repeat
// one name (also when they are key lines themselves), and, once the keys are
// said, names and headers that are none of them.  The values are still
// found, before and after the padding.
TEST(ConfigFile, TheIndexHoldsNoEntryPerRepeatedOrUnaskedLine) {
  auto repeated = [](const std::string& line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += line;
    return s;
  };
  std::string differentNames, differentHeaders, cycle;
  for (int i = 0; i < 20000; ++i) {
    differentNames += "K" + std::to_string(i) + "=1;\n";
    differentHeaders += "[H" + std::to_string(i) + "]\nFG_WIDTH=" + std::to_string(i) + ";\n";
    cycle += "FG_W" + std::to_string(i % 5000) + "=2;\n";
  }
  struct Case {
    const char* name;
    std::string padding;
    bool saidFirst;
  } cases[] = {
      {"header lines that are key lines", repeated("[=\n", 20000), false},
      {"header and key line pairs", repeated("[\na=1;\n", 20000), false},
      {"header and key line pairs, keys said", repeated("[\na=1;\n", 20000), true},
      {"different names, keys said", differentNames, true},
      {"different headers, keys said", differentHeaders, true},
      {"names in a cycle, keys said", cycle, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = tempPath(".qcf");
    writeFile(path, "[Kamerasektion]\nAktivePort=0;\n[Port A]\nFG_HEIGHT=5;\n" + c.padding +
                        "[Port B]\nFG_WIDTH=7;\nFG_HEIGHT=6;\n");
    Fg_ConfigFileParser p(nullptr, path.c_str(), true);
    ASSERT_TRUE(p.isOpen());
    if (c.saidFirst) p.expectPortKeys({"FG_WIDTH", "FG_HEIGHT"});
    EXPECT_LE(p.indexEntriesForTesting(), 10u);
    std::string_view value;
    EXPECT_EQ(0, p.portValueInSection(0, "FG_HEIGHT", &value));
    EXPECT_EQ("5", value);
    EXPECT_EQ(0, p.portValueInSection(1, "FG_WIDTH", &value));
    EXPECT_EQ("7", value);
    EXPECT_EQ(0, p.portValueInSection(1, "FG_HEIGHT", &value));
    EXPECT_EQ("6", value);
    ::unlink(path.c_str());
  }
}

}  // namespace
