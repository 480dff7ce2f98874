# Installs the build into a fresh prefix and runs the installed command line as a user would:
# by name from the PATH, from another folder, with no data option. The installed programs must
# find the installed data, and never fall back on the build tree's.
# The prefix lies outside the build tree, as a real install does.
set(tmp $ENV{TMPDIR})
if(NOT tmp)
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 10 tag)
set(WORK ${tmp}/ombrix-install-test-${tag})
set(prefix ${WORK}/prefix)
file(MAKE_DIRECTORY ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc}): ${err}")
endif()

set(expected bin/ombrix-translate share/ombrix/Finnish.db share/ombrix/English.db share/ombrix/English.wds
  share/ombrix/finnish.wds share/ombrix/Ombrix.mph
  share/ombrix/common_verbs.txt)
if(GUI)
  list(APPEND expected bin/ombrix share/applications/ombrix.desktop share/icons/hicolor/48x48/apps/ombrix.png
    share/icons/hicolor/256x256/apps/ombrix.png)
endif()
foreach(f ${expected})
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()

# The installed programs carry no debug information.
if(READELF)
  set(programs bin/ombrix-translate)
  if(GUI)
    list(APPEND programs bin/ombrix)
  endif()
  foreach(f ${programs})
    execute_process(COMMAND ${READELF} -S ${prefix}/${f} OUTPUT_VARIABLE sections RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0 OR sections MATCHES "\\.debug_info" OR sections MATCHES "\\.symtab")
      message(FATAL_ERROR "the installed ${f} is not stripped (${rc})")
    endif()
  endforeach()
endif()

set(ENV{PATH} "${prefix}/bin:$ENV{PATH}")
unset(ENV{OMBRIX_DATA})
execute_process(COMMAND ombrix-translate --from fi "Koira juoksee." WORKING_DIRECTORY ${WORK}/elsewhere
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(TOLOWER "${out}" lower)
if(NOT rc EQUAL 0 OR NOT lower MATCHES "dog")
  message(FATAL_ERROR "the installed ombrix-translate did not translate (${rc}): ${out} ${err}")
endif()

if(GUI)
  file(READ ${prefix}/share/applications/ombrix.desktop entry)
  if(NOT entry MATCHES "Exec=\"${prefix}/bin/ombrix\"" OR NOT entry MATCHES "Icon=ombrix")
    message(FATAL_ERROR "the launcher entry does not start the installed program:\n${entry}")
  endif()
  find_program(VALIDATE desktop-file-validate)
  if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${prefix}/share/applications/ombrix.desktop
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "the launcher entry is not valid: ${out} ${err}")
    endif()
  endif()
  # Help and version answer on the terminal, also where there is no display at all.
  unset(ENV{DISPLAY})
  unset(ENV{WAYLAND_DISPLAY})
  unset(ENV{QT_QPA_PLATFORM})
  execute_process(COMMAND ombrix --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^ombrix [0-9]")
    message(FATAL_ERROR "the installed ombrix --version failed (${rc}): ${out} ${err}")
  endif()
  execute_process(COMMAND ombrix --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^usage: ombrix")
    message(FATAL_ERROR "the installed ombrix --help did not print the usage (${rc}): ${out} ${err}")
  endif()
endif()

# Without its data the installed program says so, rather than reading the build tree's.
file(RENAME ${prefix}/share/ombrix ${prefix}/share/ombrix-away)
execute_process(COMMAND ombrix-translate "Koira." WORKING_DIRECTORY ${WORK}/elsewhere
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "data folder not found")
  message(FATAL_ERROR "the installed program without its data did not say so (${rc}): ${out} ${err}")
endif()
file(REMOVE_RECURSE ${WORK})
