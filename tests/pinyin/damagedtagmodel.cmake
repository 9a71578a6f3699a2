# Runs the part-of-speech model's reader on a damaged model: it must fail, say why (REASON, a
# regular expression), and leave no table behind.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${MODEL} ${OUTPUT} RESULT_VARIABLE result ERROR_VARIABLE error)
if(result EQUAL 0)
  message(FATAL_ERROR "the damaged model was read")
endif()
if(NOT error MATCHES "${REASON}")
  message(FATAL_ERROR "the reader did not say why: ${error}")
endif()
if(EXISTS ${OUTPUT})
  message(FATAL_ERROR "a table was left behind: ${OUTPUT}")
endif()
