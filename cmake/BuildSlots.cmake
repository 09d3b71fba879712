# One pool of build steps for the main build and the builds it starts (the Windows programs, the gauge
# modules, the project included from another, the fuzz target), each of which runs a Ninja of its own: every
# compile and link step runs through scripts/build-slot.sh, which waits for one of the slots, one per
# processor, so that together they run as many steps at once as there are processors rather than that
# many each. BALLASTRA_SUBBUILD_CACHE_ARGS hands the same launcher to the builds it starts.
cmake_host_system_information(RESULT processors QUERY NUMBER_OF_LOGICAL_CORES)
set(slots "${CMAKE_BINARY_DIR}/build-slots")
file(MAKE_DIRECTORY "${slots}")
foreach(slot RANGE 1 ${processors})
  math(EXPR name "${slot} - 1")
  file(TOUCH "${slots}/${name}")
endforeach()
# One path, so that it passes through the builds' caches as it is.
set(launcher "${CMAKE_BINARY_DIR}/build-slot")
file(CONFIGURE OUTPUT "${launcher}" CONTENT "#!/bin/sh\nexec '${PROJECT_SOURCE_DIR}/scripts/build-slot.sh' '${slots}' \"$@\"\n")
file(CHMOD "${launcher}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(BALLASTRA_SUBBUILD_CACHE_ARGS)
foreach(lang C CXX)
  foreach(step COMPILER LINKER)
    set(CMAKE_${lang}_${step}_LAUNCHER "${launcher}")
    list(APPEND BALLASTRA_SUBBUILD_CACHE_ARGS "-DCMAKE_${lang}_${step}_LAUNCHER:FILEPATH=${launcher}")
  endforeach()
endforeach()
