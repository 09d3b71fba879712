# Writes a program's manual page: the template, with the program's own --help output in place of @HELP@ as
# preformatted text, so that the page always lists what the program takes; and the page compressed as
# Debian installs manual pages (gzip -9n: no name or time stamp in the file, the same bytes every build).
#   cmake -DPROGRAM=<program> -DNAME=<its name> -DTEMPLATE=<page.1.in> -DOUTPUT=<page.1>
#         -DBALLASTRA_VERSION=<version> -DBALLASTRA_RELEASE_DATE=<date> -P ManPage.cmake
# writes OUTPUT and OUTPUT.gz.
execute_process(COMMAND "${PROGRAM}" --help RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE error)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help ended with ${status}: ${error}")
endif()
# The usage names the program as it was started; the page names it as a user types it.
string(REPLACE "${PROGRAM}" "${NAME}" help "${help}")
string(STRIP "${help}" help)
# Roff: a backslash is written \e, a hyphen \- (so that options copied from the page work), and a line that
# would start with a control character is guarded by \&.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
set(HELP "${help}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
execute_process(COMMAND gzip -9n -c "${OUTPUT}" OUTPUT_FILE "${OUTPUT}.gz" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${OUTPUT}")
endif()
