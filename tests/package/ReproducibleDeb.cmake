# cmake -DSOURCE_DIR=... -DWORK=... -DDEB_DIR=... -DDPKG_DEB=... -P ReproducibleDeb.cmake
# Builds the packages a second time and checks that they are byte for byte the ones in
# DEB_DIR (package.deb's build). The second build differs in what a build may leak: its
# sources are a copy at another place and depth, every file dated otherwise, and it runs
# later; like the first, it goes through scripts/build-package.sh (dpkg-buildpackage,
# without the tests).
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)

file(REMOVE_RECURSE "${WORK}")
set(source "${WORK}/the/second/sources")
set(out "${WORK}/the/second/packages")
file(MAKE_DIRECTORY "${source}")
# The working files, uncommitted changes with them; not the builds or the history.
file(GLOB entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^(build|\\..*)$")
    run_checked(ignored cp -R "${SOURCE_DIR}/${entry}" "${source}/")
  endif()
endforeach()
run_checked(ignored find "${source}" -exec touch -h -d "2001-02-03 04:05:06" {} +)
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DEB_BUILD_OPTIONS=nocheck parallel=2"
                        "${source}/scripts/build-package.sh" "${out}"
                RESULT_VARIABLE result OUTPUT_FILE "${out}.log" ERROR_FILE "${out}.log")
if(NOT result EQUAL 0)
  file(READ "${out}.log" log)
  message(FATAL_ERROR "the second build failed (${result}):\n${log}")
endif()

file(GLOB first_debs RELATIVE "${DEB_DIR}" "${DEB_DIR}/*.deb")
file(GLOB second_debs RELATIVE "${out}" "${out}/*.deb")
expect_same_lines("The packages of the two builds" "${second_debs}" "${first_debs}")
if(NOT first_debs)
  message(FATAL_ERROR "no package in ${DEB_DIR}")
endif()

# For each package that differs, name what differs: the control files and every file of
# the contents.
set(report "")
foreach(name IN LISTS first_debs)
  file(SHA256 "${DEB_DIR}/${name}" first_hash)
  file(SHA256 "${out}/${name}" second_hash)
  if(first_hash STREQUAL second_hash)
    message(STATUS "identical: ${name} (sha256 ${first_hash})")
    continue()
  endif()
  string(APPEND report "\n${name}:")
  set(first "${WORK}/unpacked/first/${name}")
  set(second "${WORK}/unpacked/second/${name}")
  file(MAKE_DIRECTORY "${WORK}/unpacked/first" "${WORK}/unpacked/second")
  run_checked(ignored "${DPKG_DEB}" -R "${DEB_DIR}/${name}" "${first}")
  run_checked(ignored "${DPKG_DEB}" -R "${out}/${name}" "${second}")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${first}" "${first}/*")
  set(differing "")
  foreach(file IN LISTS files)
    if(NOT EXISTS "${second}/${file}")
      string(APPEND differing "\n  only in the first: ${file}")
      continue()
    endif()
    file(SHA256 "${first}/${file}" one)
    file(SHA256 "${second}/${file}" two)
    if(NOT one STREQUAL two)
      string(APPEND differing "\n  differs: ${file}")
    endif()
  endforeach()
  if(differing STREQUAL "")
    set(differing "\n  the same files; the archives differ (file times, owners or order)")
  endif()
  string(APPEND report "${differing}")
endforeach()
if(NOT report STREQUAL "")
  message(FATAL_ERROR "Two builds of the same sources gave different packages (${DEB_DIR}, ${out}):${report}")
endif()
