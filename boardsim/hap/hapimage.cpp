/*
 * Turns a board design between three forms: a line-based text source, a DesignDef in memory and a
 * checksummed binary image. parseSource splits each line into tokens, fills the DesignDef from
 * them and ends with validate. encode writes a DesignDef as a payload behind a header, and decode
 * checks that header before it reads the payload back through a bounds-checked Reader and calls
 * validate as well. encode does not validate, so its caller should pass a design that already
 * passed. The field order in encode and decode is the format: a change to one needs the same
 * change in the other, and a new kFormatVersion.
 */
#include "hapimage.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace boardsim {
namespace hap {
namespace {

// encode puts these eight bytes first and decode compares all eight, the final zero included,
// before it looks at any other field.
const unsigned char kMagic[8] = {'Q', 'X', 'H', 'A', 'P', 0x1a, '\n', 0};

// encode stores this hash of the payload and decode recomputes it, so changing either constant
// makes existing images fail to load. The header is not covered by it; decode compares the header
// fields one by one.
uint64_t fnv1a64(const uint8_t* p, size_t n) {
  uint64_t h = 1469598103934665603ull;
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

// ---------------------------------------------------------------- text source

struct Token {
  std::string text;
  // Keeps "5" apart from 5 and "status" apart from the bare word status, since the text alone no
  // longer shows the quotes. It also marks an empty string, which is a token with no text.
  bool quoted = false;
};

// Splits one line into tokens; false on an unterminated string or bad escape.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& err) {
  out.clear();
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // A # starts a comment only here and at the end of a bare word. Inside quotes the loop below
    // takes it as text, so a path may contain it.
    if (c == '#') break;
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        const char q = line[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        if (q == '\\') {
          // A backslash as the last character of the line leaves closed false, so it is reported
          // as an unterminated string, not as an unknown escape.
          if (i >= n) break;
          const char e = line[i++];
          switch (e) {
            case '"': t.text += '"'; break;
            case '\\': t.text += '\\'; break;
            case 'n': t.text += '\n'; break;
            case 't': t.text += '\t'; break;
            default:
              err = std::string("unknown escape \\") + e;
              return false;
          }
        } else {
          t.text += q;
        }
      }
      if (!closed) {
        err = "unterminated string";
        return false;
      }
    } else {
      // The first character is neither a blank, a # nor a quote, so the word gets at least one
      // character and the outer loop moves on. For 12#x the word is 12 and the rest is a comment.
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        if (line[i] == '"') {
          err = "quote inside a bare word";
          return false;
        }
        t.text += line[i++];
      }
    }
    out.push_back(std::move(t));
  }
  return true;
}

// Takes decimal, or hexadecimal after 0x; a leading zero does not mean octal, so 010 is ten.
// from_chars accepts no sign or blank for an unsigned type and reports overflow, and the test on
// r.ptr refuses trailing text such as 12a. On failure v may already have been changed.
bool parseUnsigned(const std::string& s, uint64_t& v) {
  const char* b = s.data();
  const char* e = b + s.size();
  int base = 10;
  // A bare 0x has only two characters, stays decimal and fails at the x.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    b += 2;
    base = 16;
  }
  if (b == e) return false;
  auto r = std::from_chars(b, e, v, base);
  return r.ec == std::errc() && r.ptr == e;
}

// Reads the digits as an unsigned magnitude and then applies the sign, so -0x10 gives -16. A
// second minus is refused by parseUnsigned.
bool parseSigned(const std::string& s, int64_t& v) {
  if (!s.empty() && s[0] == '-') {
    uint64_t u = 0;
    if (!parseUnsigned(s.substr(1), u)) return false;
    // The negative side reaches one further than the positive one: magnitude 9223372036854775808
    // is allowed only with a minus. It gets a case of its own because negating it as an int64_t
    // would overflow.
    if (u > uint64_t(std::numeric_limits<int64_t>::max()) + 1) return false;
    v = u == uint64_t(std::numeric_limits<int64_t>::max()) + 1 ? std::numeric_limits<int64_t>::min()
                                                                : -int64_t(u);
    return true;
  }
  uint64_t u = 0;
  if (!parseUnsigned(s, u) || u > uint64_t(std::numeric_limits<int64_t>::max())) return false;
  v = int64_t(u);
  return true;
}

bool parseDouble(const std::string& s, double& v) {
  const char* b = s.data();
  const char* e = b + s.size();
  // from_chars does not take a leading plus, so one is skipped here.
  if (b != e && *b == '+') ++b;
  if (b == e) return false;
  auto r = std::from_chars(b, e, v);
  // from_chars also reads inf and nan, which isfinite turns away; validate applies the same rule
  // to designs read from an image.
  return r.ec == std::errc() && r.ptr == e && std::isfinite(v);
}

bool parseType(const std::string& s, ParamDef& p) {
  if (s == "u32") {
    p.type = kTypeU32;
  } else if (s == "u64") {
    p.type = kTypeU64;
  } else if (s == "double") {
    p.type = kTypeDouble;
  } else if (s == "string") {
    // For table:u32:256 the search from position 6 finds the second colon at 9, so the element
    // type is the three characters between them and the length is 256. The length may also be
    // hexadecimal.
    p.type = kTypeString;
  } else if (s.compare(0, 6, "table:") == 0) {
    const size_t colon = s.find(':', 6);
    if (colon == std::string::npos) return false;
    const std::string el = s.substr(6, colon - 6);
    uint64_t len = 0;
    if (!parseUnsigned(s.substr(colon + 1), len) || len < 1 || len > kMaxTableLength) return false;
    if (el == "u32")
      p.elementType = kTypeU32;
    else if (el == "double")
      p.elementType = kTypeDouble;
    else
      return false;
    p.type = kTypeTable;
    p.length = uint32_t(len);
  } else {
    return false;
  }
  return true;
}

bool parseAccess(const std::string& s, bool& writable) {
  if (s == "rw") {
    writable = true;
    return true;
  }
  if (s == "ro") {
    writable = false;
    return true;
  }
  return false;
}

// Needs p.type, and for a table p.elementType, to be set already, since they choose how the text
// is read. For a table the one number is the fill value. Strings end in false here; parseSource
// handles them itself.
bool parseInitial(const std::string& s, ParamDef& p) {
  const uint32_t t = p.type == kTypeTable ? p.elementType : p.type;
  if (t == kTypeU32 || t == kTypeU64) {
    uint64_t v = 0;
    if (!parseUnsigned(s, v)) return false;
    if (t == kTypeU32 && v > 0xFFFFFFFFull) return false;
    p.initInt = v;
    return true;
  }
  if (t == kTypeDouble) return parseDouble(s, p.initReal);
  return false;
}

// ---------------------------------------------------------------- binary

class Writer {
 public:
  std::vector<uint8_t> buf;
  void u8(uint8_t v) { buf.push_back(v); }
  // Integers go out lowest byte first by shifting, so the image does not depend on the byte order
  // of the machine. For example 0x01020304 becomes 04 03 02 01.
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) buf.push_back(uint8_t(v >> (8 * i)));
  }
  void u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) buf.push_back(uint8_t(v >> (8 * i)));
  }
  // Stores the bit pattern of the double, so a value comes back exactly, with no rounding through
  // text.
  void f64(double d) {
    uint64_t v = 0;
    std::memcpy(&v, &d, sizeof v);
    u64(v);
  }
  // A 32-bit length and then the bytes, with no terminating zero; an empty string takes four
  // bytes.
  void str(const std::string& s) {
    u32(uint32_t(s.size()));
    buf.insert(buf.end(), s.begin(), s.end());
  }
};

// Reads what Writer wrote, without ever going past the n bytes given. Failure sticks: after one
// bad read, later reads return zero or an empty string and do not move, so decode can read several
// fields and test ok() afterwards. The bytes are not copied and must outlive the Reader.
class Reader {
 public:
  Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  bool ok() const { return ok_; }
  size_t remaining() const { return n_ - pos_; }
  uint8_t u8() {
    if (!need(1)) return 0;
    return p_[pos_++];
  }
  uint32_t u32() {
    if (!need(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(p_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return v;
  }
  uint64_t u64() {
    if (!need(8)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(p_[pos_ + i]) << (8 * i);
    pos_ += 8;
    return v;
  }
  double f64() {
    const uint64_t v = u64();
    double d = 0;
    std::memcpy(&d, &v, sizeof d);
    return d;
  }
  std::string str() {
    const uint32_t len = u32();
    // The length is checked against the limit and the bytes left before the string is built, so a
    // damaged length cannot cause a huge allocation.
    if (!ok_ || len > kMaxStringLength || !need(len)) {
      ok_ = false;
      return std::string();
    }
    std::string s(reinterpret_cast<const char*>(p_ + pos_), len);
    pos_ += len;
    return s;
  }
  // A count of records each at least minBytes long; refuses counts the
  // remaining bytes cannot hold.
  uint32_t count(size_t minBytes, uint32_t limit) {
    // With 100 bytes left and records of at least 25 bytes, a count of 4 passes and 5 fails. The
    // product is formed in 64 bits so that it cannot wrap.
    const uint32_t c = u32();
    if (!ok_ || c > limit || uint64_t(c) * minBytes > remaining()) {
      ok_ = false;
      return 0;
    }
    return c;
  }
  // Lets decode refuse a value that was read correctly but is not allowed, such as an unknown flag
  // bit, through the same sticky state.
  void fail() { ok_ = false; }

 private:
  bool need(size_t k) {
    // pos_ never exceeds n_, so the subtraction cannot wrap, whereas pos_ + k could for a large k.
    if (!ok_ || k > n_ - pos_) {
      ok_ = false;
      return false;
    }
    return true;
  }
  const uint8_t* p_;
  size_t n_;
  size_t pos_ = 0;
  bool ok_ = true;
};

// Embedded zero bytes are refused because a length-prefixed string could carry them, while code
// using the name as a C string would see it cut short.
bool goodName(const std::string& s) {
  return !s.empty() && s.size() <= kMaxStringLength && s.find('\0') == std::string::npos;
}

}  // namespace

// Stops at the first error. Syntax errors carry a line number, while those from validate concern
// the whole design and have none. On failure out may hold the part read so far, unlike decode,
// which leaves it empty.
bool parseSource(const std::string& text, DesignDef& out, std::string& error) {
  out = DesignDef();
  bool haveDesign = false;
  size_t lineNo = 0;
  size_t start = 0;
  std::vector<Token> tok;
  // The <= lets a last line without a newline, and an empty text, go through the same path. Text
  // ending in a newline gives one more empty line, which is skipped; start then becomes size + 1
  // and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    ++lineNo;
    // Returns false so that callers can write return fail(...) and set the message in one step.
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    std::string terr;
    if (!tokenize(line, tok, terr)) return fail(terr);
    if (tok.empty()) continue;
    const std::string& kw = tok[0].text;
    if (tok[0].quoted) return fail("a line starts with a keyword");
    if (kw == "design") {
      if (haveDesign) return fail("second design line");
      if (tok.size() != 2 || !tok[1].quoted) return fail("expected: design \"NAME\"");
      out.name = tok[1].text;
      haveDesign = true;
    } else if (kw == "appletid") {
      uint64_t v = 0;
      if (tok.size() != 2 || !parseUnsigned(tok[1].text, v) || v > 0xFFFFFFFFull)
        return fail("expected: appletid NUMBER");
      out.appletId = uint32_t(v);
    } else if (kw == "param") {
      // param TYPE ACCESS [status] "PATH" [INITIAL]
      ParamDef p;
      // i walks over the tokens because status is optional. In param u32 ro status "A" 5 the path
      // is token 4 and the value token 5; without status they are tokens 3 and 4.
      size_t i = 1;
      if (tok.size() < 4) return fail("expected: param TYPE ACCESS [status] \"PATH\" [INITIAL]");
      if (!parseType(tok[i++].text, p)) return fail("unknown type '" + tok[1].text + "'");
      if (!parseAccess(tok[i++].text, p.writable)) return fail("access must be rw or ro");
      // Only the bare word counts, so a parameter whose path is "status" can still be declared.
      if (i < tok.size() && !tok[i].quoted && tok[i].text == "status") {
        p.status = true;
        ++i;
      }
      if (i >= tok.size() || !tok[i].quoted) return fail("expected a quoted parameter path");
      p.path = tok[i++].text;
      if (i < tok.size()) {
        if (p.type == kTypeString) {
          if (!tok[i].quoted) return fail("a string initial value must be quoted");
          p.initText = tok[i].text;
        } else if (tok[i].quoted || !parseInitial(tok[i].text, p)) {
          return fail("bad initial value '" + tok[i].text + "'");
        }
        ++i;
      }
      // Each part taken has moved i on, so anything left over is surplus text.
      if (i != tok.size()) return fail("unexpected text after the parameter");
      out.params.push_back(std::move(p));
    } else if (kw == "register") {
      // register "NAME" ADDRESS WIDTH ACCESS [INITIAL]
      RegisterDef r;
      uint64_t addr = 0, width = 0;
      if (tok.size() < 5 || tok.size() > 6 || !tok[1].quoted)
        return fail("expected: register \"NAME\" ADDRESS WIDTH ACCESS [INITIAL]");
      r.name = tok[1].text;
      if (!parseUnsigned(tok[2].text, addr) || addr > 0xFFFFFFFFull) return fail("bad address");
      if (!parseUnsigned(tok[3].text, width) || width < 1 || width > 64) return fail("width must be 1 to 64");
      if (!parseAccess(tok[4].text, r.writable)) return fail("access must be rw or ro");
      r.address = uint32_t(addr);
      r.width = uint32_t(width);
      // Only the syntax is checked here; whether the value fits the width is left to validate.
      if (tok.size() == 6 && !parseUnsigned(tok[5].text, r.initial)) return fail("bad initial value");
      out.registers.push_back(std::move(r));
    } else if (kw == "event") {
      // event NUMBER KIND "NAME"
      EventDef e;
      uint64_t num = 0;
      int64_t kind = 0;
      if (tok.size() != 4 || !tok[3].quoted) return fail("expected: event NUMBER KIND \"NAME\"");
      if (!parseUnsigned(tok[1].text, num) || num > 63) return fail("event number must be 0 to 63");
      if (!parseSigned(tok[2].text, kind) || kind < std::numeric_limits<int32_t>::min() ||
          kind > std::numeric_limits<int32_t>::max())
        return fail("bad event kind");
      e.number = uint32_t(num);
      e.kind = int32_t(kind);
      e.name = tok[3].text;
      out.events.push_back(std::move(e));
    } else if (kw == "coefload") {
      // One coefficient file, or two.
      if ((tok.size() != 3 && tok.size() != 4) || !tok[1].quoted || !tok[2].quoted ||
          (tok.size() == 4 && !tok[3].quoted))
        return fail("expected: coefload \"TRIGGER\" \"FILE0\" [\"FILE1\"]");
      // These are parameter paths, not file names. They are looked up in validate once the whole
      // text is read, so a coefload line may stand before the param lines it refers to.
      out.coefLoads.push_back({tok[1].text, tok[2].text, tok.size() == 4 ? tok[3].text : ""});
    } else if (kw == "hostparam") {
      int64_t id = 0, v = 0;
      if (tok.size() != 3 || !parseSigned(tok[1].text, id) || !parseSigned(tok[2].text, v) || id <= 0 ||
          id >= 100000)
        return fail("expected: hostparam ID VALUE (ID 1 to 99999)");
      out.hostParams.push_back({int32_t(id), v});
    } else {
      return fail("unknown keyword '" + kw + "'");
    }
  }
  if (!haveDesign) {
    error = "no design line";
    return false;
  }
  const std::string v = validate(out);
  if (!v.empty()) {
    error = v;
    return false;
  }
  return true;
}

// Returns an empty string when the design is good, else the first problem found. Both parseSource
// and decode end here, so a rule added here holds for text and images alike.
std::string validate(const DesignDef& d) {
  if (!goodName(d.name)) return "bad design name";
  if (d.params.size() > kMaxParameters) return "too many parameters";
  if (d.registers.size() > kMaxRegisters) return "too many registers";
  std::unordered_set<std::string> paths;
  uint64_t elements = 0;
  for (const ParamDef& p : d.params) {
    if (!goodName(p.path)) return "bad parameter path";
    if (!paths.insert(p.path).second) return "parameter \"" + p.path + "\" given twice";
    switch (p.type) {
      case kTypeU32:
        if (p.initInt > 0xFFFFFFFFull) return "initial value of \"" + p.path + "\" exceeds 32 bits";
        break;
      case kTypeU64:
        break;
      case kTypeDouble:
        if (!std::isfinite(p.initReal)) return "initial value of \"" + p.path + "\" not finite";
        break;
      case kTypeString:
        if (p.initText.size() > kMaxStringLength || p.initText.find('\0') != std::string::npos)
          return "bad initial text of \"" + p.path + "\"";
        break;
      case kTypeTable:
        if (p.elementType != kTypeU32 && p.elementType != kTypeDouble)
          return "table \"" + p.path + "\" has a bad element type";
        if (p.length < 1 || p.length > kMaxTableLength) return "table \"" + p.path + "\" has a bad length";
        if (p.elementType == kTypeU32 && p.initInt > 0xFFFFFFFFull)
          return "fill value of \"" + p.path + "\" exceeds 32 bits";
        if (p.elementType == kTypeDouble && !std::isfinite(p.initReal))
          return "fill value of \"" + p.path + "\" not finite";
        // The sum is kept in 64 bits and tested after each table, which bounds the total even when
        // each table is within its own limit.
        elements += p.length;
        if (elements > kMaxTotalTableElements) return "tables too large";
        break;
      default:
        return "parameter \"" + p.path + "\" has an unknown type";
    }
  }
  std::unordered_set<std::string> regNames;
  std::unordered_set<uint32_t> regAddrs;
  for (const RegisterDef& r : d.registers) {
    if (!goodName(r.name)) return "bad register name";
    if (!regNames.insert(r.name).second) return "register \"" + r.name + "\" given twice";
    if (!regAddrs.insert(r.address).second) return "register address of \"" + r.name + "\" used twice";
    if (r.width < 1 || r.width > 64) return "register \"" + r.name + "\" has a bad width";
    // The test for 64 comes first because shifting a 64-bit value by 64 is undefined. With width
    // 8, 255 passes, while 256 >> 8 leaves 1 and is refused.
    if (r.width < 64 && (r.initial >> r.width) != 0) return "initial value of \"" + r.name + "\" too wide";
  }
  bool seen[64] = {};
  for (const EventDef& e : d.events) {
    // Must come before seen is indexed, as the array has exactly 64 entries.
    if (e.number > 63) return "event number above 63";
    if (seen[e.number]) return "event " + std::to_string(e.number) + " given twice";
    seen[e.number] = true;
    // Unlike the names checked by goodName, an event name may be empty.
    if (e.name.size() > kMaxStringLength || e.name.find('\0') != std::string::npos) return "bad event name";
  }
  auto find = [&](const std::string& path) -> const ParamDef* {
    for (const ParamDef& p : d.params)
      if (p.path == path) return &p;
    return nullptr;
  };
  std::unordered_set<std::string> triggers;
  for (const CoefLoadDef& c : d.coefLoads) {
    const ParamDef* t = find(c.trigger);
    if (!t || (t->type != kTypeU32 && t->type != kTypeU64) || !t->writable)
      return "load trigger \"" + c.trigger + "\" is not a writable integer parameter";
    if (!triggers.insert(c.trigger).second) return "load trigger \"" + c.trigger + "\" given twice";
    for (const std::string* f : {&c.file0, &c.file1}) {
      // Compares addresses to tell which of the two fields this is. Only the second may be empty;
      // an empty file0 goes on to find, which cannot match because empty parameter paths were
      // refused above.
      if (f == &c.file1 && f->empty()) continue;  // a load of one file
      const ParamDef* fp = find(*f);
      if (!fp || fp->type != kTypeString) return "coefficient path \"" + *f + "\" is not a string parameter";
    }
  }
  std::unordered_set<int32_t> hostIds;
  for (const HostParamDef& h : d.hostParams) {
    if (h.id <= 0 || h.id >= 100000) return "host parameter id out of range";
    if (!hostIds.insert(h.id).second) return "host parameter " + std::to_string(h.id) + " given twice";
  }
  return std::string();
}

std::vector<uint8_t> encode(const DesignDef& d) {
  // The payload is built first, since the header holds its size and checksum.
  Writer w;
  w.str(d.name);
  w.u32(d.appletId);
  w.u32(uint32_t(d.params.size()));
  for (const ParamDef& p : d.params) {
    w.str(p.path);
    w.u32(p.type);
    // For anything but a table, this and the length must be 0, or decode refuses the image.
    w.u32(p.elementType);
    w.u32(p.length);
    w.u8(uint8_t((p.writable ? 1 : 0) | (p.status ? 2 : 0)));
    const uint32_t t = p.type == kTypeTable ? p.elementType : p.type;
    // One value is written per parameter, its form chosen by the type; decode repeats this choice,
    // and a mismatch would shift every later field.
    if (p.type == kTypeString)
      w.str(p.initText);
    else if (t == kTypeDouble)
      w.f64(p.initReal);
    else
      w.u64(p.initInt);
  }
  w.u32(uint32_t(d.registers.size()));
  for (const RegisterDef& r : d.registers) {
    w.str(r.name);
    w.u32(r.address);
    w.u8(uint8_t(r.width));
    w.u8(r.writable ? 1 : 0);
    w.u64(r.initial);
  }
  w.u32(uint32_t(d.events.size()));
  for (const EventDef& e : d.events) {
    w.u8(uint8_t(e.number));
    w.u32(uint32_t(e.kind));
    w.str(e.name);
  }
  w.u32(uint32_t(d.coefLoads.size()));
  for (const CoefLoadDef& c : d.coefLoads) {
    w.str(c.trigger);
    w.str(c.file0);
    w.str(c.file1);
  }
  w.u32(uint32_t(d.hostParams.size()));
  for (const HostParamDef& h : d.hostParams) {
    w.u32(uint32_t(h.id));
    w.u64(uint64_t(h.value));
  }

  Writer out;
  out.buf.assign(kMagic, kMagic + 8);
  out.u32(kFormatVersion);
  // The header fields take 8 + 4 + 4 + 8 + 8 = 32 bytes. decode looks for the payload at
  // kHeaderSize, so a new header field must change that constant too.
  out.u32(uint32_t(kHeaderSize));
  out.u64(w.buf.size());
  out.u64(fnv1a64(w.buf.data(), w.buf.size()));
  out.buf.insert(out.buf.end(), w.buf.begin(), w.buf.end());
  return out.buf;
}

bool decode(const void* data, size_t size, DesignDef& out) {
  // out is emptied first and filled only after the last check, so a failed decode leaves an empty
  // design, never a partial one.
  out = DesignDef();
  if (!data || size < kHeaderSize) return false;
  const uint8_t* p = static_cast<const uint8_t*>(data);
  if (std::memcmp(p, kMagic, 8) != 0) return false;
  Reader h(p + 8, kHeaderSize - 8);
  const uint32_t version = h.u32();
  const uint32_t headerSize = h.u32();
  const uint64_t payloadSize = h.u64();
  const uint64_t checksum = h.u64();
  if (!h.ok() || version != kFormatVersion || headerSize != kHeaderSize) return false;
  // Demands an exact match, so cut-off images and extra bytes at the end are both refused. It also
  // has to come before the checksum, which reads payloadSize bytes. The subtraction cannot wrap
  // because size was checked above.
  if (payloadSize != size - kHeaderSize) return false;
  const uint8_t* payload = p + kHeaderSize;
  if (fnv1a64(payload, size_t(payloadSize)) != checksum) return false;

  Reader r(payload, size_t(payloadSize));
  DesignDef d;
  d.name = r.str();
  d.appletId = r.u32();
  // Smallest records: parameter 4+4+4+4+1+8, register 4+4+1+1+8, event 1+4+4,
  // coefficient load 3*4, host parameter 4+8.
  const uint32_t np = r.count(25, kMaxParameters);
  // The count has already been held against the limit and the bytes left, so this cannot reserve
  // an absurd amount.
  d.params.reserve(np);
  for (uint32_t i = 0; i < np && r.ok(); ++i) {
    ParamDef q;
    q.path = r.str();
    q.type = r.u32();
    q.elementType = r.u32();
    q.length = r.u32();
    const uint8_t flags = r.u8();
    // Only bits 0 and 1 have a meaning in this version; an image with others set is refused, not
    // half understood.
    if (flags & ~3u) r.fail();
    q.writable = (flags & 1) != 0;
    q.status = (flags & 2) != 0;
    if (q.type != kTypeTable && (q.elementType != 0 || q.length != 0)) r.fail();
    const uint32_t t = q.type == kTypeTable ? q.elementType : q.type;
    if (q.type == kTypeString)
      q.initText = r.str();
    else if (t == kTypeDouble)
      q.initReal = r.f64();
    else
      q.initInt = r.u64();
    d.params.push_back(std::move(q));
  }
  const uint32_t nr = r.count(18, kMaxRegisters);
  d.registers.reserve(nr);
  for (uint32_t i = 0; i < nr && r.ok(); ++i) {
    RegisterDef q;
    q.name = r.str();
    q.address = r.u32();
    q.width = r.u8();
    const uint8_t flags = r.u8();
    if (flags & ~1u) r.fail();
    q.writable = flags != 0;
    q.initial = r.u64();
    d.registers.push_back(std::move(q));
  }
  // At most 64 events, because validate wants distinct numbers from 0 to 63.
  const uint32_t ne = r.count(9, 64);
  for (uint32_t i = 0; i < ne && r.ok(); ++i) {
    EventDef e;
    e.number = r.u8();
    // encode stored the signed kind as its 32-bit pattern, so -1 travels as 0xFFFFFFFF and becomes
    // -1 again here.
    e.kind = int32_t(r.u32());
    e.name = r.str();
    d.events.push_back(std::move(e));
  }
  const uint32_t nc = r.count(12, kMaxParameters);
  for (uint32_t i = 0; i < nc && r.ok(); ++i) {
    CoefLoadDef c;
    c.trigger = r.str();
    c.file0 = r.str();
    c.file1 = r.str();
    d.coefLoads.push_back(std::move(c));
  }
  const uint32_t nh = r.count(12, 100000);
  for (uint32_t i = 0; i < nh && r.ok(); ++i) {
    HostParamDef hp;
    hp.id = int32_t(r.u32());
    hp.value = int64_t(r.u64());
    d.hostParams.push_back(hp);
  }
  // Catches a failure in any of the loops above, which simply stop early, and a payload with bytes
  // left after the last record.
  if (!r.ok() || r.remaining() != 0) return false;
  // A matching checksum shows only that the bytes are unchanged, not that they make sense, so the
  // design rules are applied here too.
  if (!validate(d).empty()) return false;
  out = std::move(d);
  return true;
}

}  // namespace hap
}  // namespace boardsim
