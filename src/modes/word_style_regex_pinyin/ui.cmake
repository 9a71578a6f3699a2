target_sources(quillora_ui PRIVATE)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/wildcardtab.cpp ${CMAKE_CURRENT_LIST_DIR}/styletab.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/wordstyleregexpinyinpart.h ${CMAKE_CURRENT_LIST_DIR}/tabsetup.cpp)
