// Holds Wine's desktop open. Wine closes its virtual desktop as soon as the last program on it ends, and a
// program that starts while the desktop closes, or while it is first being made, can lose the race for the
// desktop's X window. The GUI test lane on the display and the start-up benchmark start this first and end
// it with Wine.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    ::GetDesktopWindow();  // a program on the desktop from now on
    ::Sleep(INFINITE);
    return 0;
}
