quillora_test(tst_kit ui ${CMAKE_CURRENT_LIST_DIR}/tst_kit.cpp)
quillora_test(tst_filegrid ui ${CMAKE_CURRENT_LIST_DIR}/tst_filegrid.cpp)
