// The region's golden values and the design writes of sets, from the
// record's rows, on every camera port: sequences of sets with the codes they
// answer and the description maxima that follow; the writes a set makes, each
// of them failing in turn; and failing design writes of other sets.  A set
// that fails keeps the parameter's value and leaves every node of the port's
// description (limits and access flags) as it was.
#include <cstring>
#include <string>
#include <vector>

#include "AppletSuite.h"

namespace applettest {
namespace {

constexpr int kBoardCode = -4242;

// What a port's description says of every node: access flags, and limits or
// entry count.
std::vector<std::string> treeState(const frametest::Exports& x, void** cell, int port) {
  std::vector<const ParameterInfoNode*> nodes;
  collectTreeNodes(x.Fg_getParameterInfo(cell, port), nullptr, &nodes);
  std::vector<std::string> out;
  for (const ParameterInfoNode* n : nodes) {
    std::string s = std::string(n->name) + " access " + std::to_string(n->accessMode);
    switch (n->kind) {
      case PI_INT:
        s += " " + std::to_string(n->data.u32.min) + ".." + std::to_string(n->data.u32.max);
        break;
      case PI_SIGNED_INT:
        s += " " + std::to_string(n->data.i32.min) + ".." + std::to_string(n->data.i32.max);
        break;
      case PI_INT64:
        s += " " + std::to_string(n->data.u64.min) + ".." + std::to_string(n->data.u64.max);
        break;
      case PI_SIGNED_INT64:
        s += " " + std::to_string(n->data.i64.min) + ".." + std::to_string(n->data.i64.max);
        break;
      case PI_DOUBLE:
        s += " " + std::to_string(n->data.dbl.min) + ".." + std::to_string(n->data.dbl.max);
        break;
      case PI_ENUM: s += " entries " + std::to_string(n->data.enumeration.entryCount); break;
      default: break;
    }
    out.push_back(s);
  }
  return out;
}

std::vector<std::vector<std::string>> treeStates(const frametest::Exports& x, void** cell, int ports) {
  std::vector<std::vector<std::string>> out;
  for (int port = 0; port < ports; ++port) out.push_back(treeState(x, cell, port));
  return out;
}

// The design writes since the log was cleared: paths below the port's
// process without their head (other paths whole), each checked to be a
// 32-bit value through the port's DMA index.
std::vector<std::string> portWrites(int port) {
  std::vector<std::string> out;
  const std::string head = pn(port, "");
  for (const boardsim::LogEntry& e : boardsim::log(boardsim::Op::DesignSet)) {
    EXPECT_EQ(port, e.dma) << e.path;
    EXPECT_EQ(2, e.valueType) << e.path;
    const std::string path = e.path.rfind(head, 0) == 0 ? e.path.substr(head.size()) : e.path;
    out.push_back(path + " = " + std::to_string(e.value.integer));
  }
  return out;
}
std::vector<std::string> texts(const std::vector<DesignWrite>& writes) {
  std::vector<std::string> out;
  for (const DesignWrite& w : writes) out.push_back(w.path + " = " + std::to_string(w.value));
  return out;
}
std::string fullPath(int port, const std::string& path) {
  return path.rfind("Device1_", 0) == 0 ? path : pn(port, path);
}

TEST_P(RegionSuite, SequencesAnswerTheirCodesAndMoveTheMaxima) {
  if (applet().regionSequences.empty()) GTEST_SKIP() << "no region sequence in the record";
  for (const RegionSequence& seq : applet().regionSequences) {
    void** cell = open();
    ASSERT_NE(nullptr, *cell);
    for (int port = 0; port < applet().ports; ++port) {
      if (seq.port >= 0 && seq.port != port) continue;
      SCOPED_TRACE(seq.what + ", port " + std::to_string(port));
      const auto others = treeStates(x(), cell, applet().ports);
      for (const RegionStep& step : seq.steps) {
        SCOPED_TRACE(std::string(row(step.id) != nullptr ? row(step.id)->name : "?") + " = " +
                     std::to_string(step.value));
        int32_t before = 0, now = 0;
        ASSERT_EQ(0, getInt(cell, step.id, &before, port));
        EXPECT_EQ(step.code, setInt(cell, step.id, step.value, port));
        ASSERT_EQ(0, getInt(cell, step.id, &now, port));
        EXPECT_EQ(step.code == 0 ? step.value : before, now);
      }
      for (const NodeMaximum& m : seq.maxima)
        EXPECT_EQ(m.max, nodeMax(cell, m.id, port)) << (row(m.id) != nullptr ? row(m.id)->name : "?");
      const auto after = treeStates(x(), cell, applet().ports);
      for (int other = 0; other < applet().ports; ++other) {
        if (other != port) {
          EXPECT_EQ(others[other], after[other]) << "port " << other << " moved";
        }
      }
    }
  }
}

TEST_P(RegionSuite, SetsMakeTheirDesignWrites) {
  if (applet().writeCases.empty()) GTEST_SKIP() << "no write case in the record";
  for (const WriteCase& c : applet().writeCases) {
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE(std::string(row(c.id) != nullptr ? row(c.id)->name : "?") + " = " +
                   std::to_string(c.value) + " on port " + std::to_string(port));
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      for (const Pre& p : c.pre) ASSERT_EQ(0, setNumber(cell, p.id, p.value, port)) << p.id;
      int32_t before = 0, now = 0;
      ASSERT_EQ(0, getInt(cell, c.id, &before, port));
      const auto others = treeStates(x(), cell, applet().ports);
      boardsim::clearLog();
      EXPECT_EQ(c.code, setInt(cell, c.id, c.value, port));
      EXPECT_EQ(texts(c.writes), portWrites(port));
      const auto after = treeStates(x(), cell, applet().ports);
      for (int other = 0; other < applet().ports; ++other) {
        if (other != port) {
          EXPECT_EQ(others[other], after[other]) << "port " << other << " moved";
        }
      }
      ASSERT_EQ(0, getInt(cell, c.id, &now, port));
      EXPECT_EQ(c.code == 0 ? c.value : before, now);
      for (const NodeMaximum& m : c.maxima)
        EXPECT_EQ(m.max, nodeMax(cell, m.id, port)) << (row(m.id) != nullptr ? row(m.id)->name : "?");
    }
  }
}

// Each write of a set the record's cases take fails in turn, then each of the
// record's failing writes: the set answers the board's code and stops there
// (only the Bayer pattern is put back after it); the value and the
// description stay.
TEST_P(RegionSuite, AFailingWriteKeepsTheValueAndTheDescription) {
  if (applet().failingWrites.empty() && applet().writeCases.empty())
    GTEST_SKIP() << "no write case in the record";
  struct Failure {
    const std::vector<Pre>* pre;
    int id;
    int32_t value;
    std::string path;
    const std::vector<DesignWrite>* writes;  // the set's writes when known
    size_t index;
  };
  std::vector<Failure> failures;
  for (const WriteCase& c : applet().writeCases) {
    if (c.code != 0) continue;
    for (size_t i = 0; i < c.writes.size(); ++i) {
      bool earlier = false;  // a failing path fails its first write
      for (size_t j = 0; j < i; ++j) earlier = earlier || c.writes[j].path == c.writes[i].path;
      if (!earlier) failures.push_back({&c.pre, c.id, c.value, c.writes[i].path, &c.writes, i});
    }
  }
  static const std::vector<Pre> kNone;
  for (const FailingWrite& f : applet().failingWrites)
    failures.push_back({&kNone, f.id, f.value, f.path, nullptr, 0});
  for (const Failure& f : failures) {
    for (int port = 0; port < applet().ports; ++port) {
      SCOPED_TRACE(std::string(row(f.id) != nullptr ? row(f.id)->name : "?") + " = " +
                   std::to_string(f.value) + " on port " + std::to_string(port) + ", failing " + f.path);
      void** cell = open();
      ASSERT_NE(nullptr, *cell);
      for (const Pre& p : *f.pre) ASSERT_EQ(0, setNumber(cell, p.id, p.value, port)) << p.id;
      int32_t before = 0, now = 0;
      ASSERT_EQ(0, getInt(cell, f.id, &before, port));
      const auto described = treeStates(x(), cell, applet().ports);
      boardsim::clearLog();
      boardsim::failPath(fullPath(port, f.path), kBoardCode, 1, boardsim::Access::Write);
      EXPECT_EQ(kBoardCode, setInt(cell, f.id, f.value, port));
      EXPECT_EQ(kBoardCode, x().Fg_getLastErrorNumber(cell));
      boardsim::clearFailures();
      ASSERT_EQ(0, getInt(cell, f.id, &now, port));
      EXPECT_EQ(before, now);
      EXPECT_EQ(described, treeStates(x(), cell, applet().ports)) << "the description moved";
      // The failing write was tried, none after it but the Bayer pattern's
      // restore (where the set writes the pattern at all, when its writes
      // are known); those before it were made.
      std::vector<std::string> made;
      for (const boardsim::LogEntry& e : boardsim::log(boardsim::Op::DesignSet)) made.push_back(e.path);
      size_t failed = 0;
      while (failed < made.size() && made[failed] != fullPath(port, f.path)) ++failed;
      ASSERT_LT(failed, made.size()) << "the failing write was not tried";
      bool bayer = f.writes == nullptr;
      if (f.writes != nullptr)
        for (const DesignWrite& w : *f.writes) bayer = bayer || w.path.find("BayerInit") != std::string::npos;
      for (size_t j = failed + 1; j < made.size(); ++j)
        EXPECT_TRUE(bayer && made[j].find("BayerInit") != std::string::npos) << made[j] << " after the failure";
      if (f.writes == nullptr) continue;
      ASSERT_EQ(f.index, failed);
      for (size_t j = 0; j < f.index; ++j) EXPECT_EQ(fullPath(port, (*f.writes)[j].path), made[j]);
    }
  }
}

}  // namespace
}  // namespace applettest
