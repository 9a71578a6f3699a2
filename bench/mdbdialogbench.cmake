# The Access import through its dialog: the real window with the test doubles and the reader process.
add_executable(quillora_mdbdialogbench ${PROJECT_SOURCE_DIR}/bench/mdbdialogbench.cpp)
target_link_libraries(quillora_mdbdialogbench PRIVATE quillora_ui quillora_testsupport Qt6::Test)
add_dependencies(quillora_mdbdialogbench quillora-mdb-reader)
set_target_properties(quillora_mdbdialogbench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
