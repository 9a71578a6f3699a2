target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sortkeys.h
  ${CMAKE_CURRENT_LIST_DIR}/sortkeys.cpp
)
