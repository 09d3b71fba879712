// gaugebench's command line: `info` and `render`. The window is main's.
//
//   gaugebench info MODULE
//   gaugebench render MODULE [--gauge NAME] [--set TOKEN=VALUE]... [--click X,Y]... [--drag X,Y]...
//                            [--scale N] --png FILE
#pragma once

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

// Runs the command in `args` (the arguments after the program name), printing results to `out`
// and messages to `err`; returns the exit code.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The usage text.
std::string Usage();

}  // namespace gaugebench
