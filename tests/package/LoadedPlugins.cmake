# cmake -DSCRIPT=.../loaded-libraries.sh -DPROGRAM=... -DDPKG=... -DDPKG_DEB=... -DDEB_DIR=...
#       -P LoadedPlugins.cmake
# The Qt plug-ins the packaged program loads when it starts on an X server (its platform,
# input context, image formats, icon engine) come with packages that Depends names: the
# line made from the linked libraries must also bring what is loaded at run time.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)

the_package("${DEB_DIR}" deb)
run_checked(depends "${DPKG_DEB}" -f "${deb}" Depends)
string(REGEX REPLACE " *\\([^)]*\\)" "" depends "${depends}")
string(STRIP "${depends}" depends)
string(REPLACE ", " ";" depends "${depends}")

run_checked(loaded "${SCRIPT}" "${PROGRAM}")
string(REPLACE "\n" ";" loaded "${loaded}")
set(plugins "")
foreach(file IN LISTS loaded)
  if(file MATCHES "/qt6/plugins/" AND EXISTS "${file}")
    list(APPEND plugins "${file}")
  endif()
endforeach()
if(NOT plugins MATCHES "/platforms/libqxcb\\.so")
  message(FATAL_ERROR "${PROGRAM} did not load Qt's X11 platform plug-in; it loaded:\n  ${loaded}")
endif()

set(uncovered "")
foreach(plugin IN LISTS plugins)
  run_checked(owner "${DPKG}" -S "${plugin}")
  string(REGEX REPLACE "[:,].*" "" package "${owner}")
  if(NOT package IN_LIST depends)
    string(APPEND uncovered "\n  ${plugin} (${package})")
  endif()
endforeach()
if(NOT uncovered STREQUAL "")
  message(FATAL_ERROR "The program loads plug-ins of packages that Depends does not name:${uncovered}\nDepends: ${depends}")
endif()
