target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dbftable.h
  ${CMAKE_CURRENT_LIST_DIR}/dbftable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbfcodepage.h
  ${CMAKE_CURRENT_LIST_DIR}/dbfcodepage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dbfmemo.h
  ${CMAKE_CURRENT_LIST_DIR}/dbfmemo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessreader.h
  ${CMAKE_CURRENT_LIST_DIR}/accessheader.h
  ${CMAKE_CURRENT_LIST_DIR}/accessheader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datetext.h
  ${CMAKE_CURRENT_LIST_DIR}/mdbreaderclient.h
  ${CMAKE_CURRENT_LIST_DIR}/mdbreaderclient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/workbook.h
  ${CMAKE_CURRENT_LIST_DIR}/workbook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/openworkbook.h
  ${CMAKE_CURRENT_LIST_DIR}/openworkbook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xlsxreader.h
  ${CMAKE_CURRENT_LIST_DIR}/xlsxreader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/biffrecords.h
  ${CMAKE_CURRENT_LIST_DIR}/biffrecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xlsreader.h
  ${CMAKE_CURRENT_LIST_DIR}/xlsreader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textencoding.h
  ${CMAKE_CURRENT_LIST_DIR}/textencoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/importrules.h
  ${CMAKE_CURRENT_LIST_DIR}/importrules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extractrule.h
  ${CMAKE_CURRENT_LIST_DIR}/extractrule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheetwalk.h
  ${CMAKE_CURRENT_LIST_DIR}/sheetwalk.cpp
)
# Workbooks: the zip package of .xlsx through libzip, the compound file of .xls through libgsf.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET GLOBAL libzip)
pkg_check_modules(LIBGSF REQUIRED IMPORTED_TARGET GLOBAL libgsf-1)
target_link_libraries(quillora_core PRIVATE PkgConfig::LIBZIP PkgConfig::LIBGSF)
