// "inspect.conf" reader over arbitrary file contents, in every combination
// of sections and case folding.
#include <string>

#include "FuzzFile.h"
#include "frame/ConfigStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = qxfuzz::fuzzPath(".conf");
  if (!qxfuzz::writeInput(path, data, size)) return 0;

  // A section and a key taken from the input itself, so that lookups can hit.
  std::string own;
  for (size_t i = 0; i < size && i < 40 && data[i] != '\n' && data[i] != '='; ++i)
    own += static_cast<char>(data[i]);

  for (int mode = 0; mode < 4; ++mode) {
    qx::ConfigStore store((mode & 1) != 0, (mode & 2) != 0);
    store.load(path, false, true);
    store.load(path, true, false);  // a second file over the first
    for (const auto& [key, value] : store.entries()) {
      bool found = false;
      const std::string& v = store.get(key, &found);
      if (!found || v != value) __builtin_trap();  // every stored key is found again
    }
    store.get(own);
    store.keysUnder(own);
    store.keysUnder("alder");
    store.set(own, own);
    store.set(own + "::" + own, own);
  }
  return 0;
}
