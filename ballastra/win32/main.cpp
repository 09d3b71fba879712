// Ballastra, the Karvell's load planner, for Windows. Start it with the aircraft's folder as the working folder.

#include <windows.h>

#include <commctrl.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/Dialogs.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/MessageLoop.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/WeightS.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    try {
        // The first window created is the main window; the others live as long as it does.
        win32::Form1 = new win32::TForm1;
        win32::Form2 = new win32::TForm2(win32::Form1->Handle());
        win32::Form3 = new win32::TForm3(win32::Form1->Handle());
        win32::Form5 = new win32::TForm5(win32::Form1->Handle());
    } catch (const std::exception& error) {
        win32::ShowException(error);
        return 1;
    }

    win32::Form1->Show();
    const int result = win32::RunMessageLoop();

    delete win32::Form5;
    delete win32::Form3;
    delete win32::Form2;
    delete win32::Form1;
    return result;
}
