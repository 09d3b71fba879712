// The window lives in a module of its own, beside the program, which gaugebench loads only when a
// window opens: the command line never loads the GUI library. This is the module's one entry.
#pragma once

// Runs the window until it closes, `module` opened in it (nullptr for none); returns the exit code.
// `argc` and `argv` are the program's, for the GUI library.
using WindowEntry = int (*)(int argc, char** argv, const char* module);
inline constexpr const char* kWindowEntryName = "gaugebench_window";
