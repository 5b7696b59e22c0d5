# Writes CTEST_FILE: one ctest entry per GoogleTest suite of TEST_EXECUTABLE
# (see TestSuites.cmake).  Run after each link of the test binary.
if(NOT EXISTS "${TEST_EXECUTABLE}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} does not exist")
endif()
include("${TEST_PROPERTIES_FILE}")
# The listing runs in the environment the entries get, and under
# AddressSanitizer without the leak check (the cases have not run).
set(next_is_environment FALSE)
foreach(p IN LISTS suite_properties)
  if(next_is_environment)
    if(p MATCHES "^([^=]+)=(.*)$")
      set("ENV{${CMAKE_MATCH_1}}" "${CMAKE_MATCH_2}")
    endif()
  endif()
  set(next_is_environment FALSE)
  if(p STREQUAL "ENVIRONMENT")
    set(next_is_environment TRUE)
  endif()
endforeach()
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT 120
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${output}${errors}")
endif()

# Measured costs: "<entry> <seconds>" a line, or ctest's own cost lines
# ("<entry> <runs> <seconds>", Testing/Temporary/CTestCostData.txt).
if(EXISTS "${TEST_COSTS}")
  file(STRINGS "${TEST_COSTS}" cost_lines REGEX "^[^#]")
  foreach(line IN LISTS cost_lines)
    if(line MATCHES "^\\*([^ ]+) +([0-9.]+)$")
      # "*<end> <seconds>": every entry whose name ends so
      list(APPEND cost_endings "${CMAKE_MATCH_1}")
      set("cost_ending_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^([^ ]+) +([0-9]+ +)?([0-9.]+)$")
      set("cost_of_${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}")
    endif()
  endforeach()
endif()

# The listing: a suite name ending in '.' at the start of a line, then its
# cases indented by two spaces ("  # ..." comments give parameters).
string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("cases_of_${suite}" 0)
  elseif(suite AND line MATCHES "^  [^ ]")
    math(EXPR "cases_of_${suite}" "${cases_of_${suite}} + 1")
  endif()
endforeach()

set(script "")
set(total 0)
foreach(suite IN LISTS suites)
  set(name "${TEST_PREFIX}${suite}")
  set(n ${cases_of_${suite}})
  math(EXPR total "${total} + ${n}")
  set(cost "")
  foreach(ending IN LISTS cost_endings)
    string(LENGTH "${name}" name_length)
    string(LENGTH "${ending}" ending_length)
    if(name_length GREATER_EQUAL ending_length)
      math(EXPR from "${name_length} - ${ending_length}")
      string(SUBSTRING "${name}" ${from} -1 tail)
      if(tail STREQUAL ending)
        set(cost "${cost_ending_${ending}}")
      endif()
    endif()
  endforeach()
  if(DEFINED "cost_of_${name}")
    set(cost "${cost_of_${name}}")
  elseif(cost STREQUAL "")
    math(EXPR whole "${n} / 10")
    math(EXPR tenths "${n} % 10")
    set(cost "${whole}.${tenths}")
  endif()
  string(APPEND script
    "# ${n} cases\n"
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
    " COST ${cost}")
  # The default timeout first: a TIMEOUT among the given properties wins.
  if(NOT TEST_TIMEOUT STREQUAL "")
    string(APPEND script " TIMEOUT ${TEST_TIMEOUT}")
  endif()
  foreach(p IN LISTS suite_properties)
    string(APPEND script " [==[${p}]==]")
  endforeach()
  string(APPEND script ")\n")
endforeach()
file(WRITE "${CTEST_FILE}" "# ${total} cases of ${TEST_EXECUTABLE}\n${script}")
