# expect_same_lines(WHAT ACTUAL EXPECTED): fails, naming the lines missing and the lines
# not expected, unless the two lists hold the same lines (order aside).
function(expect_same_lines what actual expected)
  set(missing ${expected})
  set(unexpected ${actual})
  if(actual)
    list(REMOVE_ITEM missing ${actual})
  endif()
  if(expected)
    list(REMOVE_ITEM unexpected ${expected})
  endif()
  list(LENGTH actual actual_count)
  list(LENGTH expected expected_count)
  if(missing OR unexpected OR NOT actual_count EQUAL expected_count)
    list(JOIN missing "\n  " missing_text)
    list(JOIN unexpected "\n  " unexpected_text)
    list(JOIN actual "\n  " actual_text)
    message(FATAL_ERROR "${what} differ.\nMissing:\n  ${missing_text}\nNot expected:\n  ${unexpected_text}\n"
                        "All of them:\n  ${actual_text}")
  endif()
endfunction()

# The lines of a file that are neither empty nor comments.
function(read_expected_lines file out)
  file(STRINGS "${file}" lines ENCODING UTF-8 REGEX "^[^#]")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

# The one gibomer_*.deb in DIR (not its -dbgsym): fails unless there is exactly one. OUT
# receives its path.
function(the_package dir out)
  file(GLOB debs "${dir}/gibomer_*.deb")
  list(LENGTH debs count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${dir}, found ${count}: ${debs}")
  endif()
  set(${out} "${debs}" PARENT_SCOPE)
endfunction()

# Runs a command; fails with its output unless it exits with 0. OUT receives its stdout.
function(run_checked out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\nexited with ${result}\n${stdout}${stderr}")
  endif()
  set(${out} "${stdout}" PARENT_SCOPE)
endfunction()

# Makes the package with SCRIPT (scripts/build-package.sh) into OUT, without the tests and
# with two jobs; fails with the build's log (OUT.log) unless it succeeds.
function(build_package script out)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DEB_BUILD_OPTIONS=nocheck parallel=2" "${script}" "${out}"
                  RESULT_VARIABLE result OUTPUT_FILE "${out}.log" ERROR_FILE "${out}.log")
  if(NOT result EQUAL 0)
    file(READ "${out}.log" log)
    message(FATAL_ERROR "${script} ${out} exited with ${result}:\n${log}")
  endif()
endfunction()
