quillora_test(tst_dbftable core ${CMAKE_CURRENT_LIST_DIR}/tst_dbftable.cpp)
