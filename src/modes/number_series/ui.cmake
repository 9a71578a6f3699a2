target_sources(quillora_ui PRIVATE)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/numbertab.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/numberseriespart.h ${CMAKE_CURRENT_LIST_DIR}/tabsetup.cpp)
target_sources(quillora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fnumbsplit.h
  ${CMAKE_CURRENT_LIST_DIR}/fnumbsplit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/numberrun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textfiles.cpp
)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/numberseriescontrols.h ${CMAKE_CURRENT_LIST_DIR}/numberseriescontrols.cpp)
