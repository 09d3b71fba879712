// msvcrt.dll's formatted print, the one run-time function a module may import (link the module
// with LIBRARIES msvcrt). Declared here under its own name because mingw-w64's <cstdio> routes
// sprintf to a replacement in its static library, which a module does not link.
#pragma once

extern "C" int __cdecl msvcrt_sprintf(char* buffer, const char* format, ...) __asm__("_sprintf");
