# Programs run at build time that make the pinyin engine's tables: the Unihan readings table from
# the unicode-data package's readings and variants files, libpinyin's word list from the installed
# libpinyin data (found through pkg-config) through libpinyin itself, and OpenCC's tables for
# converting simplified script to traditional script phrase by phrase, and the mainland dictionary's
# readings of words from the tree's own data, with the parts of speech of a tagged dictionary
# beside the words of both, so that nothing is unpacked or opened at start-up and
# the program does not link libpinyin, and jieba's part-of-speech model for the tagger. Sets
# unihan_table, pinyin_words, script_phrases, mainland_words and tag_model to the generated sources.
include(${PROJECT_SOURCE_DIR}/cmake/PackageData.cmake)

find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBPINYIN IMPORTED_TARGET GLOBAL libpinyin)
if(NOT LIBPINYIN_FOUND)
  message(FATAL_ERROR "Could not find libpinyin through pkg-config, which the Debian packages "
          "libpinyin15-dev and libpinyin-data install. Install them (scripts/setup installs every "
          "package the build needs).")
endif()
pkg_get_variable(LIBPINYIN_PKGDATADIR libpinyin pkgdatadir)
quillora_find_package_file(QUILLORA_LIBPINYIN_TABLE table.conf ${LIBPINYIN_PKGDATADIR}/data libpinyin-data)
find_package(BZip2 REQUIRED)
quillora_find_package_file(QUILLORA_UNIHAN_READINGS Unihan_Readings.txt.bz2 /usr/share/unicode unicode-data)
quillora_find_package_file(QUILLORA_UNIHAN_VARIANTS Unihan_Variants.txt.bz2 /usr/share/unicode unicode-data)
# The tagged dictionary whose parts of speech the grammar reads, and the part-of-speech model whose
# transitions the tagger reads: jieba's (python3-jieba), read as data files only.
set(QUILLORA_JIEBA /usr/lib/python3/dist-packages/jieba)
quillora_find_package_file(QUILLORA_TAGGED_WORDS dict.txt ${QUILLORA_JIEBA} python3-jieba)
foreach(part start trans emit)
  quillora_find_package_file(QUILLORA_POSSEG_${part} prob_${part}.py ${QUILLORA_JIEBA}/posseg python3-jieba)
endforeach()

add_executable(quillora_makeunihantable
  ${CMAKE_CURRENT_LIST_DIR}/makeunihantable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/literal.h
  ${CMAKE_CURRENT_LIST_DIR}/literal.cpp
  ${PROJECT_SOURCE_DIR}/src/pinyin/syllable.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/textcodec.cpp)
target_include_directories(quillora_makeunihantable PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quillora_makeunihantable PRIVATE Qt6::Core BZip2::BZip2)
set(unihan_table ${CMAKE_CURRENT_BINARY_DIR}/unihantable.cpp)
add_custom_command(OUTPUT ${unihan_table}
  COMMAND quillora_makeunihantable ${QUILLORA_UNIHAN_READINGS} ${QUILLORA_UNIHAN_VARIANTS} ${unihan_table}
  DEPENDS quillora_makeunihantable ${QUILLORA_UNIHAN_READINGS} ${QUILLORA_UNIHAN_VARIANTS}
  COMMENT "Generating the Unihan readings table" VERBATIM)
add_custom_target(quillora_unihantable DEPENDS ${unihan_table})
add_dependencies(quillora_core quillora_unihantable)

# The generator keys the words in simplified script with the program's own character mapping
# (chinesescript.cpp over OpenCC's tables, with textcodec.cpp's UTF-8 check). libpinyin wants a
# user folder: an empty one in the build tree. The sanitizer builds run it without leak checks,
# for libpinyin's own leaks.
file(GLOB LIBPINYIN_DATA_FILES ${LIBPINYIN_PKGDATADIR}/data/*)
add_executable(quillora_makepinyinwords
  ${CMAKE_CURRENT_LIST_DIR}/makepinyinwords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/literal.h
  ${CMAKE_CURRENT_LIST_DIR}/literal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/taggedwords.h
  ${CMAKE_CURRENT_LIST_DIR}/taggedwords.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/chinesescript.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/textcodec.cpp)
target_include_directories(quillora_makepinyinwords PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quillora_makepinyinwords PRIVATE Qt6::Core PkgConfig::LIBPINYIN PkgConfig::OPENCC)
target_compile_definitions(quillora_makepinyinwords PRIVATE QUILLORA_OPENCC_DATA="${OPENCC_PREFIX}/share/opencc")
set(pinyin_words ${CMAKE_CURRENT_BINARY_DIR}/pinyinwords.cpp)
set(pinyin_word_costs ${CMAKE_CURRENT_BINARY_DIR}/pinyinwordcosts.tsv)
set(pinyin_user_folder ${CMAKE_CURRENT_BINARY_DIR}/pinyin-user)
add_custom_command(OUTPUT ${pinyin_words} ${pinyin_word_costs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pinyin_user_folder}
  COMMAND ${CMAKE_COMMAND} -E touch ${pinyin_user_folder}/user.conf
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:quillora_makepinyinwords> ${LIBPINYIN_PKGDATADIR}/data ${pinyin_user_folder}
          ${QUILLORA_TAGGED_WORDS} ${pinyin_words} ${pinyin_word_costs}
  DEPENDS quillora_makepinyinwords ${LIBPINYIN_DATA_FILES} ${OPENCC_PREFIX}/share/opencc/TSCharacters.ocd2
          ${QUILLORA_TAGGED_WORDS}
  COMMENT "Generating libpinyin's word table" VERBATIM)
add_custom_target(quillora_pinyinwords DEPENDS ${pinyin_words})
add_dependencies(quillora_core quillora_pinyinwords)

# OpenCC's simplified-to-traditional phrase and character tables, read through OpenCC itself.
add_executable(quillora_makescriptphrases
  ${CMAKE_CURRENT_LIST_DIR}/makescriptphrases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/literal.h
  ${CMAKE_CURRENT_LIST_DIR}/literal.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/textcodec.cpp)
target_include_directories(quillora_makescriptphrases PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quillora_makescriptphrases PRIVATE Qt6::Core PkgConfig::OPENCC)
set(script_phrases ${CMAKE_CURRENT_BINARY_DIR}/scriptphrasestable.cpp)
add_custom_command(OUTPUT ${script_phrases}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:quillora_makescriptphrases> ${OPENCC_PREFIX}/share/opencc ${script_phrases}
  DEPENDS quillora_makescriptphrases ${OPENCC_PREFIX}/share/opencc/STPhrases.ocd2
          ${OPENCC_PREFIX}/share/opencc/STCharacters.ocd2
  COMMENT "Generating OpenCC's simplified-to-traditional phrase table" VERBATIM)
add_custom_target(quillora_scriptphrases DEPENDS ${script_phrases})
add_dependencies(quillora_core quillora_scriptphrases)

# The mainland dictionary's readings of words, converted from CC-CEDICT once and kept in the tree
# (data/pinyin/cc-cedict-words.txt); the generator keys its words through OpenCC's character table.
set(QUILLORA_MAINLAND_WORDS ${PROJECT_SOURCE_DIR}/data/pinyin/cc-cedict-words.txt)
set(QUILLORA_MAINLAND_MEASURES ${PROJECT_SOURCE_DIR}/data/pinyin/cc-cedict-measures.txt)
set(QUILLORA_MAINLAND_VERBS ${PROJECT_SOURCE_DIR}/data/pinyin/cc-cedict-verbs.txt)
set(QUILLORA_MAINLAND_CHARACTERS ${PROJECT_SOURCE_DIR}/data/pinyin/cc-cedict-characters.txt)
add_executable(quillora_makemainlandwords
  ${CMAKE_CURRENT_LIST_DIR}/makemainlandwords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/literal.h
  ${CMAKE_CURRENT_LIST_DIR}/literal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/taggedwords.h
  ${CMAKE_CURRENT_LIST_DIR}/taggedwords.cpp
  ${PROJECT_SOURCE_DIR}/src/pinyin/syllable.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/chinesescript.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/textcodec.cpp)
target_include_directories(quillora_makemainlandwords PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quillora_makemainlandwords PRIVATE Qt6::Core PkgConfig::OPENCC)
target_compile_definitions(quillora_makemainlandwords PRIVATE QUILLORA_OPENCC_DATA="${OPENCC_PREFIX}/share/opencc")
set(mainland_words ${CMAKE_CURRENT_BINARY_DIR}/mainlandtable.cpp)
add_custom_command(OUTPUT ${mainland_words}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:quillora_makemainlandwords> ${QUILLORA_MAINLAND_WORDS} ${QUILLORA_MAINLAND_MEASURES}
          ${QUILLORA_MAINLAND_VERBS} ${QUILLORA_MAINLAND_CHARACTERS} ${QUILLORA_TAGGED_WORDS} ${pinyin_word_costs}
          ${mainland_words}
  DEPENDS quillora_makemainlandwords ${QUILLORA_MAINLAND_WORDS} ${QUILLORA_MAINLAND_MEASURES}
          ${QUILLORA_MAINLAND_VERBS} ${QUILLORA_MAINLAND_CHARACTERS} ${QUILLORA_TAGGED_WORDS} ${pinyin_word_costs}
          ${OPENCC_PREFIX}/share/opencc/TSCharacters.ocd2
  COMMENT "Generating the mainland dictionary's word table" VERBATIM)
add_custom_target(quillora_mainlandwords DEPENDS ${mainland_words})
add_dependencies(quillora_core quillora_mainlandwords)

# jieba's part-of-speech model, read once into the tagger's tables.
add_executable(quillora_maketagmodel
  ${CMAKE_CURRENT_LIST_DIR}/maketagmodel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/possegmodel.h
  ${CMAKE_CURRENT_LIST_DIR}/possegmodel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/literal.h
  ${CMAKE_CURRENT_LIST_DIR}/literal.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/chinesescript.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/textcodec.cpp)
target_include_directories(quillora_maketagmodel PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(quillora_maketagmodel PRIVATE Qt6::Core PkgConfig::OPENCC)
target_compile_definitions(quillora_maketagmodel PRIVATE QUILLORA_OPENCC_DATA="${OPENCC_PREFIX}/share/opencc")
set(tag_model ${CMAKE_CURRENT_BINARY_DIR}/tagmodeltable.cpp)
add_custom_command(OUTPUT ${tag_model}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:quillora_maketagmodel> ${QUILLORA_JIEBA}/posseg ${tag_model}
  DEPENDS quillora_maketagmodel ${QUILLORA_POSSEG_start} ${QUILLORA_POSSEG_trans} ${QUILLORA_POSSEG_emit}
          ${OPENCC_PREFIX}/share/opencc/TSCharacters.ocd2
  COMMENT "Generating the tagger's part-of-speech model" VERBATIM)
add_custom_target(quillora_tagmodel DEPENDS ${tag_model})
add_dependencies(quillora_core quillora_tagmodel)
