# Runs the Windows program's GUI tests under Wine, as part of the main build's tests. The test programs run
# in lanes side by side, each lane a Wine environment of its own (scripts/wine.sh), one program at a time
# per lane: lane 0 on an Xvfb display, the others on Wine's null display driver. A lane's first program
# starts what its lane lacks (in lane 0 the display and the Wine desktop), so that the lanes start at once;
# win32.wine.stop ends it all, and the console environment's session with it.
set(BALLASTRA_WINE_APP_LANES 4)
math(EXPR last_lane "${BALLASTRA_WINE_APP_LANES} - 1")
foreach(lane RANGE ${last_lane})
  if(lane EQUAL 0)
    ballastra_wine_environment(lane${lane} display)
  else()
    ballastra_wine_environment(lane${lane} null)
  endif()
endforeach()

set(stops)
foreach(environment IN LISTS BALLASTRA_WINE_ENVIRONMENTS)
  string(APPEND stops "'${BALLASTRA_WINE}' '${BALLASTRA_WINE_ROOT}/${environment}' stop & ")
endforeach()
add_test(NAME win32.wine.stop COMMAND sh -c "${stops} wait")
# Costed like the lanes, so that it runs as soon as they are done rather than last, when the run waits on it.
set_tests_properties(win32.wine.stop PROPERTIES FIXTURES_CLEANUP "wine_app;wine_session"
                     COST ${BALLASTRA_WINE_LONG_TEST_COST})

# ballastra_wine_gui_test(<name> LANE <lane> FILTER <gtest filter> [PART <i> OF <n>] [SCREENSHOTS <dir>]):
# the test program's tests that the filter selects (the i-th of n parts of them) as win32.app.<name>.
function(ballastra_wine_gui_test name)
  cmake_parse_arguments(PARSE_ARGV 1 gui "" "LANE;FILTER;PART;OF;SCREENSHOTS" "")
  set(shots)
  if(gui_SCREENSHOTS)
    set(shots --shots "${gui_SCREENSHOTS}")
  endif()
  set(environment ${BALLASTRA_WINE_TEST_ENVIRONMENT})
  if(DEFINED gui_PART)
    list(APPEND environment "GTEST_TOTAL_SHARDS=${gui_OF}" "GTEST_SHARD_INDEX=${gui_PART}")
  endif()
  # The program and its wineserver on one processor: every call into the server then wakes it where the
  # caller runs, which under Wine's thousands of server calls per window test saves about a fifth of the
  # CPU time (a wake-up on another processor is dear in a virtual machine).
  cmake_host_system_information(RESULT processors QUERY NUMBER_OF_LOGICAL_CORES)
  math(EXPR cpu "${gui_LANE} % ${processors}")
  add_test(NAME win32.app.${name}
    COMMAND "${BALLASTRA_WINE}" "${BALLASTRA_WINE_ROOT}/lane${gui_LANE}" run --pin ${cpu} ${shots}
            "${BALLASTRA_WIN32_BINARY_DIR}/tests/ballastra_app_tests.exe" "--gtest_filter=${gui_FILTER}")
  set_tests_properties(win32.app.${name} PROPERTIES FIXTURES_REQUIRED wine_app
                       RESOURCE_LOCK wine_lane${gui_LANE} TIMEOUT 120 ENVIRONMENT "${environment}"
                       COST ${BALLASTRA_WINE_LONG_TEST_COST})
endfunction()

# Lane 0 has the X display: screen captures, and a screen large enough for the windows at twice the
# designed scale (the null driver's is 1024 x 768). The other tests share the other lanes, one program
# each, in parts of about the same length.
ballastra_wine_gui_test(DpiAndScreenshots LANE 0 FILTER "Dpi.*:Screenshots.*"
                        SCREENSHOTS "${CMAKE_BINARY_DIR}/screenshots/windows")
math(EXPR parts "${BALLASTRA_WINE_APP_LANES} - 1")
math(EXPR last "${parts} - 1")
foreach(part RANGE ${last})
  math(EXPR lane "${part} + 1")
  ballastra_wine_gui_test(Windows.${part} LANE ${lane} FILTER "-Dpi.*:Screenshots.*" PART ${part} OF ${parts})
endforeach()
