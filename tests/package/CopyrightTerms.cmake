# cmake -DTERMS=.../TermsText.cpp -DCOPYRIGHT=... -P CopyrightTerms.cmake
# The package's copyright file states the same terms of use as the program's terms window:
# the window's lines, in their order, as the lines of the licence text (an empty line
# there is the " ." of the copyright format, a run of them one such line).
file(STRINGS "${TERMS}" source ENCODING UTF-8 REGEX "QStringLiteral\\(\"|QString\\(\\)")
set(expected "")
set(previous_empty FALSE)
foreach(line IN LISTS source)
  if(line MATCHES "QStringLiteral\\(\"(.*)\"\\)")
    string(REPLACE "\\\"" "\"" text "${CMAKE_MATCH_1}")
    string(REPLACE "\\\\" "\\" text "${text}")
    string(APPEND expected " ${text}\n")
    set(previous_empty FALSE)
  elseif(NOT previous_empty)
    string(APPEND expected " .\n")
    set(previous_empty TRUE)
  endif()
endforeach()
if(expected STREQUAL "")
  message(FATAL_ERROR "${TERMS}: no lines of the terms found")
endif()

file(READ "${COPYRIGHT}" copyright)
string(FIND "${copyright}" "${expected}" found)
if(found LESS 0)
  message(FATAL_ERROR "${COPYRIGHT} does not state the terms of the window as they are:\n${expected}")
endif()
