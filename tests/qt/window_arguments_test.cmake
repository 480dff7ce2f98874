# The window program answers help, version and a wrong argument on the terminal before it starts
# the window system: the same status and the same words with a display and without one. The
# window system's own options pass through to it.
# Without a display and without arguments the program says so in one line and exits 1 (not the
# window system's own messages and an abort).
# Usage: cmake -DEXE=path/to/ombrix -P window_arguments_test.cmake
# Each case: the arguments (joined by "+"), the exit status, what the answer matches.
set(cases
  "--help|0|^usage: ombrix"
  "-h|0|^usage: ombrix"
  "--version|0|^ombrix [0-9]"
  "--bogus|2|unknown option --bogus"
  "stray|2|unexpected argument stray"
  "--data|2|missing value after --data"
  "--help=1|2|--help takes no value"
  "-style+fusion+--version|0|^ombrix [0-9]"
  "--platform=offscreen+--bogus|2|unknown option --bogus"
  "-style|2|missing value after -style")
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields -2 want_rc)
  list(GET fields -1 want_text)
  list(GET fields 0 words)
  # The arguments of a case are joined by "+".
  string(REPLACE "+" ";" args "${words}")
  set(seen "")
  # Without a display (no X server and no platform named) and with one Qt can always open.
  foreach(display none offscreen)
    set(platform "")
    if(display STREQUAL offscreen)
      set(platform QT_QPA_PLATFORM=offscreen)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
                            ${platform} ${EXE} ${args}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    if(NOT rc STREQUAL want_rc OR NOT "${out}${err}" MATCHES "${want_text}")
      message(FATAL_ERROR "ombrix ${args} with ${display} gave ${rc}, not ${want_rc}: ${out}${err}")
    endif()
    list(APPEND seen "${rc}:${out}:${err}")
  endforeach()
  list(GET seen 0 without)
  list(GET seen 1 with)
  if(NOT without STREQUAL with)
    message(FATAL_ERROR "ombrix ${args} answered differently with a display:\n${without}\n${with}")
  endif()
endforeach()

# No display: one line of our own on standard error, nothing on standard output, exit 1. An
# unreachable display is told the same way.
foreach(display "" ":1999")
  if(display STREQUAL "")
    set(env --unset=DISPLAY)
  else()
    set(env DISPLAY=${display})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM ${env} ${EXE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  if(NOT rc STREQUAL "1" OR NOT out STREQUAL "" OR NOT lines EQUAL 1 OR NOT err MATCHES "^ombrix: ")
    message(FATAL_ERROR "ombrix without a display (DISPLAY '${display}') gave ${rc}, ${lines} lines: ${out}${err}")
  endif()
  if(display STREQUAL "" AND NOT err MATCHES "no display")
    message(FATAL_ERROR "ombrix without a display does not say so: ${err}")
  endif()
endforeach()
