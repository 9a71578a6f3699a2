target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/hashfile.h
  ${CMAKE_CURRENT_LIST_DIR}/hashfile.cpp
)
