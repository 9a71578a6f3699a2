target_sources(quillora_core PRIVATE)
target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/numberseries.h
  ${CMAKE_CURRENT_LIST_DIR}/numberseries.cpp
)
