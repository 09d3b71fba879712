# Draws the README's pictures of the kit's gauges with gaugebench, from the real modules.
# cmake -DGAUGEBENCH=<gaugebench> -DGAUGES=<folder of the modules> -DOUTPUT=<folder> -P pictures.cmake
#
# Each picture: <file name>|<module>|<scale>|<settings>, the settings as gaugebench render takes them.
set(pictures
  "tempdial-16C.png|tempdial.dll|2|--set 350=0.0625 --set 335=1"
  "tempdial-minus40F.png|tempdial.dll|2|--set 350=-0.15625 --set 335=0"
  "tempdial-999C.png|tempdial.dll|2|--set 350=5 --set 335=1"
  "levbank-closed.png|levbank.gau|1|"
  "levbank-takeoff.png|levbank.gau|1|--set 128=16384 --set 163=16384 --set 198=16384 --set 233=16384 --set 129=16384 --set 164=16384 --set 199=16384 --set 234=16384 --set 130=16384 --set 165=16384 --set 200=16384 --set 235=16384"
  "levbank-throttle1-dragged.png|levbank.gau|1|--drag 446,60"
  "levbank-mixed.png|levbank.gau|1|--set 128=4096 --set 163=8192 --set 198=12288 --set 233=16384 --set 129=16384 --set 164=12288 --set 199=16384 --set 234=12288 --set 130=8192 --set 165=10240 --set 200=12288 --set 235=14336"
  "flipbar-off.png|flipbar.gau|3|--set 307=0"
  "flipbar-on.png|flipbar.gau|3|--set 307=1"
  "flipbar-fuel-clicked.png|flipbar.gau|3|--click 60,12"
  "hydpress-0.png|hydpress.gau|1|--set 150=0"
  "hydpress-10240.png|hydpress.gau|1|--set 150=10240"
  "hydpress-18432.png|hydpress.gau|1|--set 150=18432"
)

file(MAKE_DIRECTORY "${OUTPUT}")
foreach(picture IN LISTS pictures)
  string(REPLACE "|" ";" fields "${picture}")
  list(POP_FRONT fields name module scale settings)
  separate_arguments(settings UNIX_COMMAND "${settings}")
  execute_process(
    COMMAND "${GAUGEBENCH}" render "${GAUGES}/${module}" ${settings} --scale ${scale} --png "${OUTPUT}/${name}"
    RESULT_VARIABLE result OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gaugebench could not draw ${name}")
  endif()
endforeach()
message(STATUS "Pictures in ${OUTPUT}")
