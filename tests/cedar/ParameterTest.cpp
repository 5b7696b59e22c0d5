// cedar's own parameters: the noise filter is one per port, and the
// dead-pixel switch writes its own design value.
#include <string>

#include "CedarTestSupport.h"
#include "params/ParameterIds.h"

namespace cedartest {
namespace {

using namespace qx;

TEST_F(CedarTest, TheNoiseFilterIsOnePerPort) {
  void** cell = open();
  ASSERT_NE(nullptr, *cell);
  int32_t v = 0;
  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_NOISEFILTER, 1, 1));
  ASSERT_EQ(0, getInt(cell, FG_NOISEFILTER, &v, 0));
  EXPECT_EQ(0, v);
  const auto sets = boardsim::log(boardsim::Op::DesignSet);
  ASSERT_EQ(1u, sets.size());
  EXPECT_EQ(p1("NoiseFilter_Select_Value"), sets[0].path);
  EXPECT_EQ(1, sets[0].dma);
  EXPECT_EQ(1u, sets[0].value.integer);

  boardsim::clearLog();
  ASSERT_EQ(0, setInt(cell, FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, 0));
  const auto dead = boardsim::log(boardsim::Op::DesignSet);
  ASSERT_EQ(1u, dead.size());
  EXPECT_EQ(p0("NoiseFilter_EnableDeadPixelReplacement_Value"), dead[0].path);

  // A refused write keeps the old value.
  boardsim::failPath(p0("NoiseFilter_Select_Value"), -9, 1);
  EXPECT_EQ(-9, setInt(cell, FG_NOISEFILTER, 1, 0));
  ASSERT_EQ(0, getInt(cell, FG_NOISEFILTER, &v, 0));
  EXPECT_EQ(0, v);
}

}  // namespace
}  // namespace cedartest
