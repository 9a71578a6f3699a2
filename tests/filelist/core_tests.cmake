quillora_test(tst_filelistmodel core ${CMAKE_CURRENT_LIST_DIR}/tst_filelistmodel.cpp)
quillora_test(tst_folderlisting core ${CMAKE_CURRENT_LIST_DIR}/tst_folderlisting.cpp)
quillora_test(tst_fileentry core ${CMAKE_CURRENT_LIST_DIR}/tst_fileentry.cpp)
