# Pinyin readings: libpinyin's word list (found through pkg-config; its data folder is compiled
# in) and the Unihan readings table, generated at build time from the unicode-data package so
# that nothing is unpacked at start-up.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBPINYIN REQUIRED IMPORTED_TARGET GLOBAL libpinyin)
pkg_get_variable(LIBPINYIN_PKGDATADIR libpinyin pkgdatadir)
find_package(BZip2 REQUIRED)
find_file(QUILLORA_UNIHAN_READINGS Unihan_Readings.txt.bz2 PATHS /usr/share/unicode NO_DEFAULT_PATH REQUIRED)

add_executable(quillora_makeunihantable ${CMAKE_CURRENT_LIST_DIR}/makeunihantable.cpp)
target_link_libraries(quillora_makeunihantable PRIVATE BZip2::BZip2)
set(unihan_table ${CMAKE_CURRENT_BINARY_DIR}/unihantable.cpp)
add_custom_command(OUTPUT ${unihan_table}
  COMMAND quillora_makeunihantable ${QUILLORA_UNIHAN_READINGS} ${unihan_table}
  DEPENDS quillora_makeunihantable ${QUILLORA_UNIHAN_READINGS}
  COMMENT "Generating the Unihan readings table" VERBATIM)
add_custom_target(quillora_unihantable DEPENDS ${unihan_table})
add_dependencies(quillora_core quillora_unihantable)

target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/unihantable.h
  ${unihan_table}
  ${CMAKE_CURRENT_LIST_DIR}/pinyinreader.h
  ${CMAKE_CURRENT_LIST_DIR}/pinyinreader.cpp
)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/pinyinreader.cpp TARGET_DIRECTORY quillora_core
  PROPERTIES COMPILE_DEFINITIONS "QUILLORA_PINYIN_DATADIR=\"${LIBPINYIN_PKGDATADIR}/data\"")
set_source_files_properties(${unihan_table} TARGET_DIRECTORY quillora_core PROPERTIES GENERATED TRUE)
target_link_libraries(quillora_core PRIVATE PkgConfig::LIBPINYIN)

# The tone-marked word list, read at run time: Rime's Terra Pinyin dictionary (rime-data-terra-pinyin).
# Without it whole texts are still read, with tones from Unihan only.
find_file(QUILLORA_PHRASE_DICTIONARY_FILE terra_pinyin.dict.yaml PATHS /usr/share/rime-data NO_DEFAULT_PATH)
if(NOT QUILLORA_PHRASE_DICTIONARY_FILE)
  set(QUILLORA_PHRASE_DICTIONARY_FILE /usr/share/rime-data/terra_pinyin.dict.yaml)
endif()
target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/rimedictionary.h
  ${CMAKE_CURRENT_LIST_DIR}/rimedictionary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/phrasereadings.h
  ${CMAKE_CURRENT_LIST_DIR}/phrasereadings.cpp
)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/phrasereadings.cpp TARGET_DIRECTORY quillora_core APPEND PROPERTY
  COMPILE_DEFINITIONS "QUILLORA_PHRASE_DICTIONARY=\"${QUILLORA_PHRASE_DICTIONARY_FILE}\"")
