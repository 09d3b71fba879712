#pragma once

// The program's event loop, and the nested loops of its modal windows.

#include <windows.h>

namespace win32 {

// Handles one message as every loop of the program does: the form it is for sees it first (menu
// shortcuts, keyboard moves between controls), then it goes to its window.
void DispatchOne(MSG& message);

// Waits for the next message and handles it; false once the program is told to end (WM_QUIT, which stays
// queued for the outer loops).
bool HandleNextMessage();

// Runs the event loop until the program is told to end; returns the exit code.
int RunMessageLoop();

// Tells the program to end: the event loop returns once the current message is done.
void Terminate();

}  // namespace win32
