# Creates the Wine prefix PREFIX once (about 10 s), with a virtual desktop, so that windows that hide
# or close cost no wait for a window manager. With KEEP_SERVER, then starts the prefix's wineserver to
# stay up (until `wineserver -k`): the programs of a test run then share one server and one start of
# Wine's own services, instead of a server start each time none is running.
function(keep_server)
  if(KEEP_SERVER)
    # A server that is already up stays as it is. The first program of a server starts Wine's services,
    # which live as long as the server and hold that program's output open: here it is one with none, so
    # that no test's output stays open after the test.
    foreach(command "${WINESERVER};-p" "${WINE64};cmd;/c;exit")
      execute_process(COMMAND ${command} INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
    endforeach()
  endif()
endfunction()

if(EXISTS "${PREFIX}/system.reg")
  keep_server()
  return()
endif()
execute_process(COMMAND "${WINE64}" wineboot -i RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wineboot failed in ${PREFIX}")
endif()
file(WRITE "${PREFIX}/desktop.reg"
  "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n\"Desktop\"=\"Default\"\n\n"
  "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n\"Default\"=\"1280x1024\"\n")
execute_process(COMMAND "${WINE64}" regedit /S "${PREFIX}/desktop.reg" RESULT_VARIABLE failed)
execute_process(COMMAND "${WINESERVER}" -w)
if(failed OR NOT EXISTS "${PREFIX}/system.reg")
  message(FATAL_ERROR "the Wine prefix ${PREFIX} is incomplete")
endif()
keep_server()
