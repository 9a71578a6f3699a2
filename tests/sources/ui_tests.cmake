quillora_test(tst_sourcetab ui ${CMAKE_CURRENT_LIST_DIR}/tst_sourcetab.cpp)
quillora_test(tst_extracttab ui ${CMAKE_CURRENT_LIST_DIR}/tst_extracttab.cpp)
quillora_test(tst_finputxls ui ${CMAKE_CURRENT_LIST_DIR}/tst_finputxls.cpp)
target_compile_definitions(tst_finputxls PRIVATE QUILLORA_WORKBOOK_DATA="${PROJECT_SOURCE_DIR}/tests/data/workbooks")
