// A small key/value store read from an INI-like text file ("inspect.conf").
//
// With sections on, a full key is "<section>::<key>"; with keep case off,
// section names and keys are stored and looked up upper-cased, so lookups
// ignore case.
#ifndef QX_FRAME_CONFIG_STORE_H
#define QX_FRAME_CONFIG_STORE_H

#include <map>
#include <set>
#include <string>

#include "platform/Locks.h"

namespace qx {

class ConfigStore {
 public:
  ConfigStore(bool sections, bool keepCase);
  ~ConfigStore();
  ConfigStore(const ConfigStore&) = delete;
  ConfigStore& operator=(const ConfigStore&) = delete;

  // Reads the file into the store.  keepExisting false empties the store
  // first; overwrite false keeps a value already present for a key met again.
  // False only when the file cannot be opened or is not a regular file (the
  // store is then unchanged); the open never waits.
  bool load(const std::string& path, bool keepExisting, bool overwrite);

  // The value stored under the full key, or an empty text when absent; the
  // reference stays valid while the store is unchanged.
  const std::string& get(const std::string& key, bool* found = nullptr);

  // Stores or replaces a value.  Refuses (false) an empty key and, with
  // sections on, a key without "::" after at least one character or with
  // nothing after its first "::".
  bool set(const std::string& key, const std::string& value);

  // Keys stored under the section (the text after the first "::" of every
  // full key whose text before it equals the section name).  Empty with
  // sections off.
  std::set<std::string> keysUnder(const std::string& section) const;

  bool sections() const { return sections_; }
  bool keepCase() const { return keepCase_; }
  void setSections(bool on) { sections_ = on; }
  void setKeepCase(bool on) { keepCase_ = on; }
  size_t size() const { return entries_.size(); }
  const std::map<std::string, std::string>& entries() const { return entries_; }

 private:
  std::string normalise(const std::string& key) const;

  std::map<std::string, std::string> entries_;
  bool sections_;
  bool keepCase_;
  RecursiveMutex lock_;
  const std::string empty_;
};

}  // namespace qx

#endif
