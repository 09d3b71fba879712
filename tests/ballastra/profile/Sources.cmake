# The INI tests that hold on any system, built for Linux here and for Windows by tests/win32.
set(BALLASTRA_PROFILE_TEST_SOURCES
  IniReadTest.cpp      # which text is a number, which line holds the entry
  IniWriteTest.cpp     # writes compared as whole files
  IniRefusalTest.cpp   # writes refused before they touch anything
)
list(TRANSFORM BALLASTRA_PROFILE_TEST_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
