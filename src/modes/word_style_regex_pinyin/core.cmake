target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/regexrule.h
  ${CMAKE_CURRENT_LIST_DIR}/regexrule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wildcardrule.h
  ${CMAKE_CURRENT_LIST_DIR}/wildcardrule.cpp
)
