quillora_test(tst_sortkeys core ${CMAKE_CURRENT_LIST_DIR}/tst_sortkeys.cpp)
quillora_test(tst_rowonepreview core ${CMAKE_CURRENT_LIST_DIR}/tst_rowonepreview.cpp)
