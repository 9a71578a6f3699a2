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
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/comboboxevents.h ${CMAKE_CURRENT_LIST_DIR}/comboboxevents.cpp ${CMAKE_CURRENT_LIST_DIR}/filedump.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/addfiles.h ${CMAKE_CURRENT_LIST_DIR}/addfiles.cpp ${CMAKE_CURRENT_LIST_DIR}/dropfiles.cpp ${CMAKE_CURRENT_LIST_DIR}/samplefile.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/filelistpart.h)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/filelistcontrols.h ${CMAKE_CURRENT_LIST_DIR}/filelistcontrols.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/filegrid.h ${CMAKE_CURRENT_LIST_DIR}/filegrid.cpp)
