# cmake -DCPACK=... -DCONFIG=... -DOUT=... -DDPKG_DEB=... -DDPKG=... -DDPKG_SHLIBDEPS=...
#       -DFILE_COMMAND=... -DCONTROL=... -DCONTENTS=... -DMAINTAINER=... -DEPOCH=...
#       -P DebPackage.cmake
# Builds the .deb into a fresh OUT and checks it:
# - one package, named as `apt-get install ./gibomer_<version>_amd64.deb` expects;
# - the control fields listed in CONTROL, each with exactly its value (Depends among them;
#   of Description its first line, the synopsis), and the maintainer the build was given;
# - its files and directories with their modes and owners, as listed in CONTENTS, all
#   dated with the build's fixed time EPOCH;
# - every library package the program is linked against (as dpkg-shlibdeps finds them) is
#   in Depends, with a minimum version at least the one the program needs;
# - the program is stripped.
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
run_checked(ignored "${CPACK}" -G DEB --config "${CONFIG}" -B "${OUT}")
the_package("${OUT}" deb)

# Control fields.
read_expected_lines("${CONTROL}" fields)
foreach(line IN LISTS fields)
  if(NOT line MATCHES "^([A-Za-z-]+): (.*)$")
    message(FATAL_ERROR "${CONTROL}: not a field: ${line}")
  endif()
  set(field "${CMAKE_MATCH_1}")
  set(expected "${CMAKE_MATCH_2}")
  run_checked(value "${DPKG_DEB}" -f "${deb}" "${field}")
  string(REGEX REPLACE "\n.*" "" value "${value}")
  string(STRIP "${value}" value)
  if(NOT value STREQUAL expected)
    message(FATAL_ERROR "${field}:\n  is        \"${value}\"\n  should be \"${expected}\"")
  endif()
  set(control_${field} "${value}")
endforeach()
foreach(field Package Version Architecture Depends)
  if(NOT DEFINED control_${field})
    message(FATAL_ERROR "${CONTROL} does not give ${field}")
  endif()
endforeach()
run_checked(maintainer "${DPKG_DEB}" -f "${deb}" Maintainer)
string(STRIP "${maintainer}" maintainer)
if(NOT maintainer STREQUAL MAINTAINER)
  message(FATAL_ERROR "Maintainer:\n  is        \"${maintainer}\"\n  should be \"${MAINTAINER}\"")
endif()
get_filename_component(name "${deb}" NAME)
set(expected_name "${control_Package}_${control_Version}_${control_Architecture}.deb")
if(NOT name STREQUAL expected_name)
  message(FATAL_ERROR "the package is ${name}, not ${expected_name}")
endif()

# Contents: mode, owner and path of each entry (sizes vary); every date is the fixed time.
run_checked(listing "${DPKG_DEB}" -c "${deb}")
run_checked(fixed_time date -d "@${EPOCH}" "+%Y-%m-%d %H:%M")
string(STRIP "${fixed_time}" fixed_time)
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
set(contents "")
foreach(line IN LISTS listing)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^([-dlrwxsStT]+) ([^ ]+) +[0-9]+ ([0-9-]+ [0-9:]+) (.*)$")
    message(FATAL_ERROR "dpkg-deb -c: unexpected line: ${line}")
  endif()
  if(NOT CMAKE_MATCH_3 STREQUAL fixed_time)
    message(FATAL_ERROR "${CMAKE_MATCH_4} is dated ${CMAKE_MATCH_3}, not with the build's time ${fixed_time}")
  endif()
  list(APPEND contents "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_4}")
endforeach()
read_expected_lines("${CONTENTS}" expected_contents)
expect_same_lines("The package's contents" "${contents}" "${expected_contents}")

# The libraries the packaged program is linked against, as dpkg-shlibdeps names their
# packages, against Depends. dpkg-shlibdeps wants a debian/control where it runs.
set(tree "${OUT}/tree")
run_checked(ignored "${DPKG_DEB}" -x "${deb}" "${tree}")
file(WRITE "${OUT}/shlibs/debian/control" "Source: gibomer\n\nPackage: gibomer\nArchitecture: any\n")
execute_process(COMMAND "${DPKG_SHLIBDEPS}" -O "${tree}/usr/bin/gibomer" WORKING_DIRECTORY "${OUT}/shlibs"
                RESULT_VARIABLE result OUTPUT_VARIABLE shlibs ERROR_VARIABLE ignored)
if(NOT result EQUAL 0 OR NOT shlibs MATCHES "shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps failed (${result}): ${shlibs}")
endif()
string(REPLACE ", " ";" needed "${CMAKE_MATCH_1}")
string(REPLACE ", " ";" declared "${control_Depends}")
foreach(need IN LISTS needed)
  if(NOT need MATCHES "^([^ ]+)( \\(>= ([^)]+)\\))?$")
    message(FATAL_ERROR "dpkg-shlibdeps: cannot read \"${need}\"")
  endif()
  set(package "${CMAKE_MATCH_1}")
  set(minimum "${CMAKE_MATCH_3}")
  set(found "")
  set(declared_minimum "")
  foreach(entry IN LISTS declared)
    if(entry MATCHES "^([^ ]+)( \\(>= ([^)]+)\\))?$" AND CMAKE_MATCH_1 STREQUAL package)
      set(found "${entry}")
      set(declared_minimum "${CMAKE_MATCH_3}")
    endif()
  endforeach()
  if(found STREQUAL "")
    message(FATAL_ERROR "The program needs ${need}, which Depends does not name: ${control_Depends}")
  endif()
  if(NOT minimum STREQUAL "")
    set(enough 1)
    if(NOT declared_minimum STREQUAL "")
      execute_process(COMMAND "${DPKG}" --compare-versions "${declared_minimum}" ge "${minimum}"
                      RESULT_VARIABLE enough)
    endif()
    if(NOT enough EQUAL 0)
      message(FATAL_ERROR "The program needs ${need}; Depends has only \"${found}\"")
    endif()
  endif()
endforeach()

run_checked(kind "${FILE_COMMAND}" -b "${tree}/usr/bin/gibomer")
if(NOT kind MATCHES "ELF 64-bit" OR kind MATCHES "not stripped" OR kind MATCHES "with debug_info")
  message(FATAL_ERROR "usr/bin/gibomer should be a stripped program: ${kind}")
endif()
