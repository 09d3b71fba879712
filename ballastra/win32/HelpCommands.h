#pragma once

// The documents the program hands to the shell, which opens them with the user's default programs. The
// outcome is never reported: a missing page or a refusal simply shows nothing.

#include <windows.h>

#include <string>

namespace win32 {

// Opens the help page .\BallastraHelp.html of the working folder (the aircraft's folder), owned by `owner`;
// does nothing when the page is not there.
void OpenHelpPage(HWND owner);

// Opens the maker's home page, owned by `owner`.
void OpenHomePage(HWND owner);

// What hands a document to the shell: the verb, the document, and the owner. Tests see what is opened with
// their own. Returns the opener it replaces.
using DocumentOpener = void (*)(HWND owner, const std::wstring& verb, const std::wstring& document);
DocumentOpener SetDocumentOpener(DocumentOpener opener);

}  // namespace win32
