// The "inspect.conf" store: parsing, case rules, sections and key rules.
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/ConfigStore.h"
#include "FrameTestSupport.h"
#include "../support/RequiredLocale.h"

namespace {

using Entries = std::map<std::string, std::string>;

// One row of the loading table. The two flags go to the store's constructor, and expected is the
// complete content after the last file, not a selection.
struct LoadCase {
  const char* name;
  bool sections;
  // When false, section and key are turned into capitals but the value keeps its case: "key_a =
  // Yes" under "[alder]" becomes ALDER::KEY_A with "Yes".
  bool keepCase;
  std::vector<std::string> files;  // loaded one after the other
  bool overwrite;
  Entries expected;
};

TEST(ConfigStore, LoadingTable) {
  // A stored key is the section, "::" and the name; without sections it is the name alone, so
  // "[s]=2" is then an ordinary key. In the unclosed bracket row "[abc=1" has no "]" and is split
  // at "=", while "[abc" has no "=" either and is dropped.
  const LoadCase cases[] = {
      {"section, comment line, blanks and trailing comment", true, true,
       {"[alder]\n# only a comment\n  Key_A  =  yes   # why\n"}, true,
       {{"alder::Key_A", "yes"}}},
      {"case folded section and key", true, false, {"[alder]\nkey_a = Yes\n"}, true,
       {{"ALDER::KEY_A", "Yes"}}},
      {"value keeps further '='", true, true, {"[s]\nk = a=b=c\n"}, true, {{"s::k", "a=b=c"}}},
      {"line starting with '=' stores under the section", true, true, {"[s]\n= v\n"}, true,
       {{"s::", "v"}}},
      {"empty brackets are skipped, the earlier section stays", true, true,
       {"[s]\n[]\nk=1\n"}, true, {{"s::k", "1"}}},
      {"unclosed bracket line is a key line", true, true, {"[s]\n[abc=1\n[abc\n"}, true,
       {{"s::[abc", "1"}}},
      {"keys before the first section are skipped", true, true, {"k=1\n[s]\nj=2\n"}, true,
       {{"s::j", "2"}}},
      {"section name is trimmed", true, true, {"[  s  ]\nk=1\n"}, true, {{"s::k", "1"}}},
      {"line without '=' is skipped", true, true, {"[s]\njust text\nk=1\n"}, true,
       {{"s::k", "1"}}},
      {"no sections: every line is a key", false, true, {"k = 1\n[s]=2\nplain\n"}, true,
       {{"k", "1"}, {"[s]", "2"}}},
      {"no sections, case folded", false, false, {"key = v\n"}, true, {{"KEY", "v"}}},
      {"overwrite off keeps the first file's value", true, true,
       {"[s]\nk=first\n", "[s]\nk=second\nj=new\n"}, false,
       {{"s::k", "first"}, {"s::j", "new"}}},
      {"overwrite on takes the later value", true, true, {"[s]\nk=first\nk=second\n"}, true,
       {{"s::k", "second"}}},
      {"last line without line feed, carriage returns trimmed", true, true,
       {"[s]\r\nk = 1\r\nj = 2"}, true, {{"s::k", "1"}, {"s::j", "2"}}},
      {"a byte-order mark before the first section is not part of it", true, true,
       {"\xEF\xBB\xBF[alder]\nKey_A = yes\n"}, true, {{"alder::Key_A", "yes"}}},
      {"a byte-order mark before the first key is not part of it", false, true,
       {"\xEF\xBB\xBFk = 1\n"}, true, {{"k", "1"}}},
      {"a byte-order mark elsewhere stays text", true, true, {"[s]\n\xEF\xBB\xBFk = 1\n"}, true,
       {{"s::\xEF\xBB\xBFk", "1"}}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    frametest::TempDir dir;
    qx::ConfigStore store(c.sections, c.keepCase);
    int n = 0;
    for (const std::string& text : c.files) {
      const std::string path = dir.file("f" + std::to_string(n++) + ".conf");
      frametest::writeFile(path, text);
      // The second argument keeps what the store already holds, so a later file adds to the
      // earlier one. With overwrite off, k stays "first" and j is still added.
      EXPECT_TRUE(store.load(path, true, c.overwrite));
    }
    EXPECT_EQ(c.expected, store.entries());
  }
}

TEST(ConfigStore, LookupsIgnoreCaseWhenCaseIsFolded) {
  frametest::TempDir dir;
  frametest::writeFile(dir.file("a.conf"), "[alder]\nkey_a = Yes\n");
  qx::ConfigStore store(true, false);
  ASSERT_TRUE(store.load(dir.file("a.conf"), false, true));
  for (const char* key : {"alder::key_a", "ALDER::KEY_A", "Alder::Key_A"}) {
    // Starts at the opposite of the expected answer, here and in the failing lookup below, so the
    // flag must really be written by get.
    bool found = false;
    EXPECT_EQ("Yes", store.get(key, &found)) << key;
    EXPECT_TRUE(found);
  }
  bool found = true;
  EXPECT_EQ("", store.get("alder::other", &found));
  EXPECT_FALSE(found);
}

// Case folds the ASCII letters only, whatever the process's locale: under a
// Turkish code page the locale would fold "i" to a dotted capital I outside
// ASCII, and a key written in capitals would no longer be found.
TEST(ConfigStore, CaseFoldingIsTheSameInEveryLocale) {
  // Copied into a string, because a later setlocale call may overwrite the text the returned
  // pointer refers to.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const char* turkish = nullptr;
  // Systems spell the locale's name differently. A failed setlocale changes nothing, and the first
  // name that works stays in force for the load below.
  for (const char* name : {"tr_TR.ISO-8859-9", "tr_TR.iso88599", "tr_TR"}) {
    if (std::setlocale(LC_ALL, name) != nullptr) {
      turkish = name;
      break;
    }
  }
  // When no name worked the locale is still the earlier one, so nothing has to be restored on this
  // path.
  if (turkish == nullptr) QX_WITHOUT_LOCALE("a Turkish single-byte locale (tr_TR ISO-8859-9)");
  frametest::TempDir dir;
  frametest::writeFile(dir.file("a.conf"), "[fir]\nkey_i = on\nDevice_\xe9 = 1\n");
  qx::ConfigStore store(true, false);
  // The results are collected first and checked after the locale is back: a failing ASSERT returns
  // at once and would leave the Turkish locale set for the tests that follow.
  const bool loaded = store.load(dir.file("a.conf"), false, true);
  bool foundI = false, foundOther = false;
  const std::string value = store.get("FIR::KEY_I", &foundI);
  // Differs from the file's "Device_" in the case of an ASCII letter only; the byte 0xE9 must
  // match itself.
  store.get("fir::device_\xe9", &foundOther);
  const std::set<std::string> keys = store.keysUnder("fir");
  std::setlocale(LC_ALL, before.c_str());
  ASSERT_TRUE(loaded) << turkish;
  EXPECT_TRUE(foundI);
  EXPECT_EQ("on", value);
  // A byte outside ASCII stays as it is.
  EXPECT_TRUE(foundOther);
  // In ISO-8859-9 the byte 0xE9 is a small letter with a capital at 0xC9, so folding by locale
  // would give a different key here.
  EXPECT_EQ((std::set<std::string>{"DEVICE_\xe9", "KEY_I"}), keys);
}

TEST(ConfigStore, MissingFileLeavesTheStoreAlone) {
  qx::ConfigStore store(true, true);
  ASSERT_TRUE(store.set("s::k", "v"));
  // The keep flag is false here, yet the entry survives: the store may be emptied only once the
  // file has been opened.
  EXPECT_FALSE(store.load("/nonexistent/dir/inspect.conf", false, true));
  EXPECT_EQ(1u, store.size());
}

// A FIFO, device or directory in the place of the file is a file that
// cannot be opened: the load answers at once (it never waits for a FIFO's
// writer) and changes nothing.
TEST(ConfigStore, OnlyARegularFileIsLoaded) {
  const frametest::NonRegularFiles odd(".conf");
  ASSERT_TRUE(odd.made());
  for (const std::string& path : {odd.fifo(), odd.folder(), std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    qx::ConfigStore store(true, true);
    ASSERT_TRUE(store.set("s::k", "v"));
    // Starts true, so the false checked below must come from load itself.
    bool loaded = true;
    // Opening a FIFO for reading normally blocks until a writer appears, hence the check on the
    // time as well as on the answer.
    EXPECT_TRUE(odd.returnsAtOnce([&] { loaded = store.load(path, false, true); }));
    EXPECT_FALSE(loaded);
    EXPECT_EQ((Entries{{"s::k", "v"}}), store.entries());
  }
}

TEST(ConfigStore, LoadWithoutKeepingEmptiesFirst) {
  frametest::TempDir dir;
  frametest::writeFile(dir.file("a.conf"), "[s]\nk=1\n");
  qx::ConfigStore store(true, true);
  ASSERT_TRUE(store.set("s::old", "v"));
  // With keeping off, "s::old" goes even though the file does not mention it.
  ASSERT_TRUE(store.load(dir.file("a.conf"), false, true));
  EXPECT_EQ((Entries{{"s::k", "1"}}), store.entries());
}

TEST(ConfigStore, SetRefusesKeysWithoutSectionAndName) {
  struct Case {
    const char* key;
    bool sections;
    bool accepted;
  };
  // With sections a key needs text before and after its first "::", so "s::k::j" passes with the
  // name "k::j". Without sections only the empty key is refused, and "::k" is a plain name.
  const Case cases[] = {{"", true, false},      {"", false, false},     {"plain", true, false},
                        {"::k", true, false},   {"s::", true, false},   {"s::k", true, true},
                        {"s::k::j", true, true}, {"plain", false, true}, {"::k", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    qx::ConfigStore store(c.sections, true);
    EXPECT_EQ(c.accepted, store.set(c.key, "v"));
    EXPECT_EQ(c.accepted ? 1u : 0u, store.size());
  }
}

TEST(ConfigStore, KeysUnderASectionOnly) {
  qx::ConfigStore store(true, true);
  ASSERT_TRUE(store.set("alder::B", "yes"));
  ASSERT_TRUE(store.set("alder::A", "yes"));
  ASSERT_TRUE(store.set("alder2::C", "yes"));
  ASSERT_TRUE(store.set("alder::x::y", "yes"));
  // The section must match whole: "alder2::C" does not belong to "alder", and "ald" finds nothing.
  // The key is cut at the first "::", which leaves "x::y" as a name.
  EXPECT_EQ((std::set<std::string>{"A", "B", "x::y"}), store.keysUnder("alder"));
  EXPECT_TRUE(store.keysUnder("ald").empty());
  EXPECT_TRUE(store.keysUnder("empty").empty());

  qx::ConfigStore folded(true, false);
  ASSERT_TRUE(folded.set("alder::k", "1"));
  // The section asked for is folded like the stored keys, and the names come back in their folded
  // form.
  EXPECT_EQ((std::set<std::string>{"K"}), folded.keysUnder("Alder"));

  qx::ConfigStore flat(false, true);
  ASSERT_TRUE(flat.set("alder::k", "1"));
  // Without sections "alder::k" is just a name that contains colons, so no section owns it.
  EXPECT_TRUE(flat.keysUnder("alder").empty());
}

}  // namespace
