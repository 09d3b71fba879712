# Lays out what the Windows user's zip holds, from the kit the build made, with Windows line ends in every
# text file:
#   Ballastra.exe, BallastraHelp.html, README.txt, LICENSE.txt, Gauges\ (the four modules and README.txt)
#   cmake -DKIT=<kit folder> -DSOURCE=<source folder> -DBALLASTRA_VERSION=<version> -DSTAGE=<folder>
#         -P WindowsKit.cmake
# STAGE is emptied first.

# Copies a text file with CRLF line ends, whatever its own are.
function(copy_text from to)
  file(READ "${from}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${to}" "${text}")
endfunction()

file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}/Gauges")
file(COPY "${KIT}/Ballastra.exe" DESTINATION "${STAGE}")
file(COPY "${KIT}/Gauges/tempdial.dll" "${KIT}/Gauges/levbank.gau" "${KIT}/Gauges/flipbar.gau"
          "${KIT}/Gauges/hydpress.gau" DESTINATION "${STAGE}/Gauges")
copy_text("${KIT}/Gauges/README.txt" "${STAGE}/Gauges/README.txt")
copy_text("${SOURCE}/examples/Karvell/BallastraHelp.html" "${STAGE}/BallastraHelp.html")
copy_text("${SOURCE}/LICENSE.txt" "${STAGE}/LICENSE.txt")
configure_file("${SOURCE}/packaging/windows/README.txt.in" "${STAGE}/README.txt" @ONLY NEWLINE_STYLE CRLF)
