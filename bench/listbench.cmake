# The list editing benchmark: the real window with the test doubles (bench/run-list).
add_executable(quillora_listbench ${PROJECT_SOURCE_DIR}/bench/listbench.cpp)
target_link_libraries(quillora_listbench PRIVATE quillora_ui quillora_testsupport Qt6::Test)
set_target_properties(quillora_listbench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
