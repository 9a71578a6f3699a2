target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chinesenumeral.h
  ${CMAKE_CURRENT_LIST_DIR}/chinesenumeral.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stylerule.h
  ${CMAKE_CURRENT_LIST_DIR}/stylerule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hantopinyin.h
  ${CMAKE_CURRENT_LIST_DIR}/hantopinyin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pinyinoptions.h
  ${CMAKE_CURRENT_LIST_DIR}/pinyinoptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textlines.h
  ${CMAKE_CURRENT_LIST_DIR}/textlines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textfilerow.h
  ${CMAKE_CURRENT_LIST_DIR}/textfilerow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/regexrule.h
  ${CMAKE_CURRENT_LIST_DIR}/regexrule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wildcardrule.h
  ${CMAKE_CURRENT_LIST_DIR}/wildcardrule.cpp
)
