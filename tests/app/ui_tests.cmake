quillora_test(tst_frenameui ui ${CMAKE_CURRENT_LIST_DIR}/tst_frenameui.cpp)
quillora_test(tst_frename ui ${CMAKE_CURRENT_LIST_DIR}/tst_frename.cpp)
