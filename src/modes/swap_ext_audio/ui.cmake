target_sources(quillora_ui PRIVATE)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/extensiontab.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/audiotab.cpp ${CMAKE_CURRENT_LIST_DIR}/swaptab.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/swapextaudiopart.h ${CMAKE_CURRENT_LIST_DIR}/tabsetup.cpp)
