target_sources(quillora_ui PRIVATE)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/rowremoval.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/listeditpart.h)
target_sources(quillora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/doubleclick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rowmoves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nametablecommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sortcommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fsortr.h
  ${CMAKE_CURRENT_LIST_DIR}/fsortr.cpp
)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/listeditcontrols.h ${CMAKE_CURRENT_LIST_DIR}/listeditcontrols.cpp)
