# Runs the Windows test programs under Wine, as part of the main build's tests. One Wine prefix per build
# folder, created by the build (ballastra_wine_prefix), and by the fixture test win32.prefix when it is gone;
# every run is quiet (WINEDEBUG=-all).
find_program(BALLASTRA_WINE64 wine64 HINTS /usr/lib/wine REQUIRED)
find_program(BALLASTRA_WINESERVER wineserver HINTS /usr/lib/wine REQUIRED)
set(BALLASTRA_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
# No Mono or Gecko: nothing to download, nothing our programs use. Nor menu entries, nor Wine's services
# (device drivers, plug and play, RPC), which none of our programs uses either: starting them was most of
# the work at every start of a wineserver (1.2 CPU seconds, now 0.3).
set(BALLASTRA_WINE_DLL_OVERRIDES "mscoree,mshtml,winemenubuilder.exe,services.exe=")
set(BALLASTRA_WINE_ENVIRONMENT "WINEPREFIX=${BALLASTRA_WINE_PREFIX}" "WINEDEBUG=-all"
  "WINEDLLOVERRIDES=${BALLASTRA_WINE_DLL_OVERRIDES}")

# ballastra_wine_prefix_at_build(<name> <folder> <environment> <command...>): the build runs the command
# that creates the prefixes in a folder (nothing when they are there), beside the compiling, when the folder
# has no stamp of it: the first test run after a build then waits for no prefix (about 10 s each).
set(BALLASTRA_WINE_PREFIX_STAMPS)
function(ballastra_wine_prefix_at_build name folder environment)
  set(stamp "${folder}/created.stamp")
  add_custom_command(OUTPUT "${stamp}" COMMAND ${CMAKE_COMMAND} -E env ${environment} ${ARGN}
                     COMMAND ${CMAKE_COMMAND} -E touch "${stamp}" COMMENT "Creating the Wine prefix ${name}" VERBATIM)
  set(BALLASTRA_WINE_PREFIX_STAMPS ${BALLASTRA_WINE_PREFIX_STAMPS} "${stamp}" PARENT_SCOPE)
endfunction()

# ballastra_wine_prefix(<name> <folder> <environment> <command...>): the same, and the fixture test
# win32.<name> runs the command too, for a prefix gone since the build.
function(ballastra_wine_prefix name folder environment)
  add_test(NAME win32.${name} COMMAND ${ARGN})
  ballastra_wine_prefix_at_build(${name} "${folder}" "${environment}" ${ARGN})
  set(BALLASTRA_WINE_PREFIX_STAMPS ${BALLASTRA_WINE_PREFIX_STAMPS} PARENT_SCOPE)
endfunction()

ballastra_wine_prefix(prefix "${BALLASTRA_WINE_PREFIX}" "${BALLASTRA_WINE_ENVIRONMENT}"
  ${CMAKE_COMMAND} "-DWINE64=${BALLASTRA_WINE64}" "-DWINESERVER=${BALLASTRA_WINESERVER}"
  "-DPREFIX=${BALLASTRA_WINE_PREFIX}" -P "${CMAKE_CURRENT_LIST_DIR}/CreateWinePrefix.cmake")
set_tests_properties(win32.prefix PROPERTIES FIXTURES_SETUP wine_prefix
                     ENVIRONMENT "${BALLASTRA_WINE_ENVIRONMENT}" TIMEOUT 300)

# One wineserver and session for the tests in the prefix, started before them and ended after them.
foreach(action start stop)
  add_test(NAME win32.session.${action}
    COMMAND ${CMAKE_COMMAND} -DACTION=${action} "-DWINE64=${BALLASTRA_WINE64}" "-DWINESERVER=${BALLASTRA_WINESERVER}"
            -DPERSIST=30 -P "${CMAKE_CURRENT_LIST_DIR}/WineSession.cmake")
  set_tests_properties(win32.session.${action} PROPERTIES ENVIRONMENT "${BALLASTRA_WINE_ENVIRONMENT}" TIMEOUT 60)
endforeach()
set_tests_properties(win32.session.start PROPERTIES FIXTURES_SETUP wine_session FIXTURES_REQUIRED wine_prefix)
set_tests_properties(win32.session.stop PROPERTIES FIXTURES_CLEANUP wine_session)

# The GUI tests' lanes and the oracle's parts are the run's longest tests: CTest starts them first, also
# before the estimates of an earlier run exist.
set(BALLASTRA_WINE_LONG_TEST_COST 100)

# ballastra_wine_test(<name> <Windows program> [args...]): runs the program under Wine as the test win32.<name>.
function(ballastra_wine_test name program)
  add_test(NAME win32.${name} COMMAND "${BALLASTRA_WINE64}" "${program}" ${ARGN})
  set_tests_properties(win32.${name} PROPERTIES FIXTURES_REQUIRED "wine_prefix;wine_session"
                       ENVIRONMENT "${BALLASTRA_WINE_ENVIRONMENT}")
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

# Refusals that the platform decides, under Wine run as the user "nobody" (when the tests run as root), with
# a Wine prefix of that user's own.
set(BALLASTRA_NOBODY_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix-nobody")
set(BALLASTRA_NOBODY_HOME "${CMAKE_BINARY_DIR}/wine-home-nobody")
set(BALLASTRA_NOBODY_WINE_ENVIRONMENT ${BALLASTRA_WINE_ENVIRONMENT}
  "WINEPREFIX=${BALLASTRA_NOBODY_WINE_PREFIX}" "HOME=${BALLASTRA_NOBODY_HOME}")
ballastra_wine_prefix(prefix_nobody "${BALLASTRA_NOBODY_WINE_PREFIX}" "${BALLASTRA_NOBODY_WINE_ENVIRONMENT}"
  ${CMAKE_COMMAND} "-DWINE64=${BALLASTRA_WINE64}" "-DWINESERVER=${BALLASTRA_WINESERVER}"
  "-DPREFIX=${BALLASTRA_NOBODY_WINE_PREFIX}" "-DHOME=${BALLASTRA_NOBODY_HOME}"
  -P "${CMAKE_CURRENT_LIST_DIR}/CreateNobodyWinePrefix.cmake")
set_tests_properties(win32.prefix_nobody PROPERTIES FIXTURES_SETUP wine_prefix_nobody
                     ENVIRONMENT "${BALLASTRA_NOBODY_WINE_ENVIRONMENT}" TIMEOUT 300)

add_executable(win32_unprivileged_tests "${CMAKE_CURRENT_LIST_DIR}/UnprivilegedWineTest.cpp")
target_compile_options(win32_unprivileged_tests PRIVATE -Wall -Wextra)
target_compile_definitions(win32_unprivileged_tests PRIVATE "BALLASTRA_WINE64=\"${BALLASTRA_WINE64}\""
  "BALLASTRA_WRITE_ENTRIES=\"${win32_tests}/ballastra_write_entries.exe\"")
target_link_libraries(win32_unprivileged_tests PRIVATE ballastra_test_files GTest::gtest_main)
add_dependencies(win32_unprivileged_tests ballastra_win32)
add_test(NAME win32.unprivileged COMMAND win32_unprivileged_tests)
set_tests_properties(win32.unprivileged PROPERTIES FIXTURES_REQUIRED wine_prefix_nobody
                     ENVIRONMENT "${BALLASTRA_NOBODY_WINE_ENVIRONMENT}")

# The Linux and the Windows program saving in one folder at once.
include("${CMAKE_CURRENT_LIST_DIR}/MixedWriters.cmake")
