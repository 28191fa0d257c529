#pragma once
// Which C runtime a cross-check compares the core with, so that a failure says whose
// conversion disagreed.
#include <cstdlib>
#include <string>

namespace gibomer::test {

inline std::string StrtoldRuntime()
{
#if defined(__GLIBC__)
    return "strtold of glibc " + std::to_string(__GLIBC__) + "." + std::to_string(__GLIBC_MINOR__);
#elif defined(__MINGW32__)
    // Microsoft's runtimes have no extended strtold (long double is double there);
    // mingw-w64 brings its own, correctly rounded one.
    return "strtold of mingw-w64 " __MINGW64_VERSION_STR;
#else
    return "strtold of an unnamed C library";
#endif
}

} // namespace gibomer::test
