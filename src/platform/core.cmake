target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/services.h
  ${CMAKE_CURRENT_LIST_DIR}/services.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileops.h
  ${CMAKE_CURRENT_LIST_DIR}/fileops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diskname.h
  ${CMAKE_CURRENT_LIST_DIR}/diskname.cpp
  ${CMAKE_CURRENT_LIST_DIR}/readfile.h
  ${CMAKE_CURRENT_LIST_DIR}/readfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hashfile.h
  ${CMAKE_CURRENT_LIST_DIR}/hashfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingsstore.h
  ${CMAKE_CURRENT_LIST_DIR}/settingsstore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instancelock.h
  ${CMAKE_CURRENT_LIST_DIR}/instancelock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/envfolders.h
  ${CMAKE_CURRENT_LIST_DIR}/envfolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textcodec.h
  ${CMAKE_CURRENT_LIST_DIR}/textcodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bytes.h
  ${CMAKE_CURRENT_LIST_DIR}/codepoints.h
  ${CMAKE_CURRENT_LIST_DIR}/numbertext.h
  ${CMAKE_CURRENT_LIST_DIR}/numbertext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typingrules.h
  ${CMAKE_CURRENT_LIST_DIR}/typingrules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chinesescript.h
  ${CMAKE_CURRENT_LIST_DIR}/chinesescript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/guardedregex.h
  ${CMAKE_CURRENT_LIST_DIR}/coarseclock.h
  ${CMAKE_CURRENT_LIST_DIR}/paintduringrun.h
  ${CMAKE_CURRENT_LIST_DIR}/paintduringrun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gridmodel.h
  ${CMAKE_CURRENT_LIST_DIR}/guardedregex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vbregexp.h
  ${CMAKE_CURRENT_LIST_DIR}/vbregexp.cpp
)
# OpenCC: simplified and traditional script. Its dictionaries lie under its prefix's share/opencc.
find_package(PkgConfig REQUIRED)
pkg_check_modules(OPENCC REQUIRED IMPORTED_TARGET GLOBAL opencc)
target_link_libraries(quillora_core PRIVATE PkgConfig::OPENCC)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/chinesescript.cpp TARGET_DIRECTORY quillora_core APPEND PROPERTY
  COMPILE_DEFINITIONS QUILLORA_OPENCC_DATA="${OPENCC_PREFIX}/share/opencc")
target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mediadetails.h
  ${CMAKE_CURRENT_LIST_DIR}/taglibmediadetails.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outsidename.h
  ${CMAKE_CURRENT_LIST_DIR}/outsidename.cpp
)
