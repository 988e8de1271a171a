# Writes the debug symbols of the programs, which the package installs
# stripped, into one archive laid out as the debugger looks them up by build
# id: usr/lib/debug/.build-id/xx/yyyy.debug. Unpacked below / it lets gdb
# show the installed programs' sources and variables.
#   cmake -DPROGRAMS="a;b" -DOUTPUT=orvane-3.0-debug-symbols.tar.xz -DWORK=dir
#         -P DebugSymbols.cmake
find_program(OBJCOPY objcopy REQUIRED)
find_program(READELF readelf REQUIRED)
file(REMOVE_RECURSE ${WORK})
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${READELF} --notes ${program} OUTPUT_VARIABLE notes
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${program} has no build id")
  endif()
  set(folder ${WORK}/usr/lib/debug/.build-id/${CMAKE_MATCH_1})
  file(MAKE_DIRECTORY ${folder})
  execute_process(
    COMMAND ${OBJCOPY} --only-keep-debug --compress-debug-sections=zlib ${program}
            ${folder}/${CMAKE_MATCH_2}.debug
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cJf ${OUTPUT} usr WORKING_DIRECTORY ${WORK}
                COMMAND_ERROR_IS_FATAL ANY)
