# cmake -DCOPYRIGHT=<debian/copyright> -DNOTICE=<© year, holder> -DTRANSLATIONS=<qt6-translations version>
#       -DOUT=<Gibomer.txt> -P program-licence.cmake
# The program's own terms, for the Windows distribution: the licence paragraph of the Debian
# copyright file (its one home, the text that the window "Лицензионное соглашение" shows too),
# unfolded from the file's format, below a note of what else the folder holds.
file(READ ${COPYRIGHT} copyright)
string(REGEX MATCH "\nLicense: Gibomer-freeware\n( [^\n]*\n)+" paragraph "${copyright}")
if(NOT paragraph)
  message(FATAL_ERROR "${COPYRIGHT} has no paragraph \"License: Gibomer-freeware\"")
endif()
string(REGEX REPLACE "^\nLicense: Gibomer-freeware\n" "" paragraph "${paragraph}")
string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" paragraph "${paragraph}")
string(REGEX REPLACE "(^|\n) \\.\n" "\\1\n" paragraph "${paragraph}")
string(REGEX REPLACE "(^|\n) " "\\1" paragraph "${paragraph}")
file(WRITE ${OUT}
  "Гибомер (Gibomer): the program gibomer.exe, its drawings and its icon.\n"
  "${NOTICE}\n\n"
  "${paragraph}\n"
  "The folder holds works of others besides, each under its own licence:\n"
  "  Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll: Qt, under the LGPL 3\n"
  "    (licenses\\Qt\\README.txt), with the works built into them (licenses\\Qt\\third-party\\);\n"
  "  the GCC runtime and the mingw-w64 runtime with its threads library (winpthreads), built\n"
  "    into gibomer.exe and into each DLL (licenses\\GCC-runtime.txt, licenses\\mingw-w64-runtime.txt);\n"
  "  fonts\\ComicNeue-Regular.otf: Comic Neue, under the SIL Open Font License 1.1\n"
  "    (licenses\\ComicNeue.txt);\n"
  "  translations\\qtbase_ru.qm: Qt's Russian texts, from Debian's package qt6-translations-l10n\n"
  "    (source package qt6-translations, version ${TRANSLATIONS}: apt-get source\n"
  "    qt6-translations=${TRANSLATIONS}, or from Debian's snapshot archive),\n"
  "    under the GPL 3 with the Qt GPL exception 1.0 (licenses\\Qt-translations.txt).\n")
