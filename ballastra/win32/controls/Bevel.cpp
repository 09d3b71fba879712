/*
 * Wraps the system's STATIC control, whose etched style alone draws the dividing line.
 */
#include "ballastra/win32/controls/Bevel.h"

namespace win32 {

void TBevel::Create(HWND parent, int id, bool vertical)
{
    CreateSystem(L"STATIC", L"", WS_CHILD | WS_VISIBLE | (vertical ? SS_ETCHEDVERT : SS_ETCHEDHORZ), 0, parent, id);
}

}  // namespace win32
