target_sources(quillora_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/kit.h
  ${CMAKE_CURRENT_LIST_DIR}/qtservices.h
  ${CMAKE_CURRENT_LIST_DIR}/qtservices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/captionlabel.h
  ${CMAKE_CURRENT_LIST_DIR}/captionlabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textbox.h
  ${CMAKE_CURRENT_LIST_DIR}/textbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updown.h
  ${CMAKE_CURRENT_LIST_DIR}/updown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panelbar.h
  ${CMAKE_CURRENT_LIST_DIR}/panelbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filegrid.h
  ${CMAKE_CURRENT_LIST_DIR}/filegrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/focusreceiverhold.h
  ${CMAKE_CURRENT_LIST_DIR}/focusreceiverhold.cpp
)
