# The spreadsheet import through its dialog: the real window with the test doubles.
add_executable(quillora_xlsdialogbench ${PROJECT_SOURCE_DIR}/bench/xlsdialogbench.cpp)
target_link_libraries(quillora_xlsdialogbench PRIVATE quillora_ui quillora_testsupport Qt6::Test)
set_target_properties(quillora_xlsdialogbench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
