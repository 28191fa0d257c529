# Cross-building for 64-bit Windows with Debian's mingw-w64 GCC (the POSIX-threads
# flavour, which the C++ standard library's threads need). GCC for mingw-w64 keeps the
# 80-bit extended long double of the x87; Microsoft's compiler has none.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GIBOMER_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GIBOMER_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GIBOMER_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GIBOMER_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${GIBOMER_MINGW_TRIPLE})
# Qt for Windows, built from Debian's sources by scripts/build-qt-windows.sh (its prefix).
set(GIBOMER_QT_WINDOWS "" CACHE PATH "Qt for Windows (scripts/build-qt-windows.sh prints it)")
if(GIBOMER_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${GIBOMER_QT_WINDOWS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained executables: the GCC, C++ and threads runtimes linked in, so that Wine
# (or a bare Windows) needs no DLL beside them; no link time in the header, so that the same
# sources give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Test programs (and GoogleTest's listing of their tests) run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh)
