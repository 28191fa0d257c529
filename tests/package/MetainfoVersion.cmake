# cmake -DMETAINFO=... -DVERSION=... -P MetainfoVersion.cmake
# The first (newest) release listed in the AppStream metadata is VERSION.
file(READ "${METAINFO}" xml)
if(NOT xml MATCHES "<release[^>]* version=\"([^\"]*)\"")
  message(FATAL_ERROR "${METAINFO} lists no release")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: the newest release is ${CMAKE_MATCH_1}, the program is ${VERSION}")
endif()
