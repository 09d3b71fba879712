# ballastra_gtest_suites(<target> [PREFIX <prefix>] [ENVIRONMENT <var=value>...]): one CTest test per test
# suite of a GoogleTest program, named <prefix><suite>, found by listing the program's tests after each
# build. A process per suite rather than per test: most tests are short, and on a loaded machine a
# process's start-up costs several times what they do. A suite whose tests all skip (the real aircraft
# files are not beside every checkout) shows as skipped.
set(BALLASTRA_GTEST_SUITES_LIST "${CMAKE_CURRENT_LIST_DIR}/GTestSuitesList.cmake")
function(ballastra_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 suites "" "PREFIX" "ENVIRONMENT")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  # Read by CTest; the list is there once the program is built.
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(WRITE "${include_file}" "if(EXISTS [==[${list_file}]==])\n  include([==[${list_file}]==])\nendif()\n")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${target}>" "-DLIST_FILE=${list_file}"
            "-DPREFIX=${suites_PREFIX}" "-DENVIRONMENT=${suites_ENVIRONMENT}"
            "-DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}" -P "${BALLASTRA_GTEST_SUITES_LIST}"
    BYPRODUCTS "${list_file}" VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
