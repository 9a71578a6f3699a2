target_sources(quillora_ui PRIVATE)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/fdir.h ${CMAKE_CURRENT_LIST_DIR}/fdir.cpp)
target_sources(quillora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/filecount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listreset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workingfolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/folderwalks.cpp
)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/filelisthandlers.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/readfolder.cpp ${CMAKE_CURRENT_LIST_DIR}/refresh.cpp ${CMAKE_CURRENT_LIST_DIR}/browse.cpp ${CMAKE_CURRENT_LIST_DIR}/gridinteraction.cpp)
