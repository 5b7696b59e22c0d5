#include "describe/Fg_ConfigFileParser.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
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

// A name of the index - a key, or a section header trimmed - which starts
// the line at `at` of the index's text and holds `size` bytes, with its hash.
//
// The index orders names by hash, then by their length, then by their
// bytes, so a comparison is mostly one of two numbers.  Names of one hash
// are told apart by their length and bytes, so even they cost no more than
// a comparison of their bytes each time: building the index stays within a
// logarithm of the number of lines per line, and a look-up within one,
// whatever the file holds.  The hash is
// SipHash-1-3 under a fixed key, whose 256-bit state takes in eight bytes at
// a time: names that share a hash cannot be made in numbers, unlike with a
// hash whose state a block of the name can be solved for.
struct Name {
  uint64_t hash = 0;
  uint32_t at = 0, size = 0;
};

uint64_t rotateLeft(uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

struct SipState {
  uint64_t v0, v1, v2, v3;
  void round() {
    v0 += v1;
    v1 = rotateLeft(v1, 13);
    v1 ^= v0;
    v0 = rotateLeft(v0, 32);
    v2 += v3;
    v3 = rotateLeft(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotateLeft(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotateLeft(v1, 17);
    v1 ^= v2;
    v2 = rotateLeft(v2, 32);
  }
  void take(uint64_t block) {
    v3 ^= block;
    round();
    v0 ^= block;
  }
};

// The hash tests put in place of hashOf (setNameHashForTesting), or null.
uint64_t (*gNameHashForTesting)(std::string_view) = nullptr;

uint64_t hashOf(std::string_view name) {
  if (gNameHashForTesting != nullptr) return gNameHashForTesting(name);
  constexpr uint64_t k0 = 0x0706050403020100, k1 = 0x0f0e0d0c0b0a0908;
  SipState s{0x736f6d6570736575 ^ k0, 0x646f72616e646f6d ^ k1, 0x6c7967656e657261 ^ k0,
             0x7465646279746573 ^ k1};
  const char* p = name.data();
  const size_t whole = name.size() & ~size_t(7);
  for (size_t i = 0; i < whole; i += 8) {
    uint64_t block = 0;
    std::memcpy(&block, p + i, 8);
    s.take(block);
  }
  uint64_t last = static_cast<uint64_t>(name.size()) << 56;
  for (size_t i = whole; i < name.size(); ++i)
    last |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * (i - whole));
  s.take(last);
  s.v2 ^= 0xff;
  s.round();
  s.round();
  s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

Name nameAt(const char* text, size_t at, size_t size) {
  return Name{hashOf(std::string_view(text + at, size)), static_cast<uint32_t>(at),
              static_cast<uint32_t>(size)};
}

// Orders names of one hash by their length, then by their bytes.
int compareBytes(const char* a, size_t sizeA, const char* b, size_t sizeB) {
  if (sizeA != sizeB) return sizeA < sizeB ? -1 : 1;
  return std::memcmp(a, b, sizeA);
}

// The order of the index's names: by hash, then by length and bytes; <0, 0
// or >0.
int compareNames(const char* text, const Name& a, uint64_t hash, std::string_view name) {
  if (a.hash != hash) return a.hash < hash ? -1 : 1;
  return compareBytes(text + a.at, a.size, name.data(), name.size());
}

bool sameName(const char* text, const Name& a, const Name& b) {
  return a.hash == b.hash && a.size == b.size && std::memcmp(text + a.at, text + b.at, a.size) == 0;
}

// The order of the index's entries: by name, then by place.
bool comesBefore(const char* text, const Name& a, const Name& b) {
  if (a.hash != b.hash) return a.hash < b.hash;
  const int c = compareBytes(text + a.at, a.size, text + b.at, b.size);
  return c < 0 || (c == 0 && a.at < b.at);
}

// A section's first header line (its name) and the header line that follows
// that one (kNoLine when none follows).
struct Header {
  Name name;
  uint32_t end = 0;
};

const Name& nameOf(const Name& name) { return name; }
const Name& nameOf(const Header& header) { return header.name; }

// Sorts the entries from `from` on by name, then by place, and keeps only
// the first place of each name among them.
template <typename T>
void keepFirstPlaces(const char* text, std::vector<T>* items, size_t from) {
  const auto first = items->begin() + static_cast<std::ptrdiff_t>(from);
  std::sort(first, items->end(),
            [text](const T& a, const T& b) { return comesBefore(text, nameOf(a), nameOf(b)); });
  items->erase(
      std::unique(first, items->end(),
                  [text](const T& a, const T& b) { return sameName(text, nameOf(a), nameOf(b)); }),
      items->end());
}

// Entries added to a list in runs, in the order of the text, of which only
// the first place of each name in a run is wanted.  The names the run met
// last are remembered by the low bits of their hash, so that a line whose
// name is among them adds nothing.  Beyond that a run takes at most twice
// as many entries as it has different names (or kRoom): when its entries
// fill their room, they are sorted and the later places of a name dropped,
// and the room becomes twice what is left.  So a run that repeats a few
// names many times takes a few entries, and one of many different names, or
// of names chosen to miss what is remembered, costs a logarithm per line.
template <typename T>
class FirstPlaces {
 public:
  static constexpr size_t kRoom = 1024;

  explicit FirstPlaces(std::vector<T>* items) : items_(items) {}

  // Adds the entry unless its name is known to have an earlier place in the
  // run; true when it is added (as the last entry of the list).
  bool add(const char* text, const T& item) {
    const Name& name = nameOf(item);
    Recent& recent = recent_[name.hash % kRecent];
    if (recent.run == run_ && sameName(text, recent.name, name)) return false;
    recent.name = name;
    recent.run = run_;
    if (items_->size() - start_ >= room_) {
      keepFirstPlaces(text, items_, start_);
      room_ = std::max(kRoom, 2 * (items_->size() - start_));
    }
    items_->push_back(item);
    return true;
  }
  // Ends the run: its entries sorted by name, each name once, at its first
  // place.  True when it has any.
  bool endRun(const char* text) {
    keepFirstPlaces(text, items_, start_);
    const bool any = items_->size() > start_;
    start_ = items_->size();
    room_ = kRoom;
    ++run_;
    return any;
  }

 private:
  static constexpr size_t kRecent = 256;
  // A name met in run `run` (runs count from 1).
  struct Recent {
    Name name;
    uint64_t run = 0;
  };

  std::vector<T>* items_;
  size_t start_ = 0;  // where the run's entries start
  size_t room_ = kRoom;
  uint64_t run_ = 1;
  std::vector<Recent> recent_ = std::vector<Recent>(kRecent);
};

constexpr uint32_t kNoLine = UINT32_MAX;

// Whether a section name (a header line trimmed) is that of a camera port:
// "[Port A]" .. "[Port Z]".
inline bool isPortSection(std::string_view name) {
  return name.size() == 8 && name.compare(0, 6, "[Port ") == 0 && name[6] >= 'A' &&
         name[6] <= 'Z' && name[7] == ']';
}

// The hash of the said keys' table (SaidKeys): a quick one does, as only
// the said keys are in that table.
uint64_t tableHash(std::string_view name) {
  if (gNameHashForTesting != nullptr) return gNameHashForTesting(name);
  uint64_t h = 0x9e3779b97f4a7c15ull ^ name.size();
  size_t i = 0;
  for (; i + 8 <= name.size(); i += 8) {
    uint64_t block = 0;
    std::memcpy(&block, name.data() + i, 8);
    h = (h ^ block) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  }
  uint64_t last = 0;
  std::memcpy(&last, name.data() + i, name.size() - i);
  h = (h ^ last) * 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 29);
}

// The keys a reader said it will look up (expectPortKeys), numbered in the
// order given (a key given twice once), in a table by hash, and the lengths
// and first bytes they have: most other names are known to be none of them
// without their hash.  Keys holding '=' are left out: their lines are always
// walked.  Only these names are in the table, so no name of a file makes a
// look-up take longer than the table's own longest run of taken slots.
class SaidKeys {
 public:
  void assign(const std::vector<std::string_view>& keys) {
    keys_.clear();
    lengths_ = 0;
    std::fill(std::begin(firsts_), std::end(firsts_), 0);
    size_t size = 4;
    while (size < 2 * keys.size() + 1) size *= 2;
    table_.assign(size, -1);
    for (std::string_view k : keys) {
      if (k.empty() || k.find('=') != std::string_view::npos) continue;
      const uint64_t hash = tableHash(k);
      const size_t slot = slotOf(hash, k);
      if (table_[slot] >= 0) continue;
      table_[slot] = static_cast<int32_t>(keys_.size());
      keys_.push_back(Key{hash, k});
      lengths_ |= lengthBit(k.size());
      const unsigned char first = static_cast<unsigned char>(k[0]);
      firsts_[first / 64] |= uint64_t(1) << (first % 64);
    }
  }
  size_t count() const { return keys_.size(); }
  // Whether a name of `size` bytes, or one that starts with `first`, may be
  // one of the keys.
  bool mayHold(size_t size) const { return (lengths_ & lengthBit(size)) != 0; }
  bool mayStartWith(char first) const {
    const unsigned char c = static_cast<unsigned char>(first);
    return (firsts_[c / 64] >> (c % 64) & 1) != 0;
  }
  // The number of the key `name` (of tableHash `hash`), or -1.
  int find(uint64_t hash, std::string_view name) const { return table_[slotOf(hash, name)]; }
  int find(std::string_view name) const {
    if (name.empty() || !mayHold(name.size()) || !mayStartWith(name[0])) return -1;
    return find(tableHash(name), name);
  }

 private:
  struct Key {
    uint64_t hash;
    std::string_view name;
  };
  static uint64_t lengthBit(size_t size) { return uint64_t(1) << std::min<size_t>(size, 63); }
  // The slot of the name: where it is, or the free slot where it would go.
  size_t slotOf(uint64_t hash, std::string_view name) const {
    const size_t mask = table_.size() - 1;
    for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
      const int32_t n = table_[i];
      if (n < 0) return i;
      const Key& k = keys_[static_cast<size_t>(n)];
      if (k.hash == hash && compareBytes(k.name.data(), k.name.size(), name.data(), name.size()) == 0)
        return i;
    }
  }

  std::vector<Key> keys_;
  std::vector<int32_t> table_;  // key numbers, -1 where free; always some free
  uint64_t lengths_ = 0;
  uint64_t firsts_[4] = {};
};

}  // namespace

// The file's text, read once and compacted (a byte-order mark and the CR of
// CR LF dropped; a line cut at a NUL byte ends in a NUL instead of its line
// feed), and, built at the first look-up that needs it, an index of it kept
// within a small multiple of its size: lines are found by their offset in
// the text, and only key lines and section headers have entries.
//
// A look-up wants the first line after a section's first header that starts
// with a key and '='.  So of a key's lines only the first after each first
// header of a section is kept (a later one before the next such header is
// the first after none: a header line that repeats an earlier one starts
// nothing), and none before the file's first header.  A section is known by
// its first header line and the header line that follows that one.
//
// Without said keys every key and section has entries.  They are sorted
// (see Name) and found by binary search, so no choice of names makes
// building the index or a look-up cost more than a logarithm per line.
//
// Where the reader said which keys it will look up in the port sections
// before the index was built (`expected`), only those keys and the port
// sections have entries: each port section's first header starts a run of
// lines, and each said key has the first of its lines in each run.  No
// sorting then, and whatever else the file holds costs no more than a walk
// over its lines.  Look-ups of other keys and sections walk the lines.
struct Fg_ConfigFileParser::Index {
  std::string text;
  bool built = false;  // the entries below are built
  bool expected = false;

  // Without said keys: the kept key lines, by name, then by place; every
  // section name kept once, by name.
  std::vector<Name> keys;
  std::vector<Header> sections;

  // A section as the entries know it: its first header line (kNoLine when
  // the file has none), the header line after that one, and its run.
  struct Section {
    uint32_t header = kNoLine, end = kNoLine, run = 0;
  };

  // With said keys: the port sections (by letter), and for each run and
  // said key the key's first line in the run (kNoLine: none).
  SaidKeys said;
  Section ports[26];
  uint32_t runs = 0;
  std::vector<uint32_t> places;  // run * said.count() + key number

  // Whether the entries know the section `name`; false when it is walked.
  bool section(std::string_view name, Section* out) const {
    *out = Section();
    if (expected) {
      if (!isPortSection(name)) return false;
      *out = ports[name[6] - 'A'];
      return true;
    }
    const uint64_t hash = hashOf(name);
    const char* t = text.data();
    const auto at = std::partition_point(sections.begin(), sections.end(), [&](const Header& s) {
      return compareNames(t, s.name, hash, name) < 0;
    });
    if (at != sections.end() && compareNames(t, at->name, hash, name) == 0)
      *out = Section{at->name.at, at->end, 0};
    return true;
  }

  // The first line of `key` after the first header of a section the
  // entries know (kNoLine: none), or false when they do not know the key
  // (its lines are walked).
  bool keyLine(std::string_view key, const Section& s, uint32_t* at) const {
    *at = kNoLine;
    if (key.find('=') != std::string_view::npos) return false;
    if (expected) {
      const int n = said.find(key);
      if (n < 0) return false;
      for (uint32_t run = s.run; run < runs; ++run) {
        const uint32_t line = places[run * said.count() + static_cast<size_t>(n)];
        if (line != kNoLine) {
          *at = line;
          break;
        }
      }
      return true;
    }
    const uint64_t hash = hashOf(key);
    const char* t = text.data();
    const auto found = std::partition_point(keys.begin(), keys.end(), [&](const Name& n) {
      const int c = compareNames(t, n, hash, key);
      return c < 0 || (c == 0 && n.at <= s.header);
    });
    if (found != keys.end() && compareNames(t, *found, hash, key) == 0) *at = found->at;
    return true;
  }

  const char* line(uint32_t at, size_t* length) const {
    size_t next = 0;
    return lineAt(text, at, length, &next);
  }
};

namespace {

// The whole file, or nothing when it is larger than `limit` - known from its
// size before anything is read - or cannot be read: a read that fails part
// way gives nothing, not the part before it.  A file that grows while it is
// read is read up to the limit and refused beyond it.
std::string readWhole(std::FILE* file, size_t limit) {
  std::string raw;
  if (file == nullptr) return raw;
  uint64_t size = 0;
  if (!platform::streamSize(file, &size) || size > limit) return raw;
  // One byte more than the size, to see the end of the file.
  raw.resize(static_cast<size_t>(size) + 1);
  size_t got = 0;
  for (;;) {
    const int64_t n = platform::readStreamAt(file, got, &raw[got], raw.size() - got);
    if (n < 0) return std::string();
    got += static_cast<size_t>(n);
    if (got < raw.size()) break;
    if (raw.size() > limit) return std::string();
    raw.resize(std::min(raw.size() * 2, limit + 1));
  }
  raw.resize(got);
  return raw;
}

// Drops a byte-order mark and the CR of CR LF, and ends a line cut at a NUL
// byte in that NUL, in place: the write position never passes the read
// position.  A text without a byte-order mark, CR and NUL stays as it is.
void compact(std::string& text) {
  const bool bom = text.compare(0, 3, "\xEF\xBB\xBF") == 0;
  if (!bom && std::memchr(text.data(), '\r', text.size()) == nullptr &&
      std::memchr(text.data(), '\0', text.size()) == nullptr)
    return;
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

// Calls fn(start, content) for every line of the text from the line that
// starts at `from` on; `content` is the line's length without its line feed
// (see lineAt).
template <typename Fn>
void forEachLine(const std::string& text, size_t from, Fn&& fn) {
  const char* const t = text.data();
  const char* const end = t + text.size();
  for (const char* p = t + from; p < end;) {
    if (*p == '\n') {  // an empty line: neither a key nor a header
      ++p;
      continue;
    }
    const char* lineEnd = strchrnul(p, '\n');
    fn(static_cast<uint32_t>(p - t), static_cast<size_t>(lineEnd - p));
    p = lineEnd + 1;
  }
}

// The length of the line at `line` without its line feed (see lineAt).
size_t lineContent(const char* line) { return static_cast<size_t>(strchrnul(line, '\n') - line); }

// Calls fn(start) for every line from `from` on that starts with `prefix`
// (not empty), in order, while fn answers true.  Lines start at the text's
// start and after each line feed or NUL (see lineAt).  The lines between are
// not looked at one by one.
template <typename Fn>
void forEachLineStartingWith(const std::string& text, size_t from, std::string_view prefix,
                             Fn&& fn) {
  const char* const t = text.data();
  const size_t size = text.size();
  for (size_t at = from; at < size;) {
    const void* hit = std::memchr(t + at, prefix[0], size - at);
    if (hit == nullptr) return;
    const size_t p = static_cast<size_t>(static_cast<const char*>(hit) - t);
    at = p + 1;
    if (p != 0 && t[p - 1] != '\n' && t[p - 1] != '\0') continue;  // not at the start of its line
    if (size - p < prefix.size()) return;
    size_t same = 1;
    while (same < prefix.size() && t[p + same] == prefix[same]) ++same;
    if (same < prefix.size()) continue;
    if (!fn(static_cast<uint32_t>(p))) return;
  }
}

// The first header line (one that starts with '[') after the line at `at`,
// or kNoLine.
uint32_t nextHeaderLine(const std::string& text, uint32_t at) {
  uint32_t found = kNoLine;
  forEachLineStartingWith(text, at + size_t(1), "[", [&](uint32_t line) {
    found = line;
    return false;
  });
  return found;
}

// The first header line of the section `name` (trimmed, not empty), found
// by a walk over the lines; kNoLine when the text has none.
uint32_t walkToSection(const std::string& text, std::string_view name) {
  uint32_t found = kNoLine;
  forEachLineStartingWith(text, 0, name, [&](uint32_t at) {
    const char* line = text.data() + at;
    if (trimmedHeader(line, lineContent(line)) != name) return true;
    found = at;
    return false;
  });
  return found;
}

// The first line after the line at `after`, and before `end`, that starts
// with `key` and '=', found by a walk over the lines; kNoLine when none.
uint32_t walkToKey(const std::string& text, uint32_t after, std::string_view key,
                   uint32_t end = kNoLine) {
  size_t length = 0, next = 0;
  lineAt(text, after, &length, &next);
  while (next < text.size() && next < end) {
    const size_t at = next;
    const char* line = lineAt(text, at, &length, &next);
    if (length > key.size() && std::memcmp(line, key.data(), key.size()) == 0 &&
        line[key.size()] == '=')
      return static_cast<uint32_t>(at);
  }
  return kNoLine;
}

// The header section's name: the section a load reads first, and walks.
std::string_view headerSectionName() { return trimmedHeader(kHeaderSection, sizeof kHeaderSection - 1); }

}  // namespace

Fg_ConfigFileParser::Index& Fg_ConfigFileParser::read() {
  if (!index_) {
    auto idx = std::make_shared<Index>();
    idx->text = readWhole(file_, kMaxFileSize);
    compact(idx->text);
    index_ = idx;
  }
  return *index_;
}

const Fg_ConfigFileParser::Index& Fg_ConfigFileParser::index() {
  Index& idx = read();
  if (idx.built) return idx;
  idx.built = true;
  idx.expected = expecting_;
  const std::string& text = idx.text;
  const char* const t = text.data();

  if (idx.expected) {
    // One walk: each port section's first header is known as it comes, and
    // starts a run; the header line after it ends the section.  A key line
    // that is a header line itself counts before its header.
    SaidKeys& said = idx.said;
    said.assign(expectedKeys_);
    const size_t count = said.count();
    Index::Section* open = nullptr;  // the section whose end is the next header line
    forEachLine(text, 0, [&](uint32_t at, size_t content) {
      const char* line = t + at;
      if (idx.runs > 0 && count > 0 && said.mayStartWith(line[0])) {
        if (const void* eq = std::memchr(line, '=', content)) {
          const std::string_view name(line, static_cast<size_t>(static_cast<const char*>(eq) - line));
          if (said.mayHold(name.size())) {
            const int n = said.find(tableHash(name), name);
            if (n >= 0) {
              uint32_t& place = idx.places[(idx.runs - 1) * count + static_cast<size_t>(n)];
              if (place == kNoLine) place = at;
            }
          }
        }
      }
      if (line[0] != '[') return;
      if (open != nullptr) open->end = at;
      open = nullptr;
      const std::string_view name = trimmedHeader(line, content);
      if (!isPortSection(name)) return;
      Index::Section& port = idx.ports[name[6] - 'A'];
      if (port.header != kNoLine) return;
      port.header = at;
      port.run = idx.runs++;
      idx.places.resize(idx.runs * count, kNoLine);
      open = &port;
    });
    return idx;
  }

  // The header lines first, with the first of each section kept, each with
  // the header line that follows it; then the key lines between two of those
  // first headers (none before the first one), with the first line of each
  // key kept.  A key line that is a header line itself counts before its
  // header.
  FirstPlaces<Header> headers(&idx.sections);
  forEachLineStartingWith(text, 0, "[", [&](uint32_t at) {
    const std::string_view name = trimmedHeader(t + at, lineContent(t + at));
    if (headers.add(t, Header{nameAt(t, at, name.size()), kNoLine}))
      idx.sections.back().end = nextHeaderLine(text, at);
    return true;
  });
  headers.endRun(t);
  std::vector<uint32_t> starts;
  starts.reserve(idx.sections.size());
  for (const Header& h : idx.sections) starts.push_back(h.name.at);
  std::sort(starts.begin(), starts.end());
  FirstPlaces<Name> keys(&idx.keys);
  size_t runsKept = 0;  // runs between first headers that kept key lines
  size_t next = 0;      // the next first header
  if (!starts.empty()) {
    forEachLine(text, starts.front(), [&](uint32_t at, size_t content) {
      if (next > 0) {
        if (const void* eq = std::memchr(t + at, '=', content))
          keys.add(t, nameAt(t, at, static_cast<size_t>(static_cast<const char*>(eq) - (t + at))));
      }
      if (next < starts.size() && at == starts[next]) {
        if (keys.endRun(t)) ++runsKept;
        ++next;
      }
    });
  }
  if (keys.endRun(t)) ++runsKept;
  // Each run is sorted by name; lines of one key in several runs go in the
  // order of the text.
  if (runsKept > 1)
    std::sort(idx.keys.begin(), idx.keys.end(),
              [t](const Name& a, const Name& b) { return comesBefore(t, a, b); });
  return idx;
}

void Fg_ConfigFileParser::expectPortKeys(const std::vector<std::string_view>& keys) {
  expectedKeys_ = keys;
  expecting_ = true;
}

const char* Fg_ConfigFileParser::findValueLine(const char* section, const char* key,
                                               size_t* length, size_t* lineStart) {
  const std::string_view name = trimmedHeader(section, std::strlen(section));
  const std::string_view k(key, std::strlen(key));
  // The header section stands first in a file, and a load looks a key up
  // there before it says which keys it will look up in the port sections:
  // it is walked, and builds no index.
  const bool walk = name == headerSectionName();
  const Index& idx = walk ? read() : index();
  Index::Section s;
  const bool known = !walk && idx.section(name, &s);
  if (!known) s.header = walkToSection(idx.text, name);
  if (s.header == kNoLine) return nullptr;
  uint32_t at = kNoLine;
  if (!known || !idx.keyLine(k, s, &at)) at = walkToKey(idx.text, s.header, k);
  if (at == kNoLine) return nullptr;
  if (lineStart != nullptr) *lineStart = at;
  return idx.line(at, length);
}

void Fg_ConfigFileParser::setNameHashForTesting(uint64_t (*hash)(std::string_view name)) {
  gNameHashForTesting = hash;
}

size_t Fg_ConfigFileParser::indexEntriesForTesting() {
  const Index& idx = index();
  if (!idx.expected) return idx.keys.size() + idx.sections.size();
  return idx.runs + static_cast<size_t>(std::count_if(idx.places.begin(), idx.places.end(),
                                                      [](uint32_t at) { return at != kNoLine; }));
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
    return writeConfigFileValue(name, textnum::formatGeneral(value, textnum::kConfigFileDigits).c_str());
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
  const Index& idx = read();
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
  // The port's section, found once for all its keys: its header line, the
  // next header line after it and its run.  The entries know every port
  // section.
  Index::Section s;
  if (port != sectionPort_) {
    sectionPort_ = port;
    idx.section(trimmedHeader(section, std::strlen(section)), &s);
    sectionHeader_ = s.header;
    sectionEnd_ = s.end;
    sectionRun_ = s.run;
  }
  if (sectionHeader_ == kNoLine) return kKeyMissing;
  s = Index::Section{sectionHeader_, sectionEnd_, sectionRun_};
  const std::string_view k(key, std::strlen(key));
  uint32_t at = kNoLine;
  if (!idx.keyLine(k, s, &at)) at = walkToKey(idx.text, s.header, k, s.end);
  if (at == kNoLine || at >= s.end) return kKeyMissing;
  size_t length = 0;
  const char* text = idx.line(at, &length);
  *value = valueOfKeyLine(text, length, k.size());
  return 0;
}

int Fg_ConfigFileParser::parsePortKey(int port, const char* key, char* out) {
  char section[16];
  if (!key || !portSection(port, section)) return kReadFailed;
  return parseKey(section, key, out);
}

}  // namespace qx
