#pragma once

// The load planner's own texts that more than one place shows or every front end needs: the program's
// title, window captions, questions and messages, the About window's lines, and the documents handed to
// the desktop. UTF-8.

namespace core {

inline constexpr const char* kApplicationTitle = "Ballastra";  // task bar; plain boxes; the error report
inline constexpr const char* kVersion = "1.1";                 // as the About window and the captions show it
inline constexpr const char* kConfirmTitle = "Confirm";

inline constexpr const char* kMainWindowCaption = "BALLASTRA version1.1 [Karvell]";
inline constexpr const char* kStartScreenCaption = "BALLASTRA";
inline constexpr const char* kAboutCaption = "About BALLASTRA:";
inline constexpr const char* kWeightSettingsCaption = "BALLASTRA weight settings:";

inline constexpr const char* kUpdateQuestion = "Update aircraft configuration file?";
inline constexpr const char* kReloadQuestion = "Reload aircraft data?";
inline constexpr const char* kMissingAircraftFile = "Error: Cant find Aircraft.cfg file !!!";
inline constexpr const char* kOverweight =
    "The total weight exceeds the max. permissible takeoff weight! Please correct it!";

// The weight settings dialog's field captions; a refused field is named by its caption.
inline constexpr const char* kEmptyWeightCaption = "Aircraft Empty Weight:";
inline constexpr const char* kMaxTakeOffWeightCaption = "Maximum Takeoff Weight:";
inline constexpr const char* kSeatsCaption = "Maximum Passengers:";
inline constexpr const char* kFuelCapacityCaption = "Maximum Fuel Weight:";
// Follows the caption of a field whose value is below 0.
inline constexpr const char* kNegativeLimit = "a negative value is not allowed. Please correct it!";

// The hidden reload signal: the weight settings dialog sets the main window's Edit2 to kReloadSignal after
// writing; the main window reads both files again and resets the text, so the next signal is a change again.
inline constexpr const char* kReloadSignal = "load";
inline constexpr const char* kReloadSignalReset = "-";

// The About window.
inline constexpr const char* kProgramName = "Ballastra";
inline constexpr const char* kVersionLine = "Version 1.1";
inline constexpr const char* kAircraftLine = "Only for Karvell!";
inline constexpr const char* kSimulatorLine = "Built and tested for MS FS 2002";
inline constexpr const char* kLegalNotice = "Copyright \u00A9 2002 Quillmark";
inline constexpr const char* kCreditLine = "Program and design: Quillmark";

// The maker's home page, shown in the About window and opened by both home page commands.
inline constexpr const char* kHomePageAddress = "https://quillmark.example/ballastra/";

// The help page, in the working folder (the aircraft's folder), handed to the desktop and never read.
inline constexpr const char* kHelpPage = "BallastraHelp.html";

}  // namespace core
