# ACTION=start: starts the prefix's wineserver for the test run, and its session with a program that
# writes nothing anywhere. The session's own processes keep the standard handles of the program that
# starts it until the session ends; started by a test, that test would, for CTest, last until the last
# Wine test of the run ended, holding one of the run's parallel places. The server ends PERSIST seconds
# after its last program, should the run end without ACTION=stop.
# ACTION=stop: ends the server and waits until it has.
set(quiet INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
if(ACTION STREQUAL "start")
  # A server still running (from a run cut short) refuses to start a second one, and serves as well.
  execute_process(COMMAND "${WINESERVER}" -p${PERSIST} ${quiet})
  execute_process(COMMAND "${WINE64}" cmd /c exit ${quiet} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "no Wine session in $ENV{WINEPREFIX}: ${failed}")
  endif()
elseif(ACTION STREQUAL "stop")
  execute_process(COMMAND "${WINESERVER}" -k ${quiet})
  execute_process(COMMAND "${WINESERVER}" -w ${quiet})
else()
  message(FATAL_ERROR "ACTION must be start or stop")
endif()
