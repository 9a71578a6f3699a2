target_sources(quillora_ui PRIVATE)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sourcetab.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sourcespart.h ${CMAKE_CURRENT_LIST_DIR}/tabsetup.cpp)
target_sources(quillora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/textimport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extracttab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finputtxt.h
  ${CMAKE_CURRENT_LIST_DIR}/finputtxt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finputxls.h
  ${CMAKE_CURRENT_LIST_DIR}/finputxls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/importboxes.h
  ${CMAKE_CURRENT_LIST_DIR}/importboxes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tableimportdialog.h
  ${CMAKE_CURRENT_LIST_DIR}/tableimportdialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finputdbf.h
  ${CMAKE_CURRENT_LIST_DIR}/finputdbf.cpp
  ${CMAKE_CURRENT_LIST_DIR}/finputmdb.h
  ${CMAKE_CURRENT_LIST_DIR}/finputmdb.cpp
)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sourcescontrols.h ${CMAKE_CURRENT_LIST_DIR}/sourcescontrols.cpp)
