#pragma once

// The start screen: one picture, shown modally while the program starts, that closes itself after one
// period of Timer1 (the configured display time). A click or a key closes it at once, which is the way
// out when the display time is 0 and no timer runs.

#include "ballastra/win32/Form.h"
#include "ballastra/win32/controls/Image.h"
#include "ballastra/win32/controls/Timer.h"

namespace win32 {

// The start screen's controls, by their designed names.
namespace form2 {
enum Id : int {
    Image1 = 100,
    Timer1,
};
}  // namespace form2

class TForm2 : public Form {
public:
    explicit TForm2(HWND owner);

    TImage Image1;
    TTimer Timer1;

    // Only the keys that close it; no moves between controls.
    bool PreTranslate(MSG& message) override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Layout() override;
    void FormShow() override;
    void CloseRequested() override;

private:
    void Timer1Timer();
    void FormClose();
};

extern TForm2* Form2;

}  // namespace win32
