#pragma once

// A plain edit box whose change reaction runs once per real change of its text, by the user or by the
// program.

#include "ballastra/win32/Window.h"

#include <functional>
#include <string>

namespace win32 {

class TEdit : public Window {
public:
    void Create(HWND parent, int id, const std::string& text, bool visible);

    std::string Text() const;
    // Does nothing when the text is the same.
    void SetText(const std::string& text);

    std::function<void()> OnChange;

    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::wstring last_;  // the text the last reaction saw
};

}  // namespace win32
