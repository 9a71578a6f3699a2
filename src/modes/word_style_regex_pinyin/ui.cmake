target_sources(quillora_ui PRIVATE)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/wildcardtab.cpp ${CMAKE_CURRENT_LIST_DIR}/styletab.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/wordstyleregexpinyinpart.h ${CMAKE_CURRENT_LIST_DIR}/tabsetup.cpp)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/rename2.cpp ${CMAKE_CURRENT_LIST_DIR}/stylerun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wildcardpreview.cpp ${CMAKE_CURRENT_LIST_DIR}/regextab.cpp ${CMAKE_CURRENT_LIST_DIR}/pinyintab.cpp
)
target_sources(quillora_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/wordstyleregexpinyincontrols.h ${CMAKE_CURRENT_LIST_DIR}/wordstyleregexpinyincontrols.cpp)
