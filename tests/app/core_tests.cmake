quillora_test(tst_systemhelpers core ${CMAKE_CURRENT_LIST_DIR}/tst_systemhelpers.cpp)
quillora_test(tst_startuprules core ${CMAKE_CURRENT_LIST_DIR}/tst_startuprules.cpp)
