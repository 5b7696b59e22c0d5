// LUT and knee-LUT text files.
//
// Integer LUT file, colour form:
//   # Lut data file v1.1 / empty / [red] / empty / id=0; nrOfElements=N;
//   format=0; number=0; / "i,value;" for i = 0..N-1 / two empty lines /
//   [green] ... / two empty lines / [blue] ...
// Gray form: the header, three empty lines, "[gray]", an empty line, the four
// key lines and the entry lines.
// Knee-LUT file, form 1.0: "# KneeLut data file v1.0", an empty line, a
// caller's text (usually "[gray]") and an empty line, then "i,value;" with
// the value in fixed notation with 12 decimals.  Colour form 1.1: sections
// "[red]", "[green]", "[blue]" without key lines.
//
// Numbers are written and read with '.' as the decimal separator whatever the
// process locale is.  Element counts read from a file are bounded by the
// caller's table size; allocation failures and write errors are reported as
// the readers' and writers' failure code, never as an exception.
#ifndef QX_DESCRIBE_LUT_FILE_H
#define QX_DESCRIBE_LUT_FILE_H

#include <cstdint>
#include <cstdio>
#include <limits>

#include "platform/Platform.h"

namespace qx {

// One integer table (one colour, or gray).  `values` points to the caller's
// entries when writing; a reader replaces it by a malloc'ed array that the
// caller releases with freeLutTable (or free).
struct LutTable {
  int32_t* values = nullptr;
  int32_t id = 0;            // 0 red, 1 green, 2 blue (0 for gray)
  int32_t nrOfElements = 0;  // number of entries
  int32_t format = 0;
  int32_t number = 0;
};

// One table of doubles (knee points).  The readers take the count as the
// caller set it and replace `values` by a malloc'ed array of that many
// entries.
struct KneeLutTable {
  double* values = nullptr;
  int32_t count = 0;
};

void freeLutTable(LutTable* table);
void freeKneeLutTable(KneeLutTable* table);

// Holder of the one open file of a load or save.  The destructor closes a
// file being read, and discards a save that was not closed.
//
// Files are read only when they are regular files, opened without waiting:
// a FIFO, device or directory is not read (a reader answers its failure at
// once instead of waiting for a writer).  A file larger than
// kLutMaxFileSize is refused from the size of the opened file, unread; one
// that holds more than its size tells (a file of the system that reports
// none, a file that grows) is refused as soon as a reader reaches past the
// limit, so no load reads more than the limit in any of its passes.  A read
// that fails refuses the file too, never reads as its end.
//
// A file opened for writing is saved the way a configuration file is,
// through platform::ReplacementFile (Platform.h says which targets it
// replaces, writes in place or refuses): close() commits it only when every
// write succeeded, and a failed save, or one whose holder goes away without
// closing, is discarded.
class LutFile {
 public:
  LutFile() = default;
  ~LutFile();
  LutFile(const LutFile&) = delete;
  LutFile& operator=(const LutFile&) = delete;

  // Closes the file when one is open; a file being written is put in place.
  // Answers 0, or -1 when the flush, close or rename failed or a write
  // through this holder had failed (a target being replaced is then left as
  // it was).
  int close();
  // Whether the path opens for reading (never waits; a FIFO or directory
  // exists, though no reader takes it).
  static bool fileExists(const char* path);

  // Used by the readers and writers.
  bool openForWriting(const char* path);
  bool openForReading(const char* path);
  std::FILE* handle() const { return file_; }
  // Writes the text; false (and remembered) on failure.
  bool write(const char* text);
  bool writeFailed() const { return writeFailed_; }

 private:
  std::FILE* file_ = nullptr;
  bool writeFailed_ = false;
  platform::ReplacementFile save_;  // the file being written
  bool saving_ = false;
};

// Failure code of every reader and writer.
constexpr int kLutFileError = -1;
// Default bound for element counts read from a file.
constexpr int32_t kLutMaxElements = 65536;
// Largest file the readers take: a larger one is refused from its size,
// before anything of it is read, or, where its size tells less than it
// holds, as soon as a reader reaches past the limit.
constexpr size_t kLutMaxFileSize = size_t(64) << 20;

// Writers: 0, or -1 when the file cannot be created or written.  The file is
// left open in `file` for the caller to close, which puts it in place.
int writeColorLutFile(LutFile* file, const char* path, const LutTable* red,
                      const LutTable* green, const LutTable* blue);
int writeLutFile(LutFile* file, const char* path, const LutTable* gray);
int writeKneeLutFile(LutFile* file, const char* path, const KneeLutTable* table,
                     const char* text);
int writeColorKneeLutFile(LutFile* file, const char* path, const KneeLutTable* red,
                          const KneeLutTable* green, const KneeLutTable* blue);

// Readers: 0, or -1 when the file cannot be opened, is not a regular file or
// is larger than kLutMaxFileSize, a read fails, the section is missing, the
// element count read from the file is missing, negative or above
// maxElements, the entries cannot be allocated, or an entry line is missing,
// out of order, malformed or not a finite number.
//
// A section starts at the line that is the section text ("[gray]", blanks
// around it allowed) and ends before the next line starting with '['.  Blank
// lines and comment lines ('#') are passed over; key lines ("name=value;")
// of the section give its keys (a key the section lacks is taken from its
// first occurrence in the file); the other lines are the entry lines
// "0,value;", "1,value;" ... in ascending order, one per entry, of which the
// first `count` are read.  An integer section that ends before its count of
// entries is read with the missing last entries 0, wherever it stands in the
// file, unless a line after it would be taken for its first missing entry by
// a search for that entry in the rest of the file: an entry line of that
// index, or a line holding the index followed by a comma (a later section
// that holds the index); the section is then refused.  A knee section must
// hold every entry.
//
// The readers keep no copy of the file: they go through it line by line (once
// for the section, once more for its entries, and for keys the section lacks
// or the lines after a short section), so a load holds little more than its
// tables whatever the file's size.  The colour readers read their three
// sections from one open file: a file replaced while it is read (a save
// puts a new file in its place) gives the sections of one version.
int readLutSection(LutFile* file, const char* path, LutTable* table, const char* section,
                   int32_t maxElements = kLutMaxElements);
int readColorLutFile(LutFile* file, const char* path, LutTable* red, LutTable* green,
                     LutTable* blue, int32_t maxElements = kLutMaxElements);
// The count is the table's `count` (0..maxElements).
int readKneeLutSection(LutFile* file, const char* path, KneeLutTable* table,
                       const char* section, int32_t maxElements = kLutMaxElements);
int readColorKneeLutFile(LutFile* file, const char* path, KneeLutTable* red,
                         KneeLutTable* green, KneeLutTable* blue,
                         int32_t maxElements = kLutMaxElements);

// ---------------------------------------------------------------------------
// Table-level load and save for a given table geometry.  Gray tables (one
// channel) use the "[gray]" section, colour tables (three channels) the
// "[red]", "[green]", "[blue]" sections.
struct LutGeometry {
  int channels;  // 1 or 3
  int entries;   // entries per channel (256, 1024, 4096, 1025 knee points ...)
  int grayId = 0;  // the "id" key a gray file is written with
  int outBits = 0;  // bits of an entry: a load refuses larger values (0: not checked)
  // Knee tables: the values an entry may take; a load refuses others.  A file
  // keeps 12 decimals, so a value within half of the last one outside the
  // range is taken as the range's limit it stands for.
  double kneeLow = -std::numeric_limits<double>::max();
  double kneeHigh = std::numeric_limits<double>::max();
};

constexpr int kLutFileMissing = -2076;  // the file to load does not exist
constexpr int kLutFileFailed = -5001;   // cannot be read or written

// Saves `channels` tables of `entries` values each (colour ids 0, 1, 2, the
// gray table the geometry's grayId; format and number 0).  0, or -5001.
int saveLutTables(const char* path, LutGeometry geometry, const uint32_t* const* tables);
// Loads into `channels` tables of `entries` values each.  A file with fewer
// elements (its `nrOfElements`) replaces only its first entries, the rest
// keep their values; a section with fewer entry lines than its elements
// gives 0 for the missing ones (see the readers); of a file with more
// elements only the first `entries` are taken (a count above the readers'
// bound is refused).  With the geometry's outBits set, an entry outside
// 0 .. 2^outBits - 1 refuses the file.  0, -2076 when the file does not
// exist, -5001 when it cannot be read (not a regular file, larger than
// kLutMaxFileSize, or a read fails) or is refused; on failure the tables are
// unchanged.
int loadLutTables(const char* path, LutGeometry geometry, uint32_t* const* tables);

// Knee tables of doubles: gray form 1.0 with the section text "[gray]" for
// one channel, colour form 1.1 for three.  Loading replaces all `entries`
// values; a file that does not supply every one of them, or holds a value
// outside the geometry's knee range, is refused and the tables are unchanged.
int saveKneeLutTables(const char* path, LutGeometry geometry, const double* const* tables);
int loadKneeLutTables(const char* path, LutGeometry geometry, double* const* tables);

}  // namespace qx

#endif
