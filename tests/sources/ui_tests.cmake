quillora_test(tst_sourcetab ui ${CMAKE_CURRENT_LIST_DIR}/tst_sourcetab.cpp)
quillora_test(tst_extracttab ui ${CMAKE_CURRENT_LIST_DIR}/tst_extracttab.cpp)
quillora_test(tst_dbimport ui ${CMAKE_CURRENT_LIST_DIR}/tst_dbimport.cpp)
add_dependencies(tst_dbimport quillora-mdb-reader)
