# quillora_find_package_file(<variable> <file name> <folder> <Debian package>): finds a data file
# that a Debian package installs where the package puts it; where it is missing, configuring stops
# with the name of the package that provides it and how to install it.
function(quillora_find_package_file variable name folder package)
  find_file(${variable} ${name} PATHS ${folder} NO_DEFAULT_PATH)
  if(NOT ${variable})
    message(FATAL_ERROR "Could not find ${folder}/${name}, which the Debian package ${package} "
            "installs. Install it (scripts/setup installs every package the build needs).")
  endif()
endfunction()
