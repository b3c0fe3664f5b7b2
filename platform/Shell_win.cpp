#include "platform/Shell_win.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/WinText_win.h"

namespace {

bool OpenWithShell(const CString& strPath)
{
    HINSTANCE hResult = ::ShellExecuteW(nullptr, L"open", WinText(strPath), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(hResult) > 32;
}

PFN_ShellOpenDocument g_pfnOpen = &OpenWithShell;

}  // namespace

bool ShellOpenDocument(const CString& strPath) { return g_pfnOpen(strPath); }

PFN_ShellOpenDocument SetShellOpenHandler(PFN_ShellOpenDocument pfn)
{
    PFN_ShellOpenDocument pfnOld = g_pfnOpen;
    g_pfnOpen = pfn ? pfn : &OpenWithShell;
    return pfnOld;
}
