#pragma once

// The documents the program hands to the desktop, which opens them with the user's default programs.
// The outcome is never reported: a missing page or a refusal simply shows nothing.

// Opens the help page .\BallastraHelp.html of the working folder (the aircraft's folder); does nothing
// when the page is not there.
void OpenHelpPage();

// Opens the maker's home page.
void OpenHomePage();
