target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/textencoding.h
  ${CMAKE_CURRENT_LIST_DIR}/textencoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/importrules.h
  ${CMAKE_CURRENT_LIST_DIR}/importrules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extractrule.h
  ${CMAKE_CURRENT_LIST_DIR}/extractrule.cpp
)
