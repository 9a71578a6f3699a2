# The benchmark executable. It drives the real window with the test doubles, so it needs the
# tests' support library; tests/bench builds it for the smoke run, bench/run for the full table.
add_executable(quillora_bench
  ${PROJECT_SOURCE_DIR}/bench/benchcases.h
  ${PROJECT_SOURCE_DIR}/bench/benchcases.cpp
  ${PROJECT_SOURCE_DIR}/bench/benchmain.cpp
  ${PROJECT_SOURCE_DIR}/bench/benchaudio.cpp
)
target_link_libraries(quillora_bench PRIVATE quillora_ui quillora_testsupport Qt6::Test PkgConfig::TagLib)
target_include_directories(quillora_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/sources)
set_target_properties(quillora_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# The text rules' benchmark: pure core code against outside commands (bench/run-text).
add_executable(quillora_textbench ${PROJECT_SOURCE_DIR}/bench/textbench.cpp)
target_link_libraries(quillora_textbench PRIVATE quillora_core)
target_compile_definitions(quillora_textbench PRIVATE QUILLORA_OPENCC_DATA="${OPENCC_PREFIX}/share/opencc")
set_target_properties(quillora_textbench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
