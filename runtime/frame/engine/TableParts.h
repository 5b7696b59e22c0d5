// Building an applet's table from parts: the shared fragments of
// engine/area/ and the rows that are the applet's own, joined once in order
// (the whole tables of area/AreaTables.h, and an applet's own design paths
// and Info):
//
//   std::vector<DesignPath> designPaths(const AppletProfile& profile) {
//     return joinRows<DesignPath>({
//         {{"Device1_Process0_LookupTable_LookupTable_LUTcontent", nullptr, 0}},
//         area::triggerCameraDesignPaths(profile, 0),
//         area::bankRegionDesignPaths(profile),
//     });
//   }
//
// The engine builds each table once, for the applet's profile, and keeps the
// rows while the plug-in is loaded (collectAppletTables), so it may keep
// pointers into them.
#ifndef QX_FRAME_ENGINE_TABLE_PARTS_H
#define QX_FRAME_ENGINE_TABLE_PARTS_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/engine/AppletTables.h"

namespace qx {

// The parts one after another.
template <typename T>
std::vector<T> joinRows(std::initializer_list<std::vector<T>> parts) {
  size_t total = 0;
  for (const std::vector<T>& part : parts) total += part.size();
  std::vector<T> rows;
  rows.reserve(total);
  for (const std::vector<T>& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

// The rows of a constant array or a table reference as a part.
template <typename T, size_t N>
std::vector<T> rowsOf(const T (&rows)[N]) {
  return std::vector<T>(rows, rows + N);
}
template <typename T>
std::vector<T> rowsOf(TableRef<T> table) {
  return std::vector<T>(table.begin(), table.end());
}

// Keyed edits of a shared fragment, for rows with an `id` (parameters,
// configuration keys, defaults).  A missing anchor or identifier is a fault
// of the applet's tables and throws std::logic_error when the table is built.
//
// The rows of `part` placed directly after the row of `anchorId`.
template <typename T>
std::vector<T> insertAfter(std::vector<T> rows, int anchorId, const std::vector<T>& part) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].id != anchorId) continue;
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, part.begin(), part.end());
    return rows;
  }
  throw std::logic_error("table edit: no row " + std::to_string(anchorId));
}

// The configuration rows of `ids` made one group (ConfigList.h, `takenWith`)
// with the rows already in `group`: the load takes them together or not at
// all.  Each identifier must name a row.
template <typename T>
std::vector<T> takenTogether(std::vector<T> rows, int32_t group, const std::vector<int>& ids) {
  for (int id : ids) {
    bool found = false;
    for (T& row : rows) {
      if (row.id != id) continue;
      row.takenWith = group;
      found = true;
    }
    if (!found) throw std::logic_error("table edit: no row " + std::to_string(id));
  }
  return rows;
}

// The same for rows named by a constant name (help texts, description rows).
template <typename T>
std::vector<T> insertAfterName(std::vector<T> rows, const std::string& anchorName,
                               const std::vector<T>& part) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].name == nullptr || anchorName != rows[i].name) continue;
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, part.begin(), part.end());
    return rows;
  }
  throw std::logic_error("table edit: no row " + anchorName);
}

// A view of rows that outlive it.
template <typename T>
TableRef<T> tableOf(const std::vector<T>& rows) {
  return TableRef<T>{rows.data(), rows.size()};
}

}  // namespace qx

#endif
