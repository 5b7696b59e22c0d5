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

# The headers most table sources include.  A source gets them precompiled
# only when it includes both itself (qx_product_pch checks), so that
# they bring no name into it that it would not see anyway: a file's own
# constant may well share its name with one of a header it does not use.
set(QX_PRODUCT_PCH_INCLUDES
  frame/engine/TableParts.h frame/engine/area/AreaTables.h)
set(QX_PRODUCT_PCH_HEADERS "")
foreach(h IN LISTS QX_PRODUCT_PCH_INCLUDES)
  list(APPEND QX_PRODUCT_PCH_HEADERS ${PROJECT_SOURCE_DIR}/runtime/${h})
endforeach()

set(QX_TEST_PCH_HEADERS
  <gtest/gtest.h> <algorithm> <cstdint> <cstring> <functional> <map> <memory> <sstream>
  <string> <vector>)

# Call it after the target has all its sources.
function(qx_product_pch target)
  if(NOT QX_PCH)
    return()
  endif()
  if(NOT TARGET qx_product_pch)
    qx_pch_holder(qx_product_pch)
    set_target_properties(qx_product_pch PROPERTIES
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_include_directories(qx_product_pch PRIVATE ${PROJECT_SOURCE_DIR}/runtime)
    target_compile_options(qx_product_pch PRIVATE ${QX_PRODUCT_COMPILE_OPTIONS})
    target_precompile_headers(qx_product_pch PRIVATE ${QX_PRODUCT_PCH_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM qx_product_pch)
  qx_product_pch_sources(${target})
endfunction()

# qx_pch_holder(<name>): an object library of one empty source, which only
# compiles the precompiled header it is given (the targets that reuse it may
# leave it out of any of their sources).
function(qx_pch_holder name)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp
    CONTENT "// Only compiles a precompiled header.\n")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
endfunction()

# Keeps the precompiled product headers out of the target's sources that do
# not include them all.
function(qx_product_pch_sources target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(src IN LISTS sources)
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${dir})
    set(uses_all FALSE)
    if(path MATCHES "\\.cpp$" AND EXISTS ${path})
      file(STRINGS ${path} includes REGEX "^#include \"")
      set(uses_all TRUE)
      foreach(h IN LISTS QX_PRODUCT_PCH_INCLUDES)
        if(NOT includes MATCHES "#include \"${h}\"")
          set(uses_all FALSE)
        endif()
      endforeach()
    endif()
    if(NOT uses_all)
      set_source_files_properties(${path} TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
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
