# qx_add_gtest_suites(<target> [PREFIX <prefix>] [PROPERTIES <name> <value>...])
#
# Registers the GoogleTest cases of <target> with ctest, one entry per test
# suite: "<prefix><suite>" runs `<target> --gtest_filter=<suite>.*`, so the
# cases of a suite share one process (and what the suite sets up once)
# instead of paying a process start each.  A failing entry prints the
# output of its suite, which names every failing case ("[  FAILED  ]
# <suite>.<case>"); `ctest -R` picks suites, and `<target>
# --gtest_filter=<suite>.<case>` runs one case alone.
#
# The suites are listed from the built binary (`--gtest_list_tests`) right
# after each link, as gtest_discover_tests does.  Each entry gets the COST
# given for its name in cmake/test-costs.txt (seconds measured in the normal
# build), so that ctest starts the slowest entries first; an entry without a
# cost there gets one from its number of cases.
# The number of cases of each entry is noted beside it in the generated
# file (<build>/<folder>/<target>_suites.cmake).
#
# Every ctest entry has a TIMEOUT, so that a test that hangs fails the run
# instead of holding it until it is killed from outside: QX_TEST_TIMEOUT
# seconds (900 by default; a cache variable).  That is several times what the
# slowest suites take under the sanitizers on a busy two-core machine, and
# still ends a hung run well within the time of a CI job.  Each suite entry
# gets it here (`PROPERTIES TIMEOUT <seconds>` overrides it for the entries of
# one binary); a folder that adds entries of its own with add_test calls
# qx_test_timeouts() at its end, which gives the default to each of its
# entries that has no TIMEOUT yet (set one before the call to override it).
set(QX_TEST_TIMEOUT 900 CACHE STRING "Seconds a ctest entry may run before it fails")
set(QX_TEST_COSTS_FILE ${CMAKE_CURRENT_LIST_DIR}/test-costs.txt)
set(QX_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestSuitesDiscover.cmake)

function(qx_add_gtest_suites target)
  cmake_parse_arguments(QG "" "PREFIX" "PROPERTIES" ${ARGN})
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(include_file ${base}_suites_include.cmake)
  set(tests_file ${base}_suites.cmake)
  # The properties reach the script through a file of their own.
  set(properties_file ${base}_suites_properties.cmake)
  set(properties "")
  foreach(p IN LISTS QG_PROPERTIES)
    string(APPEND properties " [==[${p}]==]")
  endforeach()
  file(WRITE ${properties_file} "set(suite_properties${properties})\n")
  add_custom_command(
    TARGET ${target} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND ${CMAKE_COMMAND}
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "TEST_PREFIX=${QG_PREFIX}"
            -D "TEST_PROPERTIES_FILE=${properties_file}"
            -D "TEST_COSTS=${QX_TEST_COSTS_FILE}"
            -D "TEST_TIMEOUT=${QX_TEST_TIMEOUT}"
            -D "CTEST_FILE=${tests_file}"
            -P ${QX_TEST_SUITES_SCRIPT}
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS \"${tests_file}\")\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "  set_tests_properties(${target}_NOT_BUILT PROPERTIES TIMEOUT ${QX_TEST_TIMEOUT})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# Gives QX_TEST_TIMEOUT to every entry of the current folder that has no
# TIMEOUT of its own (see above).
function(qx_test_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${QX_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()
