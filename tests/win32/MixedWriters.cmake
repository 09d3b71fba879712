# The Linux program's saves and the Windows program's, under Wine, in one folder at the same time: a Linux
# test that runs the Windows program CountedSaves beside its own saves.
add_executable(win32_mixed_writers_tests "${CMAKE_CURRENT_LIST_DIR}/MixedWritersTest.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/CountedSave.h" "${CMAKE_CURRENT_LIST_DIR}/CountedSave.cpp")
target_compile_definitions(win32_mixed_writers_tests PRIVATE
  "BALLASTRA_WINE=\"${BALLASTRA_WINE}\"" "BALLASTRA_WINE_ENVIRONMENT=\"${BALLASTRA_WINE_ROOT}/console\""
  "BALLASTRA_COUNTED_SAVES=\"${win32_tests}/ballastra_counted_saves.exe\"")
target_link_libraries(win32_mixed_writers_tests PRIVATE ballastra_test_files GTest::gtest_main)
add_dependencies(win32_mixed_writers_tests ballastra_win32)
add_test(NAME win32.mixed_writers COMMAND win32_mixed_writers_tests)
set_tests_properties(win32.mixed_writers PROPERTIES FIXTURES_REQUIRED wine_session)
