#pragma once

// Windows only. Our texts and paths are UTF-8; Windows' wide functions take UTF-16, whatever the
// system's code page.

#include <string>
#include <string_view>

namespace profile {

std::wstring Wide(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace profile
