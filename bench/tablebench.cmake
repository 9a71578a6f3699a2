# The table-file reader's benchmark: core code only, with the test's table-file writer.
add_executable(quillora_tablebench ${PROJECT_SOURCE_DIR}/bench/tablebench.cpp)
target_link_libraries(quillora_tablebench PRIVATE quillora_core)
target_include_directories(quillora_tablebench PRIVATE ${PROJECT_SOURCE_DIR}/tests/sources)
set_target_properties(quillora_tablebench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
