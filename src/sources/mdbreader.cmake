# quillora-mdb-reader: the only code that links libmdb (mdbtools). It runs as a process of its own,
# started by MdbReaderClient, so that libmdb's crashes and hangs on damaged files never reach the
# program. In a build tree it lies beside the program; installed, in the libexec folder as helper
# programs do, where the client finds it relative to the program's own folder.
pkg_check_modules(LIBMDB REQUIRED IMPORTED_TARGET GLOBAL libmdb)
add_library(quillora_mdbrequests STATIC ${CMAKE_CURRENT_LIST_DIR}/mdbrequests.h ${CMAKE_CURRENT_LIST_DIR}/mdbrequests.cpp)
target_link_libraries(quillora_mdbrequests PUBLIC quillora_core PRIVATE PkgConfig::LIBMDB)
add_executable(quillora-mdb-reader ${CMAKE_CURRENT_LIST_DIR}/mdbreadermain.cpp)
target_link_libraries(quillora-mdb-reader PRIVATE quillora_mdbrequests)
set_target_properties(quillora-mdb-reader PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/src)

set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/mdbreaderclient.cpp TARGET_DIRECTORY quillora_core APPEND PROPERTY
  COMPILE_DEFINITIONS QUILLORA_MDB_READER_FROM_BINDIR="${QUILLORA_LIBEXEC_FROM_BINDIR}")
# Test executables lie elsewhere in the build tree: builds with the tests also know the built reader.
if(QUILLORA_TESTS)
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/mdbreaderclient.cpp TARGET_DIRECTORY quillora_core APPEND PROPERTY
    COMPILE_DEFINITIONS QUILLORA_MDB_READER_BUILT="$<TARGET_FILE:quillora-mdb-reader>")
endif()
install(TARGETS quillora-mdb-reader RUNTIME DESTINATION ${QUILLORA_INSTALL_LIBEXECDIR})
