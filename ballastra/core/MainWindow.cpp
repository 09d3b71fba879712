/*
 * Runs start, reload signal and reopen as fixed sequences that read the files before applying
 * them, since ApplyLoadState works from what ReadConfiguration stored. FormShow reports errors
 * itself; the other two let them through.
 */
#include "ballastra/core/MainWindow.h"

#include "ballastra/core/ConfigurationFiles.h"
#include "ballastra/core/Texts.h"

namespace core {

void FormShow(MainWindow& window)
{
    if (!AircraftFilePresent()) {
        window.Boxes().ShowMessage(kMissingAircraftFile);
        window.CloseUnshown();
        return;
    }
    try {
        window.ReadConfiguration();
        window.ApplyLoadState();
        window.ShowStartScreen();
        window.SeedRandom();
    } catch (const std::exception& error) {
        window.ReportError(error);
    }
}

void Edit2Change(MainWindow& window, std::string_view text)
{
    if (text != kReloadSignal)
        return;
    window.ReadConfiguration();
    // Resetting runs Edit2Change again, which returns at the text check above.
    window.SetEdit2Text(kReloadSignalReset);
    window.ApplyLoadState();
}

void Reload1Click(MainWindow& window)
{
    if (window.Boxes().Confirm(kReloadQuestion) != Answer::Yes)
        return;
    window.ReadConfiguration();
    window.ApplyLoadState();
}

}  // namespace core
