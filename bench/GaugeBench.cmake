# gaugebench_bench: gaugebench's start-up to the first PNG and the cost of a call into a module
# (GaugeBench.cpp). gaugebench_render_pairs: `gaugebench render` of each module as a whole process
# against its floor, gaugebench_render_floor (the host opening the module and writing the PNG).
# Need the program and the kit's modules built.
if(TARGET gaugebench_core AND TARGET gauge_modules)
  add_executable(gaugebench_bench GaugeBench.cpp)
  target_compile_definitions(gaugebench_bench PRIVATE GAUGEBENCH_KIT="${BALLASTRA_KIT_DIR}")
  target_link_libraries(gaugebench_bench PRIVATE gaugebench_core benchmark::benchmark)
  add_dependencies(gaugebench_bench gaugebench gauge_modules)

  add_executable(gaugebench_render_floor GaugebenchRenderFloor.cpp)
  target_link_libraries(gaugebench_render_floor PRIVATE gaugebench_core)

  add_executable(gaugebench_render_pairs GaugebenchRenderPairs.cpp)
  target_compile_definitions(gaugebench_render_pairs PRIVATE GAUGEBENCH_KIT="${BALLASTRA_KIT_DIR}"
                             GAUGEBENCH_RENDER_FLOOR="$<TARGET_FILE:gaugebench_render_floor>")
  target_link_libraries(gaugebench_render_pairs PRIVATE ballastra_bench_support)
  add_dependencies(gaugebench_render_pairs gaugebench gaugebench_render_floor gauge_modules)
endif()
