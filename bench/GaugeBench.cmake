# gaugebench_bench: gaugebench's start-up to the first PNG and the cost of a call into a module
# (GaugeBench.cpp). Needs the program and the kit's modules built.
if(TARGET gaugebench_lib AND TARGET gauge_modules)
  add_executable(gaugebench_bench GaugeBench.cpp)
  target_compile_options(gaugebench_bench PRIVATE -Wall -Wextra)
  target_compile_definitions(gaugebench_bench PRIVATE GAUGEBENCH_KIT="${BALLASTRA_KIT_DIR}")
  target_link_libraries(gaugebench_bench PRIVATE gaugebench_lib benchmark::benchmark)
  add_dependencies(gaugebench_bench gaugebench gauge_modules)
endif()
