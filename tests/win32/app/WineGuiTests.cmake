# Runs the Windows program's GUI tests under Wine, as part of the main build's tests: one Xvfb for the
# run (fixture win32.app.display), one Wine prefix of their own with a virtual desktop (win32.app.prefix),
# and Wine as the unprivileged user nobody when the tests run as root (wine-app.sh).
set(BALLASTRA_WINE_APP_STATE "${CMAKE_BINARY_DIR}/wine-app")
set(wine_app "${CMAKE_CURRENT_LIST_DIR}/wine-app.sh")

add_test(NAME win32.app.display COMMAND "${wine_app}" "${BALLASTRA_WINE_APP_STATE}" display)
add_test(NAME win32.app.prefix COMMAND "${wine_app}" "${BALLASTRA_WINE_APP_STATE}" prefix)
add_test(NAME win32.app.stop COMMAND "${wine_app}" "${BALLASTRA_WINE_APP_STATE}" stop)
set_tests_properties(win32.app.display PROPERTIES FIXTURES_SETUP wine_app_display TIMEOUT 30)
set_tests_properties(win32.app.prefix PROPERTIES FIXTURES_SETUP wine_app_prefix TIMEOUT 300)
set_tests_properties(win32.app.stop PROPERTIES FIXTURES_CLEANUP "wine_app_display;wine_app_prefix")

# ballastra_wine_gui_test(<suite> [SCREENSHOTS <dir>]): the test program's suite <suite> as win32.app.<suite>.
function(ballastra_wine_gui_test suite)
  cmake_parse_arguments(PARSE_ARGV 1 gui "" "SCREENSHOTS" "")
  set(shots)
  if(gui_SCREENSHOTS)
    set(shots --shots "${gui_SCREENSHOTS}")
  endif()
  add_test(NAME win32.app.${suite}
    COMMAND "${wine_app}" "${BALLASTRA_WINE_APP_STATE}" run ${shots}
            "${BALLASTRA_WIN32_BINARY_DIR}/tests/ballastra_app_tests.exe" "--gtest_filter=${suite}.*")
  set_tests_properties(win32.app.${suite} PROPERTIES FIXTURES_REQUIRED "wine_app_display;wine_app_prefix"
                       TIMEOUT 120)
endfunction()

ballastra_wine_gui_test(StartUp)
ballastra_wine_gui_test(MainWindow)
ballastra_wine_gui_test(Saving)
ballastra_wine_gui_test(WeightSettings)
ballastra_wine_gui_test(AboutWindow)
ballastra_wine_gui_test(Controls)
ballastra_wine_gui_test(Dpi)
ballastra_wine_gui_test(Screenshots SCREENSHOTS "${CMAKE_BINARY_DIR}/screenshots/windows")
