#include "describe/Fg_ConfigFileParser.h"

#include <cstring>
#include <string>

#include "describe/TextNumbers.h"

namespace qx {

namespace {

const char kHeaderSection[] = "[Kamerasektion]\n";

bool hasLineBreak(const char* text) {
  return text && (std::strchr(text, '\n') || std::strchr(text, '\r'));
}

bool isValueDelimiter(char c) { return c == ';' || c == '=' || c == '\''; }

void setError(char* out) {
  if (out) std::memcpy(out, "Error", 6);
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(ConfigLogSink* log, const char* path, bool readOnly)
    : log_(log) {
  if (path && checkFileType(path) && checkFileExist(path))
    file_ = std::fopen(path, readOnly ? "r" : "r+");
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() { close(); }

int Fg_ConfigFileParser::close() {
  if (file_) {
    if (std::fflush(file_) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
  }
  return failed_ ? kWriteFailed : 0;
}

bool Fg_ConfigFileParser::checkFileType(const char* path) {
  return path && std::strstr(path, ".qcf") != nullptr;
}

bool Fg_ConfigFileParser::checkFileExist(const char* path) {
  if (!path) return false;
  std::FILE* f = std::fopen(path, "r");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool Fg_ConfigFileParser::setSaveFile(const char* path) {
  if (!checkFileType(path)) {
    if (log_) log_->logError("Config File is Invalid");
    return false;
  }
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  failed_ = false;
  file_ = std::fopen(path, "w");
  if (!file_) {
    if (log_) log_->logError("Config File: fopen failed");
    return false;
  }
  return true;
}

int Fg_ConfigFileParser::fail() {
  failed_ = true;
  return kWriteFailed;
}

int Fg_ConfigFileParser::writeRaw(const char* text) {
  if (!file_) return fail();
  if (std::fputs(text, file_) < 0) return fail();
  if (std::fflush(file_) != 0) return fail();
  return 0;
}

int Fg_ConfigFileParser::writeLine(const char* name, const char* open, const char* text,
                                   const char* close) {
  if (!file_ || !name || !text) return fail();
  if (hasLineBreak(name) || hasLineBreak(text)) return fail();
  if (std::fputs(name, file_) < 0 || std::fputs(open, file_) < 0 ||
      std::fputs(text, file_) < 0 || std::fputs(close, file_) < 0)
    return fail();
  if (std::fflush(file_) != 0) return fail();
  return 0;
}

int Fg_ConfigFileParser::writeConfigFileHeader() {
  return writeRaw("[Kamerasektion]\n\nConfigFileVersion=2.0;\n");
}

int Fg_ConfigFileParser::writeConfigFile(const char* name, const char* text) {
  return writeLine(name, "='", text, "';\n");
}

int Fg_ConfigFileParser::writeConfigFileValue(const char* name, const char* text) {
  return writeLine(name, "=", text, ";\n");
}

int Fg_ConfigFileParser::writeConfigFileIntKey(const char* name, int32_t value) {
  try {
    return writeConfigFileValue(name, textnum::formatInt(value).c_str());
  } catch (...) {
    return fail();
  }
}

int Fg_ConfigFileParser::writeConfigFileUInt64Key(const char* name, uint64_t value) {
  try {
    return writeConfigFileValue(name, textnum::formatUInt(value).c_str());
  } catch (...) {
    return fail();
  }
}

int Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(const char* name, double value) {
  try {
    return writeConfigFileValue(name, textnum::formatGeneral(value, 12).c_str());
  } catch (...) {
    return fail();
  }
}

bool Fg_ConfigFileParser::portSection(int port, char (&out)[16]) {
  if (port < 0 || port > 25) {
    out[0] = '\0';
    return false;
  }
  std::memcpy(out, "[Port A]", 9);
  out[6] = static_cast<char>('A' + port);
  return true;
}

int Fg_ConfigFileParser::writePortSection(int port) {
  char section[16];
  if (!portSection(port, section)) return fail();
  if (writeRaw("\n") != 0) return kWriteFailed;
  if (writeRaw(section) != 0) return kWriteFailed;
  return writeRaw("\n");
}

int Fg_ConfigFileParser::parseKey(const char* section, const char* key, char* out) {
  if (!out) return kKeyMissing;
  if (!file_ || !section || !key) {
    setError(out);
    return kKeyMissing;
  }
  std::rewind(file_);
  char line[kChunkChars + 1];
  bool inSection = false;
  const size_t keyLen = std::strlen(key);
  while (textnum::readChunk(file_, line, sizeof line)) {
    if (!inSection) {
      if (std::strstr(line, section)) inSection = true;
      continue;
    }
    if (std::strncmp(line, key, keyLen) != 0 || line[keyLen] != '=') continue;
    // The value: after '=', leading '=', ';' and apostrophes skipped, up to
    // the next of these characters.
    const char* p = line + keyLen + 1;
    while (*p && isValueDelimiter(*p)) ++p;
    if (*p == '\r' || *p == '\n') {
      out[0] = '\0';
      return 0;
    }
    size_t n = 0;
    while (p[n] && !isValueDelimiter(p[n])) ++n;
    // A chunk holds at most kChunkChars characters, so the value fits.
    std::memcpy(out, p, n);
    out[n] = '\0';
    return 0;
  }
  setError(out);
  return kKeyMissing;
}

int Fg_ConfigFileParser::parseKeyFromLine(const char* key, char* out) {
  if (!out) return kKeyMissing;
  if (!file_ || !key) {
    setError(out);
    return kKeyMissing;
  }
  std::rewind(file_);
  char line[kChunkChars + 1];
  while (textnum::readChunk(file_, line, sizeof line)) {
    if (!std::strstr(line, key)) continue;
    // The second token when the line is split at '=' and apostrophes.
    auto isDelim = [](char c) { return c == '=' || c == '\''; };
    const char* p = line;
    while (*p && isDelim(*p)) ++p;   // leading delimiters
    while (*p && !isDelim(*p)) ++p;  // first token
    while (*p && isDelim(*p)) ++p;   // first group of delimiters
    size_t n = 0;
    while (p[n] && !isDelim(p[n])) ++n;
    std::memcpy(out, p, n);
    out[n] = '\0';
    return 0;
  }
  setError(out);
  return kKeyMissing;
}

int Fg_ConfigFileParser::getIntValue(const char* text, int32_t* out) {
  if (!out) return kReadFailed;
  int32_t value = 0;
  switch (textnum::parseInt32(text, &value)) {
    case textnum::ParseResult::ok: *out = value; return 0;
    case textnum::ParseResult::none: *out = 0; return 0;
    case textnum::ParseResult::outOfRange: return kReadFailed;
  }
  return kReadFailed;
}

int Fg_ConfigFileParser::getUInt64Value(const char* text, uint64_t* out) {
  if (!out) return kReadFailed;
  uint64_t value = 0;
  switch (textnum::parseUInt64(text, &value)) {
    case textnum::ParseResult::ok: *out = value; return 0;
    case textnum::ParseResult::none: return 0;
    case textnum::ParseResult::outOfRange: return kReadFailed;
  }
  return kReadFailed;
}

int Fg_ConfigFileParser::getDoubleValue(const char* text, double* out) {
  if (!out) return kReadFailed;
  double value = 0.0;
  switch (textnum::parseDouble(text, &value)) {
    case textnum::ParseResult::ok: *out = value; return 0;
    case textnum::ParseResult::none: *out = 0.0; return 0;
    case textnum::ParseResult::outOfRange: return kReadFailed;
  }
  return kReadFailed;
}

int Fg_ConfigFileParser::parseIntKey(const char* section, const char* key, int32_t* out) {
  char value[kValueBufferSize];
  parseKey(section, key, value);
  if (std::strstr(value, "Error")) return kReadFailed;
  return getIntValue(value, out);
}

int Fg_ConfigFileParser::parseUInt64Key(const char* section, const char* key, uint64_t* out) {
  char value[kValueBufferSize];
  parseKey(section, key, value);
  if (std::strstr(value, "Error")) return kReadFailed;
  return getUInt64Value(value, out);
}

int Fg_ConfigFileParser::parseDoubleKey(const char* section, const char* key, double* out) {
  char value[kValueBufferSize];
  parseKey(section, key, value);
  if (std::strstr(value, "Error")) return kReadFailed;
  return getDoubleValue(value, out);
}

int Fg_ConfigFileParser::parseIntKeyFromHeader(const char* key, int32_t* out) {
  return parseIntKey(kHeaderSection, key, out);
}

int Fg_ConfigFileParser::parsePortIntKey(int port, const char* key, int32_t* out) {
  char section[16];
  if (!key || !portSection(port, section)) return kReadFailed;
  return parseIntKey(section, key, out);
}

int Fg_ConfigFileParser::parsePortUInt64Key(int port, const char* key, uint64_t* out) {
  char section[16];
  if (!key || !portSection(port, section)) return kReadFailed;
  return parseUInt64Key(section, key, out);
}

int Fg_ConfigFileParser::parsePortDoubleKey(int port, const char* key, double* out) {
  char section[16];
  if (!key || !portSection(port, section)) return kReadFailed;
  return parseDoubleKey(section, key, out);
}

int Fg_ConfigFileParser::parsePortKey(int port, const char* key, char* out) {
  char section[16];
  if (!key || !portSection(port, section)) return kReadFailed;
  return parseKey(section, key, out);
}

}  // namespace qx
