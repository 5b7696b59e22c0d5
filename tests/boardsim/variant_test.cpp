// Host builds that lack functions: each lacks exactly its own.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "boardsim.h"
#include "capcore5.h"
#include "fabload.h"

namespace qx {
extern const unsigned char kHapImage[];
extern const unsigned long kHapImageSize;
}  // namespace qx

namespace {

const char* const kAll[] = {"Fg_InitHandleSlaveAware", "Fg_InitHandle", "Fg_getLastErrorNumber",
                            "Fg_getParameterIdByName", "Fg_setParameterWithType", "Fg_getParameterWithType",
                            "Fg_setParameter", "Fg_getParameter", "Fg_getParameterInfo", "Fg_getAppletId",
                            "Fg_getStatusEx", "Fg_AcquireEx", "Fg_stopAcquireEx", "Fg_getLastPicNumberEx",
                            "Fg_getLastPicNumberBlockingEx", "Fg_FreeGrabber", "Fg_saveConfig", "Fg_loadConfig",
                            "Fg_Acquire", "Fg_stopAcquire", "Fg_AllocShading", "Fg_FreeShading",
                            "Shad_GetMaxLine", "Shad_SetSubValueLine", "Shad_SetMultValueLine",
                            "Shad_SetFixedPatternNoiseLine", "Shad_GetAccess", "Shad_FreeAccess",
                            "Shad_WriteActLine"};

struct Variant {
  const char* name;
  std::set<std::string> missing;
};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

class HostVariantTest : public ::testing::TestWithParam<Variant> {};

std::string pathOf(const Variant& v) {
  if (std::string(v.name) == "main") return QX_HOST_MAIN;
  return std::string(QX_HOST_VARIANT_ROOT) + "/" + v.name + "/libcapcore5.so";
}

TEST_P(HostVariantTest, LacksExactlyItsFunctions) {
  const Variant& v = GetParam();
  void* lib = dlopen(pathOf(v).c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  for (const char* f : kAll) {
    SCOPED_TRACE(f);
    EXPECT_EQ(dlsym(lib, f) == nullptr, v.missing.count(f) == 1);
  }
  dlclose(lib);
}

// Whatever init function a variant has, it works on the shared board state.
TEST_P(HostVariantTest, InitialisesThroughTheSharedState) {
  const Variant& v = GetParam();
  boardsim::reset();
  void* lib = dlopen(pathOf(v).c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << dlerror();
  void* hap = loadHapFromMemory(qx::kHapImage, qx::kHapImageSize, 1);
  ASSERT_NE(hap, nullptr);
  auto slaveAware = reinterpret_cast<Fg_InitHandleSlaveAware_t>(dlsym(lib, "Fg_InitHandleSlaveAware"));
  auto plain = reinterpret_cast<Fg_InitHandle_t>(dlsym(lib, "Fg_InitHandle"));
  auto lastError = reinterpret_cast<Fg_getLastErrorNumber_t>(dlsym(lib, "Fg_getLastErrorNumber"));
  auto freeGrabber = reinterpret_cast<Fg_FreeGrabber_t>(dlsym(lib, "Fg_FreeGrabber"));
  int board = 0;
  void* fg = nullptr;
  if (slaveAware)
    fg = slaveAware("demo.hap", &board, hap, 0);
  else if (plain)
    fg = plain("demo.hap", &board, hap);
  const bool refuses = std::string(v.name) == "null_handle";
  if (!slaveAware && !plain) {
    EXPECT_EQ(boardsim::counters().grabbersCreated, 0u);
  } else if (refuses) {
    EXPECT_EQ(fg, nullptr);
    ASSERT_NE(lastError, nullptr);
    EXPECT_EQ(lastError(nullptr), QXSIM_ERR_INIT_REFUSED);
    EXPECT_EQ(boardsim::log(boardsim::Op::Init).size(), 1u);
  } else {
    ASSERT_NE(fg, nullptr);
    EXPECT_EQ(boardsim::counters().liveGrabbers, 1u);
    EXPECT_EQ(freeGrabber(fg), 0);
  }
  releaseHap(hap);
  dlclose(lib);
  boardsim::reset();
}

INSTANTIATE_TEST_SUITE_P(
    Builds, HostVariantTest,
    ::testing::Values(Variant{"main", {}}, Variant{"no_slaveaware", {"Fg_InitHandleSlaveAware"}},
                      Variant{"no_init", {"Fg_InitHandleSlaveAware", "Fg_InitHandle"}},
                      Variant{"no_lasterror", {"Fg_getLastErrorNumber"}},
                      Variant{"no_acquireex", {"Fg_AcquireEx"}}, Variant{"null_handle", {}}),
    [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

}  // namespace
