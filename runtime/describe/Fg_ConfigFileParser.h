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
// that writes many lines can check once at the end.
#ifndef QX_DESCRIBE_FG_CONFIG_FILE_PARSER_H
#define QX_DESCRIBE_FG_CONFIG_FILE_PARSER_H

#include <cstdint>
#include <cstdio>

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
  // Size of the caller's buffer for text values; values are always shorter.
  static constexpr int kValueBufferSize = 256;
  // Lines are read in chunks of at most this many characters.
  static constexpr int kChunkChars = 255;

  // Opens `path` when it names an existing ".qcf" file: "r" when readOnly,
  // "r+" otherwise.  A null path opens nothing (for writing via setSaveFile).
  Fg_ConfigFileParser(ConfigLogSink* log, const char* path, bool readOnly);
  ~Fg_ConfigFileParser();
  Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
  Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;

  static bool checkFileType(const char* path);   // contains ".qcf"
  static bool checkFileExist(const char* path);  // opens for reading
  // Creates or truncates `path` for writing; false when the path has no
  // ".qcf" or cannot be opened.
  bool setSaveFile(const char* path);
  bool isOpen() const { return file_ != nullptr; }
  // True once any write has failed.
  bool failed() const { return failed_; }
  // Flushes and closes the file; answers 0, or -5001 when the flush or close
  // failed or an earlier write had failed.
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

  // Text to number.  0 on success; text without a number gives 0 (int) or
  // 0.0 (double) and still answers 0 (the unsigned form leaves the output
  // unchanged then).  A number that does not fit, or a double that is not
  // finite ("nan", "inf", 1e999), answers -1 and leaves the output unchanged.
  static int getIntValue(const char* text, int32_t* out);
  static int getUInt64Value(const char* text, uint64_t* out);
  static int getDoubleValue(const char* text, double* out);

  // The section line of a port: "[Port A]" for port 0.  Ports 0..25.
  static bool portSection(int port, char (&out)[16]);

 private:
  int writeLine(const char* name, const char* open, const char* text, const char* close);
  int writeRaw(const char* text);
  int fail();

  ConfigLogSink* log_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace qx

#endif
