# Runs the CC-CEDICT converter on PACKAGE into OUTPUT and fails unless OUTPUT equals EXPECTED.
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${PACKAGE} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the converter failed: ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${OUTPUT} differs from ${EXPECTED}")
endif()
