# cmake -DBUILD_DIR=... -DROOT=... -DEXPECTED=... -P InstallTree.cmake
# Installs the build into a fresh ROOT/usr and checks the files installed against the list
# in EXPECTED, and that the desktop entry starts an installed program with an installed icon.
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)

set(prefix "${ROOT}/usr")
file(REMOVE_RECURSE "${ROOT}")
run_checked(ignored "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${prefix}" "${prefix}/*")
read_expected_lines("${EXPECTED}" expected)
expect_same_lines("The installed files" "${installed}" "${expected}")

run_checked(ignored test -x "${prefix}/bin/gibomer")

# The desktop entry's program and icon, by the names the desktop looks them up by.
file(GLOB entries "${prefix}/share/applications/*.desktop")
foreach(entry IN LISTS entries)
  file(STRINGS "${entry}" exec REGEX "^Exec=")
  file(STRINGS "${entry}" icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" program "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(NOT EXISTS "${prefix}/bin/${program}")
    message(FATAL_ERROR "${entry}: Exec names \"${program}\", which is not installed in bin/")
  endif()
  foreach(picture "32x32/apps/${icon}.png" "scalable/apps/${icon}.svg")
    if(NOT EXISTS "${prefix}/share/icons/hicolor/${picture}")
      message(FATAL_ERROR "${entry}: Icon names \"${icon}\", but hicolor/${picture} is not installed")
    endif()
  endforeach()
endforeach()
