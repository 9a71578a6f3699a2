target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/folderrules.h
  ${CMAKE_CURRENT_LIST_DIR}/folderrules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/foldersize.h
  ${CMAKE_CURRENT_LIST_DIR}/foldersize.cpp
)
