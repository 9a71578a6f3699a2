# The manual page, the Debian package and the source tarball. `cmake --build build --target package`
# makes quillora_<version>_<arch>.deb from the install rules (CPack's DEB generator). Its Depends are
# what dpkg-shlibdeps finds for the two executables, plus the data the program reads at run time.
# `cmake --build build --target package_source` makes quillora-<version>.tar.xz from the source tree
# (CPack's source generator), in every configuration.

# quillora_gzipped(<file> <variable>): the file compressed in the build folder, as Debian wants
# documents (gzip -9n: no name or time stamp, so that each build makes the same bytes); its path
# goes into <variable>.
function(quillora_gzipped file variable)
  get_filename_component(name ${file} NAME)
  set(gz ${PROJECT_BINARY_DIR}/gzipped/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/gzipped
    COMMAND gzip -9nc ${file} > ${gz}
    DEPENDS ${file})
  add_custom_target(quillora_gzipped_${name} ALL DEPENDS ${gz})
  set(${variable} ${gz} PARENT_SCOPE)
endfunction()

# The manual page, in every install.
quillora_gzipped(${PROJECT_SOURCE_DIR}/data/quillora.1 manpage_gz)
install(FILES ${manpage_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Data files the program opens at run time, which dpkg-shlibdeps cannot see.
set(QUILLORA_RUNTIME_DATA_PACKAGES
  libopencc-data         # OpenCC's dictionaries
  rime-data-terra-pinyin # Rime's tone-marked word list, read at run time for the tones of words
)

# Every CPACK_ value reaches CPack as it is set here: CPack escapes backslashes, "$" and quotes when
# it writes its configuration files, so a pattern's \. (a literal dot) is read back as \., unchanged.
set(CPACK_VERBATIM_VARIABLES TRUE)

set(CPACK_PACKAGE_NAME quillora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch file renamer with a Simplified Chinese interface")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/data/debian/description)
set(CPACK_PACKAGE_CONTACT "Quillora developers <quillora@users.noreply.github.com>")

# The source tarball holds the source tree as it is, less what git ignores (.gitignore: the build
# trees, the tools' cache, compile_commands.json), git's own data and editors' leftovers. The
# expressions are matched against whole paths, so the folders at the top are anchored there.
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" source_root "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME quillora-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES
  "^${source_root}/build[^/]*/"
  "^${source_root}/\\.cache/"
  "^${source_root}/\\.git(/|$)"
  "/compile_commands\\.json$"
  "~$" "/\\.#" "\\.sw[op]$" "/__pycache__/")

# Builds with the tests carry the file layer's fault seam, fuzz and sanitizer builds their
# instrumentation: none of them is packaged. CPack's configuration of the Debian package is written
# under another name there, so that CMake makes no `package` target of its own beside this one (a
# file left by a packaging configure of the same folder is removed); the source tarball is made.
if(QUILLORA_TESTS OR QUILLORA_FUZZ OR QUILLORA_SANITIZE)
  add_custom_target(package
    COMMAND ${CMAKE_COMMAND} -E echo
            "The package is built without the tests: configure with -DQUILLORA_TESTS=OFF, as scripts/run does."
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
  set(CPACK_OUTPUT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackConfig-unpackaged.cmake)
  file(REMOVE ${PROJECT_BINARY_DIR}/CPackConfig.cmake)
  include(CPack)
  return()
endif()

# The package's own documents: the copyright notice and the changelog.
quillora_gzipped(${PROJECT_SOURCE_DIR}/data/debian/changelog changelog_gz)
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillora)

list(JOIN QUILLORA_RUNTIME_DATA_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt's own dialogs in Chinese, a font for the Chinese interface, and xdg-open, through which the
# help page and the folders and files the program shows are opened on the desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The DEB generator installs under /usr by default; CPACK_PACKAGING_INSTALL_PREFIX is left unset, as
# CPack would apply it to the source tarball as well.
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
