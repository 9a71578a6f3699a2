quillora_test(tst_textencoding core ${CMAKE_CURRENT_LIST_DIR}/tst_textencoding.cpp)
quillora_test(tst_importrules core ${CMAKE_CURRENT_LIST_DIR}/tst_importrules.cpp)
quillora_test(tst_extractrule core ${CMAKE_CURRENT_LIST_DIR}/tst_extractrule.cpp)
