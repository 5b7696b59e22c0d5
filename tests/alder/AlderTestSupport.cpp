#include "AlderTestSupport.h"

#include <cstdlib>

namespace aldertest {

namespace {
int gBoard;
}

void* board() { return &gBoard; }

void AlderTest::SetUp() {
  unsetenv("KOVA_ENABLE_DRA");
  unsetenv("KOVA_ENABLE_DQEA");
  unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
  boardsim::reset();
  plugin_ = std::make_unique<frametest::Plugin>(QX_ALDER_PLUGIN);
  ASSERT_TRUE(plugin_->loaded()) << plugin_->error();
}

void AlderTest::TearDown() {
  if (plugin_ && plugin_->loaded()) {
    for (auto& cell : cells_)
      if (*cell != nullptr) x().Fg_FreeGrabber(cell.get());
  }
  cells_.clear();
  plugin_.reset();
}

void** AlderTest::open(int slave, int* error) {
  int local = 12345;
  void* object = x().Std_entry(board(), error != nullptr ? error : &local, slave);
  cells_.push_back(std::make_unique<void*>(object));
  return cells_.back().get();
}

std::vector<boardsim::LogEntry> designSets(const std::string& path) {
  std::vector<boardsim::LogEntry> out;
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
    if (e.path == path) out.push_back(e);
  return out;
}

long findLog(const std::vector<boardsim::LogEntry>& log, size_t from, boardsim::Op op,
             const std::string& path) {
  for (size_t i = from; i < log.size(); ++i)
    if (log[i].op == op && (path.empty() || log[i].path == path)) return static_cast<long>(i);
  return -1;
}

}  // namespace aldertest
