quillora_test(tst_taboptions ui ${CMAKE_CURRENT_LIST_DIR}/tst_taboptions.cpp)
quillora_test(tst_toolruns ui ${CMAKE_CURRENT_LIST_DIR}/tst_toolruns.cpp)
quillora_test(tst_toolboxes ui ${CMAKE_CURRENT_LIST_DIR}/tst_toolboxes.cpp)
quillora_test(tst_foldertools ui ${CMAKE_CURRENT_LIST_DIR}/tst_foldertools.cpp)
