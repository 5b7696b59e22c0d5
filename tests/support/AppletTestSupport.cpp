#include "AppletTestSupport.h"

#include <cstdlib>
#include <sstream>

namespace applettest {

namespace {
int gBoard;
}

void* board() { return &gBoard; }

std::string editConfigKey(const std::string& text, int port, const std::string& key,
                          const char* value, bool* found) {
  const std::string section = std::string("[Port ") + static_cast<char>('A' + port) + "]";
  std::istringstream in(text);
  std::string out;
  bool inside = false, done = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] == '[') inside = line == section;
    if (inside && !done && line.rfind(key + "=", 0) == 0) {
      done = true;
      if (value == nullptr) continue;
      const bool quoted = line.size() > key.size() + 1 && line[key.size() + 1] == '\'';
      line = key + (quoted ? "='" : "=") + value + (quoted ? "';" : ";");
    }
    out += line + "\n";
  }
  if (found != nullptr) *found = done;
  return out;
}

std::string dropConfigKey(const std::string& text, const std::string& key) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + "=", 0) != 0) out += line + "\n";
  return out;
}

void AppletTest::SetUp() {
  unsetenv("KOVA_ENABLE_DRA");
  unsetenv("KOVA_ENABLE_DQEA");
  unsetenv("__KOVA_FORCE_EXTERNAL_HAP");
  boardsim::reset();
  plugin_ = std::make_unique<frametest::Plugin>(pluginPath());
  ASSERT_TRUE(plugin_->loaded()) << plugin_->error();
}

void AppletTest::TearDown() {
  if (plugin_ && plugin_->loaded()) {
    for (auto& cell : cells_)
      if (*cell != nullptr) x().Fg_FreeGrabber(cell.get());
  }
  cells_.clear();
  plugin_.reset();
}

void** AppletTest::open(int slave, int* error) {
  int local = 12345;
  void* object = x().Std_entry(board(), error != nullptr ? error : &local, slave);
  cells_.push_back(std::make_unique<void*>(object));
  return cells_.back().get();
}

std::vector<boardsim::LogEntry> AppletTest::startUpWrites() {
  void** cell = open(0);
  if (*cell == nullptr) return {};
  return writesOf(boardsim::log());
}

long portOneStates(const std::vector<boardsim::LogEntry>& writes) {
  return findLog(writes, 0, boardsim::Op::DesignSet, p1("Shading_EnableGain_Default_Value"));
}

std::string AppletTest::getText(void** cell, int id, int dma) {
  std::vector<char> buffer(4096, '\0');
  const int rc = x().Fg_getParameterWithType(cell, id, buffer.data(), dma, 6);
  if (rc != 0) return "<" + std::to_string(rc) + ">";
  return std::string(buffer.data());
}

int64_t AppletTest::nodeMax(void** cell, int id, int port) {
  const ParameterInfoNode* node = findTreeNode(x().Fg_getParameterInfo(cell, port), id);
  EXPECT_NE(nullptr, node) << "no node " << id << " on port " << port;
  if (node == nullptr) return -1;
  switch (node->kind) {
    case PI_INT: return node->data.u32.max;
    case PI_SIGNED_INT: return node->data.i32.max;
    case PI_INT64: return static_cast<int64_t>(node->data.u64.max);
    case PI_SIGNED_INT64: return node->data.i64.max;
    default: ADD_FAILURE() << "node " << id << " has no integer limits"; return -1;
  }
}

std::vector<boardsim::LogEntry> designSets(const std::string& path) {
  std::vector<boardsim::LogEntry> out;
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
    if (e.path == path) out.push_back(e);
  return out;
}

std::vector<std::pair<std::string, uint64_t>> designWrites() {
  std::vector<std::pair<std::string, uint64_t>> out;
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
    out.emplace_back(e.path, e.value.integer);
  return out;
}

long findLog(const std::vector<boardsim::LogEntry>& log, size_t from, boardsim::Op op,
             const std::string& path) {
  for (size_t i = from; i < log.size(); ++i)
    if (log[i].op == op && (path.empty() || log[i].path == path)) return static_cast<long>(i);
  return -1;
}

std::vector<boardsim::LogEntry> writesOf(const std::vector<boardsim::LogEntry>& all) {
  std::vector<boardsim::LogEntry> out;
  for (const auto& e : all)
    if (e.op == boardsim::Op::DesignSet || e.op == boardsim::Op::RegisterWrite ||
        e.op == boardsim::Op::HostSet)
      out.push_back(e);
  return out;
}

namespace {
void walkTree(const ParameterInfoNode* node, std::vector<const ParameterInfoNode*>* categories,
              std::vector<const ParameterInfoNode*>* parameters) {
  if (node == nullptr) return;
  if (node->kind != PI_CATEGORY) {
    if (parameters != nullptr) parameters->push_back(node);
    return;
  }
  if (categories != nullptr) categories->push_back(node);
  for (int32_t i = 0; i < node->data.category.childCount; ++i)
    walkTree(node->data.category.children[i], categories, parameters);
}
}  // namespace

void collectTreeNodes(const ParameterInfoNode* roots,
                      std::vector<const ParameterInfoNode*>* categories,
                      std::vector<const ParameterInfoNode*>* parameters) {
  for (const ParameterInfoNode* root = roots; root != nullptr; root = root->nextRoot)
    walkTree(root, categories, parameters);
}

const ParameterInfoNode* findTreeNode(const ParameterInfoNode* roots, int id) {
  std::vector<const ParameterInfoNode*> parameters;
  collectTreeNodes(roots, nullptr, &parameters);
  for (const ParameterInfoNode* node : parameters)
    if (node->id == id) return node;
  return nullptr;
}

boardsim::Value lastWrite(const std::string& path, int dma) {
  boardsim::Value v;
  for (const auto& e : boardsim::log(boardsim::Op::DesignSet))
    if (e.path == path && e.dma == dma && e.result == 0) v = e.value;
  return v;
}

}  // namespace applettest
