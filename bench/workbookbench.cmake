# The workbook benchmark: core code only; the workbooks are made with the tests' file helpers.
add_executable(quillora_workbookbench ${PROJECT_SOURCE_DIR}/bench/workbookbench.cpp)
target_link_libraries(quillora_workbookbench PRIVATE quillora_core quillora_testfixture)
set_target_properties(quillora_workbookbench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
