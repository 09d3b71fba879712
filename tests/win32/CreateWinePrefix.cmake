# Creates the Wine prefix PREFIX once (about 10 s), with a virtual desktop, so that windows that hide
# or close cost no wait for a window manager.
if(EXISTS "${PREFIX}/system.reg")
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
