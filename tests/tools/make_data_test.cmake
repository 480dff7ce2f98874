# The generator fails clearly when a package is missing and never leaves a half-made data folder;
# its output is the same bytes every time.
set(out ${WORK}/make-data-test)
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${out})
file(WRITE ${out}/Finnish.db "old")
file(WRITE ${out}/bad.lex "talo | noun | house\n")

function(expect_failure what pattern)
  execute_process(COMMAND ${EXE} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE o ERROR_VARIABLE err)
  if(rc EQUAL 0 OR NOT err MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: expected a failure naming '${pattern}', got ${rc}: ${err}")
  endif()
  file(GLOB left RELATIVE ${out} ${out}/*)
  list(SORT left)
  if(NOT left STREQUAL "Finnish.db;bad.lex")
    message(FATAL_ERROR "${what}: the data folder holds ${left}")
  endif()
  file(READ ${out}/Finnish.db old)
  if(NOT old STREQUAL "old")
    message(FATAL_ERROR "${what}: an existing file was overwritten")
  endif()
endfunction()

expect_failure("missing fin-eng" "dict-freedict-fin-eng"
  dictionaries --fin-eng ${out}/none/freedict-fin-eng --eng-fin ${DICTD}/freedict-eng-fin
  --finnish-lexicon ${LEXICON}/finnish.lex --english-lexicon ${LEXICON}/english.lex --out ${out})
expect_failure("missing eng-fin" "dict-freedict-eng-fin"
  dictionaries --fin-eng ${DICTD}/freedict-fin-eng --eng-fin ${out}/none/freedict-eng-fin
  --finnish-lexicon ${LEXICON}/finnish.lex --english-lexicon ${LEXICON}/english.lex --out ${out})
expect_failure("malformed lexicon" "bad.lex:1"
  dictionaries --fin-eng ${DICTD}/freedict-fin-eng --eng-fin ${DICTD}/freedict-eng-fin
  --finnish-lexicon ${out}/bad.lex --english-lexicon ${LEXICON}/english.lex --out ${out})
expect_failure("missing WordNet" "wordnet-base"
  resources --source ${RESOURCES} --wordnet ${out}/none --out ${out})
expect_failure("no command" "usage")

# A second run of the whole data build, at another time and into another folder, gives the bytes
# of the build step's own run.
set(again ${out}/again)
execute_process(COMMAND ${EXE} dictionaries --fin-eng ${DICTD}/freedict-fin-eng --eng-fin ${DICTD}/freedict-eng-fin
                --finnish-lexicon ${LEXICON}/finnish.lex --english-lexicon ${LEXICON}/english.lex --out ${again}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dictionaries run failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${EXE} resources --source ${RESOURCES} --wordnet ${WORDNET} --out ${again}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "resources run failed (${rc}): ${err}")
endif()
foreach(f Finnish.db English.wds English.db finnish.wds Ombrix.mph)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${again}/${f} ${DATA}/${f} RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${f}: ${again}/${f} and ${DATA}/${f} differ")
  endif()
endforeach()
