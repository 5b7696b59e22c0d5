// LUT and knee-LUT readers over arbitrary file contents: the section readers
// directly, and the table loads through every LUT geometry of the family
// (LutGeometries.inc, generated from the applets' profiles).
//
// With QX_FUZZ_SEED_DIR set, the target first writes there the files the
// applets' LUT saves write, one per geometry, so a run starts from them.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "describe/LutFile.h"

namespace {

struct Geometry {
  int channels;
  int entries;
  bool knee;
};

const Geometry kGeometries[] = {
#include "LutGeometries.inc"
};

// Per geometry, tables of the right shape (refilled before each load).
struct Tables {
  std::vector<std::vector<uint32_t>> lut;
  std::vector<std::vector<double>> knee;
  std::vector<uint32_t*> lutPointers;
  std::vector<double*> kneePointers;
  explicit Tables(const Geometry& g) {
    for (int c = 0; c < g.channels; ++c) {
      if (g.knee)
        knee.emplace_back(static_cast<size_t>(g.entries), 0.5);
      else
        lut.emplace_back(static_cast<size_t>(g.entries), static_cast<uint32_t>(c + 1));
    }
    for (auto& t : lut) lutPointers.push_back(t.data());
    for (auto& t : knee) kneePointers.push_back(t.data());
  }
};

void writeSeeds(const std::string& dir) {
  int n = 0;
  for (const Geometry& g : kGeometries) {
    Tables t(g);
    for (auto& table : t.lut)
      for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint32_t>(i);
    for (auto& table : t.knee)
      for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<double>(i) / 3.0;
    const std::string path = dir + "/geometry" + std::to_string(n++) + ".lut";
    const qx::LutGeometry geometry{g.channels, g.entries};
    const int rc = g.knee ? qx::saveKneeLutTables(path.c_str(), geometry, t.kneePointers.data())
                          : qx::saveLutTables(path.c_str(), geometry, t.lutPointers.data());
    if (rc != 0) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* seeds = std::getenv("QX_FUZZ_SEED_DIR");
  if (seeds != nullptr && *seeds != '\0') writeSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = qxfuzz::fuzzPath(".lut");
  if (!qxfuzz::writeInput(path, data, size)) return 0;

  {
    qx::LutFile file;
    qx::LutTable red, green, blue;
    if (qx::readColorLutFile(&file, path.c_str(), &red, &green, &blue, 4096) == 0) {
      for (qx::LutTable* t : {&red, &green, &blue})
        if (t->nrOfElements < 0 || t->nrOfElements > 4096) __builtin_trap();
    }
    qx::freeLutTable(&red);
    qx::freeLutTable(&green);
    qx::freeLutTable(&blue);
    qx::LutTable gray;
    if (qx::readLutSection(&file, path.c_str(), &gray, "[gray]", 256) == 0 &&
        gray.nrOfElements > 256)
      __builtin_trap();
    qx::freeLutTable(&gray);
  }
  {
    qx::LutFile file;
    qx::KneeLutTable gray;
    gray.count = 1025;
    if (qx::readKneeLutSection(&file, path.c_str(), &gray, "[gray]") == 0) {
      for (int i = 0; i < gray.count; ++i)
        if (!std::isfinite(gray.values[i])) __builtin_trap();
    }
    qx::freeKneeLutTable(&gray);
    qx::KneeLutTable r, g, b;
    r.count = g.count = b.count = 16;
    qx::readColorKneeLutFile(&file, path.c_str(), &r, &g, &b);
    qx::freeKneeLutTable(&r);
    qx::freeKneeLutTable(&g);
    qx::freeKneeLutTable(&b);
  }
  {
    std::vector<uint32_t> t0(256, 1), t1(256, 2), t2(256, 3);
    uint32_t* tables[3] = {t0.data(), t1.data(), t2.data()};
    qx::loadLutTables(path.c_str(), {3, 256}, tables);
    qx::loadLutTables(path.c_str(), {1, 4096 / 16}, tables);
    std::vector<double> k(1025, 0.5);
    double* knee[1] = {k.data()};
    qx::loadKneeLutTables(path.c_str(), {1, 1025}, knee);
  }
  // Every geometry of the family; a refused integer load leaves the tables
  // as they were.
  for (const Geometry& g : kGeometries) {
    Tables t(g);
    const qx::LutGeometry geometry{g.channels, g.entries};
    if (g.knee) {
      qx::loadKneeLutTables(path.c_str(), geometry, t.kneePointers.data());
    } else {
      const std::vector<std::vector<uint32_t>> before = t.lut;
      if (qx::loadLutTables(path.c_str(), geometry, t.lutPointers.data()) != 0 && t.lut != before)
        __builtin_trap();
    }
  }
  return 0;
}
