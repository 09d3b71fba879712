#pragma once

// The main window as the sequences that both front ends run see it: its three routines, its question and
// message boxes, and the few steps that only a front end can take. The sequences stand here once; each
// front end's TForm1 is a MainWindow and calls them from its designed reactions.

#include "ballastra/core/Controls.h"

#include <exception>
#include <string_view>

namespace core {

class MainWindow {
public:
    // Reads .\Aircraft.cfg and .\Ballastra.cfg into the window's LoadState, the start screen's display time
    // and the weight settings dialog's empty and take-off weight fields (ReadConfiguration, LoadRoutines.h).
    // Never fails: bad or missing entries read as defaults.
    virtual void ReadConfiguration() = 0;
    // Pushes the LoadState into both panels and the dialog's seat and fuel fields, then clears Modified
    // (ApplyLoadState, LoadRoutines.h). Throws std::runtime_error when a limit is negative (the gauge refuses
    // it); the later steps are then skipped.
    virtual void ApplyLoadState() = 0;
    // The window's question and message boxes.
    virtual Prompts& Boxes() = 0;
    // Shows the start screen modally and returns once it has closed.
    virtual void ShowStartScreen() = 0;
    // Seeds the presets' random source from the time of day in milliseconds.
    virtual void SeedRandom() = 0;
    // The window is being shown for the first time and must not be: it closes, nothing asked, which ends
    // the program.
    virtual void CloseUnshown() = 0;
    // Sets the text of the hidden reload signal Edit2, which runs its change reaction when the text changes.
    virtual void SetEdit2Text(std::string_view text) = 0;
    // Shows the program's error report for an error that escaped an operation.
    virtual void ReportError(const std::exception& error) = 0;

protected:
    ~MainWindow() = default;
};

// The show sequence, run once, before the window first appears: without .\Aircraft.cfg (a folder of that
// name does not count) kMissingAircraftFile is shown and the window closes unshown; otherwise both files
// are read and applied, the start screen is shown, and the random source is seeded. An error of those steps
// (a negative limit) is reported, the later steps are skipped, and the window appears all the same.
void FormShow(MainWindow& window);

// Edit2, the reload signal, changed to `text`: on kReloadSignal both files are read, Edit2 is reset to
// kReloadSignalReset, so that the next signal is a change again, and the load is applied. Any other text
// does nothing.
void Edit2Change(MainWindow& window, std::string_view text);

// Reopen: asks kReloadQuestion; on Yes both files are read and applied, dropping unsaved changes. Any other
// answer does nothing.
void Reload1Click(MainWindow& window);

}  // namespace core
