# Runs the Windows program's GUI tests under Wine, as part of the main build's tests. The test programs run
# in lanes side by side, each lane with its own Wine prefix and desktop (wine-app.sh), one program at a time
# per lane: lane 0 on an Xvfb display, the others on Wine's null display driver. The build creates the
# prefixes; a lane's first program makes what is missing of its lane (its prefix, in lane 0 the display),
# so that the lanes start at once; a fixture ends it all (win32.app.stop).
set(BALLASTRA_WINE_APP_STATE "${CMAKE_BINARY_DIR}/wine-app")
set(BALLASTRA_WINE_APP_LANES 6)
set(wine_app "${CMAKE_CURRENT_LIST_DIR}/wine-app.sh")

ballastra_wine_prefix_at_build(app.prefix "${BALLASTRA_WINE_APP_STATE}" ""
  "${wine_app}" "${BALLASTRA_WINE_APP_STATE}" prefix ${BALLASTRA_WINE_APP_LANES})
add_custom_target(ballastra_wine_prefixes ALL DEPENDS ${BALLASTRA_WINE_PREFIX_STAMPS})
add_test(NAME win32.app.stop COMMAND "${wine_app}" "${BALLASTRA_WINE_APP_STATE}" stop)
# Costed like the lanes, so that it runs as soon as they are done rather than last, when the run waits on it.
set_tests_properties(win32.app.stop PROPERTIES FIXTURES_CLEANUP wine_app COST ${BALLASTRA_WINE_LONG_TEST_COST})

# ballastra_wine_gui_test(<name> LANE <lane> FILTER <gtest filter> [PART <i> OF <n>] [SCREENSHOTS <dir>]):
# the test program's tests that the filter selects (the i-th of n parts of them) as win32.app.<name>.
function(ballastra_wine_gui_test name)
  cmake_parse_arguments(PARSE_ARGV 1 gui "" "LANE;FILTER;PART;OF;SCREENSHOTS" "")
  set(shots)
  if(gui_SCREENSHOTS)
    set(shots --shots "${gui_SCREENSHOTS}")
  endif()
  set(environment "WINEDLLOVERRIDES=${BALLASTRA_WINE_DLL_OVERRIDES}")
  if(DEFINED gui_PART)
    list(APPEND environment "GTEST_TOTAL_SHARDS=${gui_OF}" "GTEST_SHARD_INDEX=${gui_PART}")
  endif()
  add_test(NAME win32.app.${name}
    COMMAND "${wine_app}" "${BALLASTRA_WINE_APP_STATE}" run ${gui_LANE} ${shots}
            "${BALLASTRA_WIN32_BINARY_DIR}/tests/ballastra_app_tests.exe" "--gtest_filter=${gui_FILTER}")
  set_tests_properties(win32.app.${name} PROPERTIES FIXTURES_REQUIRED wine_app
                       RESOURCE_LOCK wine_app_lane${gui_LANE} TIMEOUT 120 ENVIRONMENT "${environment}"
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
