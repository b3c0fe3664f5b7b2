#include <windows.h>

#include "platform/Database.h"
#include "platform/WinText_win.h"

static_assert(kMbIconExclamation == MB_ICONEXCLAMATION, "the exclamation icon's Win32 value");

// A message box owned by the active window, as the class library's own error boxes are.
void ReportDatabaseErrorDefault(const CString& strMessage, unsigned int nType)
{
    ::MessageBoxW(::GetActiveWindow(), WinText(strMessage), nullptr, MB_OK | nType);
}
