quillora_test(tst_sortkeys core ${CMAKE_CURRENT_LIST_DIR}/tst_sortkeys.cpp)
