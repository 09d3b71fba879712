# Creates the Wine prefix PREFIX, with HOME as its home folder, for the user "nobody" (uid 65534): the tests
# that run Windows programs unprivileged use it, since Wine run as root writes any file. The environment
# names the same prefix and home. Run as another user than root, there is nothing to do.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT uid STREQUAL "0")
  return()
endif()
file(MAKE_DIRECTORY "${PREFIX}" "${HOME}")
execute_process(COMMAND chown 65534:65534 "${PREFIX}" "${HOME}" RESULT_VARIABLE failed)
if(NOT failed)
  execute_process(
    COMMAND setpriv --reuid=65534 --regid=65534 --clear-groups "${CMAKE_COMMAND}" "-DWINE64=${WINE64}" "-DWINESERVER=${WINESERVER}" "-DPREFIX=${PREFIX}"
            -P "${CMAKE_CURRENT_LIST_DIR}/CreateWinePrefix.cmake"
    RESULT_VARIABLE failed)
endif()
if(failed)
  message(FATAL_ERROR "no Wine prefix for nobody in ${PREFIX}")
endif()
