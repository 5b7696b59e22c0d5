// larch's own handlers through the exports against the simulated board.
#include "AppletSuite.h"

namespace applettest {
namespace {

}  // namespace
}  // namespace applettest
