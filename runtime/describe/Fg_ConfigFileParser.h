// Reader and writer of configuration files (".qcf").
//
// A file holds the header section "[Kamerasektion]" with the maker, the
// applet name, its version, the load identifier and the active port, then
// one section "[Port A]", "[Port B]", ... per camera port with one line per
// parameter: name=value; for numbers and name='text'; for texts.
//
// Numbers are written and read independently of the process locale: a
// double is written as "%.12g" would write it in the "C" locale whatever
// locale is in force, and read back with '.' as the decimal separator.
//
// Writing: every write reports failure (-5001) when the line could not be
// written or flushed, when no file is open, or when a text or name holds a
// line break (such a value could forge a section line).  The first failure is
// kept: failed() stays true for the rest of the parser's life, so a caller
// that writes many lines can check once at the end.  A save goes through
// platform::ReplacementFile (Platform.h says which targets it replaces,
// writes in place or refuses): close() commits it only when every write
// succeeded, and a failed or abandoned save is discarded.
//
// Reading: only a regular file is opened (without waiting: a FIFO or device
// is not read), once, and read once, at the first look-up - unless its size
// is above kMaxFileSize, when it is not read and reads as empty.  At the
// first look-up outside the header section it is indexed: the first line of
// every section header, then the key lines, sorted by name, so no look-up
// walks the file and no choice of names makes the index slow to build or
// search; the index stays within a small multiple of the file's size
// (nothing for a line that is neither a key nor a header).  A reader that
// says first which keys it will look up in the port sections
// (expectPortKeys, as a load does) has only those and the port sections
// indexed, in one walk over the lines, so no file costs more than that walk,
// whatever names it holds; look-ups of other keys and sections then walk the
// lines.  The header section, which a file holds first, is always walked.
// A line is everything up to its line end (CR LF read as LF), however long.
// A section starts at the first line that holds its header and nothing else
// (trailing blanks aside); a key is found at the first line after the header
// of its section that starts with the key and '=' - in a later section too,
// when the key's own section lacks it.  A UTF-8 byte-order mark before the
// first line is skipped.
//
// Values: a quoted text - an apostrophe right after the '=' - runs to the
// last "';" of its line, so a text holding ';', '=' or apostrophes loads back
// as it was written; any other value runs from the '=' to the first ';', '='
// or apostrophe.  Both give the same on every text without those characters.
#ifndef QX_DESCRIBE_FG_CONFIG_FILE_PARSER_H
#define QX_DESCRIBE_FG_CONFIG_FILE_PARSER_H

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace qx {

// Receiver of the parser's error reports (may be absent).
class ConfigLogSink {
 public:
  virtual ~ConfigLogSink() = default;
  virtual void logError(const char* text) = 0;
};

class Fg_ConfigFileParser {
 public:
  static constexpr int kKeyMissing = -8000;    // parseKey / parseKeyFromLine
  static constexpr int kWriteFailed = -5001;   // any writer
  static constexpr int kReadFailed = -1;       // typed readers
  // Size of the caller's buffer for text values: a value is cut to
  // kValueBufferSize - 1 characters (the longest text the writer writes).
  static constexpr int kValueBufferSize = 1024;
  // Largest file the reader takes; a larger one is not read and reads as
  // empty.
  static constexpr size_t kMaxFileSize = size_t(64) << 20;

  // Opens `path` when it names an existing regular ".qcf" file: "r" when
  // readOnly, "r+" otherwise.  A null path opens nothing (for writing via
  // setSaveFile).
  Fg_ConfigFileParser(ConfigLogSink* log, const char* path, bool readOnly);
  ~Fg_ConfigFileParser();
  Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
  Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;

  static bool checkFileType(const char* path);   // contains ".qcf"
  static bool checkFileExist(const char* path);  // a regular file opens for reading
  // Starts a save to `path` (see above); false when the path has no ".qcf"
  // or the new file cannot be created.
  bool setSaveFile(const char* path);
  bool isOpen() const { return file_ != nullptr; }
  // True when the path given at construction opened but names no regular
  // file (a folder, a FIFO, a device): it exists, and is not read.
  bool namesNoRegularFile() const { return noRegularFile_; }
  // True once any write has failed.
  bool failed() const { return failed_; }
  // Flushes and closes the file and, for a save, puts the new file in place;
  // answers 0, or -5001 when the flush, close or rename failed or an earlier
  // write had failed (a target being replaced is then left as it was).
  int close();

  // Writers: 0 on success, -5001 on failure (see above).
  int writeConfigFileHeader();
  int writeConfigFile(const char* name, const char* text);       // name='text';
  int writeConfigFileValue(const char* name, const char* text);  // name=text;
  int writeConfigFileIntKey(const char* name, int32_t value);
  int writeConfigFileUInt64Key(const char* name, uint64_t value);
  int wrtiteConfigFileDoubleKey(const char* name, double value);
  int writeConfigFileDoubleKey(const char* name, double value) {
    return wrtiteConfigFileDoubleKey(name, value);
  }
  int writePortSection(int port);

  // Readers.  `out` for texts holds at least kValueBufferSize characters.
  int parseKeyFromLine(const char* key, char* out);
  int parseKey(const char* section, const char* key, char* out);
  int parseIntKey(const char* section, const char* key, int32_t* out);
  int parseUInt64Key(const char* section, const char* key, uint64_t* out);
  int parseDoubleKey(const char* section, const char* key, double* out);
  int parseIntKeyFromHeader(const char* key, int32_t* out);
  int parsePortIntKey(int port, const char* key, int32_t* out);
  int parsePortUInt64Key(int port, const char* key, uint64_t* out);
  int parsePortKey(int port, const char* key, char* out);
  int parsePortDoubleKey(int port, const char* key, double* out);
  // The whole value of a key of a port's section, however long (0, or -8000
  // when the key is missing; -1 for a bad port or key).
  int parsePortText(int port, const char* key, std::string* out);
  // Whether the line the port readers find for `key` lies in the port's own
  // section (before the next section header).
  bool hasKeyInPortSection(int port, const char* key);
  // The whole value of a key of a port's own section, found once: 0 and a
  // view into the parser's copy of the file (valid while the parser lives);
  // -8000 when the key is missing or its line lies past the next section
  // header; -1 for a bad port, key or output.
  int portValueInSection(int port, const char* key, std::string_view* value);

  // Text to number.  0 on success; text without a number gives 0 (int) or
  // 0.0 (double) and still answers 0 (the unsigned form leaves the output
  // unchanged then).  A number that does not fit, or a double that is not
  // finite ("nan", "inf", 1e999), answers -1 and leaves the output unchanged.
  static int getIntValue(const char* text, int32_t* out);
  static int getUInt64Value(const char* text, uint64_t* out);
  static int getDoubleValue(const char* text, double* out);

  // The section line of a port: "[Port A]" for port 0.  Ports 0..25.
  static bool portSection(int port, char (&out)[16]);

  // The keys the reader will look up in the port sections, said before the
  // first look-up there (later it changes nothing).  The names must stay
  // valid while the parser lives.  Look-ups of other keys still answer, by a
  // walk over the lines.
  void expectPortKeys(const std::vector<std::string_view>& keys);

  // For tests: the hash the index orders its names by (null: its own), so
  // that names of one hash can be made at will; and the number of entries of
  // the index (key lines and sections), built if need be.
  static void setNameHashForTesting(uint64_t (*hash)(std::string_view name));
  size_t indexEntriesForTesting();

 private:
  struct Index;

  int writeLine(const char* name, const char* open, const char* text, const char* close);
  int writeRaw(const char* text);
  int fail();
  void discardSave();
  // The file's text, read at the first call; index() adds the entries.
  Index& read();
  const Index& index();
  // The value line of `key` after the header line `section`, or null; the
  // offset of that line in the file's text.
  const char* findValueLine(const char* section, const char* key, size_t* length,
                            size_t* lineStart = nullptr);

  ConfigLogSink* log_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  bool noRegularFile_ = false;
  platform::ReplacementFile save_;  // the file of a save, until close() puts it in place
  bool saving_ = false;
  std::shared_ptr<Index> index_;
  std::vector<std::string_view> expectedKeys_;
  bool expecting_ = false;
  // The section of the port portValueInSection looked at last: the offsets
  // of its header line (UINT32_MAX: none) and of the next header line, and
  // its run of the index.
  int sectionPort_ = -1;
  uint32_t sectionHeader_ = 0, sectionEnd_ = 0, sectionRun_ = 0;
};

}  // namespace qx

#endif
