// LUT and knee-LUT files: exact text, round trips for every table geometry,
// the reader's search rules, bounds and failures.
#include <gtest/gtest.h>
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FrameTestSupport.h"
#include "OpenWatch.h"
#include "TempPath.h"
#include "describe/LutFile.h"

namespace {

using namespace qx;
using qxtest::readFile;
using qxtest::tempPath;
using qxtest::writeFile;

// Compares whole files byte for byte, so a change to the header line, the blank lines, the key
// order or the number of decimals fails here even where a round trip would still pass.
TEST(LutFileText, ColourGrayAndKneeForms) {
  // The tables borrow these arrays and hold signed values, so the low-level writer puts -2 out as
  // it stands.
  int32_t r[2] = {0, 255}, g[2] = {1, -2}, b[2] = {7, 8};
  LutTable red{r, 0, 2, 0, 0}, green{g, 1, 2, 0, 0}, blue{b, 2, 2, 0, 0};
  const std::string colour = tempPath(".lut");
  LutFile f;
  ASSERT_EQ(writeColorLutFile(&f, colour.c_str(), &red, &green, &blue), 0);
  // The save must be closed before the file is read back: a holder that goes away without close()
  // discards what it wrote.
  EXPECT_EQ(f.close(), 0);
  EXPECT_EQ(readFile(colour),
            "# Lut data file v1.1\n\n"
            "[red]\n\nid=0;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,0;\n1,255;\n"
            "\n\n[green]\n\nid=1;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,1;\n1,-2;\n"
            "\n\n[blue]\n\nid=2;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,7;\n1,8;\n");

  const std::string gray = tempPath(".lut");
  // The closed holder is used again for the next file. The single-table writer names its section
  // [gray], and the exact text has three empty lines between header and section instead of one.
  ASSERT_EQ(writeLutFile(&f, gray.c_str(), &red), 0);
  f.close();
  EXPECT_EQ(readFile(gray),
            "# Lut data file v1.1\n\n\n\n[gray]\n\nid=0;\nnrOfElements=2;\nformat=0;\n"
            "number=0;\n0,0;\n1,255;\n");

  // The middle value has exactly 12 decimals, so the fixed notation prints it without rounding.
  double k[3] = {0.0, 0.000976577401, 1.0};
  KneeLutTable knee{k, 3};
  const std::string kneePath = tempPath(".lut");
  // The section name comes from the caller here, while the colour writer below supplies its own
  // three names.
  ASSERT_EQ(writeKneeLutFile(&f, kneePath.c_str(), &knee, "[gray]"), 0);
  f.close();
  EXPECT_EQ(readFile(kneePath),
            "# KneeLut data file v1.0\n\n[gray]\n\n0,0.000000000000;\n1,0.000976577401;\n"
            "2,1.000000000000;\n");

  // One entry per channel. Blue points at the third element of k, and its 1.0 is still written as
  // entry 0, because the index counts from the table's own pointer.
  double k2[1] = {0.5};
  KneeLutTable kr{k, 1}, kg{k2, 1}, kb{k + 2, 1};
  const std::string kneeColour = tempPath(".lut");
  ASSERT_EQ(writeColorKneeLutFile(&f, kneeColour.c_str(), &kr, &kg, &kb), 0);
  f.close();
  EXPECT_EQ(readFile(kneeColour),
            "# KneeLut data file v1.1\n\n[red]\n\n0,0.000000000000;\n"
            "\n\n[green]\n\n0,0.500000000000;\n\n\n[blue]\n\n0,1.000000000000;\n");
}

struct Geometry {
  int channels;
  int entries;
};

// Each table is a shuffle of 0 to entries - 1: 7 shares no factor with the power-of-two sizes used
// below, so no value repeats within a table. The shift of 13 per channel makes the tables differ,
// so swapped sections or shifted entries are noticed. With 256 entries, c = 1 and i = 36 give (252
// + 13) % 256 = 9.
std::vector<std::vector<uint32_t>> sampleTables(Geometry g) {
  std::vector<std::vector<uint32_t>> t(g.channels, std::vector<uint32_t>(g.entries));
  for (int c = 0; c < g.channels; ++c)
    for (int i = 0; i < g.entries; ++i)
      t[c][i] = static_cast<uint32_t>((i * 7 + c * 13) % g.entries);
  return t;
}

class LutRoundTrip : public ::testing::TestWithParam<Geometry> {};

TEST_P(LutRoundTrip, SaveThenLoadGivesTheSameTables) {
  const Geometry g = GetParam();
  const LutGeometry geometry{g.channels, g.entries};
  auto tables = sampleTables(g);
  // These pointers go straight into the vectors' storage, so the tables must not be resized while
  // `in` is in use.
  std::vector<const uint32_t*> in;
  for (auto& t : tables) in.push_back(t.data());
  const std::string path = tempPath(".lut");
  ASSERT_EQ(saveLutTables(path.c_str(), geometry, in.data()), 0);

  // The prefill shows up entries that a load leaves unwritten: 99 is the right value at just one
  // index of each table.
  std::vector<std::vector<uint32_t>> loaded(g.channels, std::vector<uint32_t>(g.entries, 99));
  std::vector<uint32_t*> out;
  for (auto& t : loaded) out.push_back(t.data());
  ASSERT_EQ(loadLutTables(path.c_str(), geometry, out.data()), 0);
  EXPECT_EQ(loaded, tables);

  // The same under a comma-decimal locale.
  qxtest::GermanLocale german;
  // Where the locale cannot be set, this part is passed over without a failure.
  if (german.active()) {
    const std::string path2 = tempPath(".lut");
    ASSERT_EQ(saveLutTables(path2.c_str(), geometry, in.data()), 0);
    // Equal bytes show that neither digit grouping nor the decimal sign of the locale gets into
    // the file.
    EXPECT_EQ(readFile(path2), readFile(path));
    // After the first load `loaded` already equals `tables`, so it is overwritten; otherwise a
    // second load that wrote nothing would pass.
    for (auto& t : loaded) std::fill(t.begin(), t.end(), 5u);
    ASSERT_EQ(loadLutTables(path2.c_str(), geometry, out.data()), 0);
    EXPECT_EQ(loaded, tables);
  }
}

INSTANTIATE_TEST_SUITE_P(Geometries, LutRoundTrip,
                         ::testing::Values(Geometry{3, 256}, Geometry{1, 256},
                                           Geometry{1, 1024}, Geometry{1, 4096},
                                           Geometry{3, 4096}));

class KneeRoundTrip : public ::testing::TestWithParam<Geometry> {};

TEST_P(KneeRoundTrip, SaveThenLoadGivesTheSameTables) {
  const Geometry g = GetParam();
  const LutGeometry geometry{g.channels, g.entries};
  std::vector<std::vector<double>> tables(g.channels, std::vector<double>(g.entries));
  // Each channel gets its own power curve, with exponent 0.45, 1.45 or 2.45, running from 0 at the
  // first entry to 1 at the last. The division by entries - 1 needs at least two entries.
  for (int c = 0; c < g.channels; ++c)
    for (int i = 0; i < g.entries; ++i)
      // Values with at most 12 decimals survive the fixed notation exactly.
      tables[c][i] = std::round(std::pow(i / double(g.entries - 1), 0.45 + c) * 1e12) / 1e12;
  std::vector<const double*> in;
  for (auto& t : tables) in.push_back(t.data());
  const std::string path = tempPath(".lut");
  ASSERT_EQ(saveKneeLutTables(path.c_str(), geometry, in.data()), 0);
  // 7.0 lies outside the curves' range of 0 to 1, so an entry the load leaves unwritten cannot
  // match.
  std::vector<std::vector<double>> loaded(g.channels, std::vector<double>(g.entries, 7.0));
  std::vector<double*> out;
  for (auto& t : loaded) out.push_back(t.data());
  ASSERT_EQ(loadKneeLutTables(path.c_str(), geometry, out.data()), 0);
  // Exact comparison of doubles works here because each value is a whole number divided by 1e12,
  // which is the double nearest to its 12-decimal text, and correct parsing of that text gives the
  // same double.
  EXPECT_EQ(loaded, tables);

  qxtest::GermanLocale german;
  if (german.active()) {
    const std::string path2 = tempPath(".lut");
    ASSERT_EQ(saveKneeLutTables(path2.c_str(), geometry, in.data()), 0);
    EXPECT_EQ(readFile(path2), readFile(path));
    ASSERT_EQ(loadKneeLutTables(path2.c_str(), geometry, out.data()), 0);
    EXPECT_EQ(loaded, tables);
  }
}

INSTANTIATE_TEST_SUITE_P(Geometries, KneeRoundTrip,
                         ::testing::Values(Geometry{1, 1025}, Geometry{3, 1025}));

// A colour file that a save replaces (a new file put in its place) while it
// is read gives the tables of one version whole, never sections of both:
// here the file is replaced by the other of two versions right after every
// open of it, for integer and knee tables.
TEST(LutFileRead, AColourFileReplacedWhileItIsReadGivesOneVersion) {
  frametest::TempDir dir;
  const std::string path = dir.file("loaded.lut");
  // The replacement is prepared under this second name because link() fails on a name that exists,
  // while rename() puts a file over an existing name in one step.
  const std::string next = dir.file("next.lut");
  const std::string versions[2] = {dir.file("version0.lut"), dir.file("version1.lut")};
  // One load of `path` into three tables of 256 entries, as the integer
  // or the knee reader takes them (a knee value is taken as its integer
  // part), and the answer.
  using Load = std::function<int(std::vector<std::vector<uint32_t>>*)>;
  // Both rows go through the same loop below. The knee row converts its doubles to the integer
  // tables, so one comparison serves both readers.
  const struct {
    const char* name;
    std::function<void(const std::string&, uint32_t)> save;  // entries i + offset
    Load load;
  } kinds[] = {
      {"integer",
       [](const std::string& to, uint32_t offset) {
         // Version 0 holds 0 to 255 and version 1 holds 1000 to 1255. The ranges do not overlap,
         // so a single entry tells which version it came from.
         std::vector<uint32_t> t(256);
         for (uint32_t i = 0; i < 256; ++i) t[i] = i + offset;
         // All three sections get the same table, so a load that mixes versions shows as channels
         // 1000 apart.
         const uint32_t* in[3] = {t.data(), t.data(), t.data()};
         // A failed ASSERT inside a lambda leaves just the lambda; the failure is recorded, but
         // the loop that called it goes on.
         ASSERT_EQ(saveLutTables(to.c_str(), {3, 256}, in), 0);
       },
       [&](std::vector<std::vector<uint32_t>>* out) {
         uint32_t* t[3] = {(*out)[0].data(), (*out)[1].data(), (*out)[2].data()};
         return loadLutTables(path.c_str(), {3, 256}, t);
       }},
      {"knee",
       [](const std::string& to, uint32_t offset) {
         std::vector<double> t(256);
         for (uint32_t i = 0; i < 256; ++i) t[i] = i + offset;
         const double* in[3] = {t.data(), t.data(), t.data()};
         ASSERT_EQ(saveKneeLutTables(to.c_str(), {3, 256}, in), 0);
       },
       [&](std::vector<std::vector<uint32_t>>* out) {
         std::vector<std::vector<double>> k(3, std::vector<double>(256, -1.0));
         double* t[3] = {k[0].data(), k[1].data(), k[2].data()};
         const int r = loadKneeLutTables(path.c_str(), {3, 256}, t);
         for (int c = 0; c < 3; ++c)
           for (int i = 0; i < 256; ++i) (*out)[c][i] = static_cast<uint32_t>(k[c][i]);
         return r;
       }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::vector<std::vector<uint32_t>> expected[2];
    // The expected tables are computed from the same formula as the save, not read back, so a
    // fault common to saving and loading cannot hide.
    for (uint32_t v = 0; v < 2; ++v) {
      ::unlink(versions[v].c_str());
      kind.save(versions[v], 1000 * v);
      expected[v].assign(3, std::vector<uint32_t>(256));
      for (auto& t : expected[v])
        for (uint32_t i = 0; i < 256; ++i) t[i] = i + 1000 * v;
    }
    ::unlink(path.c_str());
    // The loaded name starts as a hard link to version 0. Replacing it later changes the name
    // alone: a descriptor that is already open keeps reading the old file.
    int current = 0;
    ASSERT_EQ(::link(versions[current].c_str(), path.c_str()), 0);
    // The callback runs in the middle of a load, so it notes a failed replacement here, and the
    // check follows after the loads.
    bool replaced = true;
    openwatch::AfterOpen replace("/loaded.lut", [&] {
      // The versions must alternate. If both names were links to the same file, rename() would do
      // nothing and leave `next` in place, and the following link() would fail because that name
      // exists.
      current = 1 - current;
      replaced = replaced && ::link(versions[current].c_str(), next.c_str()) == 0 &&
                 ::rename(next.c_str(), path.c_str()) == 0;
    });
    // A reader that opened the file once per section would take red from one version and green
    // from the other in the first load. The further loads repeat the check from whichever version
    // the last replacement left.
    for (int load = 0; load < 3; ++load) {
      SCOPED_TRACE(load);
      // The prefill of 7 equals neither version, so a load that returns 0 without filling a table
      // fails too.
      std::vector<std::vector<uint32_t>> loaded(3, std::vector<uint32_t>(256, 7));
      ASSERT_EQ(kind.load(&loaded), 0);
      EXPECT_TRUE(loaded == expected[0] || loaded == expected[1]) << "sections of both versions";
    }
    EXPECT_TRUE(replaced);
    // Without this check the test would pass with no replacement made at all, for instance if the
    // hook did not match the path.
    EXPECT_LT(0, replace.opens());
  }
}

// The count in the file decides how much of the caller's table is written. With a count of 10,
// entries 10 to 255 keep their old 1; with a count of 256 and the same ten lines, they become 0.
TEST(LutFileRead, PartialFileKeepsTheRestOfTheTable) {
  // A gray file with entries 0..9 claiming 10 elements loaded into 256.
  std::string text = "# Lut data file v1.1\n\n\n\n[gray]\n\nid=0;\nnrOfElements=10;\n";
  for (int i = 0; i < 10; ++i) text += std::to_string(i) + "," + std::to_string(100 + i) + ";\n";
  const std::string path = tempPath(".lut");
  writeFile(path, text);
  std::vector<uint32_t> table(256, 1);
  uint32_t* out[1] = {table.data()};
  ASSERT_EQ(loadLutTables(path.c_str(), {1, 256}, out), 0);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(table[i], i < 10 ? 100u + i : 1u) << i;

  // The same entries read with a count of 256: 10 values and 246 zeros.
  text.replace(text.find("nrOfElements=10"), 15, "nrOfElements=256");
  writeFile(path, text);
  LutFile f;
  LutTable t;
  // The last argument is the highest count accepted. At this level the reader allocates the values
  // itself, and the caller gives them back with freeLutTable.
  ASSERT_EQ(readLutSection(&f, path.c_str(), &t, "[gray]", 256), 0);
  ASSERT_EQ(t.nrOfElements, 256);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(t.values[i], i < 10 ? 100 + i : 0) << i;
  freeLutTable(&t);
  // Set back to 1 so that a 0 in the entries after the tenth can come from the load alone.
  std::fill(table.begin(), table.end(), 1u);
  ASSERT_EQ(loadLutTables(path.c_str(), {1, 256}, out), 0);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(table[i], i < 10 ? 100u + i : 0u) << i;
}

// A colour file whose every section holds entries 0 to 9 of 256: each
// table has 10 values and 246 zeros.
TEST(LutFileRead, EverySectionShortOfAColourFile) {
  // Short sections are accepted here because the first missing index, 10, appears in no later
  // section: they all stop at 9.
  std::string text = "# Lut data file v1.1\n\n";
  const char* names[3] = {"[red]", "[green]", "[blue]"};
  for (int c = 0; c < 3; ++c) {
    text += std::string(c ? "\n\n" : "") + names[c] + "\n\nid=" + std::to_string(c) +
            ";\nnrOfElements=256;\nformat=0;\nnumber=0;\n";
    // Red holds 0 to 9, green 100 to 109 and blue 200 to 209, so a value shows its section, and
    // the largest still fits the 8-bit width used in the load below.
    for (int i = 0; i < 10; ++i)
      text += std::to_string(i) + "," + std::to_string(100 * c + i) + ";\n";
  }
  const std::string path = tempPath(".lut");
  writeFile(path, text);
  LutTable t[3];
  LutFile f;
  ASSERT_EQ(readColorLutFile(&f, path.c_str(), &t[0], &t[1], &t[2], 256), 0);
  // The prefill of 7 separates entries set to 0 by the load from entries it did not touch.
  std::vector<std::vector<uint32_t>> tables(3, std::vector<uint32_t>(256, 7));
  for (int c = 0; c < 3; ++c) {
    ASSERT_EQ(t[c].nrOfElements, 256);
    for (int i = 0; i < 256; ++i)
      EXPECT_EQ(t[c].values[i], i < 10 ? 100 * c + i : 0) << c << " " << i;
    freeLutTable(&t[c]);
  }
  uint32_t* out[3] = {tables[0].data(), tables[1].data(), tables[2].data()};
  ASSERT_EQ(loadLutTables(path.c_str(), LutGeometry{3, 256, 0, 8}, out), 0);
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 256; ++i)
      EXPECT_EQ(tables[c][i], i < 10 ? 100u * c + i : 0u) << c << " " << i;
}

// A section may end before its count of entries: its missing last entries
// are 0.  It is refused when a line after it would be taken for its first
// missing entry by a search for that index in the rest of the file (a later
// section holds the index).
TEST(LutFileRead, ShortSections) {
  // Builds a section that claims `count` entries but holds `lines` of them, with i + 1 as the
  // value of entry i. A count of 4 with 2 lines gives 0,1 and 1,2, so the first missing index is
  // 2.
  auto section = [](const char* name, int count, int lines) {
    std::string s = std::string(name) + "\nid=0;\nnrOfElements=" + std::to_string(count) + ";\n";
    for (int i = 0; i < lines; ++i) s += std::to_string(i) + "," + std::to_string(i + 1) + ";\n";
    return s + "\n\n";
  };
  // Just the first missing index matters. Green with 2 of 4 lines lacks index 2: a blue section
  // with 1 line does not hold it, so the load succeeds, but one with 3 lines has 2,3 and the load
  // is refused. Gray followed by a lone 3,5 also passes, since 3 is not the first index missing.
  // The search is loose about where the index stands: both " 2 , 5" and "x2,5" count as a match.
  const struct {
    const char* what;
    std::string text;
    int channels;
    int result;
    std::vector<uint32_t> last;  // the last table after the load (4 entries)
  } cases[] = {
      {"gray, 2 of 4 lines", section("[gray]", 4, 2), 1, 0, {1, 2, 0, 0}},
      {"gray, no line", section("[gray]", 4, 0), 1, 0, {0, 0, 0, 0}},
      {"gray, then comments", section("[gray]", 4, 3) + "# end\n\n", 1, 0, {1, 2, 3, 0}},
      {"gray, then another section", section("[gray]", 4, 2) + section("[red]", 4, 4), 1, -5001,
       {9, 9, 9, 9}},
      {"blue short", section("[red]", 4, 4) + section("[green]", 4, 4) + section("[blue]", 4, 1), 3,
       0, {1, 0, 0, 0}},
      {"green short", section("[red]", 4, 4) + section("[green]", 4, 3) + section("[blue]", 4, 4), 3,
       -5001, {9, 9, 9, 9}},
      {"red short", section("[red]", 4, 1) + section("[green]", 4, 4) + section("[blue]", 4, 4), 3,
       -5001, {9, 9, 9, 9}},
      {"every section short", section("[red]", 4, 2) + section("[green]", 4, 2) +
       section("[blue]", 4, 2), 3, 0, {1, 2, 0, 0}},
      {"green short, blue shorter", section("[red]", 4, 4) + section("[green]", 4, 2) +
       section("[blue]", 4, 1), 3, 0, {1, 0, 0, 0}},
      {"green short, blue holds its missing index", section("[red]", 4, 4) +
       section("[green]", 4, 2) + section("[blue]", 4, 3), 3, -5001, {9, 9, 9, 9}},
      {"gray, then an empty section", section("[gray]", 4, 2) + "[red]\n", 1, 0, {1, 2, 0, 0}},
      {"gray, then a section without its missing index", section("[gray]", 4, 2) +
       section("[red]", 4, 2), 1, 0, {1, 2, 0, 0}},
      {"gray, then a section holding a later index only", section("[gray]", 4, 2) + "[x]\n3,5;\n",
       1, 0, {1, 2, 0, 0}},
      {"gray, then the index with blanks", section("[gray]", 4, 2) + "[x]\n 2 , 5;\n", 1, -5001,
       {9, 9, 9, 9}},
      {"gray, then the index followed by a comma in a line", section("[gray]", 4, 2) +
       "[x]\nx2,5;\n", 1, -5001, {9, 9, 9, 9}},
      {"gray, then a section of a line too long", section("[gray]", 4, 2) + "[x]\n" +
       std::string(5000, 'x') + "\n", 1, -5001, {9, 9, 9, 9}},
      {"a gap before the end", section("[gray]", 4, 1) + "2,3;\n", 1, -5001, {9, 9, 9, 9}},
      {"a value too wide at the end", section("[gray]", 4, 1) + "1,256;\n", 1, -5001, {9, 9, 9, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = tempPath(".lut");
    writeFile(path, c.text);
    // Refused rows expect this 9 to survive in the last table, while accepted rows expect 0 in the
    // missing entries, so the two outcomes cannot be confused.
    std::vector<std::vector<uint32_t>> tables(c.channels, std::vector<uint32_t>(4, 9));
    std::vector<uint32_t*> out;
    for (auto& t : tables) out.push_back(t.data());
    // The last geometry member, 8, limits values to 255, which is what refuses the row ending in
    // 1,256.
    EXPECT_EQ(loadLutTables(path.c_str(), LutGeometry{c.channels, 4, 0, 8}, out.data()), c.result);
    EXPECT_EQ(tables.back(), c.last);
  }
}

TEST(LutFileRead, SectionsKeysAndEntryLines) {
  // This comment is over 300 characters long and has to be skipped whole: if its tail were taken
  // as a new line, it would no longer begin with # and would stand where entry 1 is expected.
  const std::string longComment = "# " + std::string(300, 'c') + "\r\n";
  const std::string path = tempPath(".lut");
  writeFile(path,
            "# Lut data file v1.1\r\n\r\n  [red]  \r\n\r\nid=0;\r\nnrOfElements=5;\r\nformat=4;\r\n"
            "number=6;\r\n"
            "0,77;\r\n"
            "# comment\r\n" + longComment +
            " 1 , 11 ;\r\n"
            "\r\n"
            "2,+0\r\n"
            "3,33;\r\n4,44;\r\n\r\n\r\n[green]\r\n\r\nid=1;\r\nnrOfElements=3;\r\n"
            "0,5;\r\n1,6;\r\n2,7;\r\n\r\n\r\n[blue]\r\n\r\nid=2;\r\n0,9;\r\n1,8;\r\n2,7;\r\n"
            "3,6;\r\n4,5;\r\n5,4;\r\n");
  // Each section tests different rules. Red has blanks around its name and numbers, comments and
  // an empty line between entries, a plus sign and a line without a semicolon; green has its own
  // smaller count; blue has no key but its id.
  LutTable red, green, blue;
  red.nrOfElements = 99;  // replaced by what the file says
  LutFile f;
  ASSERT_EQ(readColorLutFile(&f, path.c_str(), &red, &green, &blue, 256), 0);
  // A section's own keys win; keys it lacks come from their first
  // occurrence in the file (the red section).
  EXPECT_EQ(red.id, 0);
  EXPECT_EQ(green.id, 1);
  EXPECT_EQ(blue.id, 2);
  EXPECT_EQ(red.nrOfElements, 5);
  EXPECT_EQ(green.nrOfElements, 3);
  // Blue has six entry lines but takes its count of 5 from red, so its last line, 5,4, is left
  // out.
  EXPECT_EQ(blue.nrOfElements, 5);
  EXPECT_EQ(blue.format, 4);
  EXPECT_EQ(blue.number, 6);
  EXPECT_EQ(std::vector<int32_t>(red.values, red.values + 5),
            (std::vector<int32_t>{77, 11, 0, 33, 44}));
  EXPECT_EQ(std::vector<int32_t>(green.values, green.values + 3), (std::vector<int32_t>{5, 6, 7}));
  EXPECT_EQ(std::vector<int32_t>(blue.values, blue.values + 5),
            (std::vector<int32_t>{9, 8, 7, 6, 5}));
  // Each successful read leaves the table with its own array, so the three are freed one by one.
  freeLutTable(&red);
  freeLutTable(&green);
  freeLutTable(&blue);
}

TEST(LutFileRead, RefusedSectionsAndLines) {
  // Ends right after the count of 3, so a row built on it supplies the entry lines itself, and the
  // first line expected is the one for index 0.
  const std::string head = "# Lut data file v1.1\n\n\n\n[gray]\n\nid=0;\nnrOfElements=3;\n";
  // Lines are not sorted or searched for by a loose match of digits: entry 0 must come first, and
  // the 0 at the end of 10 does not stand for it. A missing line is refused when its index turns
  // up later, as with index 2 under [red].
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"no section", "nrOfElements=3;\n0,1;\n1,2;\n2,3;\n"},
      {"section text inside another line", "x[gray]\nnrOfElements=3;\n0,1;\n1,2;\n2,3;\n"},
      {"missing line", head + "0,1;\n2,3;\n"},
      {"lines of the next section", head + "0,1;\n1,2;\n[red]\n2,3;\n"},
      {"too few lines, then a section holding the missing line",
       head + "0,1;\n1,2;\n[red]\n0,1;\n1,2;\n2,3;\n"},
      {"lines out of order", head + "1,1;\n0,2;\n2,3;\n"},
      {"index 10 for index 0", head + "10,1;\n1,2;\n2,3;\n"},
      {"nothing after the comma", head + "0,;\n1,2;\n2,3;\n"},
      {"text after the value", head + "0,1x;\n1,2;\n2,3;\n"},
      {"text after the semicolon", head + "0,1;x\n1,2;\n2,3;\n"},
      {"two values", head + "0,1,2;\n1,2;\n2,3;\n"},
      {"not a number", head + "0,abc;\n1,2;\n2,3;\n"},
      {"fraction", head + "0,1.5;\n1,2;\n2,3;\n"},
      {"no count", "[gray]\n0,1;\n"},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = tempPath(".lut");
    writeFile(path, c.text);
    LutTable t;
    LutFile f;
    EXPECT_EQ(readLutSection(&f, path.c_str(), &t, "[gray]", 256), -1);
    // A refused read leaves no array behind, even when some lines before the bad one were good.
    EXPECT_EQ(t.values, nullptr);
    freeLutTable(&t);
  }
}

TEST(LutFileRead, ValuesOutsideTheOutputWidthAreRefused) {
  const std::string path = tempPath(".lut");
  std::vector<uint32_t> table(4, 7);
  uint32_t* out[1] = {table.data()};
  const std::string head = "[gray]\nnrOfElements=4;\n0,0;\n1,1;\n2,2;\n";
  // With a width of 8 bits the highest value is 2^8 - 1 = 255. So 255 loads, 256 is one too many,
  // and -1 is refused because the output is unsigned.
  for (const auto& c : std::vector<std::pair<std::string, int>>{
           {"3,255;\n", 0}, {"3,256;\n", -5001}, {"3,-1;\n", -5001}}) {
    SCOPED_TRACE(c.first);
    writeFile(path, head + c.first);
    std::fill(table.begin(), table.end(), 7u);
    LutGeometry geometry{1, 4, 0, 8};
    EXPECT_EQ(loadLutTables(path.c_str(), geometry, out), c.second);
    // Entries 0 to 2 are valid in the refused rows as well, yet the table still holds its 7s:
    // nothing is copied out until the whole file has been accepted.
    if (c.second != 0) {
      EXPECT_EQ(table, std::vector<uint32_t>(4, 7));
    }
  }
  EXPECT_EQ(table, (std::vector<uint32_t>{7, 7, 7, 7}));
  // With 12 bits the same head loads with 2^12 - 1 = 4095, so the limit comes from the geometry
  // and not from the file.
  writeFile(path, head + "3,4095;\n");
  EXPECT_EQ(loadLutTables(path.c_str(), LutGeometry{1, 4, 0, 12}, out), 0);
  EXPECT_EQ(table, (std::vector<uint32_t>{0, 1, 2, 4095}));
}

// Counts and values beyond the range of int, such as 99999999999, must be refused and not wrap
// round to a number that looks valid. A count is held against the caller's maximum: 257 fails
// where 256 is allowed.
TEST(LutFileRead, CountsAndFailures) {
  struct Case {
    const char* what;
    std::string text;
    int max;
    int result;
  } cases[] = {
      {"negative count", "[gray]\nnrOfElements=-1;\n0,1;\n", 256, -1},
      {"count above the table", "[gray]\nnrOfElements=257;\n0,1;\n", 256, -1},
      {"count far above int", "[gray]\nnrOfElements=99999999999;\n", 256, -1},
      {"count equal to the table", "[gray]\nnrOfElements=1;\n0,1;\n", 256, 0},
      {"entry out of range", "[gray]\nnrOfElements=1;\n0,99999999999;\n", 256, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = tempPath(".lut");
    writeFile(path, c.text);
    LutTable t;
    LutFile f;
    EXPECT_EQ(readLutSection(&f, path.c_str(), &t, "[gray]", c.max), c.result);
    if (c.result != 0) {
      EXPECT_EQ(t.values, nullptr);
    }
    freeLutTable(&t);
  }

  // The table-level load maps these to its codes and leaves the tables alone.
  std::vector<uint32_t> table(256, 3);
  uint32_t* out[1] = {table.data()};
  const std::string tooLarge = tempPath(".lut");
  writeFile(tooLarge, "[gray]\nnrOfElements=1000000;\n0,1;\n");
  EXPECT_EQ(loadLutTables(tooLarge.c_str(), {1, 256}, out), -5001);
  const std::string negative = tempPath(".lut");
  writeFile(negative, "[gray]\nnrOfElements=-5;\n0,1;\n");
  EXPECT_EQ(loadLutTables(negative.c_str(), {1, 256}, out), -5001);
  // A missing file and a null path give -2076, which keeps them apart from -5001 for a file that
  // exists but cannot be used.
  EXPECT_EQ(loadLutTables(tempPath(".missing").c_str(), {1, 256}, out), -2076);
  EXPECT_EQ(loadLutTables(nullptr, {1, 256}, out), -2076);
  EXPECT_EQ(loadLutTables(negative.c_str(), {2, 256}, out), -5001);  // no such geometry
  EXPECT_EQ(std::vector<uint32_t>(table), std::vector<uint32_t>(256, 3));

  // Missing file at the low level.
  LutTable t;
  LutFile f;
  EXPECT_EQ(readLutSection(&f, tempPath(".missing").c_str(), &t, "[gray]"), -1);
  KneeLutTable k;
  // Knee files carry no count, so the caller states in `count` how many entries it expects before
  // the read.
  k.count = 1025;
  EXPECT_EQ(readKneeLutSection(&f, tempPath(".missing").c_str(), &k, "[gray]"), -1);
  // The file exists and has a [gray] section here, but a negative count is refused.
  k.count = -1;
  EXPECT_EQ(readKneeLutSection(&f, tooLarge.c_str(), &k, "[gray]"), -1);
}

TEST(LutFileRead, KneeValues) {
  const std::string path = tempPath(".lut");
  // Covers the accepted ways to write a number: blanks around it, an exponent, a minus sign and a
  // point with no digits after it.
  writeFile(path, "# KneeLut data file v1.0\n\n[gray]\n\n0,0.25;\n1,  1e-3 ;\n2,-0.5;\n3,1.;\n");
  KneeLutTable k;
  k.count = 4;
  LutFile f;
  ASSERT_EQ(readKneeLutSection(&f, path.c_str(), &k, "[gray]"), 0);
  EXPECT_EQ(std::vector<double>(k.values, k.values + 4),
            (std::vector<double>{0.25, 0.001, -0.5, 1.0}));
  freeKneeLutTable(&k);

  // Supplies entry 0 of the two that are asked for. The row with `head` alone is refused: a knee
  // section that ends early is not filled up with zeros as an integer one is.
  const std::string head = "[gray]\n0,0.5;\n";
  for (const std::string& bad :
       {head + "1,nan;\n", head + "1,inf;\n", head + "1,1e999;\n", head + "1,abc;\n",
        head + "1,0,5;\n", head + "1,;\n", head, head + "2,0.25;\n", std::string("0,0.5;\n1,0.5;\n"),
        head + "1,.;\n", head + "1,1e;\n"}) {
    writeFile(path, bad);
    // The count is an input to the read, so it is set again before each one.
    k.count = 2;
    EXPECT_EQ(readKneeLutSection(&f, path.c_str(), &k, "[gray]"), -1) << bad;
    EXPECT_EQ(k.values, nullptr);
  }
  std::vector<double> table(1025, 0.5);
  double* out[1] = {table.data()};
  // The file still holds the last refused text, whose entry 1 is 1e, so the table-level load fails
  // on it with its own code.
  EXPECT_EQ(loadKneeLutTables(path.c_str(), {1, 1025}, out), -5001);
  EXPECT_EQ(table, std::vector<double>(1025, 0.5));
}

// The number of descriptors the process has open.
size_t openDescriptors() {
  // The directory stream opened for the listing is counted too. It is there in every call, so it
  // cancels out when two counts are compared. Without /proc the result is 0.
  size_t n = 0;
  if (DIR* d = ::opendir("/proc/self/fd")) {
    while (dirent* e = ::readdir(d))
      if (e->d_name[0] != '.') ++n;
    ::closedir(d);
  }
  return n;
}

// A holder that goes away without close() closes the file it read, and
// discards a save it did not close (the target stays as it was).
TEST(LutFileRead, TheHolderClosesWhatItOpened) {
  const std::string path = tempPath(".lut");
  std::vector<uint32_t> table(4, 1);
  const uint32_t* in[3] = {table.data(), table.data(), table.data()};
  ASSERT_EQ(saveLutTables(path.c_str(), {3, 4}, in), 0);
  const std::string saved = readFile(path);
  // Taken after the first save has finished, so the count includes nothing of that save.
  const size_t before = openDescriptors();
  // A descriptor lost per round would add up to three by the comparison after the loop.
  for (int round = 0; round < 3; ++round) {
    // Declared inside the loop with no call to close(), so its destructor at the end of the round
    // has to do the closing.
    LutFile f;
    LutTable red, green, blue;
    EXPECT_EQ(readColorLutFile(&f, path.c_str(), &red, &green, &blue, 256), 0);
    freeLutTable(&red);
    freeLutTable(&green);
    freeLutTable(&blue);
    KneeLutTable k;
    k.count = 1;
    // Opens the file a second time through the same holder without a close() between. The result
    // is not checked, since what matters here is the number of descriptors.
    readKneeLutSection(&f, path.c_str(), &k, "[red]");
    freeKneeLutTable(&k);
  }
  EXPECT_EQ(before, openDescriptors());
  {
    LutFile f;
    int32_t v[1] = {5};
    LutTable t{v, 0, 1, 0, 0};
    // The write itself succeeds, but without close() it must not reach the target, which is
    // compared with the saved text below.
    ASSERT_EQ(writeLutFile(&f, path.c_str(), &t), 0);
  }
  EXPECT_EQ(before, openDescriptors());
  EXPECT_EQ(saved, readFile(path));
}

// A FIFO or a directory is no LUT file: it exists, but is refused at once as
// a file that cannot be read (a reader never waits for a FIFO's writer).
TEST(LutFileRead, OnlyRegularFilesAreRead) {
  const frametest::NonRegularFiles odd(".lut");
  ASSERT_TRUE(odd.made());
  for (const std::string& path : odd.paths()) {
    SCOPED_TRACE(path);
    std::vector<uint32_t> table(256, 1);
    uint32_t* out[1] = {table.data()};
    std::vector<double> knee(1025, 0.5);
    double* kneeOut[1] = {knee.data()};
    // These start at 0, the success code, so a call that was not made fails the checks below.
    int lut = 0, kneeLut = 0, section = 0;
    bool exists = false;
    // All the opens are inside this one call, because opening a FIFO for reading normally blocks
    // until a writer appears.
    EXPECT_TRUE(odd.returnsAtOnce([&] {
      exists = LutFile::fileExists(path.c_str());
      lut = loadLutTables(path.c_str(), {1, 256}, out);
      kneeLut = loadKneeLutTables(path.c_str(), {1, 1025}, kneeOut);
      LutFile f;
      LutTable t;
      section = readLutSection(&f, path.c_str(), &t, "[gray]");
      freeLutTable(&t);
    }));
    EXPECT_TRUE(exists);
    // The path exists, so the answer is the code for an unusable file and not the -2076 of a
    // missing one.
    EXPECT_EQ(-5001, lut);
    EXPECT_EQ(-5001, kneeLut);
    EXPECT_EQ(-1, section);
    EXPECT_EQ(std::vector<uint32_t>(256, 1), table);
  }
}

// A file above the size limit is refused from its size, before it is read:
// the same good text, made as long as the limit allows with a hole after it,
// loads; one byte longer, every reader refuses it.
TEST(LutFileRead, FilesAboveTheSizeLimitAreRefusedUnread) {
  const std::string lut = tempPath(".lut");
  const std::string knee = tempPath(".lut");
  writeFile(lut, "[gray]\nid=0;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,5;\n1,6;\n");
  writeFile(knee, "[gray]\n0,0.5;\n1,0.25;\n");
  std::vector<uint32_t> table(2, 9);
  uint32_t* out[1] = {table.data()};
  std::vector<double> points(2, 1.0);
  double* kneeOut[1] = {points.data()};
  // At the limit (a hole reads as zero bytes, which the reader passes over).
  ASSERT_EQ(::truncate(lut.c_str(), static_cast<off_t>(kLutMaxFileSize)), 0);
  EXPECT_EQ(loadLutTables(lut.c_str(), {1, 2}, out), 0);
  EXPECT_EQ(table, (std::vector<uint32_t>{5, 6}));
  // Above it.
  std::fill(table.begin(), table.end(), 9u);
  // Growing the file leaves the good text at its start unchanged, so its size is the one reason
  // left for refusing it.
  for (const std::string& path : {lut, knee})
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(kLutMaxFileSize + 1)), 0);
  // The prefilled 9s must survive, although the values 5 and 6 still stand at the start of the
  // file.
  EXPECT_EQ(loadLutTables(lut.c_str(), {1, 2}, out), -5001);
  EXPECT_EQ(table, (std::vector<uint32_t>{9, 9}));
  LutFile f;
  LutTable t;
  EXPECT_EQ(readLutSection(&f, lut.c_str(), &t, "[gray]"), -1);
  EXPECT_EQ(t.values, nullptr);
  EXPECT_EQ(loadKneeLutTables(knee.c_str(), {1, 2}, kneeOut), -5001);
  EXPECT_EQ(points, (std::vector<double>{1.0, 1.0}));
  KneeLutTable k;
  k.count = 2;
  EXPECT_EQ(readKneeLutSection(&f, knee.c_str(), &k, "[gray]"), -1);
  EXPECT_EQ(k.values, nullptr);
  ::unlink(lut.c_str());
  ::unlink(knee.c_str());
}

TEST(LutFileWrite, FailuresAreReported) {
  std::vector<uint32_t> table(4096, 1);
  const uint32_t* in[3] = {table.data(), table.data(), table.data()};
  // The disk is full: the first flush fails.
  const std::string full = tempPath("_full.lut");
  ::unlink(full.c_str());  // left by an earlier run of the same process id
  // Each write that reaches /dev/full fails for lack of space. The link gives the saves an
  // ordinary path that leads to the device.
  ASSERT_EQ(::symlink("/dev/full", full.c_str()), 0);
  EXPECT_EQ(saveLutTables(full.c_str(), {3, 4096}, in), -5001);
  // This file is only about 1.7 KB, so a buffer may hold it whole and the error may come up no
  // earlier than the final flush; it must still be reported.
  EXPECT_EQ(saveLutTables(full.c_str(), {1, 256}, in), -5001);
  std::vector<double> knee(1025, 0.5);
  const double* kin[1] = {knee.data()};
  EXPECT_EQ(saveKneeLutTables(full.c_str(), {1, 1025}, kin), -5001);
  int32_t v[1] = {1};
  LutTable t{v, 0, 1, 0, 0};
  LutFile f;
  EXPECT_EQ(writeLutFile(&f, full.c_str(), &t), -1);
  EXPECT_EQ(f.close(), -1);  // the failed write is reported again on closing
  // The failure has been handed over by the first close(), so closing again returns 0 and the
  // holder can be used for the writes below.
  EXPECT_EQ(f.close(), 0);
  // A directory that does not exist.
  const std::string nodir = tempPath("_nodir") + "/x.lut";
  EXPECT_EQ(writeLutFile(&f, nodir.c_str(), &t), -1);
  EXPECT_EQ(saveLutTables(nodir.c_str(), {1, 256}, in), -5001);
  // Tables that cannot be written: negative count, missing entries.
  LutTable negative{v, 0, -1, 0, 0}, noValues{nullptr, 0, 4, 0, 0};
  // The target can be written, so the refusals below come from the tables and the geometry: a
  // negative count, no values, a missing green table, zero entries and no array of tables.
  const std::string ok = tempPath(".lut");
  EXPECT_EQ(writeLutFile(&f, ok.c_str(), &negative), -1);
  EXPECT_EQ(writeLutFile(&f, ok.c_str(), &noValues), -1);
  EXPECT_EQ(writeColorLutFile(&f, ok.c_str(), &t, nullptr, &t), -1);
  EXPECT_EQ(saveLutTables(ok.c_str(), {3, 0}, in), -5001);
  EXPECT_EQ(saveLutTables(ok.c_str(), {3, 256}, nullptr), -5001);
  ::unlink(full.c_str());
}

}  // namespace
