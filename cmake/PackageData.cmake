# quillora_find_package_file(<variable> <file name> <folder> <Debian package>): finds a data file
# that a Debian package installs where the package puts it; where it is missing, configuring stops
# with the name of the package that provides it and how to install it. A path the cache keeps from
# an earlier configure is looked at again, so that a package removed since stops configuring too.
function(quillora_find_package_file variable name folder package)
  find_file(${variable} ${name} PATHS ${folder} NO_DEFAULT_PATH)
  set(path "${${variable}}")
  if(NOT path)
    set(path ${folder}/${name})
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "Could not find ${path}, which the Debian package ${package} "
            "installs. Install it (scripts/setup installs every package the build needs).")
  endif()
  quillora_note_package_file(${variable} ${package} required)
endfunction()

# quillora_note_package_file(<variable> <Debian package> <required|optional>): notes that the data
# file in <variable> was found and is the one the package named installs, in the global property
# QUILLORA_PACKAGE_FILES ("<variable>|<path>|<package>|<required or optional>" items; optional: the
# build goes on without the file). The tests check each against the package that holds the file.
function(quillora_note_package_file variable package kind)
  set_property(GLOBAL APPEND PROPERTY QUILLORA_PACKAGE_FILES "${variable}|${${variable}}|${package}|${kind}")
endfunction()
