#include "platform/DataExchange_win.h"

#include <string>

#include "platform/NumberText.h"
#include "platform/WinText_win.h"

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

void CShownValues::Remember(int nId, const CString& strShown)
{
    for (auto& shown : m_shown) {
        if (shown.first == nId) {
            shown.second = strShown;
            return;
        }
    }
    m_shown.emplace_back(nId, strShown);
}

bool CShownValues::Shows(int nId, const CString& strValue) const
{
    for (const auto& shown : m_shown)
        if (shown.first == nId) return shown.second == strValue;
    return false;
}

namespace {

CString SelectionText(HWND hWnd)
{
    return CString::FromUtf8(std::to_string(static_cast<int>(::SendMessageW(hWnd, CB_GETCURSEL, 0, 0))));
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nId, CString& rValue, CShownValues& rShown)
{
    HWND hWnd = pDX->PrepareEditCtrl(nId);
    if (!hWnd) return;
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowTextW(hWnd, WinText(rValue));
        rShown.Remember(nId, WindowText(hWnd));
        return;
    }
    CString strText = WindowText(hWnd);
    if (rShown.Shows(nId, strText)) return;
    rValue = strText;
    rShown.Remember(nId, strText);
}

void DDX_CBIndex(CDataExchange* pDX, int nId, int& rIndex, CShownValues& rShown)
{
    HWND hWnd = pDX->PrepareCtrl(nId);
    if (!hWnd) return;
    if (!pDX->m_bSaveAndValidate) {
        ::SendMessageW(hWnd, CB_SETCURSEL, static_cast<WPARAM>(rIndex), 0);
        rShown.Remember(nId, SelectionText(hWnd));
        return;
    }
    const CString strSelection = SelectionText(hWnd);
    if (rShown.Shows(nId, strSelection)) return;
    rIndex = static_cast<int>(::SendMessageW(hWnd, CB_GETCURSEL, 0, 0));
    rShown.Remember(nId, strSelection);
}
