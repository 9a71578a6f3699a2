target_sources(quillora_ui PRIVATE)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/taboptions.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/toolrunprogress.h ${CMAKE_CURRENT_LIST_DIR}/toolrunprogress.cpp ${CMAKE_CURRENT_LIST_DIR}/searchcopyrun.cpp ${CMAKE_CURRENT_LIST_DIR}/extensionlessrun.cpp ${CMAKE_CURRENT_LIST_DIR}/deletebytyperun.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/toolboxes.cpp)
