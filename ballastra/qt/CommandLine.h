#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's command line: Ballastra [--choose-folder] [folder], --help, --version.

// What the command line asks for before any window opens.
struct CommandLineOutcome {
    std::optional<int> exitCode;  // set: the program ends with it at once
    QString output;               // for standard output: the help or the version
    QString error;                // for standard error: what was wrong, and the usage where it helps
    bool chooseFolder = false;    // --choose-folder: ask for the aircraft's folder where the working one
                                  // holds no aircraft file (StartInAircraftFolder, FolderChooser.h)
};

// Reads `arguments` (the program's own name first; a QCoreApplication must exist). With a folder, the
// aircraft's, the working folder becomes that folder, where .\Aircraft.cfg and .\Ballastra.cfg are then found; a folder
// that is missing, is no folder or cannot be entered ends the program with code 2 and a message naming it.
// With --choose-folder (the desktop's menu entry and its Open With) a file is taken for the folder it lies in,
// such as the aircraft file itself. --help and --version print and end it with code 0, without a display;
// an unknown option or a second folder ends it with code 2 and the usage.
CommandLineOutcome TakeCommandLine(const QStringList& arguments);
