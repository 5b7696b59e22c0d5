// Configuration-file reader over arbitrary file contents: every reader call,
// and the same look-ups answered alike with every key indexed and with the
// keys said first.
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFile.h"
#include "describe/Fg_ConfigFileParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = qxfuzz::fuzzPath(".qcf");
  if (!qxfuzz::writeInput(path, data, size)) return 0;

  qx::Fg_ConfigFileParser parser(nullptr, path.c_str(), true);
  if (!parser.isOpen()) return 0;

  // A key taken from the input itself (the text before its first '='), so
  // that the fuzzer can reach keys of its own making.
  std::string ownKey;
  for (size_t i = 0; i < size && i < 40 && data[i] != '=' && data[i] != '\n' && data[i]; ++i)
    ownKey += static_cast<char>(data[i]);

  char text[qx::Fg_ConfigFileParser::kValueBufferSize];
  parser.parseKeyFromLine("Hersteller", text);
  parser.parseKeyFromLine("Typ", text);
  parser.parseKeyFromLine(ownKey.c_str(), text);
  int32_t i32 = 0;
  parser.parseIntKeyFromHeader("AktivePort", &i32);
  const char* keys[] = {"FG_WIDTH", "FG_LUT_CUSTOM_FILE", "FG_PROCESSING_GAMMA", "FG_BIG",
                        ownKey.c_str()};
  for (int port = -1; port < 3; ++port) {
    for (const char* key : keys) {
      uint64_t u64 = 0;
      double d = 0;
      parser.parsePortIntKey(port, key, &i32);
      parser.parsePortUInt64Key(port, key, &u64);
      parser.parsePortDoubleKey(port, key, &d);
      if (parser.parsePortKey(port, key, text) == 0 &&
          std::strlen(text) >= qx::Fg_ConfigFileParser::kValueBufferSize)
        __builtin_trap();
    }
  }

  // The first three keys said, the others looked up all the same.
  qx::Fg_ConfigFileParser said(nullptr, path.c_str(), true);
  if (!said.isOpen()) return 0;
  said.expectPortKeys(std::vector<std::string_view>(keys, keys + 3));
  char other[qx::Fg_ConfigFileParser::kValueBufferSize];
  for (int port = 0; port < 3; ++port) {
    for (const char* key : keys) {
      std::string_view a, b;
      const int ra = parser.portValueInSection(port, key, &a);
      const int rb = said.portValueInSection(port, key, &b);
      if (ra != rb || (ra == 0 && a != b)) __builtin_trap();
      const int ka = parser.parsePortKey(port, key, text);
      const int kb = said.parsePortKey(port, key, other);
      if (ka != kb || std::strcmp(text, other) != 0) __builtin_trap();
    }
  }
  return 0;
}
