# The pinyin benchmark: core code only, no window.
add_executable(quillora_pinyinbench ${PROJECT_SOURCE_DIR}/bench/pinyinbench.cpp
  ${PROJECT_SOURCE_DIR}/bench/leftoutwords.h ${PROJECT_SOURCE_DIR}/bench/leftoutwords.cpp
  ${PROJECT_SOURCE_DIR}/bench/cppaccuracy.h ${PROJECT_SOURCE_DIR}/bench/cppaccuracy.cpp)
target_link_libraries(quillora_pinyinbench PRIVATE quillora_core)
target_compile_definitions(quillora_pinyinbench PRIVATE
  QUILLORA_EVERYDAY_NAMES="${PROJECT_SOURCE_DIR}/bench/everydaynames.txt"
  QUILLORA_CONTEXT_NAMES="${PROJECT_SOURCE_DIR}/bench/contextnames.txt"
  QUILLORA_SENTENCE_NAMES="${PROJECT_SOURCE_DIR}/bench/sentencenames.txt"
  QUILLORA_ROLE_NAMES="${PROJECT_SOURCE_DIR}/bench/rolenames.txt"
  QUILLORA_WORD_ROLE_NAMES="${PROJECT_SOURCE_DIR}/bench/wordrolenames.txt")
set_target_properties(quillora_pinyinbench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
