#pragma once

// The documents the program hands to the desktop, which opens them with the user's default programs.
// The outcome is never reported: a missing page or a refusal simply shows nothing.

// Opens the help page .\BallastraHelp.html of the working folder (the aircraft's folder). Where that folder has
// none, opens the page installed with the program: beside it (the kit's layout), in share/ballastra/ of the
// installation it runs from, or in ballastra/ of the desktop's data folders ($XDG_DATA_HOME, $XDG_DATA_DIRS,
// such as /usr/share/ballastra/). Does nothing when there is no page at all.
void OpenHelpPage();

// Opens the maker's home page.
void OpenHomePage();
