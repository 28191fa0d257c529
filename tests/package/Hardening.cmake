# cmake -DREADELF=... -DPROGRAM=... -DCOMPILE_COMMANDS=... -P Hardening.cmake
# The packaged program carries the hardening a distribution asks for, read from its ELF
# headers: a position-independent executable, full RELRO (a read-only relocation segment
# and immediate binding) and the stack protector. The checked string and memory functions
# of _FORTIFY_SOURCE show in a program only where a call's buffer size is known when it
# is compiled, and the program has no such call (it reaches memcpy and memset only through
# the containers of the C++ library): for them, every compilation of the build
# (COMPILE_COMMANDS) is checked for the macro and for an optimizing level, which it needs.
include(${CMAKE_CURRENT_LIST_DIR}/Compare.cmake)

run_checked(header "${READELF}" --file-header --wide "${PROGRAM}")
run_checked(segments "${READELF}" --program-headers --wide "${PROGRAM}")
run_checked(dynamic "${READELF}" --dynamic --wide "${PROGRAM}")
run_checked(symbols "${READELF}" --dyn-syms --wide "${PROGRAM}")

set(missing "")
if(NOT header MATCHES "Type: +DYN " OR NOT dynamic MATCHES "\\(FLAGS_1\\)[^\n]* PIE")
  string(APPEND missing "\n  not a position-independent executable (-pie)")
endif()
if(NOT segments MATCHES "GNU_RELRO")
  string(APPEND missing "\n  no read-only relocation segment (-z relro)")
endif()
if(NOT dynamic MATCHES "\\(BIND_NOW\\)" AND NOT dynamic MATCHES "\\(FLAGS(_1)?\\)[^\n]* (NOW|BIND_NOW)")
  string(APPEND missing "\n  no immediate binding (-z now)")
endif()
if(NOT symbols MATCHES "__stack_chk_fail")
  string(APPEND missing "\n  no stack protector (-fstack-protector-strong)")
endif()
if(NOT symbols MATCHES "__[a-z_]+_chk@")
  file(READ "${COMPILE_COMMANDS}" commands)
  string(JSON count LENGTH "${commands}")
  if(count EQUAL 0)
    string(APPEND missing "\n  ${COMPILE_COMMANDS} lists no compilation")
  else()
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON command GET "${commands}" ${index} command)
      if(NOT command MATCHES " -D_FORTIFY_SOURCE=[23] " OR NOT command MATCHES " -O[23s] ")
        string(JSON file GET "${commands}" ${index} file)
        string(APPEND missing "\n  ${file} is compiled without -D_FORTIFY_SOURCE or without optimization")
      endif()
    endforeach()
  endif()
endif()
if(NOT missing STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} lacks hardening:${missing}")
endif()
