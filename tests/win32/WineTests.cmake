# Runs the Windows test programs under Wine, as part of the main build's tests, through scripts/wine.sh:
# how Wine is set up and started is written there once. Its environments for this build live in
# build/wine/: "console" for the test programs without windows, one "laneN" per lane of the window tests
# (WineGuiTests.cmake). The build makes them, beside the compiling: the first test run after a build then
# waits for no prefix.
set(BALLASTRA_WINE "${PROJECT_SOURCE_DIR}/scripts/wine.sh")
set(BALLASTRA_WINE_ROOT "${CMAKE_BINARY_DIR}/wine")
set(BALLASTRA_WINE_ENVIRONMENTS)
# Where the environments find the program that holds a Wine desktop open.
set(BALLASTRA_WINE_TEST_ENVIRONMENT "BALLASTRA_KEEP_DESKTOP=${BALLASTRA_WIN32_BINARY_DIR}/tests/keep_desktop.exe")

# ballastra_wine_environment(<name> display|null): the environment build/wine/<name>, made by the build when
# missing.
function(ballastra_wine_environment name mode)
  set(stamp "${BALLASTRA_WINE_ROOT}/${name}/made.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${BALLASTRA_WINE}" "${BALLASTRA_WINE_ROOT}/${name}" prefix ${mode}
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    COMMENT "Making the Wine environment ${name}" VERBATIM)
  add_custom_target(ballastra_wine_${name} ALL DEPENDS "${stamp}")
  set(BALLASTRA_WINE_ENVIRONMENTS ${BALLASTRA_WINE_ENVIRONMENTS} ${name} PARENT_SCOPE)
endfunction()

ballastra_wine_environment(console null)

# The console programs share one wineserver and session, started before them and ended after them.
add_test(NAME win32.session.start COMMAND "${BALLASTRA_WINE}" "${BALLASTRA_WINE_ROOT}/console" start)
set_tests_properties(win32.session.start PROPERTIES FIXTURES_SETUP wine_session TIMEOUT 60)

# The GUI tests' lanes and the oracle's parts are the run's longest tests: CTest starts them first, also
# before the estimates of an earlier run exist.
set(BALLASTRA_WINE_LONG_TEST_COST 100)

# ballastra_wine_test(<name> <Windows program> [args...]): runs the program in the console environment as
# the test win32.<name>.
function(ballastra_wine_test name program)
  add_test(NAME win32.${name} COMMAND "${BALLASTRA_WINE}" "${BALLASTRA_WINE_ROOT}/console" run "${program}" ${ARGN})
  set_tests_properties(win32.${name} PROPERTIES FIXTURES_REQUIRED wine_session)
endfunction()

set(win32_tests "${BALLASTRA_WIN32_BINARY_DIR}/tests")
ballastra_wine_test(core_tests "${win32_tests}/ballastra_core_tests.exe")

# The INI tests, in parts that run side by side: the writer tests wait for turns and start processes.
ballastra_wine_test(profile_tests "${win32_tests}/ballastra_profile_tests.exe" --gtest_filter=-WriterTurns.*)
foreach(test TwoProcessesLoseNothing WaitForATurnIsBounded KilledWritersLeaveTheFileWholeAndNothingBehind)
  ballastra_wine_test(profile_tests.WriterTurns.${test} "${win32_tests}/ballastra_profile_tests.exe"
                      --gtest_filter=WriterTurns.${test})
endforeach()

# Our reader against the platform's: its tests spread over processes that run side by side.
set(oracle_processes 4)
math(EXPR last "${oracle_processes} - 1")
foreach(index RANGE ${last})
  ballastra_wine_test(profile_oracle.${index} "${win32_tests}/ballastra_profile_oracle.exe")
  set_property(TEST win32.profile_oracle.${index} APPEND PROPERTY ENVIRONMENT
               "GTEST_TOTAL_SHARDS=${oracle_processes}" "GTEST_SHARD_INDEX=${index}")
  set_property(TEST win32.profile_oracle.${index} PROPERTY COST ${BALLASTRA_WINE_LONG_TEST_COST})
endforeach()

# ballastra_wine_linux_test(<name> PROGRAM <Windows program> SOURCES <source>...): the test win32.<name>, a
# Linux test program that runs the Windows program (BALLASTRA_WINDOWS_PROGRAM) in the console environment
# through scripts/wine.sh (BALLASTRA_WINE, BALLASTRA_WINE_ENVIRONMENT).
function(ballastra_wine_linux_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM" "SOURCES")
  add_executable(win32_${name}_tests ${arg_SOURCES})
  target_compile_definitions(win32_${name}_tests PRIVATE
    "BALLASTRA_WINE=\"${BALLASTRA_WINE}\"" "BALLASTRA_WINE_ENVIRONMENT=\"${BALLASTRA_WINE_ROOT}/console\""
    "BALLASTRA_WINDOWS_PROGRAM=\"${arg_PROGRAM}\"")
  target_link_libraries(win32_${name}_tests PRIVATE ballastra_test_files GTest::gtest_main)
  add_dependencies(win32_${name}_tests ballastra_win32)
  add_test(NAME win32.${name} COMMAND win32_${name}_tests)
  set_tests_properties(win32.${name} PROPERTIES FIXTURES_REQUIRED wine_session)
endfunction()

# Refusals that the platform decides, with the scenes set up by a Linux test that may hand files to another
# user (as root).
ballastra_wine_linux_test(unprivileged PROGRAM "${win32_tests}/ballastra_write_entries.exe"
  SOURCES "${CMAKE_CURRENT_LIST_DIR}/UnprivilegedWineTest.cpp")

# The Linux program's saves and the Windows program's, under Wine, in one folder at the same time: a Linux
# test that runs the Windows program CountedSaves beside its own saves.
ballastra_wine_linux_test(mixed_writers PROGRAM "${win32_tests}/ballastra_counted_saves.exe"
  SOURCES "${CMAKE_CURRENT_LIST_DIR}/MixedWritersTest.cpp" "${CMAKE_CURRENT_LIST_DIR}/CountedSave.h"
          "${CMAKE_CURRENT_LIST_DIR}/CountedSave.cpp")
