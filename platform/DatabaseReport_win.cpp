#include <windows.h>

#include "platform/Database.h"

static_assert(kMbIconExclamation == MB_ICONEXCLAMATION, "the exclamation icon's Win32 value");

// A message box owned by the active window, as the class library's own error boxes are.
void ReportDatabaseErrorDefault(const CString& strMessage, unsigned int nType)
{
    ::MessageBoxW(::GetActiveWindow(), reinterpret_cast<const wchar_t*>(strMessage.GetString()), nullptr,
                  MB_OK | nType);
}
