#pragma once

// The start from the desktop's menu (--choose-folder): the program starts in the home folder, or in the
// folder of a file it was given, and asks for the aircraft's folder where that one holds no aircraft file.

// Makes the aircraft's folder the working folder. When the working folder holds .\Aircraft.cfg it stays. Otherwise
// a folder chooser titled kChooseFolderTitle asks for the aircraft's folder, starting at the folder the program
// last started in this way (remembered in the user's configuration folder, $XDG_CONFIG_HOME/Ballastra/
// Ballastra.conf, by default under ~/.config) or else at the working folder. A folder without the aircraft file, or one
// that cannot be entered, is refused in a message box titled "Ballastra" and the chooser asks again from there. The
// folder the program then starts in is remembered. Returns false when the user cancels the chooser: the program then
// ends quietly, with nothing shown and nothing remembered.
bool StartInAircraftFolder();

inline constexpr const char* kChooseFolderTitle = "Ballastra: choose the aircraft's folder";
