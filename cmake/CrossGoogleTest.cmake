# GoogleTest for a cross build, compiled with the same toolchain from the sources that
# Debian's googletest package installs (its prebuilt libraries are for the build machine).
# Its own build names the targets GTest::gtest and GTest::gtest_main, as find_package does.
set(GIBOMER_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH
    "GoogleTest's sources, built along with the tests when cross-building")
if(NOT EXISTS ${GIBOMER_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${GIBOMER_GOOGLETEST_SOURCE} (Debian: googletest)")
endif()
add_subdirectory(${GIBOMER_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
