target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chinesenumeral.h
  ${CMAKE_CURRENT_LIST_DIR}/chinesenumeral.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stylerule.h
  ${CMAKE_CURRENT_LIST_DIR}/stylerule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hantopinyin.h
  ${CMAKE_CURRENT_LIST_DIR}/hantopinyin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pinyinoptions.h
  ${CMAKE_CURRENT_LIST_DIR}/pinyinoptions.cpp
)
