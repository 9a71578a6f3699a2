quillora_test(tst_listedit ui ${CMAKE_CURRENT_LIST_DIR}/tst_listedit.cpp)
quillora_test(tst_sortcommand ui ${CMAKE_CURRENT_LIST_DIR}/tst_sortcommand.cpp)
