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
            -D "CTEST_FILE=${tests_file}"
            -P ${QX_TEST_SUITES_SCRIPT}
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS \"${tests_file}\")\n"
    "  include(\"${tests_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
