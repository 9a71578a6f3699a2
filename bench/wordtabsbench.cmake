# The wildcard and style tab benchmark: the real window offscreen over the test doubles.
add_executable(quillora_wordtabsbench ${PROJECT_SOURCE_DIR}/bench/wordtabsbench.cpp)
target_link_libraries(quillora_wordtabsbench PRIVATE quillora_ui quillora_core quillora_testsupport Qt::Widgets)
set_target_properties(quillora_wordtabsbench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
