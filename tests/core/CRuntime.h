#pragma once
// Which C runtime a cross-check compares the core with, so that a failure says whose
// conversion disagreed.
#include <cstdlib>
#include <string>

namespace gibomer::test {

// Microsoft's runtimes know no 80-bit long double in strtold or printf; mingw-w64 brings
// its own, correctly rounded ones, which its GCC programs use.
inline std::string CRuntimeName()
{
#if defined(__GLIBC__)
    return "glibc " + std::to_string(__GLIBC__) + "." + std::to_string(__GLIBC_MINOR__);
#elif defined(__MINGW32__)
    return "mingw-w64 " __MINGW64_VERSION_STR " runtime";
#else
    return "unnamed C library";
#endif
}

inline std::string StrtoldRuntime()
{
    return "strtold of the " + CRuntimeName();
}

} // namespace gibomer::test
