quillora_test(tst_taboptions ui ${CMAKE_CURRENT_LIST_DIR}/tst_taboptions.cpp)
