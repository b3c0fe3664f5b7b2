#include "ui/controls/VisualStyle.h"

namespace {

const char16_t kLibraryName[] = u"UxTheme.dll";
constexpr int kClassListSize = 260;

char16_t FoldCase(char16_t ch) { return ch >= u'a' && ch <= u'z' ? static_cast<char16_t>(ch - u'a' + u'A') : ch; }

int Length(const char16_t* psz)
{
    int n = 0;
    while (psz[n]) ++n;
    return n;
}

// True when the first Length(pszPrefix) units of psz equal pszPrefix, letter case aside.
bool StartsWithNoCase(const char16_t* psz, const char16_t* pszPrefix)
{
    for (int i = 0; pszPrefix[i]; ++i)
        if (FoldCase(psz[i]) != FoldCase(pszPrefix[i])) return false;  // psz's NUL ends it too
    return true;
}

template <class F>
F EntryPoint(IVisualStyleSystem& rSystem, HINSTANCE hModule, const char* pszName)
{
    return reinterpret_cast<F>(rSystem.FindEntryPoint(hModule, pszName));
}

}  // namespace

CVisualStyle::CVisualStyle() : CVisualStyle(DefaultVisualStyleSystem()) {}

CVisualStyle::CVisualStyle(IVisualStyleSystem& rSystem) : m_bFreeModule(0), m_szClassList{}, m_system(rSystem)
{
    m_hModule = m_system.FindLoadedLibrary(kLibraryName);
    if (!m_hModule) {
        m_hModule = m_system.OpenLibrary(kLibraryName);
        if (m_hModule) m_bFreeModule = 1;
    }
    if (!m_hModule) return;
    m_pfnOpenThemeData = EntryPoint<PFN_OPENTHEMEDATA>(m_system, m_hModule, "OpenThemeData");
    m_pfnCloseThemeData = EntryPoint<PFN_CLOSETHEMEDATA>(m_system, m_hModule, "CloseThemeData");
    m_pfnDrawThemeBackground = EntryPoint<PFN_DRAWTHEMEBACKGROUND>(m_system, m_hModule, "DrawThemeBackground");
    m_pfnIsAppThemed = EntryPoint<PFN_ISAPPTHEMED>(m_system, m_hModule, "IsAppThemed");
}

CVisualStyle::~CVisualStyle()
{
    Close(false);
    if (m_bFreeModule && m_hModule) m_system.ReleaseLibrary(m_hModule);
}

int CVisualStyle::IsAppThemed() const { return m_pfnIsAppThemed ? m_pfnIsAppThemed() : 0; }

THEME_HANDLE CVisualStyle::Open(HWND hWnd, const char16_t* pszClassList)
{
    if (!m_pfnOpenThemeData) return nullptr;
    char16_t szBuffer[kClassListSize] = {};
    if (pszClassList) {
        for (int i = 0; i < kClassListSize - 1 && pszClassList[i]; ++i) szBuffer[i] = pszClassList[i];
    }
    if (!szBuffer[0]) m_system.WindowClassName(hWnd, szBuffer, kClassListSize);
    szBuffer[kClassListSize - 1] = 0;

    // A cached list that begins with the asked one counts as the same list.
    if (StartsWithNoCase(m_szClassList, szBuffer) && hWnd == m_hWndTheme && WindowStillThere(hWnd))
        return m_hTheme;

    Close(false);
    m_hTheme = m_pfnOpenThemeData(hWnd, szBuffer);
    m_szClassList[0] = 0;
    m_hWndTheme = nullptr;
    if (m_hTheme) {
        for (int i = 0, n = Length(szBuffer); i <= n; ++i) m_szClassList[i] = szBuffer[i];
        m_hWndTheme = hWnd;
    }
    return m_hTheme;
}

int32_t CVisualStyle::Close(bool bKeep)
{
    if (bKeep || !m_hTheme) return 0;
    int32_t nResult = 0;
    // A handle whose window has gone is only forgotten, never handed back.
    if (m_pfnCloseThemeData && WindowStillThere(m_hWndTheme)) {
        try {
            nResult = m_pfnCloseThemeData(m_hTheme);
        } catch (...) {
            nResult = 1;
        }
    }
    Forget();
    return nResult;
}

int32_t CVisualStyle::PaintBackground(HDC hDC, int nPartId, int nStateId, const RECT* pRect, const RECT* pClipRect)
{
    if (!m_pfnDrawThemeBackground) return 1;
    return m_pfnDrawThemeBackground(m_hTheme, hDC, nPartId, nStateId, pRect, pClipRect);
}

bool CVisualStyle::WindowStillThere(HWND hWnd) const
{
    // A theme opened for no window (a thread without a main window) belongs to
    // no window that could go: it stays cached and is closed like any other,
    // instead of being reopened and leaked on every paint.
    return !hWnd || m_system.WindowExists(hWnd);
}

void CVisualStyle::Forget()
{
    m_hTheme = nullptr;
    m_szClassList[0] = 0;
    m_hWndTheme = nullptr;
}
