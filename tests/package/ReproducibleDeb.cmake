# cmake -DSOURCE_DIR=... -DWORK=... -DCMAKE=... -DCPACK=... -DDPKG_DEB=... [-DLAUNCHER=...]
#       -P ReproducibleDeb.cmake
# Builds the .deb twice from the same sources and checks that the two are byte for byte the
# same. The two builds differ in what a build may leak: the sources are copied to two
# places (at different depths, the second copy's files dated otherwise), each is built in
# a directory of its own, one after the other, so at different times. The build lies in
# the sources as the presets place it (the generated sources name the sources by the way
# from the one to the other). Only the program and its package files are built: the preset
# `program` (no tests, no benchmarks). LAUNCHER, when given, is the compiler launcher
# (ccache) of both builds.
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)

file(REMOVE_RECURSE "${WORK}")
set(sources "${WORK}/one/gibomer" "${WORK}/the/second/gibomer")
set(debs "")
file(GLOB entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(source IN LISTS sources)
  # The working files, uncommitted changes with them; not the builds or the history.
  set(build "${source}/build/program")
  file(MAKE_DIRECTORY "${source}")
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^(build|\\..*)$")
      run_checked(ignored cp -R "${SOURCE_DIR}/${entry}" "${source}/")
    endif()
  endforeach()
  if(source STREQUAL "${WORK}/the/second/gibomer")
    run_checked(ignored find "${source}" -exec touch -h -d "2001-02-03 04:05:06" {} +)
  endif()
  set(launcher "")
  if(LAUNCHER)
    set(launcher "-DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}")
  endif()
  run_checked(ignored "${CMAKE}" -S "${source}" --preset program ${launcher})
  run_checked(ignored "${CMAKE}" --build "${build}")
  run_checked(ignored "${CPACK}" -G DEB --config "${build}/CPackConfig.cmake" -B "${build}/deb")
  the_package("${build}/deb" deb)
  list(APPEND debs "${deb}")
endforeach()

list(GET debs 0 first)
list(GET debs 1 second)
file(SHA256 "${first}" first_hash)
file(SHA256 "${second}" second_hash)
if(first_hash STREQUAL second_hash)
  message(STATUS "identical: ${first} ${second} (sha256 ${first_hash})")
  return()
endif()

# Name what differs: the control files and every file of the contents.
set(report "")
set(sides first second)
foreach(deb side IN ZIP_LISTS debs sides)
  run_checked(ignored "${DPKG_DEB}" -R "${deb}" "${WORK}/unpacked-${side}")
  file(GLOB_RECURSE files_${side} LIST_DIRECTORIES false RELATIVE "${WORK}/unpacked-${side}"
       "${WORK}/unpacked-${side}/*")
endforeach()
foreach(file IN LISTS files_first)
  file(SHA256 "${WORK}/unpacked-first/${file}" one)
  if(NOT EXISTS "${WORK}/unpacked-second/${file}")
    string(APPEND report "\n  only in the first: ${file}")
    continue()
  endif()
  file(SHA256 "${WORK}/unpacked-second/${file}" two)
  if(NOT one STREQUAL two)
    string(APPEND report "\n  differs: ${file}")
  endif()
endforeach()
if(report STREQUAL "")
  set(report "\n  the same files; the archives differ (file times, owners or order)")
endif()
message(FATAL_ERROR "Two builds of the same sources gave different packages:\n  ${first}\n  ${second}${report}")
