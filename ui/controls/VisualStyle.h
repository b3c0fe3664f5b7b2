// CVisualStyle: the platform's visual-style (theme) library without requiring
// it. The library and its four entry points are found at run time; every
// operation has a defined result when they are missing, so that a caller can
// fall back to classic drawing. One open theme handle is cached per class
// list and window so that repeated paints do not reopen it.
#pragma once

#include <cstdint>

#include "platform/WinTypes.h"

#ifdef _WIN32
#define ORDALEN_THEMEAPI __stdcall
#else
#define ORDALEN_THEMEAPI
#endif

using THEME_HANDLE = void*;

// The entry points as the theme library exports them (texts are UTF-16).
using PFN_OPENTHEMEDATA = THEME_HANDLE(ORDALEN_THEMEAPI*)(HWND, const char16_t*);
using PFN_CLOSETHEMEDATA = int32_t(ORDALEN_THEMEAPI*)(THEME_HANDLE);
using PFN_DRAWTHEMEBACKGROUND = int32_t(ORDALEN_THEMEAPI*)(THEME_HANDLE, HDC, int, int, const RECT*, const RECT*);
using PFN_ISAPPTHEMED = int(ORDALEN_THEMEAPI*)();

// What the wrapper asks of the process: finding, loading and releasing a
// library, looking up its entry points, and two questions about windows.
class IVisualStyleSystem {
public:
    virtual ~IVisualStyleSystem() = default;
    // The library if the process has it loaded already; null when not.
    virtual HINSTANCE FindLoadedLibrary(const char16_t* pszName) = 0;
    // Loads the library; null when it cannot be loaded.
    virtual HINSTANCE OpenLibrary(const char16_t* pszName) = 0;
    virtual void ReleaseLibrary(HINSTANCE hModule) = 0;
    // The entry point of that name; null when the library lacks it.
    virtual void* FindEntryPoint(HINSTANCE hModule, const char* pszName) = 0;
    virtual bool WindowExists(HWND hWnd) = 0;
    // Writes the window's class name (at most nSize units with the NUL); empty for a missing window.
    virtual void WindowClassName(HWND hWnd, char16_t* pszBuffer, int nSize) = 0;
};

// The process's own services: the real library on Windows, none elsewhere.
IVisualStyleSystem& DefaultVisualStyleSystem();

class CVisualStyle {
public:
    CVisualStyle();
    // Uses rSystem (which must outlive the object) instead of the process's services.
    explicit CVisualStyle(IVisualStyleSystem& rSystem);
    // Closes the handle, then releases the library if this object loaded it.
    ~CVisualStyle();
    CVisualStyle(const CVisualStyle&) = delete;
    CVisualStyle& operator=(const CVisualStyle&) = delete;

    // FALSE without the library or its entry point; else the platform's answer.
    int IsAppThemed() const;
    // The theme handle for the class list (none or empty: the window's own
    // class) and window: the cached one when it matches, else a newly opened
    // one (the previous one closed first); null without the entry point or
    // when the platform has no theme for them.
    THEME_HANDLE Open(HWND hWnd, const char16_t* pszClassList);
    // With bKeep, or with no open handle: 0, nothing changes. Else closes and
    // forgets the handle; the platform's result, 0 when its close could not be
    // called, 1 when it failed with an exception.
    int32_t Close(bool bKeep);
    // 1 when the entry point is missing (nothing drawn); else the platform's
    // result of drawing that part and state of the open theme.
    int32_t PaintBackground(HDC hDC, int nPartId, int nStateId, const RECT* pRect, const RECT* pClipRect);

    THEME_HANDLE m_hTheme = nullptr;
    HINSTANCE m_hModule = nullptr;
    uint8_t m_bFreeModule : 1;
    char16_t m_szClassList[260];
    HWND m_hWndTheme = nullptr;
    PFN_OPENTHEMEDATA m_pfnOpenThemeData = nullptr;
    PFN_CLOSETHEMEDATA m_pfnCloseThemeData = nullptr;
    PFN_DRAWTHEMEBACKGROUND m_pfnDrawThemeBackground = nullptr;
    PFN_ISAPPTHEMED m_pfnIsAppThemed = nullptr;

private:
    void Forget();
    // False when the window a handle was opened for has gone; true for no window.
    bool WindowStillThere(HWND hWnd) const;

    IVisualStyleSystem& m_system;
};
