# cmake -DLINTIAN=... -DDEB_DIR=... -P Lintian.cmake
# Runs `lintian -EvIL +pedantic` (every tag, experimental ones too) on the .changes in
# DEB_DIR, so on the source package and on every binary package it lists: no tag may be
# left. A tag that stays is overridden, with its reason, in debian/source/lintian-overrides
# (lintian then names it no more, and names an override that nothing needs).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)

file(GLOB changes "${DEB_DIR}/*.changes")
list(LENGTH changes count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .changes in ${DEB_DIR}, found ${count}: ${changes}")
endif()
# lintian's own remark about running as root goes to stderr and is no finding.
run_checked(report "${LINTIAN}" -EvIL +pedantic --fail-on none --color never "${changes}")

string(REPLACE ";" "\\;" report "${report}")
string(REPLACE "\n" ";" report "${report}")
set(findings "")
foreach(line IN LISTS report)
  if(line MATCHES "^[EWIPXCO]: ")
    string(APPEND findings "\n  ${line}")
  endif()
endforeach()
if(NOT findings STREQUAL "")
  message(FATAL_ERROR "lintian on ${changes}:${findings}")
endif()
