target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/renamedecision.h
  ${CMAKE_CURRENT_LIST_DIR}/renamedecision.cpp
)
