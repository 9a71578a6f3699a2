quillora_test(tst_fdir ui tst_fdir.cpp)
quillora_test(tst_filecount ui ${CMAKE_CURRENT_LIST_DIR}/tst_filecount.cpp)
