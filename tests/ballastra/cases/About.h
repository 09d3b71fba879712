#pragma once

// The About window's cases: the texts it shows. Plain C++: the window tests of both programs read them; its
// caption and size are in Layout.h, its picture's too.

#include <string>
#include <vector>

namespace cases {

// A control of the About window (Form3) and its text: the whole text, or words the text holds.
struct AboutText {
    const char* control;
    const char* text;  // null: see `holds`
    std::vector<std::string> holds;
};
inline const AboutText kAboutTexts[] = {
    {"Label1", "Ballastra", {}},
    {"Label2", "Version 1.1", {}},
    {"Label3", "Only for Karvell!", {}},
    {"Label4", "Built and tested for MS FS 2002", {}},
    {"Label5", nullptr, {"2002", "Quillmark"}},
    {"Button1", "OK", {}},
};

}  // namespace cases
