#include "frame/ConfigStore.h"

#include <cctype>
#include <cstdio>

#include "frame/AsciiCase.h"
#include "platform/Platform.h"

namespace qx {

namespace {

// Keys fold the ASCII letters only, the same in every locale.
std::string upper(const std::string& text) { return asciiUpper(text); }

std::string trim(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

// Reads one line (without its line feed); false at the end of the file when
// nothing was read.
bool readLine(std::FILE* file, std::string* line) {
  line->clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(file)) != EOF) {
    any = true;
    if (c == '\n') return true;
    line->push_back(static_cast<char>(c));
  }
  return any;
}

}  // namespace

ConfigStore::ConfigStore(bool sections, bool keepCase) : sections_(sections), keepCase_(keepCase) {}

ConfigStore::~ConfigStore() = default;

std::string ConfigStore::normalise(const std::string& key) const {
  return keepCase_ ? key : upper(key);
}

bool ConfigStore::load(const std::string& path, bool keepExisting, bool overwrite) {
  RecursiveMutexGuard guard(lock_);
  // Only a regular file is read, opened without waiting: a FIFO or device
  // of that name cannot hold the start-up; it counts as a file that cannot
  // be opened.
  std::FILE* file = platform::openRegularStream(path.c_str());
  if (file == nullptr) return false;
  if (!keepExisting) entries_.clear();

  std::string section;
  std::string raw;
  bool first = true;
  while (readLine(file, &raw)) {
    // A UTF-8 byte-order mark, as some editors write, is not part of the text.
    if (first && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
    first = false;
    const size_t hash = raw.find('#');
    if (hash != std::string::npos) raw.erase(hash);
    const std::string line = trim(raw);
    if (line.empty()) continue;

    if (sections_) {
      if (line[0] == '[') {
        if (line.size() <= 2) continue;
        if (line.back() == ']') {
          section = trim(line.substr(1, line.size() - 2));
          if (!keepCase_) section = upper(section);
          continue;
        }
      }
      if (section.empty()) continue;
    }

    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = trim(line.substr(0, eq));
    const std::string value = trim(line.substr(eq + 1));
    std::string full = sections_ ? section + "::" + key : key;
    full = normalise(full);
    if (!overwrite && entries_.count(full) != 0) continue;
    entries_[full] = value;
  }
  std::fclose(file);
  return true;
}

const std::string& ConfigStore::get(const std::string& key, bool* found) {
  RecursiveMutexGuard guard(lock_);
  const auto it = entries_.find(normalise(key));
  if (found) *found = it != entries_.end();
  return it != entries_.end() ? it->second : empty_;
}

bool ConfigStore::set(const std::string& key, const std::string& value) {
  RecursiveMutexGuard guard(lock_);
  if (key.empty()) return false;
  if (sections_) {
    const size_t sep = key.find("::");
    if (sep == std::string::npos || sep == 0 || sep + 2 >= key.size()) return false;
  }
  entries_[normalise(key)] = value;
  return true;
}

std::set<std::string> ConfigStore::keysUnder(const std::string& section) const {
  std::set<std::string> keys;
  if (!sections_) return keys;
  const std::string name = normalise(section);
  for (const auto& entry : entries_) {
    const size_t sep = entry.first.find("::");
    if (sep == std::string::npos) continue;
    if (entry.first.compare(0, sep, name) == 0 && sep == name.size())
      keys.insert(entry.first.substr(sep + 2));
  }
  return keys;
}

}  // namespace qx
