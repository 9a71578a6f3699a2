quillora_test(tst_conflictpolicy ui ${CMAKE_CURRENT_LIST_DIR}/tst_conflictpolicy.cpp)
