#include "describe/LutFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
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

// The value of `key`: the first line of the file that contains it anywhere,
// second token when split at '=' and apostrophes, as an integer.  A missing
// key or a line without a number gives 0.  False when the number does not
// fit into 32 bits.  `found` tells whether a line held the key.
bool readKey(std::FILE* f, const char* key, int32_t* out, bool* found) {
  *out = 0;
  *found = false;
  std::rewind(f);
  char line[kChunkSize];
  while (textnum::readChunk(f, line, sizeof line)) {
    if (!std::strstr(line, key)) continue;
    *found = true;
    size_t len = 0;
    const char* token = secondToken(line, "='", &len);
    if (!token) return true;
    std::string text(token, len);
    int32_t value = 0;
    switch (textnum::parseInt32(text.c_str(), &value)) {
      case textnum::ParseResult::ok: *out = value; return true;
      case textnum::ParseResult::none: return true;
      case textnum::ParseResult::outOfRange: return false;
    }
    return false;
  }
  return true;
}

// Longest line the readers take; a longer one makes the file unreadable.
constexpr size_t kMaxLineLength = 4096;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Reads the next whole line (without its line feed).  False at the end of
// the file; `tooLong` is set for a line beyond kMaxLineLength.
bool readLine(std::FILE* f, std::string* line, bool* tooLong) {
  line->clear();
  *tooLong = false;
  char chunk[kChunkSize];
  bool any = false;
  while (textnum::readChunk(f, chunk, sizeof chunk)) {
    any = true;
    size_t n = std::strlen(chunk);
    const bool end = n > 0 && chunk[n - 1] == '\n';
    if (end) --n;
    if (line->size() + n > kMaxLineLength)
      *tooLong = true;
    else
      line->append(chunk, n);
    if (end) break;
  }
  return any;
}

// The digits of a decimal number with optional sign, fraction and exponent,
// and nothing else.
bool isNumberText(const std::string& t, bool integer) {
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

bool parseValue(const std::string& text, int32_t* out) {
  return isNumberText(text, true) &&
         textnum::parseInt32(text.c_str(), out) == textnum::ParseResult::ok;
}

bool parseValue(const std::string& text, double* out) {
  return isNumberText(text, false) &&
         textnum::parseDouble(text.c_str(), out) == textnum::ParseResult::ok;
}

// An entry line "index,value;" (blanks around the parts, the semicolon
// optional).  False when the line has another form.
template <typename T>
bool parseEntryLine(const std::string& line, int32_t* index, T* value) {
  const size_t comma = line.find(',');
  if (comma == std::string::npos) return false;
  std::string rest = line.substr(comma + 1);
  const size_t semi = rest.find(';');
  if (semi != std::string::npos) {
    if (!trimmed(rest.substr(semi + 1)).empty()) return false;
    rest.resize(semi);
  }
  return parseValue(trimmed(line.substr(0, comma)), index) && parseValue(trimmed(rest), value);
}

// One section of a LUT or knee file: the key lines ("name=value;") and the
// entry lines that follow its section line.
struct Section {
  std::string key(const std::string& name) const {
    for (const auto& k : keys)
      if (k.first == name) return k.second;
    return std::string();
  }
  std::vector<std::pair<std::string, std::string>> keys;
  std::vector<std::string> lines;  // the remaining lines, trimmed, blank ones left out
  bool followed = false;           // another section line comes after the section
};

// Finds the section whose line is `name` (blanks around it allowed) and
// collects its lines up to the next section line or the end of the file.
// Comment lines ('#') are left out.  False when there is no such section or
// a line is too long.
bool readSection(std::FILE* f, const char* name, Section* out) {
  std::rewind(f);
  std::string line;
  bool tooLong = false;
  bool inSection = false;
  while (readLine(f, &line, &tooLong)) {
    const std::string t = trimmed(line);
    if (!inSection) {
      inSection = !tooLong && t == name;
      continue;
    }
    if (tooLong) return false;
    if (t.empty() || t[0] == '#') continue;
    if (t[0] == '[') {
      out->followed = true;
      break;
    }
    const size_t eq = t.find('=');
    if (eq != std::string::npos && t.find(',') == std::string::npos) {
      std::string value = trimmed(t.substr(eq + 1));
      if (!value.empty() && value.back() == ';') value.pop_back();
      out->keys.emplace_back(trimmed(t.substr(0, eq)), trimmed(value));
      continue;
    }
    out->lines.push_back(t);
  }
  return inSection;
}

// Fills values[0..count) from the section's entry lines: the lines must be
// "0,v;", "1,v;" ... in this order, one per entry.  False when a line is
// missing, out of order or malformed, or a value is not a representable
// number.  Lines after the last entry are not looked at.  With `shortAllowed`
// a section of the file's end may hold fewer lines than `count`: the entries
// after its last line keep their value (the caller's zeros).
template <typename T>
bool readEntries(const Section& section, int32_t count, T* values, bool shortAllowed) {
  const size_t present = std::min(static_cast<size_t>(count), section.lines.size());
  if (present < static_cast<size_t>(count) && !(shortAllowed && !section.followed)) return false;
  for (int32_t i = 0; i < static_cast<int32_t>(present); ++i) {
    int32_t index = -1;
    T value{};
    if (!parseEntryLine(section.lines[static_cast<size_t>(i)], &index, &value) || index != i)
      return false;
    values[i] = value;
  }
  return true;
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
  return file_ != nullptr;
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

int readLutSection(LutFile* file, const char* path, LutTable* table, const char* section,
                   int32_t maxElements) {
  if (!table) return kLutFileError;
  freeLutTable(table);
  if (!file || !section || !file->openForReading(path))
    return kLutFileError;
  try {
    std::FILE* f = file->handle();
    Section s;
    if (!readSection(f, section, &s)) return kLutFileError;
    // A key of the section itself wins; a section without one takes the
    // key's first occurrence in the file.  The element count must be given.
    int32_t keys[4] = {0, 0, 0, 0};
    const char* names[4] = {"id", "nrOfElements", "format", "number"};
    for (int k = 0; k < 4; ++k) {
      const std::string own = s.key(names[k]);
      bool found = false;
      if (!own.empty()) {
        if (!parseValue(own, &keys[k])) return kLutFileError;
        found = true;
      } else if (!readKey(f, names[k], &keys[k], &found)) {
        return kLutFileError;
      }
      if (k == 1 && !found) return kLutFileError;
    }
    const int32_t count = keys[1];
    if (count < 0 || count > maxElements) return kLutFileError;
    auto* values = static_cast<int32_t*>(std::calloc(count > 0 ? count : 1, sizeof(int32_t)));
    if (!values) return kLutFileError;
    if (!readEntries(s, count, values, true)) {
      std::free(values);
      return kLutFileError;
    }
    table->values = values;
    table->id = keys[0];
    table->nrOfElements = count;
    table->format = keys[2];
    table->number = keys[3];
    return 0;
  } catch (...) {
    return kLutFileError;
  }
}

int readColorLutFile(LutFile* file, const char* path, LutTable* red, LutTable* green,
                     LutTable* blue, int32_t maxElements) {
  int r = readLutSection(file, path, red, "[red]", maxElements);
  if (r != 0) return r;
  r = readLutSection(file, path, green, "[green]", maxElements);
  if (r != 0) return r;
  return readLutSection(file, path, blue, "[blue]", maxElements);
}

int readKneeLutSection(LutFile* file, const char* path, KneeLutTable* table,
                       const char* section, int32_t maxElements) {
  if (!table) return kLutFileError;
  freeKneeLutTable(table);
  if (table->count < 0 || table->count > maxElements) return kLutFileError;
  if (!file || !section || !file->openForReading(path))
    return kLutFileError;
  try {
    Section s;
    if (!readSection(file->handle(), section, &s)) return kLutFileError;
    const int32_t count = table->count;
    auto* values = static_cast<double*>(std::calloc(count > 0 ? count : 1, sizeof(double)));
    if (!values) return kLutFileError;
    if (!readEntries(s, count, values, false)) {
      std::free(values);
      return kLutFileError;
    }
    table->values = values;
    return 0;
  } catch (...) {
    return kLutFileError;
  }
}

int readColorKneeLutFile(LutFile* file, const char* path, KneeLutTable* red,
                         KneeLutTable* green, KneeLutTable* blue, int32_t maxElements) {
  int r = readKneeLutSection(file, path, red, "[red]", maxElements);
  if (r != 0) return r;
  r = readKneeLutSection(file, path, green, "[green]", maxElements);
  if (r != 0) return r;
  return readKneeLutSection(file, path, blue, "[blue]", maxElements);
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
