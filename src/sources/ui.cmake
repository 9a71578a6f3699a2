target_sources(quillora_ui PRIVATE)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sourcetab.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/sourcespart.h ${CMAKE_CURRENT_LIST_DIR}/tabsetup.cpp)
