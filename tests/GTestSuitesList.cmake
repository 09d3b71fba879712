# Writes LIST_FILE: a CTest test for each test suite that PROGRAM lists (see GTestSuites.cmake).
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} "${PROGRAM}" --gtest_list_tests
                WORKING_DIRECTORY "${WORKING_DIRECTORY}" OUTPUT_VARIABLE listed RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed: ${failed}")
endif()
# Skipped: no test passed, and the summary lists skipped tests only, to its end (a failed test's line
# stands there too when one failed, and the suite has failed).
set(skipped [==[\[  PASSED  \] 0 tests\.[^[]*(\[  SKIPPED \][^[]*)*$]==])
# A suite's line starts in the first column ("Suite." or "Values/Suite.  # TypeParam = ..."); its tests
# are indented below it.
string(REPLACE "\n" ";" lines "${listed}")
set(tests "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND tests
      "add_test([==[${PREFIX}${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${PREFIX}${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
      " ENVIRONMENT [==[${ENVIRONMENT}]==] SKIP_REGULAR_EXPRESSION [==[${skipped}]==])\n")
  endif()
endforeach()
file(WRITE "${LIST_FILE}" "${tests}")
