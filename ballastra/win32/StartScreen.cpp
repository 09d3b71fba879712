/*
 * Shows one picture in a borderless popup until a timer period, a click or a key ends it. These
 * three meet in CloseRequested, which stops the timer before the base class closes the form.
 */
#include "ballastra/win32/StartScreen.h"

#include "ballastra/core/Texts.h"
#include "ballastra/core/design/StartScreenDesign.h"
#include "ballastra/win32/Dialogs.h"

namespace win32 {

TForm2* Form2 = nullptr;

namespace design = core::design::startscreen;

TForm2::TForm2(HWND owner)
{
    // No border, no caption, no menu.
    CreateForm(L"BallastraStartScreen", core::kStartScreenCaption, WS_POPUP, 0, owner);
    Image1.Create(Handle(), form2::Image1, core::design::Picture::StartScreen);
    Image1.SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    Timer1.Create(Handle(), form2::Timer1);
    Timer1.SetInterval(design::kTimer1Interval);
    Layout();

    Timer1.OnTimer = Guarded([this] { Timer1Timer(); });
    Image1.OnMouseDown = Guarded([this] { CloseRequested(); });
}

void TForm2::Layout()
{
    SetClientSize(design::kClientSize);
    Image1.Place({0, 0, design::kClientSize.width, design::kClientSize.height}, Dpi());
}

// Returning false lets DispatchOne pass the key on, so it arrives in HandleMessage as WM_KEYDOWN
// and closes the screen.
bool TForm2::PreTranslate(MSG&)
{
    return false;
}

LRESULT TForm2::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        // WM_TIMER carries the timer's id in wParam; another id is swallowed without effect.
        if (wParam == form2::Timer1)
            Timer1.Elapsed();
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        CloseRequested();
        return 0;
    default:
        break;
    }
    return Form::HandleMessage(message, wParam, lParam);
}

void TForm2::FormShow()
{
    // A display time of 0 runs no timer: the screen stays until it is clicked away.
    Timer1.SetEnabled(true);
}

void TForm2::Timer1Timer()
{
    CloseRequested();
}

void TForm2::CloseRequested()
{
    // Timer1 stops first, so it starts no further period while the form closes.
    FormClose();
    Form::CloseRequested();
}

void TForm2::FormClose()
{
    Timer1.SetEnabled(false);
}

}  // namespace win32
