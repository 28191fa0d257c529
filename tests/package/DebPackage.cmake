# cmake -DSCRIPT=.../build-package.sh -DOUT=... -DTREE=... -DDPKG_DEB=... -DFILE_COMMAND=...
#       -DDPKG_PARSECHANGELOG=... -DCHANGELOG=.../debian/changelog -DCONTROL=... -DCONTENTS=...
#       -P DebPackage.cmake
# Makes the package with SCRIPT into a fresh OUT (dpkg-buildpackage, without the tests),
# unpacks it into TREE and checks it:
# - the source package, the .changes, the package and its -dbgsym package, named as
#   `apt-get install ./gibomer_<version>_amd64.deb` expects, the version the newest entry
#   of CHANGELOG;
# - the control fields listed in CONTROL, each with exactly its value (Depends among them;
#   of Description its first line, the synopsis);
# - its files and directories with their modes and owners, as listed in CONTENTS, all
#   dated with the time of the newest entry of CHANGELOG;
# - the program is stripped (its debugging information is in the -dbgsym package).
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)

file(REMOVE_RECURSE "${OUT}" "${TREE}")
build_package("${SCRIPT}" "${OUT}")
the_package("${OUT}" deb)

run_checked(version "${DPKG_PARSECHANGELOG}" -l "${CHANGELOG}" -S Version)
run_checked(epoch "${DPKG_PARSECHANGELOG}" -l "${CHANGELOG}" -S Timestamp)
string(STRIP "${version}" version)
string(STRIP "${epoch}" epoch)
foreach(name "gibomer_${version}.dsc" "gibomer_${version}.tar.xz" "gibomer_${version}_amd64.changes"
             "gibomer_${version}_amd64.deb" "gibomer-dbgsym_${version}_amd64.deb")
  if(NOT EXISTS "${OUT}/${name}")
    file(GLOB made RELATIVE "${OUT}" "${OUT}/*.*")
    message(FATAL_ERROR "dpkg-buildpackage made no ${name}; it made: ${made}")
  endif()
endforeach()

# Control fields.
read_expected_lines("${CONTROL}" fields)
list(APPEND fields "Version: ${version}")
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
endforeach()

# Contents: mode, owner and path of each entry (sizes vary); every date is the changelog's.
run_checked(listing "${DPKG_DEB}" -c "${deb}")
run_checked(fixed_time date -d "@${epoch}" "+%Y-%m-%d %H:%M")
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
    message(FATAL_ERROR "${CMAKE_MATCH_4} is dated ${CMAKE_MATCH_3}, not with the changelog's time ${fixed_time}")
  endif()
  list(APPEND contents "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_4}")
endforeach()
read_expected_lines("${CONTENTS}" expected_contents)
expect_same_lines("The package's contents" "${contents}" "${expected_contents}")

run_checked(ignored "${DPKG_DEB}" -x "${deb}" "${TREE}")
run_checked(kind "${FILE_COMMAND}" -b "${TREE}/usr/bin/gibomer")
if(NOT kind MATCHES "ELF 64-bit" OR kind MATCHES "not stripped" OR kind MATCHES "with debug_info")
  message(FATAL_ERROR "usr/bin/gibomer should be a stripped program: ${kind}")
endif()
