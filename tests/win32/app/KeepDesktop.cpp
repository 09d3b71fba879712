// Holds Wine's desktop open, and with it the wineserver and Wine's system processes. Wine ends them as soon
// as the last program ends, and starts them again, for about a second, with the next one; a program that
// starts while the desktop closes, or while it is first being made, can also lose the race for the
// desktop's X window. The GUI test lanes and the start-up benchmark start this first and end it with Wine.

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    ::GetDesktopWindow();  // a program on the desktop from now on
    ::Sleep(INFINITE);
    return 0;
}
