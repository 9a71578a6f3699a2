# Configures the source tree (SOURCE) in a scratch folder (BUILD, with GENERATOR and the compiler
# CXX) once for each required data file of a Debian package in TABLE ("<variable>|<path>|<package>|
# <kind>" lines, as cmake/PackageData.cmake notes them), that file's variable set to a path that does
# not exist and every other one to its file: configuring must fail, naming the missing path, the
# file's package and scripts/setup. Names every file it goes on without or names wrongly.
cmake_policy(VERSION 3.25)
file(STRINGS ${TABLE} entries)
list(FILTER entries INCLUDE REGEX "\\|required$")
if(NOT entries)
  message(FATAL_ERROR "no required data file of a package noted in ${TABLE}")
endif()
set(found "")
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 variable)
  list(GET fields 1 path)
  list(APPEND found -D${variable}=${path})
endforeach()
set(faults "")
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 variable)
  list(GET fields 1 path)
  list(GET fields 2 package)
  get_filename_component(name ${path} NAME)
  set(missing /nonexistent/quillora-test/${name})
  set(others ${found})
  list(REMOVE_ITEM others -D${variable}=${path})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
            -DQUILLORA_TESTS=OFF ${others} -D${variable}=${missing}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
  # The message is wrapped at spaces.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" package_pattern "${package}")
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" missing_pattern "${missing}")
  if(result EQUAL 0)
    string(APPEND faults "\n  ${variable}: configuring went on without ${missing}")
  elseif(NOT error MATCHES "Could not find ${missing_pattern}, which the Debian package ${package_pattern} installs\\. Install it \\(scripts/setup")
    string(APPEND faults "\n  ${variable}: configuring stopped without naming ${missing} and ${package}:\n${error}")
  else()
    message("${variable}: configuring stops without ${missing}, naming ${package}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "a missing data file of a package:${faults}")
endif()
