/*
 * Hands the help page and the home page address to the shell through a replaceable function
 * pointer, which starts as ShellOpen. The help page is checked on disk first, while the home page
 * goes straight to the opener.
 */
#include "ballastra/win32/HelpCommands.h"

#include <shellapi.h>

#include "ballastra/core/Texts.h"
#include "ballastra/win32/Text.h"

#include <utility>

namespace win32 {

namespace {

void ShellOpen(HWND owner, const std::wstring& verb, const std::wstring& document)
{
    SHELLEXECUTEINFOW execute{};
    execute.cbSize = sizeof execute;
    execute.fMask = SEE_MASK_FLAG_NO_UI;  // a refusal shows nothing
    execute.hwnd = owner;
    execute.lpVerb = verb.c_str();
    execute.lpFile = document.c_str();
    execute.lpParameters = L"";
    execute.lpDirectory = L"";
    execute.nShow = SW_SHOWNORMAL;
    ::ShellExecuteExW(&execute);
}

DocumentOpener opener = &ShellOpen;

}  // namespace

void OpenHelpPage(HWND owner)
{
    // The relative path is resolved against the working folder at the moment of the call.
    const std::wstring page = L".\\" + Wide(core::kHelpPage);
    const DWORD attributes = ::GetFileAttributesW(page.c_str());
    // A folder of the same name counts as a missing page.
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return;
    opener(owner, L"open", page);
}

void OpenHomePage(HWND owner)
{
    opener(owner, L"Open", Wide(core::kHomePageAddress));
}

DocumentOpener SetDocumentOpener(DocumentOpener replacement)
{
    return std::exchange(opener, replacement);
}

}  // namespace win32
