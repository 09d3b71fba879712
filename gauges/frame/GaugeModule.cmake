# gauge_module(<name> FILE <file name> SOURCES <source>... [BITMAPS] VERSION <a.b.c.d>
#              [COMPANY_NAME <text>] [FILE_DESCRIPTION <text>] [FILE_VERSION <text>]
#              [PRODUCT_NAME <text>] [PRODUCT_VERSION <text>]
#              [LIBRARIES <library>...] [SHARED_START_STOP])
#
# One gauge module: the module's sources with the frame compiled in (GAUGE_MODULE=<name>), linked
# with no C or C++ run-time start-up and exporting only Linkage and ImportTable, written to
# GAUGE_OUTPUT_DIR/<file name>. BITMAPS: the module carries the bitmaps the art program drew for it, as
# its resource script ${GAUGE_BITMAP_DIR}/<name>/bitmaps.rc names them. VERSION fills the
# version block's fixed part; each string given becomes one entry of its string table.
# LIBRARIES names import libraries (msvcrt for the formatted print); SHARED_START_STOP points
# Startup and Shutdown at one routine.

set(GAUGE_FRAME_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(GAUGE_IMAGE_BASE 0x10000000)

# ld's own script ends the import directory with a null entry even when nothing is imported, which
# gives a module without imports an empty import directory. Such modules link with that same
# script minus the null entry.
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -shared -nostdlib -Wl,--verbose -o /dev/null
                OUTPUT_VARIABLE ld_verbose RESULT_VARIABLE ld_result)
set(ld_rule "==================================================")
string(REGEX MATCH "${ld_rule}\n(.*)\n${ld_rule}" ld_script "${ld_verbose}")
set(ld_script "${CMAKE_MATCH_1}")
string(REPLACE "LONG (0); LONG (0); LONG (0); LONG (0); LONG (0);" "" no_imports_script "${ld_script}")
if(NOT ld_result EQUAL 0 OR no_imports_script STREQUAL ld_script)
  message(FATAL_ERROR "Cannot derive a linker script without import terminator from ${CMAKE_CXX_COMPILER}")
endif()
set(GAUGE_NO_IMPORTS_SCRIPT "${CMAKE_BINARY_DIR}/no-imports.ld")
file(WRITE "${GAUGE_NO_IMPORTS_SCRIPT}" "${no_imports_script}\n")

function(gauge_module name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SHARED_START_STOP;BITMAPS"
    "FILE;VERSION;COMPANY_NAME;FILE_DESCRIPTION;FILE_VERSION;PRODUCT_NAME;PRODUCT_VERSION"
    "SOURCES;LIBRARIES")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_FILE OR NOT arg_SOURCES OR NOT arg_VERSION)
    message(FATAL_ERROR "gauge_module(${name}): needs FILE, SOURCES and VERSION; unknown: ${arg_UNPARSED_ARGUMENTS}")
  endif()

  set(GAUGE_FILE "${arg_FILE}")
  string(REPLACE "." "," GAUGE_VERSION_COMMAS "${arg_VERSION}")

  set(bitmaps "")
  set(GAUGE_BITMAP_LINES "")
  if(arg_BITMAPS)
    set(bitmaps "${GAUGE_BITMAP_DIR}/${name}/bitmaps.rc")
    set(GAUGE_BITMAP_LINES "#include \"${bitmaps}\"\n")
  endif()

  set(GAUGE_VERSION_STRINGS "")
  foreach(entry CompanyName:COMPANY_NAME FileDescription:FILE_DESCRIPTION FileVersion:FILE_VERSION
                ProductName:PRODUCT_NAME ProductVersion:PRODUCT_VERSION)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 key)
    list(GET entry 1 option)
    if(DEFINED arg_${option})
      string(APPEND GAUGE_VERSION_STRINGS "      VALUE \"${key}\", \"${arg_${option}}\"\n")
    endif()
  endforeach()

  configure_file("${GAUGE_FRAME_DIR}/module.def.in" "${name}.def" @ONLY)
  configure_file("${GAUGE_FRAME_DIR}/module.rc.in" "${name}.rc" @ONLY)
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${name}.rc")
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${bitmaps}")

  add_library(${name} MODULE ${arg_SOURCES} "${GAUGE_FRAME_DIR}/Frame.cpp"
              "${CMAKE_CURRENT_BINARY_DIR}/${name}.def" "${rc}")
  string(REGEX REPLACE "\\.[^.]*$" "" output_name "${arg_FILE}")
  string(REGEX MATCH "\\.[^.]*$" suffix "${arg_FILE}")
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME "${output_name}" SUFFIX "${suffix}"
    LIBRARY_OUTPUT_DIRECTORY "${GAUGE_OUTPUT_DIR}")

  target_include_directories(${name} PRIVATE "${GAUGE_FRAME_DIR}/../..")
  target_compile_definitions(${name} PRIVATE GAUGE_MODULE=${name}
                             $<$<BOOL:${arg_SHARED_START_STOP}>:GAUGE_SHARED_START_STOP=1>)
  # No exceptions, RTTI, unwind tables or guarded statics: nothing of the run-time is linked in.
  # Records name only their non-zero fields; the rest are zero by design.
  target_compile_options(${name} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-field-initializers -fno-exceptions -fno-rtti
                              -fno-asynchronous-unwind-tables -fno-unwind-tables -fno-threadsafe-statics>)
  # The entry symbol carries the stdcall decoration; a wrong name links silently with entry 0.
  target_link_options(${name} PRIVATE -nostartfiles -nostdlib -s
    -Wl,--entry,_DllEntry@12 -Wl,--image-base,${GAUGE_IMAGE_BASE} -Wl,--no-insert-timestamp)
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  if(NOT arg_LIBRARIES)
    target_link_options(${name} PRIVATE "-Wl,-T,${GAUGE_NO_IMPORTS_SCRIPT}")
    set_target_properties(${name} PROPERTIES LINK_DEPENDS "${GAUGE_NO_IMPORTS_SCRIPT}")
  endif()
endfunction()
