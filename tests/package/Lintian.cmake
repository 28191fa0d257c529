# cmake -DLINTIAN=... -DDEB_DIR=... -DACCEPTED=... -P Lintian.cmake
# Runs `lintian -EvIL +pedantic` (every tag, experimental ones too) on the .changes in
# DEB_DIR, so on the source package and on every binary package it lists: no error and no
# warning may be left, and every tag of a lower level must be listed in ACCEPTED with the
# reason it stays.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)

file(GLOB changes "${DEB_DIR}/*.changes")
list(LENGTH changes count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .changes in ${DEB_DIR}, found ${count}: ${changes}")
endif()
# lintian's own remark about running as root goes to stderr and is no finding.
run_checked(report "${LINTIAN}" -EvIL +pedantic --fail-on none --color never "${changes}")

read_expected_lines("${ACCEPTED}" accepted_lines)
set(accepted "")
foreach(line IN LISTS accepted_lines)
  if(NOT line MATCHES "^([a-z0-9.+-]+) +[^ ]")
    message(FATAL_ERROR "${ACCEPTED}: give a tag and its reason: ${line}")
  endif()
  list(APPEND accepted "${CMAKE_MATCH_1}")
endforeach()

string(REPLACE ";" "\\;" report "${report}")
string(REPLACE "\n" ";" report "${report}")
set(findings "")
foreach(line IN LISTS report)
  if(line MATCHES "^([EWIPXO]): [^ ]+: ([^ ]+)")
    set(level "${CMAKE_MATCH_1}")
    set(tag "${CMAKE_MATCH_2}")
    if(level MATCHES "^[EW]$" OR NOT tag IN_LIST accepted)
      string(APPEND findings "\n  ${line}")
    endif()
  endif()
endforeach()
if(NOT findings STREQUAL "")
  message(FATAL_ERROR "lintian: errors, warnings or tags not listed in ${ACCEPTED}:${findings}")
endif()
