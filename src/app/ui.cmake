target_sources(quillora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frenameui.h
  ${CMAKE_CURRENT_LIST_DIR}/frenameui.cpp
)
target_sources(quillora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/frename.h
  ${CMAKE_CURRENT_LIST_DIR}/frename.cpp
  ${CMAKE_CURRENT_LIST_DIR}/formstate.h
  ${CMAKE_CURRENT_LIST_DIR}/parts.h
  ${CMAKE_CURRENT_LIST_DIR}/partbase.h
  ${CMAKE_CURRENT_LIST_DIR}/partbase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statusbars.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabswitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup.h
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/hoverhints.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/hinttable.h ${CMAKE_CURRENT_LIST_DIR}/hinttable.cpp ${CMAKE_CURRENT_LIST_DIR}/hintfilter.h ${CMAKE_CURRENT_LIST_DIR}/hintfilter.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/tabsetuphelpers.h)
