# ballastra_gtest_from_source(<name> [WITH_MAIN]): GoogleTest built from Debian's sources as the static
# library <name>, for the test programs that Debian's own library cannot serve (the 32-bit gauge tests, the
# Windows tests). Its sources one by one rather than through gtest-all.cc, which includes them all: they
# compile side by side, lightly optimised (the tests' speed does not hang on them). As one unit it was the
# longest step of the Windows build, on which everything else waited.
set(BALLASTRA_GTEST_SOURCE_DIR "/usr/src/googletest/googletest" CACHE PATH "GoogleTest sources")
function(ballastra_gtest_from_source name)
  cmake_parse_arguments(PARSE_ARGV 1 gtest "WITH_MAIN" "" "")
  set(dir "${BALLASTRA_GTEST_SOURCE_DIR}")
  file(STRINGS "${dir}/src/gtest-all.cc" units REGEX "^#include \"src/")
  list(TRANSFORM units REPLACE "^#include \"(.+)\"$" "${dir}/\\1")
  if(gtest_WITH_MAIN)
    list(APPEND units "${dir}/src/gtest_main.cc")
  endif()
  add_library(${name} STATIC ${units})
  target_include_directories(${name} SYSTEM PUBLIC "${dir}/include" PRIVATE "${dir}")
  target_compile_options(${name} PRIVATE -O1)
endfunction()
