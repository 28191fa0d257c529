# Checks that the includes of the program's rooms run one way, and that every include of a
# ui/ header names its room. Run as
#   cmake -DSOURCE_DIR=<the tree> -DWIDGETS_HEADERS=<Qt's QtWidgets include folder> -P IncludeDirections.cmake
# and fails, naming every offending line, when
# - a room of ui/ includes a room at its own level or above it in the order below, or a room
#   the order does not know,
# - the font-file library (ui/fontfiles/) includes a Qt Widgets header,
# - a file of ui/, tests/, bench/ or fuzz/ includes a ui/ header by its bare name,
# - a file includes a header of the tests' support (tests/support/core, tests/support/ui)
#   without its folder ("support/ui/UiTest.h").
cmake_minimum_required(VERSION 3.25)

foreach(variable SOURCE_DIR WIDGETS_HEADERS)
  if(NOT IS_DIRECTORY "${${variable}}")
    message(FATAL_ERROR "${variable} is not a folder: '${${variable}}'")
  endif()
endforeach()

# The rooms from the top down; a room includes only rooms on lower levels. Rooms on one level
# (a "|" between them) are beside each other and include neither.
set(room_order "app" "windows" "accessibility" "pages" "widgets|messages" "platform" "look" "fontfiles")
set(known_rooms)
set(level 0)
foreach(rooms IN LISTS room_order)
  string(REPLACE "|" ";" rooms "${rooms}")
  foreach(room IN LISTS rooms)
    set(level_${room} ${level})
    list(APPEND known_rooms ${room})
  endforeach()
  math(EXPR level "${level} + 1")
endforeach()
file(GLOB room_folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/ui" "${SOURCE_DIR}/ui/*")
foreach(folder IN LISTS room_folders)
  if(IS_DIRECTORY "${SOURCE_DIR}/ui/${folder}" AND NOT folder IN_LIST known_rooms)
    message(FATAL_ERROR "ui/${folder} is a room the order of rooms does not place: add it to room_order")
  endif()
endforeach()

# The header names of Qt Widgets (QWidget, qwidget.h, QtWidgets, ...).
file(GLOB widgets_headers RELATIVE "${WIDGETS_HEADERS}" "${WIDGETS_HEADERS}/*")
list(APPEND widgets_headers QtWidgets)
if(NOT "QWidget" IN_LIST widgets_headers)
  message(FATAL_ERROR "${WIDGETS_HEADERS} holds no QWidget header: not Qt's QtWidgets folder")
endif()

# Every ui/ header by its bare name, which an include must not use alone.
file(GLOB_RECURSE ui_headers RELATIVE "${SOURCE_DIR}/ui" "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/ui/*.h.in")
set(bare_ui_headers)
foreach(header IN LISTS ui_headers)
  get_filename_component(name "${header}" NAME)
  string(REGEX REPLACE "\\.in$" "" name "${name}")
  list(APPEND bare_ui_headers "${name}")
endforeach()

# Every header of the tests' support by its bare name, which an include must not use alone.
file(GLOB_RECURSE support_headers RELATIVE "${SOURCE_DIR}/tests/support" "${SOURCE_DIR}/tests/support/*.h")
set(bare_support_headers)
foreach(header IN LISTS support_headers)
  get_filename_component(name "${header}" NAME)
  list(APPEND bare_support_headers "${name}")
endforeach()

set(faults)
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
     "${SOURCE_DIR}/ui/*.cpp" "${SOURCE_DIR}/ui/*.h"
     "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h"
     "${SOURCE_DIR}/fuzz/*.cpp" "${SOURCE_DIR}/fuzz/*.h")
foreach(source IN LISTS sources)
  set(room)
  if(source MATCHES "^ui/([a-z]+)/")
    set(room "${CMAKE_MATCH_1}")
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" included "${line}")
    set(included_room)
    if(included MATCHES "^([a-z]+)/")
      set(included_room "${CMAKE_MATCH_1}")
    endif()
    if(room AND included_room AND NOT included_room STREQUAL room)
      if(NOT DEFINED level_${included_room})
        list(APPEND faults "${source}: ${included_room} is no room of ui/: ${line}")
      elseif(NOT level_${included_room} GREATER level_${room})
        list(APPEND faults "${source}: ${room} must not include ${included_room}: ${line}")
      endif()
    endif()
    if(room STREQUAL "fontfiles")
      string(REGEX REPLACE "^QtWidgets/" "" widgets_name "${included}")
      if(widgets_name IN_LIST widgets_headers)
        list(APPEND faults "${source}: the font-file library must not use Qt Widgets: ${line}")
      endif()
    endif()
    if(NOT included MATCHES "/" AND included IN_LIST bare_ui_headers)
      list(APPEND faults "${source}: a ui/ header is included without its room: ${line}")
    endif()
    if(NOT included MATCHES "/" AND included IN_LIST bare_support_headers)
      list(APPEND faults "${source}: a header of the tests' support is included without its folder: ${line}")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that run the wrong way:\n  ${text}")
endif()
message(STATUS "${checked} files checked: every include runs the right way")
