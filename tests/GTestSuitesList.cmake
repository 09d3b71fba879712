# Writes LIST_FILE: a CTest test for each test suite that PROGRAM lists, and for each test of the SEPARATE
# suites (see GTestSuites.cmake).
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} "${PROGRAM}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIRECTORY}" OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed: ${failed}")
endif()

set(tests "")
function(add_listed_test name filter)
  string(APPEND tests
    "add_test([==[${PREFIX}${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${PREFIX}${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
    " ENVIRONMENT [==[${ENVIRONMENT}]==] SKIP_REGULAR_EXPRESSION [==[\\[  PASSED  \\] 0 tests\\.]==])\n")
  set(tests "${tests}" PARENT_SCOPE)
endfunction()

# A suite's line starts in the first column ("Suite." or "Values/Suite.  # TypeParam = ..."); its tests
# are indented below it ("  Test" or "  Values/Test  # GetParam() = ...").
string(REPLACE "\n" ";" lines "${listed}")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite IN_LIST SEPARATE)
      add_listed_test("${suite}" "${suite}.*")
    endif()
  elseif(suite IN_LIST SEPARATE AND line MATCHES "^  ([^ ]+)")
    add_listed_test("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
file(WRITE "${LIST_FILE}" "${tests}")
