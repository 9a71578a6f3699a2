target_sources(quillora_testsupport PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/fakeservices.h
  ${CMAKE_CURRENT_LIST_DIR}/fakeservices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testfixture.h
  ${CMAKE_CURRENT_LIST_DIR}/testfixture.cpp
)
