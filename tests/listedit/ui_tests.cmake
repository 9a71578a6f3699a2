quillora_test(tst_listedit ui ${CMAKE_CURRENT_LIST_DIR}/tst_listedit.cpp)
