#pragma once

// A probe that ballastra_startup_pairs loads into a Qt Widgets program with LD_PRELOAD, so that the
// program's own build is timed, unchanged, from exec to its main window's first frame. In the program it
//  - closes every dialog right after its first frame (the start screen: its display time is not timed);
//  - ends the program right after the first frame of its main window (the first QMainWindow painted),
//    with QCoreApplication::exit(0), so that the program tears down as on any other end;
//  - notes when each step of the start-up happened, in milliseconds from the clock reading the runner
//    passes in kStartVariable (ProcessRuns.h), and writes the notes, one "milliseconds step" a line, to
//    the file named by kMarksVariable as the program is ended.
// The steps: the libraries loaded (this probe's own start, before main), each application object made
// (first the one Ballastra reads its command line with), and per window class the first event of the window
// or a widget in it (while it is built), its first show, its first paint and the end of that frame.

namespace bench {

inline constexpr const char* kMarksVariable = "BALLASTRA_BENCH_MARKS";

}  // namespace bench
