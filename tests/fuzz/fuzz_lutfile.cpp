// LUT and knee-LUT readers over arbitrary file contents.
#include <cmath>
#include <vector>

#include "FuzzFile.h"
#include "describe/LutFile.h"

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
  return 0;
}
