// Building an applet's table from parts: the shared fragments of
// engine/area/ and the rows that are the applet's own, joined once in order.
//
//   TableRef<DefaultStep> defaults() {
//     static const std::vector<DefaultStep> rows = joinRows<DefaultStep>({
//         area::cameraPortDefaults(108, 2),
//         {portDefault(FG_BAYERINIT, QX_PORT_FIELD(bayerInit), 2)},
//         area::areaTriggerDefaults(),
//     });
//     return tableOf(rows);
//   }
//
// The function-local static is built on first use (thread-safe) and lives
// while the plug-in is loaded, so the engine may keep pointers into it.
#ifndef QX_FRAME_ENGINE_TABLE_PARTS_H
#define QX_FRAME_ENGINE_TABLE_PARTS_H

#include <cstddef>
#include <initializer_list>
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

// A view of rows that outlive it.
template <typename T>
TableRef<T> tableOf(const std::vector<T>& rows) {
  return TableRef<T>{rows.data(), rows.size()};
}

}  // namespace qx

#endif
