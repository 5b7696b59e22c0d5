#include "RobustSupport.h"

#include <elf.h>
#include <algorithm>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "describe/ParameterInfoNode.h"

namespace robust {

namespace {
int gBoardA;
int gBoardB;

void collectNodes(ParameterInfoNode* node, std::vector<ParameterInfoNode*>& out, int depth) {
  if (node == nullptr || depth > 64) return;
  if (depth == 0) {
    // A port's description may consist of several roots chained one after another.
    for (ParameterInfoNode* root = node; root != nullptr; root = root->nextRoot)
      collectNodes(root, out, 1);
    return;
  }
  if (node->kind == PI_CATEGORY) {
    for (int i = 0; i < node->data.category.childCount; ++i)
      collectNodes(node->data.category.children[i], out, depth + 1);
  } else {
    out.push_back(node);
  }
}

// Values worth trying for a node, nearest first; every candidate lies within
// the node's limits and differs from the current value.
std::vector<Value> candidatesFor(const ParameterInfoNode& n, const Value& current) {
  std::vector<Value> out;
  auto addInt = [&](int64_t v, int64_t lo, int64_t hi) {
    if (v < lo || v > hi || v == current.i) return;
    for (const Value& c : out)
      if (c.i == v) return;
    Value x;
    x.i = v;
    out.push_back(x);
  };
  switch (n.kind) {
    case PI_ENUM:
      for (int i = 0; i < n.data.enumeration.entryCount; ++i)
        addInt(n.data.enumeration.entryValues[i], INT32_MIN, INT32_MAX);
      break;
    case PI_INT:
    case PI_SIGNED_INT: {
      const bool isSigned = n.kind == PI_SIGNED_INT;
      const int64_t lo = isSigned ? n.data.i32.min : n.data.u32.min;
      const int64_t hi = isSigned ? n.data.i32.max : n.data.u32.max;
      int64_t inc = isSigned ? n.data.i32.inc : n.data.u32.inc;
      if (inc <= 0) inc = 1;
      const int64_t c = current.i;
      for (int64_t v : {c + inc, c - inc, c + 4, c - 4, c + 1, c - 1, c + 16, lo, hi, lo + inc,
                        hi - inc, (lo + hi) / 2})
        addInt(v, lo, std::min<int64_t>(hi, isSigned ? INT32_MAX : UINT32_MAX));
      break;
    }
    case PI_DOUBLE: {
      const double lo = n.data.dbl.min, hi = n.data.dbl.max, c = current.d;
      for (double v : {c + 1.0, c - 1.0, c * 2.0, c / 2.0, c + 0.5, c - 0.5, lo, hi, (lo + hi) / 2,
                       lo + 1.0}) {
        if (!std::isfinite(v) || v < lo || v > hi || v == c) continue;
        bool dup = false;
        for (const Value& x : out) dup |= x.d == v;
        if (dup) continue;
        Value x;
        x.isDouble = true;
        x.d = v;
        out.push_back(x);
      }
      break;
    }
    default:
      break;
  }
  return out;
}

std::vector<Target> writesInLog() {
  std::vector<Target> out;
  for (const boardsim::LogEntry& e : boardsim::log()) {
    Target t;
    t.op = e.op;
    if (e.op == boardsim::Op::DesignSet) {
      t.path = e.path;
    } else if (e.op == boardsim::Op::RegisterWrite) {
      t.address = e.address;
    } else if (e.op == boardsim::Op::HostSet) {
      t.hostId = e.id;
    } else {
      continue;
    }
    bool seen = false;
    for (const Target& o : out) seen |= o == t;
    if (!seen) out.push_back(t);
  }
  return out;
}
}  // namespace

void* boardA() { return &gBoardA; }
void* boardB() { return &gBoardB; }

std::string Value::text() const {
  std::ostringstream s;
  if (isDouble) {
    s.precision(17);
    s << d;
  } else {
    s << i;
  }
  return s.str();
}

std::string Target::text() const {
  std::ostringstream s;
  switch (op) {
    case boardsim::Op::DesignSet: s << "path " << path; break;
    case boardsim::Op::RegisterWrite: s << "register 0x" << std::hex << address; break;
    default: s << "host parameter " << hostId; break;
  }
  return s.str();
}

void Target::inject(int code) const {
  switch (op) {
    case boardsim::Op::DesignSet:
      boardsim::failPath(path, code, 1, boardsim::Access::Write);
      break;
    case boardsim::Op::RegisterWrite:
      boardsim::failRegister(address, code, 1, boardsim::Access::Write);
      break;
    default:
      boardsim::failFunction("Fg_setParameter", code, 1);
      break;
  }
}

void** startObject(const frametest::Exports& x, void* board, int slave, int* error) {
  int local = 0;
  void* object = x.Std_entry(board != nullptr ? board : boardA(),
                             error != nullptr ? error : &local, slave);
  if (object == nullptr) return nullptr;
  void** cell = new void*(object);
  return cell;
}

void freeObject(const frametest::Exports& x, void** cell) {
  if (cell == nullptr) return;
  if (*cell != nullptr) x.Fg_FreeGrabber(cell);
  delete cell;
}

bool getValue(const frametest::Exports& x, void** cell, int id, int port, bool asDouble,
              Value* out) {
  unsigned char buffer[16] = {};
  if (x.Fg_getParameterWithType(cell, id, buffer, port, asDouble ? 2 : 1) != 0) return false;
  out->isDouble = asDouble;
  if (asDouble) {
    std::memcpy(&out->d, buffer, sizeof(double));
  } else {
    int32_t v;
    std::memcpy(&v, buffer, sizeof v);
    out->i = v;
  }
  return true;
}

int setValue(const frametest::Exports& x, void** cell, int id, int port, const Value& v) {
  if (v.isDouble) return x.Fg_setParameterWithType(cell, id, &v.d, port, 2);
  const int32_t i = static_cast<int32_t>(v.i);
  return x.Fg_setParameterWithType(cell, id, &i, port, 1);
}

std::vector<SettableParameter> discoverSettableParameters(
    const frametest::Exports& x, int onlyPort, const std::vector<std::string>& onlyNames,
    size_t maxCount, bool requireWrites) {
  struct Candidate {
    std::string name;
    int id;
    int port;
    int kind;
  };
  std::vector<Candidate> found;
  {
    boardsim::reset();
    void** cell = startObject(x);
    if (cell == nullptr) return {};
    // Standard parameters: those the identifier lookup knows by index.
    const int count = x.Fg_getNrOfParameter(cell);
    std::vector<std::pair<std::string, int>> standard;
    for (int i = 0; i < count; ++i) {
      const char* name = x.Fg_getParameterName(cell, i);
      if (name == nullptr) continue;
      const int id = x.Fg_getParameterId(cell, i);
      bool wanted = onlyNames.empty();
      for (const std::string& n : onlyNames) wanted |= n == name;
      if (wanted && id > 0 && id <= 1000000) standard.emplace_back(name, id);
    }
    for (int port = 0; port < 4; ++port) {
      if (onlyPort >= 0 && port != onlyPort) continue;
      std::vector<ParameterInfoNode*> nodes;
      collectNodes(x.Fg_getParameterInfo(cell, port), nodes, 0);
      for (const auto& [name, id] : standard) {
        for (ParameterInfoNode* n : nodes) {
          if (n->id != id || (n->accessMode & 2) == 0) continue;
          if (n->kind != PI_INT && n->kind != PI_SIGNED_INT && n->kind != PI_ENUM &&
              n->kind != PI_DOUBLE)
            continue;
          found.push_back({name, id, port, n->kind});
          break;
        }
      }
    }
    freeObject(x, cell);
  }

  const bool trace = std::getenv("QX_ROBUST_TRACE") != nullptr;
  frametest::TempDir dir;
  std::vector<SettableParameter> out;
  // One object serves as long as putting the value back restores the state
  // of a fresh object (its saved configuration tells).
  void** cell = nullptr;
  std::string fresh;
  for (const Candidate& c : found) {
    if (out.size() >= maxCount) break;
    if (cell != nullptr && saveConfigText(x, cell, dir.file("check.qcf")) != fresh) {
      freeObject(x, cell);
      cell = nullptr;
    }
    if (cell == nullptr) {
      boardsim::reset();
      cell = startObject(x);
      if (cell == nullptr) break;
      fresh = saveConfigText(x, cell, dir.file("fresh.qcf"));
    }
    ParameterInfoNode* node = nullptr;
    {
      std::vector<ParameterInfoNode*> nodes;
      collectNodes(x.Fg_getParameterInfo(cell, c.port), nodes, 0);
      for (ParameterInfoNode* n : nodes)
        if (n->id == c.id) node = n;
    }
    Value before;
    const std::string savedBefore = saveConfigText(x, cell, dir.file("before.qcf"));
    if (trace)
      std::fprintf(stderr, "discover %s port %d: node %p\n", c.name.c_str(), c.port,
                   static_cast<void*>(node));
    if (node != nullptr && getValue(x, cell, c.id, c.port, c.kind == PI_DOUBLE, &before)) {
      for (const Value& v : candidatesFor(*node, before)) {
        boardsim::clearLog();
        const int result = setValue(x, cell, c.id, c.port, v);
        if (trace)
          std::fprintf(stderr, "discover %s port %d: %s -> %s answers %d\n", c.name.c_str(),
                       c.port, before.text().c_str(), v.text().c_str(), result);
        if (result != 0) continue;
        std::vector<Target> writes = writesInLog();
        if (!writes.empty() || !requireWrites) {
          SettableParameter p;
          p.savedBefore = savedBefore;
          p.savedAfter = saveConfigText(x, cell, dir.file("after.qcf"));
          getValue(x, cell, c.id, c.port, v.isDouble, &p.afterRead);
          p.name = c.name;
          p.id = c.id;
          p.port = c.port;
          p.before = before;
          p.after = v;
          p.writes = std::move(writes);
          out.push_back(std::move(p));
        }
        setValue(x, cell, c.id, c.port, before);
        break;
      }
    }
  }
  freeObject(x, cell);
  boardsim::reset();
  return out;
}

std::string pluginName(const std::string& path) {
  std::string dir, base;
  const size_t slash = path.find_last_of('/');
  base = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}

bool copyWithoutRunPath(const std::string& from, const std::string& to, std::string* error) {
  std::ifstream in(from, std::ios::binary);
  std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (image.size() < sizeof(Elf64_Ehdr)) return fail("too small");
  Elf64_Ehdr eh;
  std::memcpy(&eh, image.data(), sizeof eh);
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64)
    return fail("not a 64-bit ELF file");
  if (eh.e_shoff == 0 || eh.e_shentsize != sizeof(Elf64_Shdr) ||
      eh.e_shoff + uint64_t(eh.e_shnum) * sizeof(Elf64_Shdr) > image.size())
    return fail("no section table");
  auto section = [&](size_t i) {
    Elf64_Shdr sh;
    std::memcpy(&sh, image.data() + eh.e_shoff + i * sizeof(Elf64_Shdr), sizeof sh);
    return sh;
  };
  int emptied = 0;
  for (size_t i = 0; i < eh.e_shnum; ++i) {
    const Elf64_Shdr dyn = section(i);
    if (dyn.sh_type != SHT_DYNAMIC || dyn.sh_link >= eh.e_shnum) continue;
    const Elf64_Shdr str = section(dyn.sh_link);
    for (uint64_t off = dyn.sh_offset; off + sizeof(Elf64_Dyn) <= dyn.sh_offset + dyn.sh_size &&
                                       off + sizeof(Elf64_Dyn) <= image.size();
         off += sizeof(Elf64_Dyn)) {
      Elf64_Dyn d;
      std::memcpy(&d, image.data() + off, sizeof d);
      if (d.d_tag == DT_NULL) break;
      if (d.d_tag != DT_RUNPATH && d.d_tag != DT_RPATH) continue;
      const uint64_t at = str.sh_offset + d.d_un.d_val;
      if (at >= image.size()) return fail("run path outside the file");
      const size_t len = std::strlen(image.data() + at);
      // Same length, so nothing moves: a directory that does not exist.
      for (size_t k = 0; k < len; ++k) image[at + k] = k == 0 ? '/' : 'Q';
      ++emptied;
    }
  }
  if (emptied == 0) return fail("no run path");
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out.write(image.data(), static_cast<std::streamsize>(image.size()));
  out.close();
  if (!out) return fail("cannot write the copy");
  ::chmod(to.c_str(), 0755);
  return true;
}

std::vector<std::string> configLines(const std::string& text, const std::string& name) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, name.size() + 1, name + "=") == 0) out.push_back(line);
  return out;
}

namespace {
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}
}  // namespace

std::vector<std::string> linesOutside(const std::string& text, const std::string& a,
                                      const std::string& b) {
  const auto t = splitLines(text), la = splitLines(a), lb = splitLines(b);
  if (t.size() != la.size() || t.size() != lb.size()) return {"(the number of lines differs)"};
  std::vector<std::string> out;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] != la[i] && t[i] != lb[i]) out.push_back(t[i]);
  return out;
}

std::string saveConfigText(const frametest::Exports& x, void** cell, const std::string& path) {
  if (x.Fg_saveConfig(cell, path.c_str()) != 0) return "";
  return frametest::readFile(path);
}

}  // namespace robust
