# Runs the CC-CEDICT converter on PACKAGE into the folder OUTPUT and fails unless each file it
# writes, cc-cedict-<kind>.txt, equals expected-<kind>.txt in the folder EXPECTED. The folder is
# emptied first, so that a file left by an earlier run cannot stand in for one not written.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${PACKAGE} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the converter failed: ${result}")
endif()
set(faults "")
foreach(kind words measures verbs characters)
  set(output ${OUTPUT}/cc-cedict-${kind}.txt)
  set(expected ${EXPECTED}/expected-${kind}.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${output} ${expected} RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    # The differing lines, where diff is at hand.
    execute_process(COMMAND diff -u ${expected} ${output})
    string(APPEND faults "\n  ${output} differs from ${expected}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "the converter's output is not the expected:${faults}")
endif()
