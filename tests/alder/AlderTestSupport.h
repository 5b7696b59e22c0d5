// A started alder object against the simulated board, and helpers around it.
#ifndef QX_TESTS_ALDER_SUPPORT_H
#define QX_TESTS_ALDER_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "boardsim.h"

namespace aldertest {

void* board();

class AlderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const frametest::Exports& x() const { return plugin_->x(); }

  // Starts an object (slave flag as given); the cell is freed at the end of the test.
  void** open(int slave = 0, int* error = nullptr);

  int setInt(void** cell, int id, int32_t v, int dma) {
    return x().Fg_setParameterWithType(cell, id, &v, dma, 1);
  }
  int setDouble(void** cell, int id, double v, int dma) {
    return x().Fg_setParameterWithType(cell, id, &v, dma, 2);
  }
  int getInt(void** cell, int id, int32_t* v, int dma) {
    return x().Fg_getParameterWithType(cell, id, v, dma, 1);
  }
  int getDouble(void** cell, int id, double* v, int dma) {
    return x().Fg_getParameterWithType(cell, id, v, dma, 2);
  }

  std::unique_ptr<frametest::Plugin> plugin_;
  std::vector<std::unique_ptr<void*>> cells_;
};

// Design writes (DesignSet entries) of a path, in log order.
std::vector<boardsim::LogEntry> designSets(const std::string& path);
// Index of the first log entry at or after `from` that matches, or -1.
long findLog(const std::vector<boardsim::LogEntry>& log, size_t from, boardsim::Op op,
             const std::string& path);

}  // namespace aldertest

#endif
