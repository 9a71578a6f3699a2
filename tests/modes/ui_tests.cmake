quillora_test(tst_rowpreview ui ${CMAKE_CURRENT_LIST_DIR}/tst_rowpreview.cpp)
quillora_test(tst_modehandlers ui ${CMAKE_CURRENT_LIST_DIR}/tst_modehandlers.cpp)
quillora_test(tst_paramboxes ui ${CMAKE_CURRENT_LIST_DIR}/tst_paramboxes.cpp)
quillora_test(tst_numberrun ui ${CMAKE_CURRENT_LIST_DIR}/tst_numberrun.cpp)
