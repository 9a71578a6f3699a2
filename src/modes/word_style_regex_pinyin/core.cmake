target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/chinesenumeral.h
  ${CMAKE_CURRENT_LIST_DIR}/chinesenumeral.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stylerule.h
  ${CMAKE_CURRENT_LIST_DIR}/stylerule.cpp
)
