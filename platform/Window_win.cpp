#include "platform/Window_win.h"

#include <unordered_map>

#include "platform/ActivationContext_win.h"
#include "platform/ExtensionModule.h"
#include "platform/NumberText.h"
#include "platform/WinText_win.h"

namespace {

// Windows with an object; all of them live on the one user-interface thread.
std::unordered_map<HWND, CWnd*>& WindowMap()
{
    static std::unordered_map<HWND, CWnd*> s_map;
    return s_map;
}

}  // namespace

// ---------------------------------------------------------------- CWnd

CWnd::~CWnd()
{
    if (m_hWnd && ::IsWindow(m_hWnd)) UnsubclassWindow();
    DetachFromMap();
}

const CMessageMap* CWnd::GetThisMessageMap()
{
    static const CMessageEntry s_entries[] = {{MSGKIND_END, 0, 0, 0, nullptr, nullptr, nullptr}};
    static const CMessageMap s_map = {nullptr, s_entries};
    return &s_map;
}

const CMessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    auto it = WindowMap().find(hWnd);
    return it == WindowMap().end() ? nullptr : it->second;
}

void CWnd::Attach(HWND hWnd)
{
    m_hWnd = hWnd;
    WindowMap()[hWnd] = this;
}

void CWnd::DetachFromMap()
{
    if (!m_hWnd) return;
    auto it = WindowMap().find(m_hWnd);
    if (it != WindowMap().end() && it->second == this) WindowMap().erase(it);
    m_hWnd = nullptr;
}

bool CWnd::SubclassWindow(HWND hWnd)
{
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd)) return false;
    Attach(hWnd);
    PreSubclassWindow();
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StdWndProc)));
    return true;
}

bool CWnd::SubclassDlgItem(int nId, CWnd* pParent)
{
    return pParent && SubclassWindow(::GetDlgItem(pParent->m_hWnd, nId));
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = m_hWnd;
    if (hWnd && m_pfnSuper) ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    DetachFromMap();
    return hWnd;
}

bool CWnd::CreateEx(DWORD dwExStyle, const wchar_t* pszClass, const wchar_t* pszTitle, DWORD dwStyle,
                    const RECT& rc, HWND hParent, UINT nId)
{
    if (m_hWnd) return false;
    HINSTANCE hInstance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(hParent, GWLP_HINSTANCE));
    HWND hWnd = ::CreateWindowExW(dwExStyle, pszClass, pszTitle, dwStyle, rc.left, rc.top, rc.right - rc.left,
                                  rc.bottom - rc.top, hParent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nId)),
                                  hInstance, nullptr);
    if (!hWnd) return false;
    // System classes keep their own procedure; this object sees their messages from here on.
    return SubclassWindow(hWnd);
}

bool CWnd::DestroyWindow() { return m_hWnd && ::DestroyWindow(m_hWnd); }

LRESULT CWnd::SendMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, nMsg, wParam, lParam);
}

bool CWnd::PostMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageW(m_hWnd, nMsg, wParam, lParam) != FALSE;
}

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }

bool CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD dwOld = GetStyle();
    DWORD dwNew = (dwOld & ~dwRemove) | dwAdd;
    if (dwNew == dwOld) return false;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(dwNew));
    if (nFlags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return true;
}

HWND CWnd::GetDlgItem(int nId) const { return ::GetDlgItem(m_hWnd, nId); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
HWND CWnd::GetParent() const { return ::GetParent(m_hWnd); }
void CWnd::GetClientRect(RECT* pRect) const { ::GetClientRect(m_hWnd, pRect); }
void CWnd::GetWindowRect(RECT* pRect) const { ::GetWindowRect(m_hWnd, pRect); }
void CWnd::ScreenToClient(RECT* pRect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(pRect), 2); }
void CWnd::ClientToScreen(RECT* pRect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(pRect), 2); }

bool CWnd::SetWindowPos(HWND hAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, hAfter, x, y, cx, cy, nFlags) != FALSE;
}

bool CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow) != FALSE; }
bool CWnd::EnableWindow(bool bEnable) { return ::EnableWindow(m_hWnd, bEnable ? TRUE : FALSE) != FALSE; }
bool CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd) != FALSE; }
bool CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd) != FALSE; }
void CWnd::Invalidate(bool bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase ? TRUE : FALSE); }
void CWnd::InvalidateRect(const RECT* pRect, bool bErase) { ::InvalidateRect(m_hWnd, pRect, bErase ? TRUE : FALSE); }

bool CWnd::RedrawWindow(const RECT* pRect, HRGN hRgn, UINT nFlags)
{
    return ::RedrawWindow(m_hWnd, pRect, hRgn, nFlags) != FALSE;
}

void CWnd::SetWindowText(const CString& str) { ::SetWindowTextW(m_hWnd, WinText(str)); }

CString CWnd::GetWindowText() const { return WindowText(m_hWnd); }

void CWnd::SetDlgItemText(int nId, const CString& str) { ::SetDlgItemTextW(m_hWnd, nId, WinText(str)); }

CString CWnd::GetDlgItemText(int nId) const { return WindowText(GetDlgItem(nId)); }

HWND CWnd::SetFocus() { return ::SetFocus(m_hWnd); }

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

LRESULT CWnd::Default()
{
    if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, m_current.nMsg, m_current.wParam, m_current.lParam);
    return ::DefWindowProcW(m_hWnd, m_current.nMsg, m_current.wParam, m_current.lParam);
}

bool CWnd::Dispatch(UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& rResult)
{
    // Notifications go back to the control that sent them first (reflection).
    if (nMsg == WM_COMMAND && lParam) {
        CWnd* pChild = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
        if (pChild && pChild != this && pChild->OnChildNotify(nMsg, wParam, lParam, &rResult)) return true;
    }
    const NMHDR* pHdr = nMsg == WM_NOTIFY ? reinterpret_cast<const NMHDR*>(lParam) : nullptr;
    if (pHdr) {
        CWnd* pChild = FromHandlePermanent(pHdr->hwndFrom);
        if (pChild && pChild != this && pChild->OnChildNotify(nMsg, wParam, lParam, &rResult)) return true;
    }
    for (const CMessageMap* pMap = GetMessageMap(); pMap; pMap = pMap->pfnGetBase ? pMap->pfnGetBase() : nullptr) {
        for (const CMessageEntry* e = pMap->pEntries; e->eKind != MSGKIND_END; ++e) {
            switch (e->eKind) {
            case MSGKIND_MESSAGE:
                if (e->nMessage == nMsg) {
                    rResult = (this->*e->pfnMessage)(wParam, lParam);
                    return true;
                }
                break;
            case MSGKIND_COMMAND:
                if (nMsg == WM_COMMAND && HIWORD(wParam) == e->nCode && LOWORD(wParam) == e->nId) {
                    (this->*e->pfnCommand)();
                    rResult = 0;
                    return true;
                }
                break;
            case MSGKIND_NOTIFY:
                if (pHdr && pHdr->code == e->nCode && pHdr->idFrom == e->nId) {
                    rResult = 0;
                    (this->*e->pfnNotify)(const_cast<NMHDR*>(pHdr), &rResult);
                    return true;
                }
                break;
            case MSGKIND_END:
                break;
            }
        }
    }
    return false;
}

LRESULT CWnd::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (Dispatch(nMsg, wParam, lParam, lResult)) return lResult;
    return Default();
}

LRESULT CALLBACK CWnd::StdWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (!pWnd) return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    CCurrentMessage saved = pWnd->m_current;
    pWnd->m_current = {nMsg, wParam, lParam};
    LRESULT lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    pWnd->m_current = saved;
    if (nMsg == WM_NCDESTROY) {
        // The window is gone: give it back its procedure, forget it, let the object end itself.
        if (pWnd->m_pfnSuper) ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pWnd->m_pfnSuper));
        pWnd->m_pfnSuper = nullptr;
        pWnd->DetachFromMap();
        pWnd->PostNcDestroy();
    }
    return lResult;
}

// ---------------------------------------------------------------- CDialog

CDialog::CDialog(UINT nIdTemplate, HWND hParent) : m_nIdTemplate(nIdTemplate), m_hWndParent(hParent) {}

INT_PTR CDialog::DoModal()
{
    HINSTANCE hInstance = AfxFindResourceHandle(static_cast<int>(m_nIdTemplate), RESOURCE_TYPE_DIALOG);
    if (!hInstance || !ModuleHasResource(hInstance, static_cast<int>(m_nIdTemplate), RESOURCE_TYPE_DIALOG)) return -1;
    // The module's manifest asks for common controls version 6: themed controls inside the host.
    CActivationContextScope context(hInstance);
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&icc);
    // Without an explicit owner the active window (the dialog that opened this one) owns it.
    HWND hOwner = m_hWndParent ? m_hWndParent : ::GetActiveWindow();
    return ::DialogBoxParamW(hInstance, MAKEINTRESOURCEW(m_nIdTemplate), hOwner, &CDialog::DialogProc,
                             reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT nMsg, WPARAM, LPARAM lParam)
{
    if (nMsg != WM_INITDIALOG) return FALSE;  // everything else reaches the object through its subclass
    auto* pDialog = reinterpret_cast<CDialog*>(lParam);
    if (!pDialog->SubclassWindow(hWnd)) return TRUE;
    pDialog->m_current = {WM_INITDIALOG, 0, lParam};
    return pDialog->OnInitDialog();
}

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

BOOL CDialog::OnInitDialog()
{
    UpdateData(false);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::UpdateData(bool bSave)
{
    CDataExchange dx(this, bSave);
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchangeRefused&) {
        return false;
    }
    return true;
}

LRESULT CDialog::WindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (Dispatch(nMsg, wParam, lParam, lResult)) return lResult;
    // OK and Cancel that no table entry took: the buttons, Enter and Escape.
    if (nMsg == WM_COMMAND && HIWORD(wParam) <= 1 && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        if (LOWORD(wParam) == IDOK) OnOK();
        else OnCancel();
        return 0;
    }
    return Default();
}

// ---------------------------------------------------------------- data exchange

HWND CDataExchange::PrepareCtrl(int nId)
{
    m_hWndLast = m_pDlgWnd->GetDlgItem(nId);
    m_bEditLast = false;
    return m_hWndLast;
}

HWND CDataExchange::PrepareEditCtrl(int nId)
{
    PrepareCtrl(nId);
    m_bEditLast = true;
    return m_hWndLast;
}

void CDataExchange::Fail()
{
    if (m_hWndLast) {
        ::SetFocus(m_hWndLast);
        if (m_bEditLast) ::SendMessageW(m_hWndLast, EM_SETSEL, 0, -1);
    }
    throw CDataExchangeRefused{};
}

void DDX_Control(CDataExchange* pDX, int nId, CWnd& rControl)
{
    if (rControl.m_hWnd) return;
    HWND hWnd = pDX->PrepareCtrl(nId);
    if (hWnd) rControl.SubclassWindow(hWnd);
}

void DDX_Text(CDataExchange* pDX, int nId, CString& rValue)
{
    HWND hWnd = pDX->PrepareEditCtrl(nId);
    if (!hWnd) return;
    if (pDX->m_bSaveAndValidate) rValue = WindowText(hWnd);
    else ::SetWindowTextW(hWnd, WinText(rValue));
}

void DDX_Text(CDataExchange* pDX, int nId, int& rValue)
{
    CString str;
    if (!pDX->m_bSaveAndValidate) {
        str = CString::FromUtf8(std::to_string(rValue));
        DDX_Text(pDX, nId, str);
        return;
    }
    DDX_Text(pDX, nId, str);
    if (!ParseWholeNumber(str, rValue)) {
        ::MessageBoxW(pDX->m_pDlgWnd->m_hWnd, L"Enter a whole number.", L"Ordalen", MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void DDX_CBIndex(CDataExchange* pDX, int nId, int& rIndex)
{
    HWND hWnd = pDX->PrepareCtrl(nId);
    if (!hWnd) return;
    if (pDX->m_bSaveAndValidate) rIndex = static_cast<int>(::SendMessageW(hWnd, CB_GETCURSEL, 0, 0));
    else ::SendMessageW(hWnd, CB_SETCURSEL, static_cast<WPARAM>(rIndex), 0);
}
