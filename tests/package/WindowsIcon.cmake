# cmake -DSCRIPT=.../make-ico.sh -DICO=.../gibomer.ico -DOUT=... -P WindowsIcon.cmake
# The Windows icon in the sources is the one make-ico.sh makes from the 32 px picture now:
# a changed picture needs the icon made again.
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)
run_checked(ignored sh "${SCRIPT}" "${OUT}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${ICO}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${ICO} is not made from the current picture: run ${SCRIPT}")
endif()
