# The core's test sources, built for Linux here and for Windows by tests/win32.
set(BALLASTRA_CORE_TEST_SOURCES
  FakeControls.h FakeControls.cpp
  RulesTest.cpp
  RoutinesTest.cpp
  AircraftFileTest.cpp
)
list(TRANSFORM BALLASTRA_CORE_TEST_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
