#include "tests/windows/ModalDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/WinText_win.h"

namespace {

std::string Describe(int nId, const char* pszName)
{
    return "control " + std::to_string(nId) + " (" + pszName + ")";
}

struct CDriveState {
    std::wstring strCaption;
    const CModalDriver::Script* pScript = nullptr;
    DWORD dwStart = 0;
    DWORD dwTimeout = 0;
    UINT_PTR nTimer = 0;
    bool bDone = false;
};

CDriveState* g_pState = nullptr;

struct CFindWindow {
    const std::wstring* pCaption;
    HWND hFound;
};

BOOL CALLBACK CancelVisible(HWND hWnd, LPARAM)
{
    if (::IsWindowVisible(hWnd)) ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
    return TRUE;
}

BOOL CALLBACK FindCaptioned(HWND hWnd, LPARAM lParam)
{
    auto* pFind = reinterpret_cast<CFindWindow*>(lParam);
    wchar_t buf[256] = {0};
    ::GetWindowTextW(hWnd, buf, 256);
    if (::IsWindowVisible(hWnd) && *pFind->pCaption == buf) {
        pFind->hFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK OnDriveTimer(HWND, UINT, UINT_PTR, DWORD)
{
    CDriveState* pState = g_pState;
    if (!pState || pState->bDone) return;
    CFindWindow find{&pState->strCaption, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindCaptioned, reinterpret_cast<LPARAM>(&find));
    if (!find.hFound) {
        if (::GetTickCount() - pState->dwStart > pState->dwTimeout) {
            pState->bDone = true;
            ::KillTimer(nullptr, pState->nTimer);
            ADD_FAILURE() << "no visible window captioned \"" << FromWinText(pState->strCaption.c_str())
                          << "\" appeared within " << pState->dwTimeout << " ms; closing this thread's windows";
            // Whatever modal loop runs instead would otherwise never end.
            ::EnumThreadWindows(::GetCurrentThreadId(), &CancelVisible, 0);
        }
        return;
    }
    pState->bDone = true;
    ::KillTimer(nullptr, pState->nTimer);
    CModalWindow window(find.hFound);
    window.Pump();
    (*pState->pScript)(window);
    if (window.IsOpen()) {
        ADD_FAILURE() << "the window \"" << FromWinText(pState->strCaption.c_str())
                      << "\" is still open after the script; cancelling it";
        window.Cancel();
    }
}

}  // namespace

INT_PTR CModalDriver::Run(const wchar_t* pszCaption, const std::function<INT_PTR()>& fnStart, const Script& script,
                          DWORD dwTimeoutMs)
{
    CDriveState state;
    state.strCaption = pszCaption;
    state.pScript = &script;
    state.dwStart = ::GetTickCount();
    state.dwTimeout = dwTimeoutMs;
    CDriveState* pPrevious = g_pState;
    g_pState = &state;
    state.nTimer = ::SetTimer(nullptr, 0, 50, &OnDriveTimer);
    INT_PTR nResult = fnStart();
    if (!state.bDone) {
        ::KillTimer(nullptr, state.nTimer);
        ADD_FAILURE() << "the modal run ended (result " << nResult << ") before the script ran on \""
                      << FromWinText(pszCaption) << "\"";
    }
    g_pState = pPrevious;
    return nResult;
}

bool CModalWindow::IsOpen() const { return ::IsWindow(m_hWnd) && ::IsWindowVisible(m_hWnd); }

HWND CModalWindow::Control(int nId, const char* pszName) const
{
    HWND h = ::GetDlgItem(m_hWnd, nId);
    if (!h) ADD_FAILURE() << Describe(nId, pszName) << ": missing";
    return h;
}

bool CModalWindow::IsEnabled(int nId, const char* pszName) const
{
    HWND h = Control(nId, pszName);
    return h && ::IsWindowEnabled(h);
}

bool CModalWindow::IsVisible(int nId, const char* pszName) const
{
    HWND h = Control(nId, pszName);
    return h && ::IsWindowVisible(h);
}

CString CModalWindow::Text(int nId, const char* pszName) const
{
    HWND h = Control(nId, pszName);
    if (!h) return CString();
    wchar_t buf[1024] = {0};
    int n = ::GetWindowTextW(h, buf, 1024);
    return FromWinText(buf, n);
}

CString CModalWindow::StaticTexts() const
{
    CString strAll;
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        wchar_t szClass[32] = {0};
        ::GetClassNameW(h, szClass, 32);
        if (::lstrcmpiW(szClass, L"Static") != 0) continue;
        wchar_t buf[1024] = {0};
        int n = ::GetWindowTextW(h, buf, 1024);
        if (n == 0) continue;
        if (!strAll.IsEmpty()) strAll += u'\n';
        strAll += FromWinText(buf, n);
    }
    return strAll;
}

int CModalWindow::FocusedControlId() const
{
    HWND hFocus = ::GetFocus();
    return hFocus && ::IsChild(m_hWnd, hFocus) ? ::GetDlgCtrlID(hFocus) : 0;
}

RECT CModalWindow::ControlRect(int nId, const char* pszName) const
{
    RECT rc{};
    if (HWND h = Control(nId, pszName)) {
        ::GetWindowRect(h, &rc);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    }
    return rc;
}

SIZE CModalWindow::ClientSize() const
{
    RECT rc{};
    ::GetClientRect(m_hWnd, &rc);
    return {rc.right - rc.left, rc.bottom - rc.top};
}

SIZE CModalWindow::WindowSize() const
{
    RECT rc{};
    ::GetWindowRect(m_hWnd, &rc);
    return {rc.right - rc.left, rc.bottom - rc.top};
}

void CModalWindow::ExpectEnabled(int nId, const char* pszName, bool bExpected) const
{
    bool bActual = IsEnabled(nId, pszName);
    EXPECT_EQ(bActual, bExpected) << Describe(nId, pszName) << ": expected " << (bExpected ? "enabled" : "disabled")
                                  << ", actual " << (bActual ? "enabled" : "disabled");
}

void CModalWindow::ExpectVisible(int nId, const char* pszName, bool bExpected) const
{
    bool bActual = IsVisible(nId, pszName);
    EXPECT_EQ(bActual, bExpected) << Describe(nId, pszName) << ": expected " << (bExpected ? "visible" : "hidden")
                                  << ", actual " << (bActual ? "visible" : "hidden");
}

void CModalWindow::ExpectText(int nId, const char* pszName, const CString& strExpected) const
{
    CString strActual = Text(nId, pszName);
    EXPECT_EQ(strActual, strExpected) << Describe(nId, pszName) << ": expected text \"" << strExpected
                                      << "\", actual \"" << strActual << "\"";
}

void CModalWindow::Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!::IsWindow(m_hWnd) || !::IsDialogMessageW(m_hWnd, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

void CModalWindow::Click(int nId, const char* pszName)
{
    if (HWND h = Control(nId, pszName)) {
        if (!::IsWindowEnabled(h)) ADD_FAILURE() << Describe(nId, pszName) << ": clicked while disabled";
        ::SendMessageW(h, BM_CLICK, 0, 0);
    }
    Pump();
}

void CModalWindow::PressKey(int nId, const char* pszName, UINT nVirtualKey)
{
    HWND h = Control(nId, pszName);
    if (!h) return;
    ::SetFocus(h);
    UINT nScan = ::MapVirtualKeyW(nVirtualKey, MAPVK_VK_TO_VSC);
    ::PostMessageW(h, WM_KEYDOWN, nVirtualKey, 1 | (nScan << 16));
    ::PostMessageW(h, WM_KEYUP, nVirtualKey, 1 | (nScan << 16) | (1u << 30) | (1u << 31));
    Pump();
}

void CModalWindow::SetWindowSize(int cx, int cy)
{
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
}

void CModalWindow::Show(int nCmdShow)
{
    ::ShowWindow(m_hWnd, nCmdShow);
    Pump();
}

void CModalWindow::Cancel()
{
    ::SendMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    Pump();
}

HTREEITEM CModalWindow::TreeFind(int nId, const char* pszName, const CString& strText) const
{
    HWND h = Control(nId, pszName);
    if (!h) return nullptr;
    HTREEITEM hItem = TreeView_GetRoot(h);
    while (hItem) {
        if (TreeText(nId, hItem) == strText) return hItem;
        HTREEITEM hNext = TreeView_GetChild(h, hItem);
        if (!hNext) hNext = TreeView_GetNextSibling(h, hItem);
        while (!hNext && hItem) {
            hItem = TreeView_GetParent(h, hItem);
            if (hItem) hNext = TreeView_GetNextSibling(h, hItem);
        }
        hItem = hNext;
    }
    ADD_FAILURE() << Describe(nId, pszName) << ": no item \"" << strText << "\"";
    return nullptr;
}

CString CModalWindow::TreeText(int nId, HTREEITEM hItem) const
{
    wchar_t buf[512] = {0};
    TVITEMW item{};
    item.mask = TVIF_HANDLE | TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = buf;
    item.cchTextMax = 512;
    ::SendMessageW(::GetDlgItem(m_hWnd, nId), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return FromWinText(buf);
}

HTREEITEM CModalWindow::TreeSelection(int nId) const { return TreeView_GetSelection(::GetDlgItem(m_hWnd, nId)); }

void CModalWindow::TreeSelect(int nId, const char* pszName, HTREEITEM hItem)
{
    if (HWND h = Control(nId, pszName)) TreeView_SelectItem(h, hItem);
    Pump();
}

void CModalWindow::TreeDoubleClick(int nId, const char* pszName, HTREEITEM hItem)
{
    HWND h = Control(nId, pszName);
    if (!h || !hItem) return;
    TreeView_EnsureVisible(h, hItem);
    RECT rc{};
    if (!TreeView_GetItemRect(h, hItem, &rc, TRUE)) {
        ADD_FAILURE() << Describe(nId, pszName) << ": item \"" << TreeText(nId, hItem) << "\" has no rectangle";
        return;
    }
    // What the mouse sends: down, up, the double click in place of the second down, up.
    LPARAM lPoint = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    ::PostMessageW(h, WM_LBUTTONUP, 0, lPoint);
    ::PostMessageW(h, WM_LBUTTONDBLCLK, MK_LBUTTON, lPoint);
    ::PostMessageW(h, WM_LBUTTONUP, 0, lPoint);
    Pump();
}

void CModalWindow::TreeClickButton(int nId, const char* pszName, HTREEITEM hItem)
{
    HWND h = Control(nId, pszName);
    if (!h || !hItem) return;
    TreeView_EnsureVisible(h, hItem);
    RECT rc{};
    TreeView_GetItemRect(h, hItem, &rc, TRUE);
    int y = (rc.top + rc.bottom) / 2;
    for (int x = 0; x < rc.left; ++x) {
        TVHITTESTINFO hit{};
        hit.pt = {x, y};
        if (TreeView_HitTest(h, &hit) == hItem && (hit.flags & TVHT_ONITEMBUTTON)) {
            ::PostMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
            ::PostMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
            Pump();
            return;
        }
    }
    ADD_FAILURE() << Describe(nId, pszName) << ": item \"" << TreeText(nId, hItem) << "\" shows no expand button";
}

bool CModalWindow::TreeIsExpanded(int nId, HTREEITEM hItem) const
{
    return (TreeView_GetItemState(::GetDlgItem(m_hWnd, nId), hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
}

std::string CModalWindow::TreeDump(int nId) const
{
    HWND h = ::GetDlgItem(m_hWnd, nId);
    std::string s;
    int nDepth = 0;
    HTREEITEM hItem = h ? TreeView_GetRoot(h) : nullptr;
    while (hItem) {
        s += std::string(2 * nDepth, ' ') + TreeText(nId, hItem).ToUtf8() + "\n";
        HTREEITEM hNext = TreeView_GetChild(h, hItem);
        if (hNext) {
            ++nDepth;
        } else {
            hNext = TreeView_GetNextSibling(h, hItem);
            while (!hNext && hItem) {
                hItem = TreeView_GetParent(h, hItem);
                --nDepth;
                if (hItem) hNext = TreeView_GetNextSibling(h, hItem);
            }
        }
        hItem = hNext;
    }
    return s;
}

void CModalWindow::Screenshot(const char* pszName)
{
    const char* pszDir = std::getenv("ORDALEN_SCREENSHOT_DIR");
    if (!pszDir || !*pszDir) return;
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    RECT rc{};
    ::GetWindowRect(m_hWnd, &rc);
    std::string strBase = std::string(pszDir) + "\\" + pszName;
    std::string strGeometry = std::to_string(rc.right - rc.left) + "x" + std::to_string(rc.bottom - rc.top) + "+" +
                              std::to_string(rc.left) + "+" + std::to_string(rc.top);
    if (FILE* f = std::fopen((strBase + ".request").c_str(), "wb")) {
        std::fputs(strGeometry.c_str(), f);
        std::fclose(f);
    } else {
        ADD_FAILURE() << "cannot ask for the screenshot " << strBase;
        return;
    }
    for (DWORD dwStart = ::GetTickCount(); ::GetTickCount() - dwStart < 20000;) {
        Pump();
        if (::GetFileAttributesA((strBase + ".png").c_str()) != INVALID_FILE_ATTRIBUTES) return;
        ::Sleep(50);
    }
    ADD_FAILURE() << "the screenshot " << strBase << ".png was not taken";
}
