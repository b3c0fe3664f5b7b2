#include "ui/controls/VisualStyle.h"

#include <windows.h>

#include "platform/WinText_win.h"

namespace {

// The process's own library loader and windows.
class CWin32VisualStyleSystem : public IVisualStyleSystem {
public:
    HINSTANCE FindLoadedLibrary(const char16_t* pszName) override { return ::GetModuleHandleW(WinText(pszName)); }
    HINSTANCE OpenLibrary(const char16_t* pszName) override { return ::LoadLibraryW(WinText(pszName)); }
    void ReleaseLibrary(HINSTANCE hModule) override { ::FreeLibrary(hModule); }
    void* FindEntryPoint(HINSTANCE hModule, const char* pszName) override
    {
        return reinterpret_cast<void*>(::GetProcAddress(hModule, pszName));
    }
    bool WindowExists(HWND hWnd) override { return hWnd && ::IsWindow(hWnd); }
    void WindowClassName(HWND hWnd, char16_t* pszBuffer, int nSize) override
    {
        if (nSize <= 0) return;
        pszBuffer[0] = 0;
        if (hWnd && ::GetClassNameW(hWnd, WinBuffer(pszBuffer), nSize) <= 0) pszBuffer[0] = 0;
    }
};

}  // namespace

IVisualStyleSystem& DefaultVisualStyleSystem()
{
    static CWin32VisualStyleSystem s_system;
    return s_system;
}
