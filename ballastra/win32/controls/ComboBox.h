#pragma once

// An editable drop-down list whose entries are fixed. Its text is what the reaction reads. The change
// reaction runs once per change of the text by typing or by the program, and once per choice of an entry,
// also when the entry chosen is the one the box already shows.

#include "ballastra/win32/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace win32 {

class TComboBox : public Window {
public:
    void Create(HWND parent, int id, const std::vector<const char*>& entries, const std::string& text);

    std::string Text() const;
    // Does nothing when the text is the same.
    void SetText(const std::string& text);
    HWND Editor() const;

    std::function<void()> OnChange;

    bool Notified(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Chosen();
    void TextChanged();

    std::wstring last_;           // the text the last reaction saw
    bool choicePending_ = false;  // a choice was reported and waits until the box has shown its text
};

}  // namespace win32
