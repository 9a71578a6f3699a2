target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/services.h
  ${CMAKE_CURRENT_LIST_DIR}/fileops.h
  ${CMAKE_CURRENT_LIST_DIR}/fileops.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingsstore.h
  ${CMAKE_CURRENT_LIST_DIR}/settingsstore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/instancelock.h
  ${CMAKE_CURRENT_LIST_DIR}/instancelock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/envfolders.h
  ${CMAKE_CURRENT_LIST_DIR}/envfolders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textcodec.h
  ${CMAKE_CURRENT_LIST_DIR}/textcodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numbertext.h
  ${CMAKE_CURRENT_LIST_DIR}/numbertext.cpp
)
target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/mediadetails.h
  ${CMAKE_CURRENT_LIST_DIR}/taglibmediadetails.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outsidename.h
  ${CMAKE_CURRENT_LIST_DIR}/outsidename.cpp
)
