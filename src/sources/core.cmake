target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/dbftable.h
  ${CMAKE_CURRENT_LIST_DIR}/dbftable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mdbreaderclient.h
  ${CMAKE_CURRENT_LIST_DIR}/mdbreaderclient.cpp
)
