# cmake -DBUILD_DIR=... -DROOT=... -DEXPECTED=... -DWINDOW_ICON=... -P InstallTree.cmake
# Installs the build into a fresh ROOT/usr and checks the files installed against the list
# in EXPECTED, that the desktop entry starts an installed program with an installed icon,
# that each PNG of the icon theme is a square of its directory's size, and that the 32 px
# one is the window's own picture (WINDOW_ICON).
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

file(GLOB_RECURSE pngs RELATIVE "${prefix}/share/icons/hicolor" "${prefix}/share/icons/hicolor/*.png")
foreach(png IN LISTS pngs)
  # The PNG header: the width and the height are the big-endian words at bytes 16 and 20.
  file(READ "${prefix}/share/icons/hicolor/${png}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT png MATCHES "^([0-9]+)x([0-9]+)/" OR NOT width EQUAL CMAKE_MATCH_1 OR NOT height EQUAL CMAKE_MATCH_2)
    message(FATAL_ERROR "hicolor/${png} is ${width} x ${height} px")
  endif()
endforeach()
file(GLOB small "${prefix}/share/icons/hicolor/32x32/apps/*.png")
run_checked(ignored "${CMAKE_COMMAND}" -E compare_files "${small}" "${WINDOW_ICON}")
