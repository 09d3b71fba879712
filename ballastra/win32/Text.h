#pragma once

// The rules speak UTF-8; Windows' wide functions take UTF-16.

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A window's text.
std::wstring WindowText(HWND window);

}  // namespace win32
