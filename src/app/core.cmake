target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/systemhelpers.h
  ${CMAKE_CURRENT_LIST_DIR}/systemhelpers.cpp
)
target_sources(quillora_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/programvalues.h
  ${CMAKE_CURRENT_LIST_DIR}/programvalues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/desktopopen.h
  ${CMAKE_CURRENT_LIST_DIR}/desktopopen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wordprobe.h
  ${CMAKE_CURRENT_LIST_DIR}/wordprobe.cpp
)
target_compile_definitions(quillora_core PRIVATE QUILLORA_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
