# Precompiled headers.  Most of the compile time of a small source is its
# headers: an applet's table source spends about four fifths of it in the
# runtime's engine headers, a test source about three seconds in GoogleTest's.
# Each set is compiled once per build tree and reused by every target of the
# same flags (REUSE_FROM); a source still includes what it uses, so it builds
# the same without them (QX_PCH=OFF).
#
#   qx_product_pch(<target>)  the runtime's and the applets' sources: the
#                             first target given compiles the headers (qxruntime),
#                             the others reuse them.  Their flags must match:
#                             hidden visibility, position-independent code,
#                             the same optimisation.
#   qx_test_pch(<target>)     GoogleTest and the library headers, for every
#                             target compiled against GoogleTest (the holder
#                             is qx_test_pch, tests/CMakeLists.txt).
option(QX_PCH "Precompile the headers most sources include" ON)

set(QX_PRODUCT_PCH_HEADERS
  <algorithm> <cstdint> <cstring> <map> <memory> <mutex> <string> <vector>
  ${PROJECT_SOURCE_DIR}/runtime/params/ParameterIds.h
  ${PROJECT_SOURCE_DIR}/runtime/params/EnumTables.h
  ${PROJECT_SOURCE_DIR}/runtime/params/Contract.h
  ${PROJECT_SOURCE_DIR}/runtime/frame/AppletDefinition.h
  ${PROJECT_SOURCE_DIR}/runtime/frame/FgQeWrapperImpl.h
  ${PROJECT_SOURCE_DIR}/runtime/frame/engine/EngineDefinition.h
  ${PROJECT_SOURCE_DIR}/runtime/frame/engine/TableParts.h
  ${PROJECT_SOURCE_DIR}/runtime/frame/engine/area/AreaTables.h)

set(QX_TEST_PCH_HEADERS
  <gtest/gtest.h> <algorithm> <cstdint> <cstring> <functional> <map> <memory> <sstream>
  <string> <vector>)

function(qx_product_pch target)
  if(NOT QX_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY QX_PRODUCT_PCH_OWNER)
  if(NOT owner)
    target_precompile_headers(${target} PRIVATE ${QX_PRODUCT_PCH_HEADERS})
    set_property(GLOBAL PROPERTY QX_PRODUCT_PCH_OWNER ${target})
  else()
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# The test targets (see tests/CMakeLists.txt) share one precompiled header:
# compiled by qx_test_pch as an executable's sources are (the compiler's
# default, position-independent executable code), with -pthread (which
# defines _REENTRANT) and the tests' optimisation.
function(qx_test_pch)
  if(NOT QX_PCH)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM qx_test_pch)
  endforeach()
endfunction()
