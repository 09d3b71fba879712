# How every build of the project compiles, set once: the main build and the builds it starts (the Windows
# programs, the gauge modules, the fuzz target) include this file. C++20 without compiler extensions, and
# the warnings that the builds keep free of.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra>")
