quillora_test(tst_workbook core ${CMAKE_CURRENT_LIST_DIR}/tst_workbook.cpp)
target_compile_definitions(tst_workbook PRIVATE QUILLORA_WORKBOOK_DATA="${PROJECT_SOURCE_DIR}/tests/data/workbooks")
