target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fileentry.h
  ${CMAKE_CURRENT_LIST_DIR}/filelistmodel.h
  ${CMAKE_CURRENT_LIST_DIR}/filelistmodel.cpp
)
target_sources(quillora_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/folderlisting.h ${CMAKE_CURRENT_LIST_DIR}/folderlisting.cpp)
