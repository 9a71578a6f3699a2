target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/swaprule.h
  ${CMAKE_CURRENT_LIST_DIR}/swaprule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extensionrule.h
  ${CMAKE_CURRENT_LIST_DIR}/extensionrule.cpp
)
target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/id3tags.h
  ${CMAKE_CURRENT_LIST_DIR}/id3tags.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audionames.h
  ${CMAKE_CURRENT_LIST_DIR}/audionames.cpp
)
