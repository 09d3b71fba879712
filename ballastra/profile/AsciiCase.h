#pragma once

#include <cstddef>
#include <string_view>

namespace profile {

// Names in the files, and the files' own names, match whatever the case of their ASCII letters. Only
// ASCII letters fold: the bytes are in no known code page.
inline char FoldAsciiCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool SameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i]))
            return false;
    return true;
}

}  // namespace profile
