#include "describe/LutFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "describe/TextNumbers.h"

namespace qx {

namespace {

constexpr int kChunkSize = 256;  // lines are read in chunks of at most 255 characters

// Start and length of the second token of `line` split at any of `delims`
// (leading delimiters skipped, as strtok does).  Null when there is none.
const char* secondToken(const char* line, const char* delims, size_t* length) {
  const char* p = line;
  p += std::strspn(p, delims);
  p += std::strcspn(p, delims);
  p += std::strspn(p, delims);
  if (!*p) return nullptr;
  *length = std::strcspn(p, delims);
  return p;
}

// Longest line the readers take; a longer one makes the file unreadable.
constexpr size_t kMaxLineLength = 4096;

// Reads a file in large blocks and hands out its text the way fgets with a
// buffer of kChunkSize does: chunks of at most kChunkSize - 1 characters
// that end at a line feed, each cut at its first NUL, with a carriage return
// before the line feed dropped (so CR LF files read as LF files).  It keeps its own
// position, so a reader can come back to an offset it was told; the block in
// hand is kept for that (a file within one block is read once).
//
// A read that fails, or a file that holds more than kLutMaxFileSize bytes
// whatever size its status gave (a file of the system that reports none, one
// that grows), fails the reader for good: it hands out nothing more, and
// failed() tells the readers to refuse the file.  So no pass reads more than
// the limit.
class LineReader {
 public:
  explicit LineReader(std::FILE* f) : f_(f), block_(new char[kBlockSize]) {}

  // Goes to `offset` from the start of the file; false when the reader has
  // failed.
  bool seek(long offset) {
    if (offset < 0) failed_ = true;
    if (failed_) return false;
    pos_ = offset;
    if (offset >= blockStart_ && offset - blockStart_ < static_cast<long>(end_))
      at_ = static_cast<size_t>(offset - blockStart_);
    else
      at_ = end_ = 0;
    return true;
  }
  // Offset of the next character to be read.
  long tell() const { return pos_; }
  // Whether a read failed or the file went beyond the limit.
  bool failed() const { return failed_; }

  // The next chunk; false at the end of the file.  The text stays valid
  // until the next call.
  bool chunk(std::string_view* out) {
    if (at_ == end_ && !fill()) return false;
    const char* text = nullptr;
    size_t n = 0;
    const size_t direct = std::min(end_ - at_, size_t(kChunkSize - 1));
    const char* from = block_.get() + at_;
    const void* lf = std::memchr(from, '\n', direct);
    if (lf || direct == size_t(kChunkSize - 1)) {
      // The whole chunk lies in the block.
      n = lf ? static_cast<size_t>(static_cast<const char*>(lf) - from) + 1 : direct;
      text = from;
      take(n);
    } else {
      // The chunk goes on past the block: gather it.
      while (n < size_t(kChunkSize - 1) && (at_ < end_ || fill())) {
        const size_t room = std::min(end_ - at_, size_t(kChunkSize - 1) - n);
        const char* p = block_.get() + at_;
        const void* nl = std::memchr(p, '\n', room);
        const size_t k = nl ? static_cast<size_t>(static_cast<const char*>(nl) - p) + 1 : room;
        std::memcpy(gathered_ + n, p, k);
        n += k;
        take(k);
        if (nl) break;
      }
      if (failed_) return false;
      text = gathered_;
    }
    if (const void* nul = std::memchr(text, '\0', n))
      n = static_cast<size_t>(static_cast<const char*>(nul) - text);
    if (n >= 2 && text[n - 1] == '\n' && text[n - 2] == '\r') {
      if (text != gathered_) std::memcpy(gathered_, text, n);
      gathered_[n - 2] = '\n';
      text = gathered_;
      --n;
    }
    *out = std::string_view(text, n);
    return true;
  }

  // The next whole line (without its line feed), valid until the next call.
  // False at the end of the file; `tooLong` is set for a line beyond
  // kMaxLineLength, of which the first part is kept.
  bool line(std::string_view* out, bool* tooLong) {
    *tooLong = false;
    std::string_view c;
    if (!chunk(&c)) return false;
    if (!c.empty() && c.back() == '\n') {  // the line in one chunk
      c.remove_suffix(1);
      *out = c;
      return true;
    }
    long_.assign(c.data(), c.size());
    while (chunk(&c)) {
      const bool end = !c.empty() && c.back() == '\n';
      if (end) c.remove_suffix(1);
      if (long_.size() + c.size() > kMaxLineLength)
        *tooLong = true;
      else
        long_.append(c.data(), c.size());
      if (end) break;
    }
    if (failed_) return false;
    *out = long_;
    return true;
  }

 private:
  static constexpr size_t kBlockSize = size_t(64) << 10;

  bool fill() {
    at_ = end_ = 0;
    if (failed_) return false;
    blockStart_ = pos_;
    const int64_t n =
        platform::readStreamAt(f_, static_cast<uint64_t>(pos_), block_.get(), kBlockSize);
    if (n < 0 || static_cast<uint64_t>(pos_) + static_cast<uint64_t>(n) > kLutMaxFileSize) {
      failed_ = true;
      return false;
    }
    end_ = static_cast<size_t>(n);
    return end_ > 0;
  }
  void take(size_t n) {
    at_ += n;
    pos_ += static_cast<long>(n);
  }

  std::FILE* f_;
  std::unique_ptr<char[]> block_;  // not cleared: only what was read into it is read
  long blockStart_ = 0;      // the offset of the block's first byte
  size_t at_ = 0, end_ = 0;  // the unread part of the block
  long pos_ = 0;
  bool failed_ = false;
  char gathered_[kChunkSize];
  std::string long_;  // a line of several chunks
};

// The names of the key lines of an integer section, in the order of the
// LutTable fields they give.
constexpr int kKeyCount = 4;
const char* const kKeyNames[kKeyCount] = {"id", "nrOfElements", "format", "number"};

// The keys of `wanted` from their first occurrence in the file: for each, the
// first line that contains its name anywhere, second token when split at '='
// and apostrophes, as an integer.  A missing key or a line without a number
// gives 0; `found` tells whether a line held the key.  One pass, which ends
// as soon as every wanted key is found.  False when a number does not fit
// into 32 bits.
bool readKeys(LineReader& in, const bool* wanted, int32_t* out, bool* found) {
  int missing = 0;
  for (int k = 0; k < kKeyCount; ++k) {
    if (!wanted[k]) continue;
    out[k] = 0;
    found[k] = false;
    ++missing;
  }
  if (!in.seek(0)) return false;
  std::string_view chunk;
  while (missing > 0 && in.chunk(&chunk)) {
    for (int k = 0; k < kKeyCount; ++k) {
      if (!wanted[k] || found[k] || chunk.find(kKeyNames[k]) == std::string_view::npos) continue;
      found[k] = true;
      --missing;
      const std::string line(chunk);
      size_t len = 0;
      const char* token = secondToken(line.c_str(), "='", &len);
      if (!token) continue;
      std::string text(token, len);
      int32_t value = 0;
      switch (textnum::parseInt32(text.c_str(), &value)) {
        case textnum::ParseResult::ok: out[k] = value; break;
        case textnum::ParseResult::none: break;
        case textnum::ParseResult::outOfRange: return false;
      }
    }
  }
  return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// What a line (trimmed) is to the readers: blank lines and comment lines
// ('#') are passed over, a line starting with '[' is a section line, a line
// with '=' and no ',' a key line, and any other an entry line.
enum class LineKind { skipped, section, key, entry };

LineKind kindOf(std::string_view t) {
  if (t.empty() || t[0] == '#') return LineKind::skipped;
  if (t[0] == '[') return LineKind::section;
  if (t.find('=') != std::string_view::npos && t.find(',') == std::string_view::npos)
    return LineKind::key;
  return LineKind::entry;
}

// The digits of a decimal number with optional sign, fraction and exponent,
// and nothing else.
bool isNumberText(std::string_view t, bool integer) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (!integer && i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (!integer && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t exp = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == t.size();
}

// Runs `parse` on a terminated copy of the text (on the stack when short).
template <typename Parse>
textnum::ParseResult parseCopy(std::string_view t, Parse parse) {
  char buffer[64];
  if (t.size() < sizeof buffer) {
    std::memcpy(buffer, t.data(), t.size());
    buffer[t.size()] = '\0';
    return parse(buffer);
  }
  const std::string copy(t);
  return parse(copy.c_str());
}

bool parseValue(std::string_view text, int32_t* out) {
  return isNumberText(text, true) &&
         parseCopy(text, [out](const char* c) { return textnum::parseInt32(c, out); }) ==
             textnum::ParseResult::ok;
}

bool parseValue(std::string_view text, double* out) {
  return isNumberText(text, false) &&
         parseCopy(text, [out](const char* c) { return textnum::parseDouble(c, out); }) ==
             textnum::ParseResult::ok;
}

// An entry line "index,value;" (blanks around the parts, the semicolon
// optional).  False when the line has another form.
template <typename T>
bool parseEntryLine(std::string_view line, int32_t* index, T* value) {
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos) return false;
  std::string_view rest = line.substr(comma + 1);
  const size_t semi = rest.find(';');
  if (semi != std::string_view::npos) {
    if (!trimmed(rest.substr(semi + 1)).empty()) return false;
    rest = rest.substr(0, semi);
  }
  return parseValue(trimmed(line.substr(0, comma)), index) && parseValue(trimmed(rest), value);
}

// Where one section of a LUT or knee file lies, and what its key lines give.
// The readers keep no lines: they go through the file again for the entries.
struct Section {
  long start = -1;              // offset of the line after the section line
  bool followed = false;        // another section line comes after the section
  long afterNext = -1;          // offset of the line after that section line
  std::string keys[kKeyCount];  // the first key line of each name in the section
  bool hasKey[kKeyCount] = {false, false, false, false};
};

// Finds the section whose line is `name` (blanks around it allowed) and goes
// through its lines up to the next section line or the end of the file,
// taking the first key line of each name.  False when there is no such
// section, a line of it is too long, or the file cannot be read from its
// start.
bool findSection(LineReader& in, const char* name, Section* out) {
  if (!in.seek(0)) return false;
  std::string_view line;
  bool tooLong = false;
  bool inSection = false;
  while (in.line(&line, &tooLong)) {
    const std::string_view t = trimmed(line);
    if (!inSection) {
      if (!tooLong && t == name) {
        inSection = true;
        out->start = in.tell();
      }
      continue;
    }
    if (tooLong) return false;
    switch (kindOf(t)) {
      case LineKind::skipped:
      case LineKind::entry:  // read in a second pass, once the count is known
        break;
      case LineKind::section:
        out->followed = true;
        out->afterNext = in.tell();
        return true;
      case LineKind::key: {
        const size_t eq = t.find('=');
        const std::string_view key = trimmed(t.substr(0, eq));
        std::string_view value = trimmed(t.substr(eq + 1));
        if (!value.empty() && value.back() == ';') value.remove_suffix(1);
        for (int k = 0; k < kKeyCount; ++k) {
          if (out->hasKey[k] || key != kKeyNames[k]) continue;
          out->hasKey[k] = true;
          out->keys[k] = std::string(trimmed(value));
        }
        break;
      }
    }
  }
  return inSection;
}

// Fills values[0..) from the section's entry lines, read again from the file:
// the lines must be "0,v;", "1,v;" ... in this order, one per entry, and the
// first `count` are read (lines after them are not looked at).  `present`
// answers how many entries the section holds, fewer than `count` when it ends
// before; the values after them keep theirs (the caller's zeros).  False when
// a line is out of order or malformed, or a value is not a representable
// number.
template <typename T>
bool readEntries(LineReader& in, const Section& section, int32_t count, T* values,
                 int32_t* present) {
  *present = 0;
  if (count <= 0) return true;
  if (!in.seek(section.start)) return false;
  std::string_view line;
  bool tooLong = false;
  int32_t i = 0;
  while (i < count && in.line(&line, &tooLong)) {
    if (tooLong) return false;
    const std::string_view t = trimmed(line);
    const LineKind kind = kindOf(t);
    if (kind == LineKind::section) break;
    if (kind != LineKind::entry) continue;
    int32_t index = -1;
    T value{};
    if (!parseEntryLine(t, &index, &value) || index != i) return false;
    values[i++] = value;
  }
  *present = i;
  return true;
}

// Whether a line after a section (the file from `from` on) would be taken
// for the entry `index` that the section lacks, by a search for that entry
// in the rest of the file: an entry line of that index, or a line that holds
// the index followed by a comma anywhere.  Blank and comment lines are passed
// over; a line too long to be read whole counts as taken.
bool laterLineHolds(LineReader& in, long from, int32_t index) {
  if (!in.seek(from)) return true;
  const std::string text = textnum::formatInt(index) + ",";
  std::string_view line;
  bool tooLong = false;
  while (in.line(&line, &tooLong)) {
    if (tooLong) return true;
    const std::string_view t = trimmed(line);
    if (kindOf(t) == LineKind::skipped) continue;
    if (t.find(text) != std::string_view::npos) return true;
    const size_t comma = t.find(',');
    int32_t at = -1;
    if (comma != std::string_view::npos && parseValue(trimmed(t.substr(0, comma)), &at) &&
        at == index)
      return true;
  }
  return false;
}

std::string keyLines(const LutTable& t) {
  std::string s;
  s += "id=" + textnum::formatInt(t.id) + ";\n";
  s += "nrOfElements=" + textnum::formatInt(t.nrOfElements) + ";\n";
  s += "format=" + textnum::formatInt(t.format) + ";\n";
  s += "number=" + textnum::formatInt(t.number) + ";\n";
  return s;
}

bool validTable(const LutTable* t) {
  return t && t->nrOfElements >= 0 && (t->nrOfElements == 0 || t->values);
}

bool validTable(const KneeLutTable* t) {
  return t && t->count >= 0 && (t->count == 0 || t->values);
}

// Writes the entry lines of a table, in pieces so that a large table does
// not need one large buffer.
bool writeEntries(LutFile* file, const LutTable& t) {
  std::string s;
  for (int32_t i = 0; i < t.nrOfElements; ++i) {
    s += textnum::formatInt(i);
    s += ',';
    s += textnum::formatInt(t.values[i]);
    s += ";\n";
    if (s.size() > 16384) {
      if (!file->write(s.c_str())) return false;
      s.clear();
    }
  }
  return s.empty() || file->write(s.c_str());
}

bool writeEntries(LutFile* file, const KneeLutTable& t) {
  std::string s;
  for (int32_t i = 0; i < t.count; ++i) {
    s += textnum::formatInt(i);
    s += ',';
    s += textnum::formatFixed(t.values[i], 12);
    s += ";\n";
    if (s.size() > 16384) {
      if (!file->write(s.c_str())) return false;
      s.clear();
    }
  }
  return s.empty() || file->write(s.c_str());
}

int finishWrite(LutFile* file, bool ok) {
  return ok && !file->writeFailed() ? 0 : kLutFileError;
}

}  // namespace

void freeLutTable(LutTable* table) {
  if (!table) return;
  std::free(table->values);
  table->values = nullptr;
}

void freeKneeLutTable(KneeLutTable* table) {
  if (!table) return;
  std::free(table->values);
  table->values = nullptr;
}

LutFile::~LutFile() {
  // A save that was not closed is not known to be complete: it is discarded,
  // not put in place.  A file being read is closed.
  if (saving_) {
    save_.discard();
    saving_ = false;
    file_ = nullptr;
  }
  close();
}

int LutFile::close() {
  int result = writeFailed_ ? kLutFileError : 0;
  if (saving_) {
    if (result != 0)
      save_.discard();
    else if (!save_.commit())
      result = kLutFileError;
    saving_ = false;
  } else if (file_) {
    if (std::fflush(file_) != 0) result = kLutFileError;
    if (std::fclose(file_) != 0) result = kLutFileError;
  }
  file_ = nullptr;
  writeFailed_ = false;
  return result;
}

bool LutFile::fileExists(const char* path) {
  return platform::opensForReading(path);
}

bool LutFile::openForWriting(const char* path) {
  close();
  if (!path) return false;
  file_ = save_.open(path);
  saving_ = file_ != nullptr;
  return saving_;
}

bool LutFile::openForReading(const char* path) {
  close();
  file_ = platform::openRegularStream(path);
  if (!file_) return false;
  // A file above the limit is refused from its size, before it is read.
  uint64_t size = 0;
  if (!platform::streamSize(file_, &size) || size > kLutMaxFileSize) {
    std::fclose(file_);
    file_ = nullptr;
    return false;
  }
  return true;
}

bool LutFile::write(const char* text) {
  if (!file_) {
    writeFailed_ = true;
    return false;
  }
  if (std::fputs(text, file_) < 0 || std::fflush(file_) != 0) {
    writeFailed_ = true;
    return false;
  }
  return true;
}

int writeColorLutFile(LutFile* file, const char* path, const LutTable* red,
                      const LutTable* green, const LutTable* blue) {
  if (!file || !validTable(red) || !validTable(green) || !validTable(blue)) return kLutFileError;
  if (!file->openForWriting(path)) return kLutFileError;
  try {
    bool ok = file->write("# Lut data file v1.1\n\n");
    const LutTable* tables[3] = {red, green, blue};
    const char* sections[3] = {"[red]\n\n", "\n\n[green]\n\n", "\n\n[blue]\n\n"};
    for (int c = 0; c < 3 && ok; ++c) {
      ok = file->write(sections[c]) && file->write(keyLines(*tables[c]).c_str()) &&
           writeEntries(file, *tables[c]);
    }
    return finishWrite(file, ok);
  } catch (...) {
    return kLutFileError;
  }
}

int writeLutFile(LutFile* file, const char* path, const LutTable* gray) {
  if (!file || !validTable(gray)) return kLutFileError;
  if (!file->openForWriting(path)) return kLutFileError;
  try {
    bool ok = file->write("# Lut data file v1.1\n\n\n\n[gray]\n\n") &&
              file->write(keyLines(*gray).c_str()) && writeEntries(file, *gray);
    return finishWrite(file, ok);
  } catch (...) {
    return kLutFileError;
  }
}

int writeKneeLutFile(LutFile* file, const char* path, const KneeLutTable* table,
                     const char* text) {
  if (!file || !validTable(table)) return kLutFileError;
  if (!file->openForWriting(path)) return kLutFileError;
  try {
    bool ok = file->write("# KneeLut data file v1.0\n\n") && file->write(text ? text : "") &&
              file->write("\n\n") && writeEntries(file, *table);
    return finishWrite(file, ok);
  } catch (...) {
    return kLutFileError;
  }
}

int writeColorKneeLutFile(LutFile* file, const char* path, const KneeLutTable* red,
                          const KneeLutTable* green, const KneeLutTable* blue) {
  if (!file || !validTable(red) || !validTable(green) || !validTable(blue))
    return kLutFileError;
  if (!file->openForWriting(path)) return kLutFileError;
  try {
    bool ok = file->write("# KneeLut data file v1.1\n\n");
    const KneeLutTable* tables[3] = {red, green, blue};
    const char* sections[3] = {"[red]\n\n", "\n\n[green]\n\n", "\n\n[blue]\n\n"};
    for (int c = 0; c < 3 && ok; ++c)
      ok = file->write(sections[c]) && writeEntries(file, *tables[c]);
    return finishWrite(file, ok);
  } catch (...) {
    return kLutFileError;
  }
}

namespace {

// Reads the integer section `section` into `table` (whose entries were
// freed); see readLutSection.
int readSection(LineReader& in, LutTable* table, const char* section, int32_t maxElements) {
  Section s;
  if (!findSection(in, section, &s)) return kLutFileError;
  // A key of the section itself wins; a section without one takes the
  // key's first occurrence in the file.  The element count must be given.
  int32_t keys[kKeyCount] = {0, 0, 0, 0};
  bool found[kKeyCount] = {false, false, false, false};
  bool wanted[kKeyCount] = {false, false, false, false};
  bool anyWanted = false;
  for (int k = 0; k < kKeyCount; ++k) {
    if (s.keys[k].empty()) {
      wanted[k] = anyWanted = true;
    } else {
      if (!parseValue(s.keys[k], &keys[k])) return kLutFileError;
      found[k] = true;
    }
  }
  if (anyWanted && !readKeys(in, wanted, keys, found)) return kLutFileError;
  if (!found[1]) return kLutFileError;
  const int32_t count = keys[1];
  if (count < 0 || count > maxElements) return kLutFileError;
  auto* values = static_cast<int32_t*>(std::calloc(count > 0 ? count : 1, sizeof(int32_t)));
  if (!values) return kLutFileError;
  // A section that ends before its count of entries gives 0 for the
  // missing ones, unless a line after it would be taken for the first
  // missing entry by a search for its index in the rest of the file.
  int32_t present = 0;
  const bool ok =
      readEntries(in, s, count, values, &present) &&
      (present == count || !s.followed || !laterLineHolds(in, s.afterNext, present)) &&
      !in.failed();
  if (!ok) {
    std::free(values);
    return kLutFileError;
  }
  table->values = values;
  table->id = keys[0];
  table->nrOfElements = count;
  table->format = keys[2];
  table->number = keys[3];
  return 0;
}

// Reads the knee section `section` into `table` (whose entries were freed
// and whose count is within the bound); see readKneeLutSection.
int readSection(LineReader& in, KneeLutTable* table, const char* section, int32_t) {
  Section s;
  if (!findSection(in, section, &s)) return kLutFileError;
  const int32_t count = table->count;
  auto* values = static_cast<double*>(std::calloc(count > 0 ? count : 1, sizeof(double)));
  if (!values) return kLutFileError;
  // A knee section must hold every entry.
  int32_t present = 0;
  if (!readEntries(in, s, count, values, &present) || present != count || in.failed()) {
    std::free(values);
    return kLutFileError;
  }
  table->values = values;
  return 0;
}

void release(LutTable* table) { freeLutTable(table); }
void release(KneeLutTable* table) { freeKneeLutTable(table); }

bool countFits(const LutTable&, int32_t) { return true; }
bool countFits(const KneeLutTable& table, int32_t maxElements) {
  return table.count >= 0 && table.count <= maxElements;
}

// Reads `n` sections into their tables in this order, all from one open
// file (a file replaced meanwhile, or saved again, is never taken in part
// from each version).  Each table's old entries are freed as its turn comes;
// the first failure is answered, and the tables after it are left as they
// were.
template <typename Table>
int readSections(LutFile* file, const char* path, Table* const* tables,
                 const char* const* sections, int n, int32_t maxElements) {
  try {
    std::unique_ptr<LineReader> in;
    for (int i = 0; i < n; ++i) {
      Table* table = tables[i];
      if (!table) return kLutFileError;
      release(table);
      if (!countFits(*table, maxElements) || !file || !sections[i]) return kLutFileError;
      if (!in) {
        if (!file->openForReading(path)) return kLutFileError;
        in = std::make_unique<LineReader>(file->handle());
      }
      const int r = readSection(*in, table, sections[i], maxElements);
      if (r != 0) return r;
    }
    return 0;
  } catch (...) {
    return kLutFileError;
  }
}

const char* const kColourSections[3] = {"[red]", "[green]", "[blue]"};

}  // namespace

int readLutSection(LutFile* file, const char* path, LutTable* table, const char* section,
                   int32_t maxElements) {
  return readSections(file, path, &table, &section, 1, maxElements);
}

int readColorLutFile(LutFile* file, const char* path, LutTable* red, LutTable* green,
                     LutTable* blue, int32_t maxElements) {
  LutTable* const tables[3] = {red, green, blue};
  return readSections(file, path, tables, kColourSections, 3, maxElements);
}

int readKneeLutSection(LutFile* file, const char* path, KneeLutTable* table,
                       const char* section, int32_t maxElements) {
  return readSections(file, path, &table, &section, 1, maxElements);
}

int readColorKneeLutFile(LutFile* file, const char* path, KneeLutTable* red,
                         KneeLutTable* green, KneeLutTable* blue, int32_t maxElements) {
  KneeLutTable* const tables[3] = {red, green, blue};
  return readSections(file, path, tables, kColourSections, 3, maxElements);
}

// ---------------------------------------------------------------------------

namespace {

bool validGeometry(const LutGeometry& g) {
  return (g.channels == 1 || g.channels == 3) && g.entries > 0 && g.entries <= kLutMaxElements;
}

template <typename P>
bool tablesPresent(const LutGeometry& g, P tables) {
  if (!tables) return false;
  for (int c = 0; c < g.channels; ++c)
    if (!tables[c]) return false;
  return true;
}

}  // namespace

int saveLutTables(const char* path, LutGeometry geometry, const uint32_t* const* tables) {
  if (!path || !validGeometry(geometry) || !tablesPresent(geometry, tables))
    return kLutFileFailed;
  LutTable t[3];
  for (int c = 0; c < geometry.channels; ++c) {
    // Entries are written as signed 32-bit numbers, the bit pattern of the
    // unsigned table entries.
    t[c].values = reinterpret_cast<int32_t*>(const_cast<uint32_t*>(tables[c]));
    t[c].id = geometry.channels == 3 ? c : geometry.grayId;
    t[c].nrOfElements = geometry.entries;
  }
  LutFile file;
  int r = geometry.channels == 3 ? writeColorLutFile(&file, path, &t[0], &t[1], &t[2])
                                 : writeLutFile(&file, path, &t[0]);
  int closed = file.close();
  return (r == 0 && closed == 0) ? 0 : kLutFileFailed;
}

int loadLutTables(const char* path, LutGeometry geometry, uint32_t* const* tables) {
  if (!validGeometry(geometry) || !tablesPresent(geometry, tables)) return kLutFileFailed;
  if (!LutFile::fileExists(path)) return kLutFileMissing;
  LutTable t[3];
  LutFile file;
  // A file may hold more entries than the table; its first ones are taken.
  // Counts beyond the readers' bound are refused.
  const int32_t bound = std::max<int32_t>(geometry.entries, kLutMaxElements);
  int r = geometry.channels == 3
              ? readColorLutFile(&file, path, &t[0], &t[1], &t[2], bound)
              : readLutSection(&file, path, &t[0], "[gray]", bound);
  file.close();
  // Every entry of the file must fit the table's output width; the tables
  // change only when the whole file is good.
  if (r == 0 && geometry.outBits > 0 && geometry.outBits < 32) {
    const int64_t maxValue = (int64_t{1} << geometry.outBits) - 1;
    for (int c = 0; c < geometry.channels && r == 0; ++c)
      for (int32_t i = 0; i < t[c].nrOfElements; ++i)
        if (t[c].values[i] < 0 || t[c].values[i] > maxValue) {
          r = kLutFileError;
          break;
        }
  }
  if (r == 0) {
    for (int c = 0; c < geometry.channels; ++c) {
      for (int32_t i = 0; i < t[c].nrOfElements && i < geometry.entries; ++i)
        tables[c][i] = static_cast<uint32_t>(t[c].values[i]);
    }
  }
  for (auto& table : t) freeLutTable(&table);
  return r == 0 ? 0 : kLutFileFailed;
}

int saveKneeLutTables(const char* path, LutGeometry geometry, const double* const* tables) {
  if (!path || !validGeometry(geometry) || !tablesPresent(geometry, tables))
    return kLutFileFailed;
  KneeLutTable t[3];
  for (int c = 0; c < geometry.channels; ++c) {
    t[c].values = const_cast<double*>(tables[c]);
    t[c].count = geometry.entries;
  }
  LutFile file;
  int r = geometry.channels == 3 ? writeColorKneeLutFile(&file, path, &t[0], &t[1], &t[2])
                                 : writeKneeLutFile(&file, path, &t[0], "[gray]");
  int closed = file.close();
  return (r == 0 && closed == 0) ? 0 : kLutFileFailed;
}

int loadKneeLutTables(const char* path, LutGeometry geometry, double* const* tables) {
  if (!validGeometry(geometry) || !tablesPresent(geometry, tables)) return kLutFileFailed;
  if (!LutFile::fileExists(path)) return kLutFileMissing;
  KneeLutTable t[3];
  for (auto& table : t) table.count = geometry.entries;
  LutFile file;
  int r = geometry.channels == 3
              ? readColorKneeLutFile(&file, path, &t[0], &t[1], &t[2], geometry.entries)
              : readKneeLutSection(&file, path, &t[0], "[gray]", geometry.entries);
  file.close();
  // Every value must lie in the knee range (to the file's precision); the
  // tables change only when the whole file is good.
  constexpr double kLastDecimal = 5e-13;  // half of the 12th decimal a file keeps
  for (int c = 0; c < geometry.channels && r == 0; ++c) {
    for (int i = 0; i < geometry.entries; ++i) {
      double& v = t[c].values[i];
      if (v < geometry.kneeLow && v >= geometry.kneeLow - kLastDecimal) v = geometry.kneeLow;
      if (v > geometry.kneeHigh && v <= geometry.kneeHigh + kLastDecimal) v = geometry.kneeHigh;
      if (!(v >= geometry.kneeLow && v <= geometry.kneeHigh)) {
        r = kLutFileError;
        break;
      }
    }
  }
  if (r == 0) {
    for (int c = 0; c < geometry.channels; ++c)
      std::memcpy(tables[c], t[c].values, sizeof(double) * geometry.entries);
  }
  for (auto& table : t) freeKneeLutTable(&table);
  return r == 0 ? 0 : kLutFileFailed;
}

}  // namespace qx
