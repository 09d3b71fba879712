#pragma once

// The rules speak UTF-8; Windows' wide functions take UTF-16.

#include <windows.h>

#include <string>

#include "ballastra/profile/Utf16.h"

namespace win32 {

using profile::Narrow;
using profile::Wide;

// A window's text.
std::wstring WindowText(HWND window);

}  // namespace win32
