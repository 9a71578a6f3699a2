target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/sortkeys.h
  ${CMAKE_CURRENT_LIST_DIR}/sortkeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rowonepreview.h
  ${CMAKE_CURRENT_LIST_DIR}/rowonepreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nametable.h
  ${CMAKE_CURRENT_LIST_DIR}/nametable.cpp
)
