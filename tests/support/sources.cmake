target_sources(quillora_testsupport PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fakeservices.h
  ${CMAKE_CURRENT_LIST_DIR}/fakeservices.cpp
)
