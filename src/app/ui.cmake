target_sources(quillora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frenameui.h
  ${CMAKE_CURRENT_LIST_DIR}/frenameui.cpp
)
target_sources(quillora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frename.h
  ${CMAKE_CURRENT_LIST_DIR}/frename.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statusbars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabswitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup.h
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/hoverhints.cpp)
