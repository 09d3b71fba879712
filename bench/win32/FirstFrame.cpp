// Ballastra.exe's start-up up to the main window's first frame: the program entry's steps (the four windows
// created, the main window shown through its show sequence: the missing-file check, both files read and
// applied, the start screen), then every window of the main window drawn once, then the end. Run as a
// whole process from the working folder; bench/wine-startup.sh times it against empty_window.exe.

#include <windows.h>

#include <commctrl.h>

#include "ballastra/win32/About.h"
#include "ballastra/win32/MainForm.h"
#include "ballastra/win32/StartScreen.h"
#include "ballastra/win32/WeightS.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    win32::Form1 = new win32::TForm1;
    win32::Form2 = new win32::TForm2(win32::Form1->Handle());
    win32::Form3 = new win32::TForm3(win32::Form1->Handle());
    win32::Form5 = new win32::TForm5(win32::Form1->Handle());
    win32::Form1->Show();
    // The first frame: the window and all its controls drawn.
    ::RedrawWindow(win32::Form1->Handle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ::GdiFlush();
    return win32::Form1->Visible() ? 0 : 1;
}
