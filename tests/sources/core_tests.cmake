quillora_test(tst_dbftable core ${CMAKE_CURRENT_LIST_DIR}/tst_dbftable.cpp)
quillora_test(tst_mdbreaderclient core ${CMAKE_CURRENT_LIST_DIR}/tst_mdbreaderclient.cpp)
add_dependencies(tst_mdbreaderclient quillora-mdb-reader)
