quillora_test(tst_renamedecision core ${CMAKE_CURRENT_LIST_DIR}/tst_renamedecision.cpp)
