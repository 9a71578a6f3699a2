target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/addrule.h
  ${CMAKE_CURRENT_LIST_DIR}/addrule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/deleterule.h
  ${CMAKE_CURRENT_LIST_DIR}/deleterule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/replacerule.h
  ${CMAKE_CURRENT_LIST_DIR}/replacerule.cpp
)
