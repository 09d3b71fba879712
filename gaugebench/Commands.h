// gaugebench's command line: `info`, `render`, `--help` and `--version`, and the choice of the
// window. Plain C++: the command line creates no GUI application and loads no GUI library.
//
//   gaugebench [MODULE]
//   gaugebench info MODULE
//   gaugebench render MODULE [--gauge NAME] [--set TOKEN=VALUE]... [--click X,Y]... [--drag X,Y]...
//                            [--log-only] [--scale N] --png FILE
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace gaugebench {

// Exit codes.
enum ExitCode : int {
    kSuccess = 0,
    kCannotWrite = 1,  // the PNG could not be written
    kUsage = 2,        // the command line is wrong
    kCannotLoad = 3,   // the file is no loadable gauge module
    kModuleFault = 4,  // the module faulted while it ran
};

// Runs the command in `args` (the arguments after the program name, `info` or `render` first),
// printing results to `out` and messages to `err`; returns the exit code. Messages about a module
// name its file.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The whole command line: help, the version, a command, or the window, which `open_window` opens
// with the module named (empty for none), returning the program's exit code. A first argument that
// is neither an option, a command nor an existing file is a wrong command line, as is more than one
// argument for the window.
int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const std::function<int(const std::string& module)>& open_window);

// The short usage shown with a wrong command line, and the full help of --help.
std::string Usage();
std::string Help();

}  // namespace gaugebench
