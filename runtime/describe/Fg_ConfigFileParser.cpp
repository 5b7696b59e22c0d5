#include "describe/Fg_ConfigFileParser.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "describe/TextNumbers.h"

namespace qx {

namespace {

const char kHeaderSection[] = "[Kamerasektion]\n";

static_assert(Fg_ConfigFileParser::kMaxFileSize < UINT32_MAX,
              "offsets into the file are 32-bit numbers");

bool hasLineBreak(const char* text) {
  return text && (std::strchr(text, '\n') || std::strchr(text, '\r'));
}

bool isValueDelimiter(char c) { return c == ';' || c == '=' || c == '\''; }

void setError(char* out) {
  if (out) std::memcpy(out, "Error", 6);
}

// A header line without its line end and trailing blanks.
std::string_view trimmedHeader(const char* text, size_t n) {
  while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == ' ' ||
                   text[n - 1] == '\t'))
    --n;
  return std::string_view(text, n);
}

// A quoted text that starts at `open` (an apostrophe) and runs to the last
// "';" of the line (so it may hold ';', '=' and apostrophes itself): true
// and the text between them, or false when the line holds no "';" after the
// opening apostrophe.
bool quotedText(const char* open, const char* end, std::string_view* text) {
  for (const char* q = end - 1; q > open + 1; --q) {
    if (q[-1] == '\'' && q[0] == ';') {
      *text = std::string_view(open + 1, static_cast<size_t>(q - 1 - (open + 1)));
      return true;
    }
  }
  return false;
}

// The value of a key line.  A quoted text (an apostrophe right after the
// '=') is taken whole, up to the "';" that ends the line.  Otherwise, as for
// numbers: leading '=', ';' and apostrophes skipped, up to the next of these
// characters or the end of the line.  The two rules agree on every text
// without ';', '=' and apostrophes.
std::string_view valueOfKeyLine(const char* line, size_t length, size_t keyLen) {
  const char* p = line + keyLen + 1;
  const char* end = line + length;
  std::string_view quoted;
  if (p < end && *p == '\'' && quotedText(p, end, &quoted)) return quoted;
  while (p < end && isValueDelimiter(*p)) ++p;
  if (p < end && (*p == '\r' || *p == '\n')) return std::string_view(p, 0);
  const char* q = p;
  while (q < end && !isValueDelimiter(*q)) ++q;
  return std::string_view(p, static_cast<size_t>(q - p));
}

void copyOut(std::string_view value, char* out) {
  const size_t n = std::min(value.size(), size_t(Fg_ConfigFileParser::kValueBufferSize - 1));
  if (n > 0) std::memcpy(out, value.data(), n);
  out[n] = '\0';
}

// The line that starts at `at` of the index's text: its length (with its
// line feed, when it has one), where the next line starts and, when asked,
// its length without the line feed.  A line ends at its line feed, at a NUL
// (which ends a line cut at a NUL byte) or at the end of the text; the text
// is followed by a NUL as every std::string is.
const char* lineAt(const std::string& text, size_t at, size_t* length, size_t* next,
                   size_t* contentLength = nullptr) {
  const char* line = text.data() + at;
  const size_t content = static_cast<size_t>(strchrnul(line, '\n') - line);
  const bool feed = line[content] == '\n';
  *length = content + (feed ? 1 : 0);
  *next = std::min(at + content + 1, text.size());
  if (contentLength != nullptr) *contentLength = content;
  return line;
}

// A name of the index: a span of its text.
struct Span {
  uint32_t at = 0, size = 0;
};

// Names (keys, section headers) numbered in the order they are first seen:
// an open-addressing table of spans of the index's text, so indexing a file
// allocates nothing per line.
class NameTable {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  explicit NameTable(const std::string& text) : text_(text) {}

  // The number of `name` (a span of the text), a new one when it is not
  // known yet.
  uint32_t add(Span name) {
    if ((names_.size() + 1) * 4 > slots_.size() * 3) grow();
    uint32_t& slot = slotOf(view(name));
    if (slot == 0) {
      names_.push_back(name);
      slot = static_cast<uint32_t>(names_.size());
    }
    return slot - 1;
  }
  uint32_t find(std::string_view name) const {
    if (slots_.empty()) return kNone;
    const uint32_t slot = const_cast<NameTable*>(this)->slotOf(name);
    return slot == 0 ? kNone : slot - 1;
  }

 private:
  std::string_view view(Span s) const { return std::string_view(text_.data() + s.at, s.size); }

  // The slot holding `name`, or the empty slot where it goes.
  uint32_t& slotOf(std::string_view name) {
    const size_t mask = slots_.size() - 1;
    for (size_t at = std::hash<std::string_view>()(name) & mask;; at = (at + 1) & mask) {
      uint32_t& slot = slots_[at];
      if (slot == 0 || view(names_[slot - 1]) == name) return slot;
    }
  }
  void grow() {
    std::vector<uint32_t> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, 0);
    const size_t mask = slots_.size() - 1;
    for (uint32_t slot : old) {
      if (slot == 0) continue;
      size_t at = std::hash<std::string_view>()(view(names_[slot - 1])) & mask;
      while (slots_[at] != 0) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }

  const std::string& text_;
  std::vector<Span> names_;
  std::vector<uint32_t> slots_;  // a name's number + 1; 0 is empty
};

}  // namespace

// The file's text, read once and compacted (a byte-order mark and the CR of
// CR LF dropped; a line cut at a NUL byte ends in a NUL instead of its line
// feed), and an index of it kept within a small multiple of its size: lines
// are found by their offset in the text, and only key lines and section
// headers have entries, of 32 bits each.
//
// A look-up wants the first line after a section's first header that starts
// with a key and '='.  So of a key's lines only the first after each header
// line is kept (a later one before the next header is the first after no
// header), and none before the file's first header.  A section is known by
// its first header line and the header line that follows that one.
struct Fg_ConfigFileParser::Index {
  std::string text;
  NameTable keys{text};
  // The kept lines of key k, by their offset, ascending:
  // keyLines[keyStart[k] .. keyStart[k + 1]).
  std::vector<uint32_t> keyStart;
  std::vector<uint32_t> keyLines;
  NameTable sections{text};
  // Per section name: its first header line, and the next header line after
  // that one (kNoLine when none follows).
  std::vector<uint32_t> sectionLine;
  std::vector<uint32_t> sectionEnd;

  static constexpr uint32_t kNoLine = UINT32_MAX;

  const char* line(uint32_t at, size_t* length) const {
    size_t next = 0;
    return lineAt(text, at, length, &next);
  }
};

namespace {

// The whole file, or nothing when it is larger than `limit` - known from its
// size before anything is read - or cannot be read.  A file that grows while
// it is read is read up to the limit and refused beyond it.
std::string readWhole(std::FILE* file, size_t limit) {
  std::string raw;
  if (file == nullptr) return raw;
  struct stat st {};
  if (::fstat(fileno(file), &st) != 0 || st.st_size < 0 ||
      static_cast<uint64_t>(st.st_size) > limit)
    return raw;
  std::rewind(file);
  // One byte more than the size, to see the end of the file.
  raw.resize(static_cast<size_t>(st.st_size) + 1);
  size_t got = 0;
  for (;;) {
    got += std::fread(&raw[got], 1, raw.size() - got, file);
    if (got < raw.size()) break;
    if (raw.size() > limit) return std::string();
    raw.resize(std::min(raw.size() * 2, limit + 1));
  }
  raw.resize(got);
  return raw;
}

// Calls fn(start, length, content) for every line of the text; `length`
// counts the line feed, when the line has one, `content` does not.
template <typename Fn>
void forEachLine(const std::string& text, Fn&& fn) {
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '\n') {  // an empty line: neither a key nor a header
      ++at;
      continue;
    }
    size_t length = 0, next = 0, content = 0;
    lineAt(text, at, &length, &next, &content);
    fn(static_cast<uint32_t>(at), length, content);
    at = next;
  }
}

// The key lines and section headers the index keeps, in the order of the
// text.  `keyOf(name)` gives the number of a key line's key (the span before
// its first '='), or NameTable::kNone to pass the line by; `keyLine(k, at)` is
// called for the first line of key k after each header line, none before the
// first header line; `header(at, name)` for every header line, with its name
// trimmed.  A key line that is a header line itself counts before its header.
// `knownKeys`: the number of keys known before the walk.
template <typename KeyOf, typename KeyLine, typename Header>
void walkIndexedLines(const std::string& text, size_t knownKeys, KeyOf&& keyOf,
                      KeyLine&& keyLine, Header&& header) {
  // Per key: the header count when its line was last kept.
  std::vector<uint32_t> lastHeader(knownKeys, 0);
  uint32_t headers = 0;
  forEachLine(text, [&](uint32_t at, size_t length, size_t content) {
    const char* line = text.data() + at;
    if (headers > 0) {
      if (const void* eq = std::memchr(line, '=', content)) {
        const uint32_t k =
            keyOf(Span{at, static_cast<uint32_t>(static_cast<const char*>(eq) - line)});
        if (k != NameTable::kNone) {
          if (k >= lastHeader.size()) lastHeader.resize(size_t(k) + 1, 0);
          if (lastHeader[k] != headers) {
            lastHeader[k] = headers;
            keyLine(k, at);
          }
        }
      }
    }
    if (content > 0 && line[0] == '[') {
      header(at, trimmedHeader(line, length));
      ++headers;
    }
  });
}

}  // namespace

const Fg_ConfigFileParser::Index& Fg_ConfigFileParser::index() {
  if (index_) return *index_;
  auto idx = std::make_shared<Index>();
  idx->text = readWhole(file_, kMaxFileSize);
  std::string& text = idx->text;

  // Compaction in place: the write position never passes the read position.
  // A text without a byte-order mark, CR and NUL stays as it is.
  const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
  if (bom || std::memchr(text.data(), '\r', text.size()) != nullptr ||
      std::memchr(text.data(), '\0', text.size()) != nullptr) {
    char* const data = text.data();
    const size_t size = text.size();
    size_t pos = bom ? 3 : 0;
    size_t out = 0;
    while (pos < size) {
      if (data[pos] == '\n') {  // an empty line
        data[out++] = '\n';
        ++pos;
        continue;
      }
      const void* nl = std::memchr(data + pos, '\n', size - pos);
      const bool hasEnd = nl != nullptr;
      const size_t end = hasEnd ? static_cast<size_t>(static_cast<const char*>(nl) - data) : size;
      size_t contentEnd = end;
      if (hasEnd && contentEnd > pos && data[contentEnd - 1] == '\r') --contentEnd;
      const void* nul = std::memchr(data + pos, '\0', contentEnd - pos);
      const bool cut = nul != nullptr;
      if (cut) contentEnd = static_cast<size_t>(static_cast<const char*>(nul) - data);
      const size_t content = contentEnd - pos;
      if (out != pos) std::memmove(data + out, data + pos, content);
      out += content;
      // A cut line keeps its NUL (the byte was there): it ends the line.
      if (cut)
        data[out++] = '\0';
      else if (hasEnd)
        data[out++] = '\n';
      pos = hasEnd ? end + 1 : size;
    }
    text.resize(out);
  }

  // Two walks over the lines: the first numbers the keys and sections and
  // counts the key lines kept, the second files them, so that no array grows
  // beyond what it holds.
  std::vector<uint32_t> kept;  // per key: lines kept
  uint32_t firstOfPrevious = NameTable::kNone;  // section whose first header came last
  walkIndexedLines(
      text, 0, [&](Span name) { return idx->keys.add(name); },
      [&](uint32_t k, uint32_t) {
        if (k == kept.size()) kept.push_back(0);
        ++kept[k];
      },
      [&](uint32_t at, std::string_view name) {
        const uint32_t s = idx->sections.add(Span{static_cast<uint32_t>(name.data() - text.data()),
                                                  static_cast<uint32_t>(name.size())});
        if (firstOfPrevious != NameTable::kNone) idx->sectionEnd[firstOfPrevious] = at;
        firstOfPrevious = NameTable::kNone;
        if (s == idx->sectionLine.size()) {
          idx->sectionLine.push_back(at);
          idx->sectionEnd.push_back(Index::kNoLine);
          firstOfPrevious = s;
        }
      });

  idx->keyStart.assign(kept.size() + 1, 0);
  for (size_t k = 0; k < kept.size(); ++k) idx->keyStart[k + 1] = idx->keyStart[k] + kept[k];
  idx->keyLines.resize(idx->keyStart.back());
  std::vector<uint32_t>& fill = kept;  // per key: where its next line goes
  std::copy(idx->keyStart.begin(), idx->keyStart.end() - 1, fill.begin());
  walkIndexedLines(
      text, kept.size(),
      [&](Span name) {
        return idx->keys.find(std::string_view(text.data() + name.at, name.size));
      },
      [&](uint32_t k, uint32_t at) { idx->keyLines[fill[k]++] = at; },
      [](uint32_t, std::string_view) {});
  index_ = idx;
  return *index_;
}

const char* Fg_ConfigFileParser::findValueLine(const char* section, const char* key,
                                               size_t* length, size_t* lineStart) {
  const Index& idx = index();
  const uint32_t s = idx.sections.find(trimmedHeader(section, std::strlen(section)));
  if (s == NameTable::kNone) return nullptr;
  const uint32_t header = idx.sectionLine[s];
  const size_t keyLen = std::strlen(key);
  if (std::memchr(key, '=', keyLen) == nullptr) {
    const uint32_t k = idx.keys.find(std::string_view(key, keyLen));
    if (k == NameTable::kNone) return nullptr;
    const auto first = idx.keyLines.begin() + idx.keyStart[k];
    const auto last = idx.keyLines.begin() + idx.keyStart[k + 1];
    const auto at = std::upper_bound(first, last, header);
    if (at == last) return nullptr;
    if (lineStart != nullptr) *lineStart = *at;
    return idx.line(*at, length);
  }
  // A key holding '=' itself: the lines after the header are searched one by
  // one.
  size_t next = 0;
  lineAt(idx.text, header, length, &next);
  while (next < idx.text.size()) {
    const size_t at = next;
    const char* line = lineAt(idx.text, at, length, &next);
    if (*length > keyLen && std::memcmp(line, key, keyLen) == 0 && line[keyLen] == '=') {
      if (lineStart != nullptr) *lineStart = at;
      return line;
    }
  }
  return nullptr;
}

Fg_ConfigFileParser::Fg_ConfigFileParser(ConfigLogSink* log, const char* path, bool readOnly)
    : log_(log) {
  // Either mode opens only a regular file that exists and can be read, and
  // never waits for it (a FIFO is not read).
  if (path && checkFileType(path))
    file_ = platform::openRegularStream(path, !readOnly, &noRegularFile_);
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() {
  // A save that was not closed is not known to be complete.
  if (saving_) discardSave();
  close();
}

void Fg_ConfigFileParser::discardSave() {
  save_.discard();
  file_ = nullptr;
  saving_ = false;
}

int Fg_ConfigFileParser::close() {
  if (saving_) {
    if (failed_)
      save_.discard();
    else if (!save_.commit())
      failed_ = true;
    file_ = nullptr;
    saving_ = false;
  } else if (file_) {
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
  const int fd = platform::openRegularFile(path);
  if (fd < 0) return false;
  platform::closeFile(fd);
  return true;
}

bool Fg_ConfigFileParser::setSaveFile(const char* path) {
  if (!checkFileType(path)) {
    if (log_) log_->logError("Config File is Invalid");
    return false;
  }
  if (saving_) discardSave();
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  index_.reset();
  sectionPort_ = -1;
  failed_ = false;

  file_ = save_.open(path);
  if (!file_) {
    if (log_) log_->logError("Config File: fopen failed");
    return false;
  }
  saving_ = true;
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
  size_t length = 0;
  const char* line = findValueLine(section, key, &length);
  if (line == nullptr) {
    setError(out);
    return kKeyMissing;
  }
  copyOut(valueOfKeyLine(line, length, std::strlen(key)), out);
  return 0;
}

int Fg_ConfigFileParser::parseKeyFromLine(const char* key, char* out) {
  if (!out) return kKeyMissing;
  if (!file_ || !key) {
    setError(out);
    return kKeyMissing;
  }
  const Index& idx = index();
  const size_t keyLen = std::strlen(key);
  auto isDelim = [](char c) { return c == '=' || c == '\''; };
  for (size_t next = 0; next < idx.text.size();) {
    size_t length = 0;
    const char* line = lineAt(idx.text, next, &length, &next);
    // The key at the start of the line, followed by its value or nothing.
    if (length < keyLen || std::memcmp(line, key, keyLen) != 0) continue;
    if (length > keyLen && !isDelim(line[keyLen]) && line[keyLen] != '\n') continue;
    const char* p = line;
    const char* end = line + length;
    // A quoted text is taken whole, as the value of a key line is.
    std::string_view quoted;
    if (length > keyLen + 1 && line[keyLen] == '=' && line[keyLen + 1] == '\'' &&
        quotedText(line + keyLen + 1, end, &quoted)) {
      copyOut(quoted, out);
      return 0;
    }
    // Otherwise the second token when the line is split at '=' and
    // apostrophes.
    while (p < end && isDelim(*p)) ++p;   // leading delimiters
    while (p < end && !isDelim(*p)) ++p;  // first token
    while (p < end && isDelim(*p)) ++p;   // first group of delimiters
    const char* q = p;
    while (q < end && !isDelim(*q)) ++q;
    copyOut(std::string_view(p, static_cast<size_t>(q - p)), out);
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

int Fg_ConfigFileParser::parsePortText(int port, const char* key, std::string* out) {
  char section[16];
  if (!key || !out || !portSection(port, section)) return kReadFailed;
  if (!file_) return kKeyMissing;
  size_t length = 0;
  const char* line = findValueLine(section, key, &length);
  if (line == nullptr) return kKeyMissing;
  out->assign(valueOfKeyLine(line, length, std::strlen(key)));
  return 0;
}

bool Fg_ConfigFileParser::hasKeyInPortSection(int port, const char* key) {
  std::string_view value;
  return portValueInSection(port, key, &value) == 0;
}

int Fg_ConfigFileParser::portValueInSection(int port, const char* key, std::string_view* value) {
  char section[16];
  if (!key || !value || !portSection(port, section)) return kReadFailed;
  if (!file_) return kKeyMissing;
  const Index& idx = index();
  // The port's section, found once for all its keys: its header line and the
  // next header line after it.
  if (port != sectionPort_) {
    sectionPort_ = port;
    const uint32_t s = idx.sections.find(trimmedHeader(section, std::strlen(section)));
    sectionFound_ = s != NameTable::kNone;
    if (sectionFound_) {
      sectionHeader_ = idx.sectionLine[s];
      sectionEnd_ = idx.sectionEnd[s];
    }
  }
  if (!sectionFound_) return kKeyMissing;
  const size_t keyLen = std::strlen(key);
  size_t length = 0;
  const char* text = nullptr;
  if (std::memchr(key, '=', keyLen) == nullptr) {
    const uint32_t k = idx.keys.find(std::string_view(key, keyLen));
    if (k == NameTable::kNone) return kKeyMissing;
    const auto first = idx.keyLines.begin() + idx.keyStart[k];
    const auto last = idx.keyLines.begin() + idx.keyStart[k + 1];
    const auto at = std::upper_bound(first, last, sectionHeader_);
    if (at == last || *at >= sectionEnd_) return kKeyMissing;
    text = idx.line(*at, &length);
  } else {
    size_t line = 0;
    text = findValueLine(section, key, &length, &line);
    if (text == nullptr || line >= sectionEnd_) return kKeyMissing;
  }
  *value = valueOfKeyLine(text, length, keyLen);
  return 0;
}

int Fg_ConfigFileParser::parsePortKey(int port, const char* key, char* out) {
  char section[16];
  if (!key || !portSection(port, section)) return kReadFailed;
  return parseKey(section, key, out);
}

}  // namespace qx
