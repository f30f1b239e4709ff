# Fails when a program exports a dynamic symbol of the tree-list family.
string(REPLACE "," ";" programs "${PROGRAMS}")
foreach(program ${programs})
  execute_process(COMMAND ${NM} -D --defined-only ${program}
                  OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${program}")
  endif()
  string(REGEX MATCHALL "[^\n]*wxTreeList[^\n]*" exported "${symbols}")
  if(exported)
    message(FATAL_ERROR "${program} exports tree-list symbols:\n${exported}")
  endif()
  message(STATUS "${program}: no tree-list symbols exported")
endforeach()
