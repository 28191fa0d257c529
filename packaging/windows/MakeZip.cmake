# cmake -DSTAGE=<folder> -DZIP=<file.zip> -DMTIME=<seconds since 1970> -P MakeZip.cmake
# The staged folder as a zip whose bytes depend on the files alone: the names in sorted
# order (not the order the file system lists them in) and one time for all of them.
# The time as the archiver reads it (it takes no seconds since 1970).
set(ENV{SOURCE_DATE_EPOCH} "${MTIME}")
string(TIMESTAMP mtime "%a, %d %b %Y %H:%M:%S GMT" UTC)
file(GLOB_RECURSE files RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE "${ZIP}.files" "${listing}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
                        ${CMAKE_COMMAND} -E tar cf "${ZIP}" --format=zip "--mtime=${mtime}" "--files-from=${ZIP}.files"
                WORKING_DIRECTORY "${STAGE}" RESULT_VARIABLE status)
file(REMOVE "${ZIP}.files")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot make ${ZIP}")
endif()
