# Run after a test program is linked (cmake -P): asks the program for its test
# cases and writes ${CTEST_FILE}, which adds one CTest entry per test suite,
# named ${TEST_TARGET}:${suite}, running the suite's cases in one process.
#   TEST_TARGET, TEST_EXECUTABLE, TEST_WORKING_DIR, CTEST_FILE,
#   TEST_DISCOVERY_TIMEOUT, TEST_TIMEOUT, TEST_SKIP_CODE, TEST_ENVIRONMENT (one NAME=VALUE)
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT ${TEST_DISCOVERY_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# The listing has a suite per unindented line ("Suite." or, for a typed or
# parametrised suite, "Prefix/Suite/0.  # TypeParam = ..."), then its cases
# indented. Only the suite lines matter here; a suite's name has no brackets
# or semicolons, but the comments after a name may, and CMake's lists take
# them as syntax.
string(REPLACE "[" "<" listing "${listing}")
string(REPLACE "]" ">" listing "${listing}")
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(cases 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^  ")
    math(EXPR cases "${cases} + 1")
  elseif(line MATCHES "^([^ #]+)\\.( |$)")
    list(APPEND suites "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES suites)

list(LENGTH suites count)
set(script "# ${cases} cases of ${TEST_TARGET} in ${count} suites\n")
foreach(suite IN LISTS suites)
  set(name "${TEST_TARGET}:${suite}")
  string(APPEND script
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
    " TIMEOUT ${TEST_TIMEOUT} SKIP_RETURN_CODE ${TEST_SKIP_CODE}"
    " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==])\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
