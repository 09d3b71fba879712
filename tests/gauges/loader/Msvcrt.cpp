#include "tests/gauges/loader/Msvcrt.h"

#include <cstdarg>
#include <cstdio>

namespace gauge_test {

namespace {

// cdecl, called from module code with the stack aligned on 4 bytes only. For %d with a width and
// for %s the C library here formats exactly as msvcrt does.
int __attribute__((cdecl, force_align_arg_pointer)) msvcrt_sprintf(char* buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = std::vsprintf(buffer, format, args);
    va_end(args);
    return written;
}

}  // namespace

std::span<const gauge_host::ImportBinding> MsvcrtImports()
{
    static const gauge_host::ImportBinding bindings[] = {
        {"msvcrt.dll", "sprintf", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&msvcrt_sprintf))},
    };
    return bindings;
}

}  // namespace gauge_test
